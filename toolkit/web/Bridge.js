// The functions the C++ side of the web backend calls (Page.h), linked as an Emscripten
// --js-library: each entry under its C prototype, on the desktop (Desktop.js), its menus
// (Menus.js) and its button grids (Grid.js). The events go back through the TkOn* functions
// the C++ side exports.

const TkPage = {
    // void TkPageStart(const char* keyNames, const char* closeName);
    TkPageStart: function (keyNames, closeName) {
        TkDesktop.keys = UTF8ToString(keyNames).split("\n");
        TkDesktop.closeName = UTF8ToString(closeName);
    },
    // void TkPageTitle(const char* utf8);
    TkPageTitle: function (utf8) { document.title = UTF8ToString(utf8); },
    // void TkPageIcon(const std::uint32_t* pixels, int width, int height, std::uint32_t transparent);
    TkPageIcon: function (pixels, width, height, transparent) {
        let link = document.querySelector("link[rel=icon]");
        if (!link) {
            link = TkDesktop.element("link", "", document.head);
            link.rel = "icon";
        }
        // Made into a PNG after the next frame: the tab's icon need not hold the window back.
        const rgba = TkDesktop.rgba(pixels, width, height, transparent);
        requestAnimationFrame(() => setTimeout(() => {
            link.href = TkDesktop.picture(rgba, width, height).toDataURL("image/png");
        }));
    },
    // void TkPageWorkArea(int size[2]);
    TkPageWorkArea: function (size) { HEAP32.set(TkDesktop.area(), size >> 2); },
    // Advance, ink right, ink top, ink bottom, ascent and line height of a text.
    // void TkPageMeasureText(const char* families, int px, bool bold, bool italic, const char* utf8, int metrics[6]);
    TkPageMeasureText: function (families, px, bold, italic, utf8, metrics) {
        const d = TkDesktop;
        d.measure = d.measure || document.createElement("canvas").getContext("2d");
        const font = d.fontCss(UTF8ToString(families), px, bold, italic), text = UTF8ToString(utf8);
        d.measure.font = font;
        const m = d.measure.measureText(text);
        HEAP32.set([m.width, m.actualBoundingBoxRight, m.actualBoundingBoxAscent,
                    m.actualBoundingBoxDescent, m.fontBoundingBoxAscent,
                    m.fontBoundingBoxAscent + m.fontBoundingBoxDescent].map(Math.ceil),
                   metrics >> 2);
        d.awaitFace(font, text);
    },
    // Clears the desktop; the site shows the closing line, with a link to start again.
    // void TkPageEnd(const char* endText, const char* againText);
    TkPageEnd: function (endText, againText) {
        TkDesktop.clear();
        TkDesktop.site("ended", UTF8ToString(endText), UTF8ToString(againText));
    },

    // void TkFormCreate(int id);
    TkFormCreate: function (id) { TkDesktop.createForm(id); },
    // void TkFormDestroy(int id);
    TkFormDestroy: function (id) {
        const form = TkDesktop.forms.get(id);
        if (form) {
            form.root.remove();
            TkDesktop.forms.delete(id);
        }
    },
    // void TkFormCaption(int id, const char* utf8);
    TkFormCaption: function (id, utf8) { TkDesktop.forms.get(id).title.textContent = UTF8ToString(utf8); },
    // void TkFormIcon(int id, const std::uint32_t* pixels, int width, int height, std::uint32_t transparent);
    TkFormIcon: function (id, pixels, width, height, transparent) {
        const rgba = TkDesktop.rgba(pixels, width, height, transparent);
        TkDesktop.forms.get(id).icon.replaceChildren(TkDesktop.icon(rgba, width, height, 16));
    },
    // void TkFormClientSize(int id, int width, int height);
    TkFormClientSize: function (id, width, height) {
        TkDesktop.setClientSize(TkDesktop.forms.get(id), width, height);
    },
    // Left, top, outer width and height, client width and height.
    // void TkFormFrame(int id, int frame[6]);
    TkFormFrame: function (id, frame) {
        const form = TkDesktop.forms.get(id);
        HEAP32.set([form.left, form.top, ...TkDesktop.outer(form), form.width, form.height], frame >> 2);
    },
    // void TkFormResizable(int id, bool on);
    TkFormResizable: function (id, on) { TkDesktop.forms.get(id).grip.hidden = !on; },
    // void TkFormOnTop(int id, bool on);
    TkFormOnTop: function (id, on) {
        const form = TkDesktop.forms.get(id);
        form.onTop = !!on;
        TkDesktop.raise(form);
    },
    // void TkFormAlpha(int id, int alpha);
    TkFormAlpha: function (id, alpha) { TkDesktop.forms.get(id).root.style.opacity = String(alpha / 255); },
    // void TkFormShow(int id);
    TkFormShow: function (id) { TkDesktop.showForm(TkDesktop.forms.get(id)); },
    // void TkFormHide(int id);
    TkFormHide: function (id) { TkDesktop.hideForm(TkDesktop.forms.get(id)); },
    // void TkFormMove(int id, int left, int top);
    TkFormMove: function (id, left, top) { TkDesktop.place(TkDesktop.forms.get(id), left, top); },
    // bool TkFormVisible(int id);
    TkFormVisible: function (id) { return !TkDesktop.forms.get(id).root.hidden; },
    // void TkFormActivate(int id);
    TkFormActivate: function (id) {
        const form = TkDesktop.forms.get(id);
        TkDesktop.raise(form);
        TkDesktop.focusForm(form);
    },
    // bool TkFormActive(int id);
    TkFormActive: function (id) { return TkDesktop.forms.get(id).root.classList.contains("tk-active"); },
    // The bar's first entry opened with the focus on its first item, as F10 does.
    // void TkFormOpenMenu(int id);
    TkFormOpenMenu: function (id) {
        const form = TkDesktop.forms.get(id);
        if (form.bar.length)
            TkDesktop.openBar(form, form.bar[0]);
    },
    // The client area's pixels, shown under its controls.
    // void TkFormPaint(int id, const std::uint32_t* pixels, int width, int height);
    TkFormPaint: function (id, pixels, width, height) {
        const form = TkDesktop.forms.get(id);
        form.image = new ImageData(TkDesktop.rgba(pixels, width, height, -1), width, height);
        TkDesktop.drawCanvas(form);
    },
    // void TkFormFill(int id, std::uint32_t color, int width, int height);
    TkFormFill: function (id, color, width, height) {
        const form = TkDesktop.forms.get(id);
        form.image = {width: width, height: height, fill: TkDesktop.rgb(color)};
        TkDesktop.drawCanvas(form);
    },
    // void TkFormSchedulePaint(int id);
    TkFormSchedulePaint: function (id) { TkDesktop.schedulePaint(TkDesktop.forms.get(id)); },
    // void TkFormClearMenu(int id);
    TkFormClearMenu: function (id) { TkDesktop.clearMenu(TkDesktop.forms.get(id)); },
    // parentId 0 puts the item on the form's menu bar; icon 0 for none.
    // void TkMenuItem(int id, int formId, int parentId, const char* caption, const std::uint32_t* icon, int width, int height, std::uint32_t transparent);
    TkMenuItem: function (id, formId, parentId, caption, icon, width, height, transparent) {
        const d = TkDesktop;
        d.createItem(id, d.forms.get(formId), parentId, UTF8ToString(caption),
                     icon ? d.rgba(icon, width, height, transparent) : null, width, height);
    },

    // kind: button, label, static, memo or picture.
    // void TkControlCreate(int id, int formId, const char* kind);
    TkControlCreate: function (id, formId, kind) {
        TkDesktop.createControl(id, TkDesktop.forms.get(formId), UTF8ToString(kind));
    },
    // void TkControlDestroy(int id);
    TkControlDestroy: function (id) {
        const c = TkDesktop.controls.get(id);
        if (c) {
            c.e.remove();
            if (c.said)
                c.said.remove();
            TkDesktop.controls.delete(id);
        }
    },
    // void TkControlBounds(int id, int left, int top, int width, int height);
    TkControlBounds: function (id, left, top, width, height) {
        const c = TkDesktop.controls.get(id), s = c.e.style;
        s.left = left + "px";
        s.top = top + "px";
        s.width = width + "px";
        s.height = height + "px";
        if (c.said) {
            c.said.style.left = s.left;
            c.said.style.top = s.top;
        }
    },
    // void TkControlText(int id, const char* utf8);
    TkControlText: function (id, utf8) { TkDesktop.controls.get(id).e.textContent = UTF8ToString(utf8); },
    // void TkControlVisible(int id, bool on);
    TkControlVisible: function (id, on) { TkDesktop.controlVisible(TkDesktop.controls.get(id), on); },
    // void TkControlEnabled(int id, bool on);
    TkControlEnabled: function (id, on) {
        const c = TkDesktop.controls.get(id);
        if (!on)
            TkDesktop.release(c);
        if (c.kind === "button")
            c.e.disabled = !on;
        else
            c.e.setAttribute("aria-disabled", String(!on));
    },
    // void TkControlFont(int id, const char* families, int px, bool bold, bool italic, std::uint32_t rgb);
    TkControlFont: function (id, families, px, bold, italic, rgb) {
        const s = TkDesktop.controls.get(id).e.style;
        s.font = TkDesktop.fontCss(UTF8ToString(families), px, bold, italic);
        s.color = TkDesktop.rgb(rgb);
    },
    // void TkControlBackground(int id, std::uint32_t rgb);
    TkControlBackground: function (id, rgb) {
        TkDesktop.controls.get(id).e.style.backgroundColor = TkDesktop.rgb(rgb);
    },
    // align: left, center or right.
    // void TkControlAlign(int id, const char* align);
    TkControlAlign: function (id, align) {
        const s = TkDesktop.controls.get(id).e.style;
        s.textAlign = UTF8ToString(align);
        s.justifyContent = {left: "flex-start", center: "center", right: "flex-end"}[s.textAlign];
    },
    // void TkControlFocus(int id);
    TkControlFocus: function (id) { TkDesktop.controls.get(id).e.focus({preventScroll: true}); },
    // bool TkControlFocused(int id);
    TkControlFocused: function (id) { return document.activeElement === TkDesktop.controls.get(id).e; },
    // void TkControlName(int id, const char* utf8);
    TkControlName: function (id, utf8) { TkDesktop.nameControl(TkDesktop.controls.get(id), UTF8ToString(utf8)); },
    // A click through the page, as the mouse gives it; a disabled button drops it.
    // void TkControlClick(int id);
    TkControlClick: function (id) { TkDesktop.controls.get(id).e.click(); },
    // A label's text with its baseline at (x, baseline) of the label, for a font of that ascent.
    // void TkLabelText(int id, const char* utf8, int x, int baseline, int ascent);
    TkLabelText: function (id, utf8, x, baseline, ascent) {
        const c = TkDesktop.controls.get(id);
        c.caption = UTF8ToString(utf8);
        c.text.textContent = c.e.hidden ? "" : c.caption;
        c.text.style.left = x + "px";
        c.text.style.top = baseline - ascent + "px";
    },

    // void TkGridCreate(int id, int formId);
    TkGridCreate: function (id, formId) { TkGrids.create(id, TkDesktop.forms.get(formId)); },
    // void TkGridDestroy(int id);
    TkGridDestroy: function (id) { TkGrids.destroy(id); },
    // void TkGridArea(int id, int left, int top, int width, int height);
    TkGridArea: function (id, left, top, width, height) {
        TkGrids.setArea(TkGrids.grids.get(id), left, top, width, height);
    },
    // void TkGridPreview(int id, int controlId);
    TkGridPreview: function (id, controlId) {
        const c = controlId ? TkDesktop.controls.get(controlId) : null;
        TkGrids.show(c ? c.e : null);
    },

    // void TkTimerStart(int id, int milliseconds);
    TkTimerStart: function (id, milliseconds) {
        const timers = TkDesktop.timers;
        clearInterval(timers.get(id));
        timers.set(id, setInterval(() => _TkOnTimer(id), milliseconds));
    },
    // void TkTimerStop(int id);
    TkTimerStop: function (id) {
        clearInterval(TkDesktop.timers.get(id));
        TkDesktop.timers.delete(id);
    },
};
for (const name of Object.keys(TkPage))
    TkPage[name + "__deps"] = ["$TkDesktop", "$TkMenus", "$TkGrids"];
mergeInto(LibraryManager.library, TkPage);
