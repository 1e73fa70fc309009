// The page's button grids: the area of a form's client that takes a finger, pointer events of
// the touch kind only, reported to the program, which decides; and the enlarged button shown
// above the finger while it is down. The mouse and the pen reach the buttons as they always do.
// Added beside the desktop's object (Desktop.js); Bridge.js holds the entries that reach it.

function tkGrids(d) {
    const g = {grids: new Map()};
    const Down = 0, Moved = 1, Lifted = 2, Cancelled = 3;

    // A point of the viewport in the client area's own pixels.
    g.point = (grid, e) => {
        const r = grid.form.client.getBoundingClientRect();
        return [Math.floor((e.clientX - r.left) / d.scale), Math.floor((e.clientY - r.top) / d.scale)];
    };
    g.inside = (grid, [x, y]) => grid.area && x >= grid.area[0] && y >= grid.area[1] &&
        x < grid.area[0] + grid.area[2] && y < grid.area[1] + grid.area[3];
    g.create = (id, form) => {
        const e = d.element("div", "tk-grid");
        form.client.insertBefore(e, form.canvas.nextSibling); // under the controls
        const grid = {id, form, e, area: null, finger: null};
        g.grids.set(id, grid);
        // Taken before the button under the finger sees it, so that the browser neither
        // clicks nor focuses it by itself, nor moves the tap to a nearby button.
        grid.onTouchStart = (t) => {
            if ([...t.changedTouches].some((touch) => g.inside(grid, g.point(grid, touch))))
                t.preventDefault();
        };
        form.client.addEventListener("touchstart", grid.onTouchStart, {capture: true, passive: false});
        // A press played back by the page after loading is not a finger on the glass: it has
        // no pointer to capture and no lift to follow here, and it clicks by itself.
        grid.onDown = (p) => {
            if (!p.isTrusted || p.pointerType !== "touch" || grid.finger !== null ||
                !g.inside(grid, g.point(grid, p)))
                return;
            grid.finger = p.pointerId;
            e.setPointerCapture(p.pointerId);
            g.send(grid, Down, p);
        };
        form.client.addEventListener("pointerdown", grid.onDown, true);
        const on = (type, finger) => e.addEventListener(type, (p) => {
            if (p.pointerId !== grid.finger)
                return;
            if (finger !== Moved)
                grid.finger = null;
            g.send(grid, finger, p);
        });
        on("pointermove", Moved);
        on("pointerup", Lifted);
        on("pointercancel", Cancelled);
        on("lostpointercapture", Cancelled);
    };
    g.send = (grid, finger, p) => {
        const [x, y] = g.point(grid, p);
        _TkOnTouch(grid.id, finger, x, y);
    };
    g.destroy = (id) => {
        const grid = g.grids.get(id);
        if (!grid)
            return;
        grid.form.client.removeEventListener("touchstart", grid.onTouchStart, true);
        grid.form.client.removeEventListener("pointerdown", grid.onDown, true);
        grid.e.remove();
        g.show(null);
        g.grids.delete(id);
    };
    g.setArea = (grid, left, top, width, height) => {
        grid.area = [left, top, width, height];
        const s = grid.e.style;
        s.left = left + "px";
        s.top = top + "px";
        s.width = width + "px";
        s.height = height + "px";
    };

    // The enlarged button: in the page's own pixels, above the button, as a phone's keyboard
    // shows the key under the finger; at least a finger's width, whatever the desktop's scale.
    g.show = (button) => {
        let e = document.getElementById("tk-key-preview");
        if (!button) {
            if (e)
                e.hidden = true;
            return;
        }
        if (!e) {
            e = d.element("div", "", document.body);
            e.id = "tk-key-preview";
            e.setAttribute("aria-hidden", "true");
        }
        const r = button.getBoundingClientRect(), style = getComputedStyle(button);
        const width = Math.max(2 * r.width, 44), height = Math.round(width * 1.3);
        const s = e.style;
        s.width = width + "px";
        s.height = height + "px";
        s.left = Math.max(0, Math.min(innerWidth - width, r.left + r.width / 2 - width / 2)) + "px";
        s.top = Math.max(0, r.top - height - 4) + "px";
        s.fontFamily = style.fontFamily;
        s.fontWeight = style.fontWeight;
        s.fontSize = Math.round(width * 0.55) + "px";
        e.classList.toggle("tk-disabled", button.disabled);
        e.textContent = button.textContent;
        e.hidden = false;
    };
    return g;
}

// Made once as the program starts, as TkDesktop is (Desktop.js).
mergeInto(LibraryManager.library, {
    $tkGrids: tkGrids,
    $TkGrids: "=tkGrids(TkDesktop)",
    $TkGrids__deps: ["$tkGrids", "$TkDesktop"],
});
