// The page's menus: a form's bar of entries, each with a drop-down of items or acting itself,
// opened by the pointer, a finger or the keys (F10, Alt, the arrows). Added to the desktop's
// object (Desktop.js), whose forms and keys call them.

function tkMenus(d) {
    d.closeMenu = () => {
        if (d.openMenu) {
            d.openMenu.list.hidden = true;
            d.openMenu.e.setAttribute("aria-expanded", "false");
            d.openMenu = null;
        }
    };
    d.openItem = (item) => {
        d.closeMenu();
        d.openMenu = item;
        item.list.hidden = false;
        item.e.setAttribute("aria-expanded", "true");
        item.list.style.left = item.e.offsetLeft + "px";
        item.list.style.top = item.e.offsetTop + item.e.offsetHeight + "px";
    };
    // An entry of the bar, opened with the focus on its first item where it has items.
    d.openBar = (form, entry) => {
        if (entry.list.childElementCount) {
            d.openItem(entry);
            entry.list.firstElementChild.focus({preventScroll: true});
        } else {
            d.closeMenu();
            entry.e.focus({preventScroll: true});
        }
    };
    d.leaveMenu = (form) => {
        d.closeMenu();
        form.root.focus({preventScroll: true});
        d.focusForm(form);
    };
    // Keys while the focus is on the bar or in a drop-down: arrows move, Enter chooses, Escape
    // closes, and Tab, F10 or Alt leave the bar.
    d.menuKey = (form, e) => {
        const onBar = e.target.parentElement === form.menu;
        const inList = e.target.classList.contains("tk-item");
        if (!onBar && !inList)
            return false;
        const entry = form.bar.find(b => b.e === (onBar ? e.target : d.openMenu && d.openMenu.e));
        const step = {ArrowLeft: -1, ArrowRight: 1}[e.key];
        if (step && entry) {
            const bar = form.bar;
            d.openBar(form, bar[(bar.indexOf(entry) + step + bar.length) % bar.length]);
        } else if ((e.key === "ArrowDown" || e.key === "ArrowUp") && inList) {
            const list = [...e.target.parentElement.children];
            const next = list[(list.indexOf(e.target) + (e.key === "ArrowDown" ? 1 : -1) + list.length) % list.length];
            next.focus({preventScroll: true});
        } else if (e.key === "ArrowDown" && onBar && entry) {
            d.openBar(form, entry);
        } else if (e.key === "Escape") {
            if (inList && entry) {
                d.closeMenu();
                entry.e.focus({preventScroll: true});
            } else
                d.leaveMenu(form);
        } else if (e.key === "Tab" || e.key === "F10" || e.key === "Alt") {
            d.leaveMenu(form);
        } else
            return e.key === "Enter" || e.key === " "; // the focused item's own click
        e.preventDefault();
        return true;
    };

    d.clearMenu = (form) => {
        d.closeMenu();
        form.menu.replaceChildren();
        form.menu.hidden = true; // with no refit: a menu cleared is set again at once
        form.bar = [];
        for (const list of form.root.querySelectorAll(".tk-menu"))
            list.remove();
        for (const key of [...d.items.keys()])
            if (Math.floor(key / 1000) === form.id)
                d.items.delete(key);
    };
    d.createItem = (id, form, parentId, caption, icon, width, height) => {
        const parent = parentId ? d.items.get(form.id * 1000 + parentId) : null;
        const e = d.element("button", parent ? "tk-item" : "tk-baritem", parent ? parent.list : form.menu);
        e.type = "button";
        e.tabIndex = -1;
        e.setAttribute("role", "menuitem");
        if (icon)
            e.appendChild(d.icon(icon, width, height, width));
        d.element("span", "", e).textContent = caption;
        const item = {id, e, parent, list: null};
        d.items.set(form.id * 1000 + id, item);
        if (parent) {
            parent.e.setAttribute("aria-haspopup", "true");
            e.addEventListener("click", () => {
                d.leaveMenu(form);
                _TkOnMenu(form.id, id);
            });
            return;
        }
        if (form.menu.hidden) {
            form.menu.hidden = false;
            if (form === d.main) // its frame taller by the bar
                d.refit();
        }
        form.bar.push(item);
        item.list = d.element("div", "tk-menu", form.root);
        item.list.setAttribute("role", "menu");
        item.list.hidden = true;
        // A click closes the entry's menu if it was open already when the pointer came onto
        // the entry; else it opens it (a tap on another entry comes with the hover that opened
        // it, and leaves it open). Decided at the press: a finger leaves before its click.
        e.addEventListener("pointerdown", () => {
            item.closes = d.openMenu === item && !item.hovered;
        });
        e.addEventListener("click", () => {
            const closes = item.closes ?? d.openMenu === item;
            item.closes = undefined;
            item.hovered = false;
            if (item.list.childElementCount === 0) {
                d.leaveMenu(form);
                _TkOnMenu(form.id, id);
            } else if (closes)
                d.leaveMenu(form);
            else
                d.openBar(form, item);
        });
        // With a menu open, the pointer on another entry opens that one instead, its entry
        // taking the keys.
        e.addEventListener("pointerenter", () => {
            if (d.openMenu && d.openMenu !== item && item.list.childElementCount) {
                d.openItem(item);
                item.hovered = true;
                e.focus({preventScroll: true});
            }
        });
        e.addEventListener("pointerleave", () => {
            item.hovered = false;
        });
    };

    return d;
}

// Added to the desktop's object once, as the program starts (as TkDesktop is made: Desktop.js).
mergeInto(LibraryManager.library, {
    $tkMenus: tkMenus,
    $TkMenus: "=tkMenus(TkDesktop)",
    $TkMenus__deps: ["$tkMenus", "$TkDesktop"],
});
