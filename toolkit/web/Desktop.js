// The browser side of the web backend: forms as in-page windows on the #desktop element,
// controls as DOM elements, menus, timers and the end of the program's page. The C++ side
// names every object by a number it chooses and hears back through TkDesktop.onEvent.
"use strict";

var TkDesktop = (function () {
    const EventKind = {Close: 1, Click: 2, Menu: 3, Timer: 4, Resize: 5, Move: 6, Focus: 7,
                       Key: 8, Paint: 9};
    // Keys the program knows by name, in the C++ side's order.
    const Keys = ["", " ", "Enter", "Tab", "Backspace", "Delete", "Escape", "F1", "F2",
                  "ArrowLeft", "ArrowRight", "ArrowUp", "ArrowDown", "F10"];
    const OnTopLayer = 100000;
    // The frame's parts are of fixed size (page.css), so that sizes are known without a layout.
    const Border = 3, Caption = 20, MenuBar = 22;
    const forms = new Map(), controls = new Map(), items = new Map(), timers = new Map();
    let layer = 1, openMenu = null, firstShown = false;

    function send(kind, id, a, b) {
        return api.onEvent ? api.onEvent(kind, id, a || 0, b || 0) : 0;
    }
    function desktop() { return document.getElementById("desktop"); }
    function element(tag, className, parent) {
        const e = document.createElement(tag);
        if (className)
            e.className = className;
        if (parent)
            parent.appendChild(e);
        return e;
    }
    function rgb(color) { return "#" + (color & 0xffffff).toString(16).padStart(6, "0"); }

    // families: a CSS list of families, best first.
    function fontCss(families, px, bold, italic) {
        return (italic ? "italic " : "") + (bold ? "bold " : "") + px + "px " + families;
    }
    let measure = null;
    function textWidth(font, text) {
        measure = measure || document.createElement("canvas").getContext("2d");
        measure.font = font;
        return Math.ceil(measure.measureText(text).width);
    }

    // A picture of width x height RGBA bytes, on a canvas of its own.
    function picture(rgba, width, height, className) {
        const canvas = document.createElement("canvas");
        canvas.width = width;
        canvas.height = height;
        canvas.className = className || "";
        canvas.getContext("2d").putImageData(
            new ImageData(new Uint8ClampedArray(rgba), width, height), 0, 0);
        return canvas;
    }
    // The same as an image address.
    function imageUrl(rgba, width, height) {
        return picture(rgba, width, height).toDataURL("image/png");
    }

    // ---- Forms ----

    function raise(form) {
        form.root.style.zIndex = String((form.onTop ? OnTopLayer : 0) + layer++);
        for (const other of forms.values())
            other.root.classList.toggle("tk-active", other === form);
    }

    function startDrag(form, event, move) {
        if (event.button !== 0)
            return;
        event.preventDefault();
        const target = event.currentTarget;
        target.setPointerCapture(event.pointerId);
        const start = {x: event.clientX, y: event.clientY, left: form.left, top: form.top,
                       width: form.width, height: form.height};
        const onMove = (e) => move(e.clientX - start.x, e.clientY - start.y, start);
        const onUp = () => {
            target.removeEventListener("pointermove", onMove);
            target.removeEventListener("pointerup", onUp);
            target.removeEventListener("pointercancel", onUp);
        };
        target.addEventListener("pointermove", onMove);
        target.addEventListener("pointerup", onUp);
        target.addEventListener("pointercancel", onUp);
    }

    function moveForm(form, dx, dy, start) {
        const area = desktop();
        const left = Math.min(Math.max(start.left + dx, 40 - form.root.offsetWidth),
                              area.clientWidth - 40);
        const top = Math.min(Math.max(start.top + dy, 0), area.clientHeight - 20);
        place(form, left, top);
        send(EventKind.Move, form.id, left, top);
    }

    function resizeForm(form, dx, dy, start) {
        const width = Math.max(start.width + dx, 60), height = Math.max(start.height + dy, 20);
        setClientSize(form, width, height);
        send(EventKind.Resize, form.id, width, height);
    }

    function setClientSize(form, width, height) {
        form.width = width;
        form.height = height;
        form.client.style.width = width + "px";
        form.client.style.height = height + "px";
    }
    function chromeWidth() { return 2 * Border; }
    function chromeHeight(form) { return 2 * Border + Caption + (form.menu.hidden ? 0 : MenuBar); }
    function place(form, left, top) {
        form.left = left;
        form.top = top;
        form.root.style.left = left + "px";
        form.root.style.top = top + "px";
    }

    function createForm(id) {
        const root = element("div", "tk-form", desktop());
        root.setAttribute("role", "dialog");
        root.hidden = true;
        const caption = element("div", "tk-caption", root);
        const icon = element("span", "tk-icon", caption);
        const title = element("span", "tk-title", caption);
        title.id = "tk-title-" + id;
        root.setAttribute("aria-labelledby", title.id);
        const close = element("button", "tk-close", caption);
        close.type = "button";
        close.title = close.ariaLabel = "Закрыть";
        close.textContent = "\u2715";
        const menu = element("div", "tk-menubar", root);
        menu.setAttribute("role", "menubar");
        menu.hidden = true;
        const client = element("div", "tk-client", root);
        const canvas = element("canvas", "tk-canvas", client);
        const grip = element("div", "tk-grip", root);
        grip.hidden = true;
        const form = {id, root, caption, icon, title, menu, client, canvas, grip,
                      onTop: false, placed: false, left: 0, top: 0, width: 0, height: 0};
        forms.set(id, form);
        root.tabIndex = -1;
        root.addEventListener("pointerdown", () => {
            if (!root.classList.contains("tk-active")) {
                raise(form);
                send(EventKind.Focus, id);
            }
        }, true);
        caption.addEventListener("pointerdown", (e) => {
            if (e.target !== close)
                startDrag(form, e, (dx, dy, start) => moveForm(form, dx, dy, start));
        });
        close.addEventListener("click", () => send(EventKind.Close, id));
        root.addEventListener("keydown", (e) => {
            const key = Keys.indexOf(e.key);
            const char = [...e.key].length === 1 ? e.key.codePointAt(0) : 0;
            if (key <= 0 && !char || e.target === close)
                return;
            const flags = (e.ctrlKey || e.altKey ? 1 : 0) | (e.repeat ? 2 : 0) | Math.max(key, 0) << 2;
            if (send(EventKind.Key, id, flags, key > 0 ? 0 : char))
                e.preventDefault();
        });
        grip.addEventListener("pointerdown",
                              (e) => startDrag(form, e, (dx, dy, s) => resizeForm(form, dx, dy, s)));
        setClientSize(form, 200, 100);
    }

    function showForm(form) {
        const wasHidden = form.root.hidden;
        form.root.hidden = false;
        if (!form.placed) { // centred on the desktop the first time
            form.placed = true;
            place(form, Math.max(0, (window.innerWidth - form.width - chromeWidth()) >> 1),
                  Math.max(0, (window.innerHeight - form.height - chromeHeight(form)) >> 1));
        }
        raise(form);
        if (!firstShown) {
            firstShown = true;
            requestAnimationFrame(() => {
                document.body.dataset.state = "ready";
                window.bukvareyaReadyAt = performance.now();
            });
        }
        return wasHidden;
    }

    // Repaints wait until the program's handler has returned, once per form.
    function schedulePaint(form) {
        if (form.paintDue)
            return;
        form.paintDue = true;
        queueMicrotask(() => {
            form.paintDue = false;
            if (forms.get(form.id) === form)
                send(EventKind.Paint, form.id);
        });
    }

    function paintForm(form, rgba, width, height) {
        const canvas = form.canvas;
        if (canvas.width !== width || canvas.height !== height) {
            canvas.width = width;
            canvas.height = height;
        }
        canvas.getContext("2d").putImageData(new ImageData(rgba, width, height), 0, 0);
    }

    // ---- Controls ----

    const ControlTags = {button: "button", label: "div", static: "div", memo: "div", picture: "div"};

    function createControl(id, formId, kind) {
        const form = forms.get(formId);
        const e = element(ControlTags[kind], "tk-control tk-" + kind, form.client);
        const control = {id, kind, e, form};
        if (kind === "label")
            control.text = element("span", "tk-text", e);
        if (kind === "button") {
            e.type = "button";
            e.addEventListener("click", () => send(EventKind.Click, id));
        } else if (kind === "static") {
            e.tabIndex = 0;
            e.setAttribute("role", "status");
        } else if (kind === "picture") {
            e.setAttribute("role", "img"); // over the canvas: read, never in the way
        } else if (kind === "memo") {
            e.setAttribute("role", "textbox");
            e.setAttribute("aria-readonly", "true");
            e.setAttribute("aria-multiline", "true");
        }
        controls.set(id, control);
    }

    function focusControl(control) {
        control.e.focus({preventScroll: true});
    }

    // ---- Menus ----

    function closeMenu() {
        if (openMenu) {
            openMenu.list.hidden = true;
            openMenu.e.setAttribute("aria-expanded", "false");
            openMenu = null;
        }
    }

    function openItem(item) {
        closeMenu();
        openMenu = item;
        item.list.hidden = false;
        item.e.setAttribute("aria-expanded", "true");
        item.list.style.left = item.e.offsetLeft + "px";
        item.list.style.top = item.e.offsetTop + item.e.offsetHeight + "px";
    }

    // icon: RGBA bytes of a 16 x 16 picture, or null.
    function createItem(id, formId, parentId, caption, icon) {
        const form = forms.get(formId);
        const parent = parentId ? items.get(formId * 1000 + parentId) : null;
        const e = element("button", parent ? "tk-item" : "tk-baritem",
                          parent ? parent.list : form.menu);
        e.type = "button";
        e.setAttribute("role", "menuitem");
        if (icon)
            e.appendChild(picture(icon, 16, 16, "tk-icon"));
        element("span", "", e).textContent = caption;
        const item = {id, e, parent, list: null};
        items.set(formId * 1000 + id, item);
        if (parent)
            parent.e.setAttribute("aria-haspopup", "true");
        if (!parent) {
            form.menu.hidden = false;
            item.list = element("div", "tk-menu", form.root);
            item.list.setAttribute("role", "menu");
            item.list.hidden = true;
            e.addEventListener("click", () => {
                if (item.list.childElementCount === 0) {
                    closeMenu();
                    send(EventKind.Menu, formId, id);
                } else if (openMenu === item)
                    closeMenu();
                else
                    openItem(item);
            });
            e.addEventListener("pointerenter", () => {
                if (openMenu && openMenu !== item && item.list.childElementCount)
                    openItem(item);
            });
        } else {
            e.addEventListener("click", () => {
                closeMenu();
                send(EventKind.Menu, formId, id);
            });
        }
    }

    document.addEventListener("pointerdown", (e) => {
        if (openMenu && !openMenu.e.contains(e.target) && !openMenu.list.contains(e.target))
            closeMenu();
    }, true);
    document.addEventListener("keydown", (e) => {
        if (e.key === "Escape" && openMenu) {
            const bar = openMenu.e;
            closeMenu();
            bar.focus();
        }
    });

    // ---- The end of the program ----

    function end() {
        for (const t of timers.values())
            clearInterval(t);
        timers.clear();
        closeMenu();
        desktop().replaceChildren();
        forms.clear();
        controls.clear();
        items.clear();
        const status = document.getElementById("status");
        status.textContent = "Игра окончена. ";
        const again = element("a", "", status);
        again.href = location.pathname;
        again.textContent = "Начать снова";
        document.body.dataset.state = "ended";
    }

    const api = {
        EventKind,
        onEvent: null,
        fontCss,
        textWidth,
        imageUrl,
        picture,
        setTitle(text) { document.title = text; },
        // The desktop fills the window: its size needs no layout.
        workArea() { return [window.innerWidth, window.innerHeight]; },
        // The metrics of a text as the page draws it: advance, ink right, ink top and bottom,
        // ascent and line height.
        measureText(font, text) {
            measure = measure || document.createElement("canvas").getContext("2d");
            measure.font = font;
            const m = measure.measureText(text);
            return [m.width, m.actualBoundingBoxRight, m.actualBoundingBoxAscent,
                    m.actualBoundingBoxDescent, m.fontBoundingBoxAscent,
                    m.fontBoundingBoxAscent + m.fontBoundingBoxDescent].map(Math.ceil);
        },
        schedulePaint(id) { schedulePaint(forms.get(id)); },
        clearMenu(id) {
            const form = forms.get(id);
            closeMenu();
            form.menu.replaceChildren();
            form.menu.hidden = true;
            for (const list of form.root.querySelectorAll(".tk-menu"))
                list.remove();
            for (const key of [...items.keys()]) // (Emscripten's minifier takes no destructuring)
                if (Math.floor(key / 1000) === id)
                    items.delete(key);
        },
        // A label's text, its baseline at the given point of the label.
        labelText(id, text, x, baseline) {
            const c = controls.get(id);
            c.text.textContent = text;
            c.text.style.left = x + "px";
            c.text.style.top = baseline - c.ascent + "px";
        },
        labelAscent(id, ascent) { controls.get(id).ascent = ascent; },
        controlLabel(id, name) { controls.get(id).e.ariaLabel = name; },
        controlClick(id) { controls.get(id).e.click(); },
        setPageIcon(url) {
            let link = document.querySelector("link[rel=icon]");
            if (!link) {
                link = element("link", "", document.head);
                link.rel = "icon";
            }
            link.href = url;
        },
        createForm,
        formCaption(id, text) { forms.get(id).title.textContent = text; },
        formIcon(id, rgba, width, height) {
            forms.get(id).icon.replaceChildren(picture(rgba, width, height));
        },
        formClientSize(id, width, height) { setClientSize(forms.get(id), width, height); },
        formOuterSize(id, width, height) {
            const form = forms.get(id);
            setClientSize(form, width - chromeWidth(), height - chromeHeight(form));
        },
        formClientWidth(id) { return forms.get(id).width; },
        formClientHeight(id) { return forms.get(id).height; },
        formOuterWidth(id) { return forms.get(id).width + chromeWidth(); },
        formOuterHeight(id) {
            const form = forms.get(id);
            return form.height + chromeHeight(form);
        },
        formLeft(id) { return forms.get(id).left; },
        formTop(id) { return forms.get(id).top; },
        formResizable(id, on) { forms.get(id).grip.hidden = !on; },
        formOnTop(id, on) {
            const form = forms.get(id);
            form.onTop = on;
            raise(form);
        },
        formColor(id, color) { forms.get(id).client.style.backgroundColor = rgb(color); },
        formAlpha(id, alpha) { forms.get(id).root.style.opacity = String(alpha / 255); },
        formShow(id) { return showForm(forms.get(id)); },
        formHide(id) {
            const form = forms.get(id);
            form.root.hidden = true;
            form.root.classList.remove("tk-active");
            if (openMenu && form.root.contains(openMenu.list))
                closeMenu();
        },
        formVisible(id) { return !forms.get(id).root.hidden; },
        formFocus(id) {
            const form = forms.get(id);
            raise(form);
            if (!form.root.contains(document.activeElement))
                form.root.focus({preventScroll: true});
        },
        formActive(id) { return forms.get(id).root.classList.contains("tk-active"); },
        formPaint(id, rgba, width, height) { paintForm(forms.get(id), rgba, width, height); },
        destroyForm(id) {
            const form = forms.get(id);
            if (form) {
                form.root.remove();
                forms.delete(id);
            }
        },

        createControl,
        controlBounds(id, left, top, width, height) {
            const s = controls.get(id).e.style;
            s.left = left + "px";
            s.top = top + "px";
            s.width = width + "px";
            s.height = height + "px";
        },
        controlText(id, text) { controls.get(id).e.textContent = text; },
        controlVisible(id, on) { controls.get(id).e.hidden = !on; },
        controlEnabled(id, on) {
            const c = controls.get(id);
            if (c.kind === "button")
                c.e.disabled = !on;
            else
                c.e.setAttribute("aria-disabled", String(!on));
        },
        controlFont(id, name, px, bold, italic, color) {
            const s = controls.get(id).e.style;
            s.font = fontCss(name, px, bold, italic);
            s.color = rgb(color);
        },
        controlBackground(id, color) {
            controls.get(id).e.style.backgroundColor = color < 0 ? "transparent" : rgb(color);
        },
        controlAlign(id, align) {
            const s = controls.get(id).e.style;
            s.textAlign = align;
            s.justifyContent = {left: "flex-start", center: "center", right: "flex-end"}[align];
        },
        formMove(id, left, top) { place(forms.get(id), left, top); },
        // Opens the menu bar's first entry with the focus on its first item, as F10 does.
        formOpenMenu(id) {
            const first = forms.get(id).menu.firstElementChild;
            const item = first && [...items.values()].find(i => i.e === first);
            if (item && item.list.childElementCount) {
                openItem(item);
                item.list.firstElementChild.focus();
            }
        },
        controlFocus(id) { focusControl(controls.get(id)); },
        controlFocused(id) { return document.activeElement === controls.get(id).e; },
        destroyControl(id) {
            const c = controls.get(id);
            if (c) {
                c.e.remove();
                controls.delete(id);
            }
        },

        createItem,

        startTimer(id, ms) {
            clearInterval(timers.get(id));
            timers.set(id, setInterval(() => send(EventKind.Timer, id), ms));
        },
        stopTimer(id) {
            clearInterval(timers.get(id));
            timers.delete(id);
        },

        end,
    };
    return api;
})();
