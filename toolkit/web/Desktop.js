// The page's desktop, the JavaScript half of the web backend: forms are in-page windows on the
// #desktop element, controls are DOM elements, so that the browser gives them focus, keys and
// accessibility. Objects are named by numbers the C++ side chooses. Menus.js adds the menus
// and Grid.js the button grids; Bridge.js holds the functions the C++ side calls (Page.h).
// The page around the desktop (its status line, its picture of the main window while the
// program loads, the end of the page) is the site's: the desktop tells it through the hooks
// the site puts in Module.tkSite.

// What the functions of every part share: the page's objects, frames, focus, menus and scale.
function tkDesktop() {
    const OnTopLayer = 100000;
    // The frame's parts are of fixed size (page.css), so that sizes are known without a layout.
    const Border = 3, Caption = 20, MenuBar = 22;
    const d = {
        forms: new Map(), controls: new Map(), items: new Map(), timers: new Map(),
        keys: [], // the key names the program knows, by the key's number
        layer: 1, openMenu: null,
        main: null, // the first form made: the program's main window
        scale: 1, // of the whole desktop, so that the main window fits the viewport
        closeName: "", // the close box's name, for its tooltip and screen readers
    };

    d.desktop = () => document.getElementById("desktop");
    d.element = (tag, className, parent) => {
        const e = document.createElement(tag);
        if (className)
            e.className = className;
        if (parent)
            parent.appendChild(e);
        return e;
    };
    // A text measured before its face is in (a face loads once a text asks for it) is measured
    // again when the face has come in: the program hears of it once for faces that come
    // together.
    d.awaited = new Set();
    d.awaitFace = (font, text) => {
        const key = font + "\n" + text;
        if (d.awaited.has(key) || document.fonts.check(font, text))
            return;
        d.awaited.add(key);
        const settled = () => d.awaited.delete(key);
        document.fonts.load(font, text).then((faces) => {
            settled();
            if (faces.length && !d.facesDue) {
                d.facesDue = true;
                setTimeout(() => {
                    d.facesDue = false;
                    _TkOnFaces();
                });
            }
        }, settled);
    };
    d.rgb = (color) => "#" + (color & 0xffffff).toString(16).padStart(6, "0");
    d.fontCss = (families, px, bold, italic) =>
        (italic ? "italic " : "") + (bold ? "bold " : "") + px + "px " + families;
    // A picture of 0x00RRGGBB pixels at the given address, as RGBA bytes; pixels equal to
    // transparent are left out.
    d.rgba = (address, width, height, transparent) => {
        const pixels = HEAPU32.subarray(address >> 2, (address >> 2) + width * height);
        const bytes = new Uint8ClampedArray(width * height * 4);
        for (let i = 0; i < pixels.length; ++i) {
            const w = pixels[i];
            bytes[4 * i] = w >> 16 & 255;
            bytes[4 * i + 1] = w >> 8 & 255;
            bytes[4 * i + 2] = w & 255;
            bytes[4 * i + 3] = (w & 0xffffff) === transparent ? 0 : 255;
        }
        return bytes;
    };
    d.picture = (rgba, width, height, className) => {
        const canvas = document.createElement("canvas");
        canvas.width = width;
        canvas.height = height;
        canvas.className = className || "";
        canvas.getContext("2d").putImageData(new ImageData(rgba, width, height), 0, 0);
        return canvas;
    };

    // An icon of whole pixels: shown at its size (the caption's at 16 px), each of its pixels a
    // whole block of the screen's at whole ratios, nearest neighbour at the others, so that it
    // stays sharp at any pixel ratio and scale; smoothed only where it is shown smaller than
    // it is drawn (the caption's 32 px icon at a ratio below 2).
    d.icon = (rgba, width, height, shown) => {
        const canvas = d.picture(rgba, width, height, "tk-pixels");
        canvas.style.width = canvas.style.height = shown + "px";
        d.smoothIcon(canvas);
        return canvas;
    };
    d.smoothIcon = (canvas) => {
        const ratio = (window.devicePixelRatio || 1) * d.scale;
        canvas.classList.toggle("tk-smooth", canvas.width > parseFloat(canvas.style.width) * ratio + 0.01);
    };
    d.smoothIcons = () => {
        for (const canvas of d.desktop().querySelectorAll("canvas.tk-pixels"))
            d.smoothIcon(canvas);
    };

    // ---- Frames and the desktop's scale ----

    d.chromeWidth = () => 2 * Border;
    d.chromeHeight = (form) => 2 * Border + Caption + (form.menu.hidden ? 0 : MenuBar);
    d.outer = (form) => [form.width + d.chromeWidth(), form.height + d.chromeHeight(form)];
    // The desktop's size in its own pixels.
    d.area = () => [Math.floor(window.innerWidth / d.scale), Math.floor(window.innerHeight / d.scale)];
    d.place = (form, left, top) => {
        form.left = left;
        form.top = top;
        form.root.style.left = left + "px";
        form.root.style.top = top + "px";
    };
    // A frame dragged by its caption stays whole on the desktop (its top left where it is
    // larger), as a desktop's window manager keeps a dragged window on the screen. Every other
    // place is the program's: it places its forms in the work area and again when that changes.
    d.dragTo = (form, left, top) => {
        const [width, height] = d.outer(form), [areaWidth, areaHeight] = d.area();
        d.place(form, Math.max(0, Math.min(left, areaWidth - width)),
                Math.max(0, Math.min(top, areaHeight - height)));
    };
    d.setClientSize = (form, width, height) => {
        form.width = width;
        form.height = height;
        form.client.style.width = width + "px";
        form.client.style.height = height + "px";
        if (form === d.main)
            d.refit();
    };
    // The whole desktop is scaled down until the main window fits the viewport; never up. Fitted
    // as soon as the main window's outer size is known, so that the work area the program
    // places its forms in is already the scaled one. Whether the scale, so the work area, changed.
    d.fit = () => {
        const before = d.scale;
        if (d.main) {
            const [width, height] = d.outer(d.main);
            d.scale = Math.min(1, window.innerWidth / width, window.innerHeight / height);
        }
        const s = d.desktop().style;
        s.transform = d.scale === 1 ? "" : "scale(" + d.scale + ")";
        s.width = window.innerWidth / d.scale + "px";
        s.height = window.innerHeight / d.scale + "px";
        for (const form of d.forms.values())
            d.drawCanvas(form);
        d.smoothIcons();
        return d.scale !== before;
    };
    // The main window's frame changed size: a new scale is a new work area, told to the program
    // once its handler has returned.
    d.refit = () => {
        if (!d.fit() || d.placeDue)
            return;
        d.placeDue = true;
        queueMicrotask(() => {
            d.placeDue = false;
            d.placeAgain();
        });
    };

    d.raise = (form) => {
        form.root.style.zIndex = String((form.onTop ? OnTopLayer : 0) + d.layer++);
        for (const other of d.forms.values())
            other.root.classList.toggle("tk-active", other === form);
    };
    // The topmost shown form, if any.
    d.top = () => {
        let best = null;
        for (const form of d.forms.values())
            if (!form.root.hidden && (!best || +form.root.style.zIndex > +best.root.style.zIndex))
                best = form;
        return best;
    };

    d.startDrag = (event, move) => {
        if (event.button !== 0)
            return;
        event.preventDefault();
        const target = event.currentTarget;
        if (event.isTrusted) // a press the page plays back later has no pointer down to capture
            target.setPointerCapture(event.pointerId);
        const x = event.clientX, y = event.clientY;
        const onMove = (e) => move((e.clientX - x) / d.scale, (e.clientY - y) / d.scale);
        const onUp = () => {
            target.removeEventListener("pointermove", onMove);
            target.removeEventListener("pointerup", onUp);
            target.removeEventListener("pointercancel", onUp);
        };
        target.addEventListener("pointermove", onMove);
        target.addEventListener("pointerup", onUp);
        target.addEventListener("pointercancel", onUp);
    };

    // ---- Focus: always inside the active window while one is shown ----

    d.focusable = (e) => e && e.isConnected && !e.disabled && !e.closest("[hidden]");
    d.focusForm = (form) => {
        if (form.root.contains(document.activeElement) && document.activeElement !== document.body)
            return;
        const last = form.lastFocus;
        (d.focusable(last) && form.root.contains(last) ? last : form.root).focus({preventScroll: true});
    };
    // A control about to be disabled or hidden that still has the focus (the program passes it
    // on to the next control first, where one takes it) leaves it with its window at once:
    // Chromium drops it to the page only later, Firefox keeps it on a disabled button.
    d.release = (c) => {
        if (document.activeElement === c.e)
            c.form.root.focus({preventScroll: true});
    };
    // A press on any part of a window (its frame and title bar too) gives it the keys, once the
    // browser has moved the focus itself: to the control pressed, else to the window.
    d.keysTo = (form) => setTimeout(() => {
        const active = document.activeElement;
        if (form.root.classList.contains("tk-active") && !form.root.hidden &&
            (!form.root.contains(active) || active.matches(".tk-close")))
            d.focusForm(form);
    });
    // Tab and Shift+Tab go round the window's controls that take the focus, never out of it.
    d.cycle = (form, step) => {
        const all = [...form.client.querySelectorAll("button, [tabindex='0']")]
            .filter(e => e.tabIndex >= 0 && d.focusable(e));
        if (!all.length) {
            form.root.focus({preventScroll: true});
            return;
        }
        const at = all.indexOf(document.activeElement);
        const next = at < 0 ? (step > 0 ? 0 : all.length - 1) : (at + step + all.length) % all.length;
        all[next].focus({preventScroll: true});
    };
    // Focus that fell out of every window (its element disabled, hidden or not focusable) goes
    // back to the active window.
    d.refocus = () => setTimeout(() => {
        const active = document.activeElement;
        if (active && active !== document.body && active.closest(".tk-form"))
            return;
        const form = [...d.forms.values()].find(f => f.root.classList.contains("tk-active") &&
                                                     !f.root.hidden) || d.top();
        if (form)
            d.focusForm(form);
    });

    // ---- Forms ----

    d.createForm = (id) => {
        const root = d.element("div", "tk-form", d.desktop());
        root.setAttribute("role", "dialog");
        root.hidden = true;
        root.tabIndex = -1;
        const caption = d.element("div", "tk-caption", root);
        const icon = d.element("span", "tk-icon", caption);
        const title = d.element("span", "tk-title", caption);
        title.id = "tk-title-" + id;
        root.setAttribute("aria-labelledby", title.id);
        const close = d.element("button", "tk-close", caption);
        close.type = "button";
        close.tabIndex = -1;
        close.title = close.ariaLabel = d.closeName;
        close.textContent = "\u2715";
        const menu = d.element("div", "tk-menubar", root);
        menu.setAttribute("role", "menubar");
        menu.hidden = true;
        const client = d.element("div", "tk-client", root);
        const canvas = d.element("canvas", "tk-canvas", client);
        const grip = d.element("div", "tk-grip", root);
        grip.hidden = true;
        const form = {id, root, caption, icon, title, menu, client, canvas, grip, bar: [],
                      onTop: false, left: 0, top: 0, width: 0, height: 0};
        d.forms.set(id, form);
        d.main = d.main || form;
        root.addEventListener("pointerdown", () => {
            if (!root.classList.contains("tk-active"))
                d.raise(form);
            d.keysTo(form);
        }, true);
        root.addEventListener("focusin", (e) => {
            if (e.target !== root && !e.target.closest(".tk-menu, .tk-menubar, .tk-close"))
                form.lastFocus = e.target;
            if (!root.classList.contains("tk-active"))
                d.raise(form);
        });
        root.addEventListener("focusout", (e) => {
            if (!e.relatedTarget)
                d.refocus();
        });
        caption.addEventListener("pointerdown", (e) => {
            const left = form.left, top = form.top;
            if (e.target !== close)
                d.startDrag(e, (dx, dy) => d.dragTo(form, Math.round(left + dx), Math.round(top + dy)));
        });
        close.addEventListener("mousedown", (e) => e.preventDefault()); // it never takes the focus
        close.addEventListener("click", () => _TkOnClose(id));
        root.addEventListener("keydown", (e) => d.key(form, e));
        root.addEventListener("keyup", (e) => {
            if (e.key === "Alt" && form.altAlone && form.bar.length) {
                e.preventDefault();
                d.openBar(form, form.bar[0]);
            }
        });
        grip.addEventListener("pointerdown", (e) => {
            const width = form.width, height = form.height;
            d.startDrag(e, (dx, dy) => {
                const w = Math.max(Math.round(width + dx), 60), h = Math.max(Math.round(height + dy), 20);
                d.setClientSize(form, w, h);
                _TkOnResize(id, w, h);
            });
        });
        d.setClientSize(form, 200, 100);
    };

    // A key the page does not keep for its menus goes to the program; a Tab it leaves goes
    // round the window.
    d.key = (form, e) => {
        form.altAlone = e.key === "Alt";
        if (d.menuKey(form, e))
            return;
        if (d.programKey(form, e))
            e.preventDefault();
        else if (e.key === "Tab" && !e.ctrlKey && !e.altKey && !e.metaKey) {
            e.preventDefault();
            d.cycle(form, e.shiftKey ? -1 : 1);
        }
    };
    // To the program by its name if the program knows it, else by its character, with the
    // key's place (KeyN: 'n', Digit1: '1'); whether the program used it.
    d.programKey = (form, e) => {
        const key = d.keys.indexOf(e.key);
        const char = [...e.key].length === 1 ? e.key.codePointAt(0) : 0;
        if (key <= 0 && !char)
            return false;
        const place = /^(?:Key([A-Z])|Digit([0-9]))$/.exec(e.code);
        const code = place ? (place[1] || place[2]).toLowerCase().codePointAt(0) : 0;
        return _TkOnKey(form.id, Math.max(key, 0), key > 0 ? 0 : char, code,
                        (e.ctrlKey ? 1 : 0) | (e.repeat ? 2 : 0) | (e.altKey ? 4 : 0));
    };

    // The site's hook of that name, called with the arguments where the site gives one.
    d.site = (hook, ...args) => {
        const site = Module.tkSite;
        if (site && site[hook])
            site[hook](...args);
    };

    // The program has ended: its timers stopped, its windows gone.
    d.clear = () => {
        for (const t of d.timers.values())
            clearInterval(t);
        d.timers.clear();
        d.closeMenu();
        d.desktop().replaceChildren();
        d.forms.clear();
        d.controls.clear();
        d.items.clear();
        d.main = null;
    };

    // Shown where the program placed it (the desktop's top left if it placed it nowhere); the
    // site hears of the main window shown.
    d.showForm = (form) => {
        if (form.root.hidden)
            form.lastFocus = null; // shown again: its focus as when first shown
        form.root.hidden = false;
        d.raise(form);
        d.focusForm(form);
        if (form === d.main)
            d.site("shown");
    };
    d.hideForm = (form) => {
        const hadFocus = form.root.contains(document.activeElement);
        form.root.hidden = true;
        form.root.classList.remove("tk-active");
        if (d.openMenu && form.root.contains(d.openMenu.list))
            d.closeMenu();
        const below = d.top();
        if (below && hadFocus) {
            d.raise(below);
            d.focusForm(below);
        }
    };

    // Repaints wait until the program's handler has returned, once per form.
    d.schedulePaint = (form) => {
        if (form.paintDue)
            return;
        form.paintDue = true;
        queueMicrotask(() => {
            form.paintDue = false;
            if (d.forms.get(form.id) === form)
                _TkOnPaint(form.id);
        });
    };
    // The surface in the canvas' own device pixels, each pixel of it a whole block there (no
    // smoothing), so that strokes stay sharp at any pixel ratio and scale.
    d.drawCanvas = (form) => {
        if (!form.image)
            return;
        const width = form.image.width, height = form.image.height;
        const ratio = (window.devicePixelRatio || 1) * d.scale;
        const canvas = form.canvas;
        const backWidth = Math.round(width * ratio), backHeight = Math.round(height * ratio);
        if (canvas.width !== backWidth || canvas.height !== backHeight) {
            canvas.width = backWidth;
            canvas.height = backHeight;
        }
        canvas.style.width = width + "px";
        canvas.style.height = height + "px";
        const context = canvas.getContext("2d");
        if (form.image.fill) {
            context.fillStyle = form.image.fill;
            context.fillRect(0, 0, backWidth, backHeight);
            return;
        }
        if (backWidth === width && backHeight === height) {
            context.putImageData(form.image, 0, 0);
            return;
        }
        d.scratch = d.scratch || document.createElement("canvas");
        d.scratch.width = width;
        d.scratch.height = height;
        d.scratch.getContext("2d").putImageData(form.image, 0, 0);
        context.imageSmoothingEnabled = false;
        context.drawImage(d.scratch, 0, 0, backWidth, backHeight);
    };

    // ---- Controls ----

    d.ControlTags = {button: "button", label: "div", static: "div", memo: "div", picture: "div"};
    d.createControl = (id, form, kind) => {
        const e = d.element(d.ControlTags[kind], "tk-control tk-" + kind, form.client);
        const control = {id, kind, e, form};
        if (kind === "label") {
            control.text = d.element("span", "tk-text", e);
            control.caption = "";
        } else if (kind === "button") {
            e.type = "button";
            e.addEventListener("click", () => _TkOnClick(id));
        } else if (kind === "static") {
            // Seen, not read: a screen reader reads its name instead, from an unseen live
            // region at its place, announced as it changes.
            e.ariaHidden = "true";
            control.said = d.element("div", "tk-said", form.client);
            control.said.setAttribute("role", "status");
        } else if (kind === "picture") {
            e.setAttribute("role", "img"); // over the canvas: read, never in the way
        } else if (kind === "memo") {
            e.setAttribute("role", "textbox");
            e.setAttribute("aria-readonly", "true");
            e.setAttribute("aria-multiline", "true");
        }
        d.controls.set(id, control);
    };
    // A label that hides (a message) is a live region from then on: it stays in the page
    // (page.css), unseen and empty while hidden, so that its text is heard when it shows.
    d.controlVisible = (c, on) => {
        if (!on)
            d.release(c);
        c.e.hidden = !on;
        if (c.said)
            c.said.hidden = !on;
        if (c.kind !== "label")
            return;
        c.live = c.live || !on;
        c.e.classList.toggle("tk-live", c.live);
        c.text.textContent = on ? c.caption : "";
        d.labelRole(c);
    };
    // A label is read as its text; it is a status where it is live (a message) or has a name
    // of its own, read on demand (a counter); one that never changes is plain text.
    d.labelRole = (c) => {
        if (c.live || c.e.ariaLabel) {
            c.e.setAttribute("role", "status");
            c.e.setAttribute("aria-live", c.live ? "polite" : "off");
        } else {
            c.e.removeAttribute("role");
            c.e.removeAttribute("aria-live");
        }
    };
    // What a screen reader says for a control: a label's name given only where it is not its
    // text; a static text's in the unseen region at its place.
    d.nameControl = (c, name) => {
        if (c.said)
            c.said.textContent = name;
        else
            c.e.ariaLabel = name || null;
        if (c.kind === "label")
            d.labelRole(c);
    };

    document.addEventListener("pointerdown", (e) => {
        const open = d.openMenu;
        if (open && !open.e.contains(e.target) && !open.list.contains(e.target))
            d.closeMenu();
        if (!e.target.closest(".tk-form")) // the desktop around the windows
            d.refocus();
    }, true);
    window.addEventListener("resize", () => {
        d.fit();
        d.placeAgain();
    });
    // A new work area (a phone turned, the window resized, a new scale): the program places its
    // forms in it again.
    d.placeAgain = () => {
        for (const id of [...d.forms.keys()])
            _TkOnWorkArea(id);
    };
    // A new pixel ratio (zoom, another screen) draws the canvases again at the new ratio.
    // (The query is kept: one no longer referenced may be collected with its listener.)
    d.watchRatio = () => {
        d.ratioQuery = matchMedia("(resolution: " + window.devicePixelRatio + "dppx)");
        d.ratioQuery.addEventListener("change", () => {
            d.fit();
            d.watchRatio();
        }, {once: true});
    };
    d.watchRatio();
    return d;
}

// The desktop's object, made once as the program starts: Emscripten puts the function above in
// the program as it is, and a "$" entry whose value is a string starting with "=" becomes a
// variable with that initial value.
mergeInto(LibraryManager.library, {
    $tkDesktop: tkDesktop,
    $TkDesktop: "=tkDesktop()",
    $TkDesktop__deps: ["$tkDesktop"],
});
