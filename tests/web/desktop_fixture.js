// Stands in for the program in the tests of the page's desktop alone: three forms like the
// game's, built by the page's functions directly; every event lands in window.events.
"use strict";
for (const [name, value] of Object.entries(LibraryManager.library))
    if (name.includes("__"))
        continue;
    else if (name.startsWith("$"))
        window[name.slice(1)] = typeof value === "string" ? eval(value.slice(1)) : value;
    else
        window["_" + name] = value;
window.events = [];
const CLOSE = 1, CLICK = 2, MENU = 3, KEY = 8;
window._TkOnClose = (id) => events.push([CLOSE, id, 0, 0]);
window._TkOnClick = (id) => events.push([CLICK, id, 0, 0]);
window._TkOnMenu = (id, item) => events.push([MENU, id, item, 0]);
window._TkOnKey = (id, key, char, code, flags) => events.push([KEY, id, key, char, code, flags]) && 0;
window._TkOnResize = window._TkOnPaint = window._TkOnTimer = window._TkOnTouch = window._TkOnWorkArea = () => {};
_TkPageStart(["", " ", "Enter", "Tab", "Backspace", "Delete", "Escape", "F1", "F2", "F10",
              "ArrowLeft", "ArrowRight", "ArrowUp", "ArrowDown"].join("\n"), "Закрыть");
_TkPageTitle("пп");
// A white 16 x 16 icon on the heap.
const icon = 4096;
HEAPU32.fill(0xffffff, icon >> 2, (icon >> 2) + 256);
[[1, "Главное", 380, 443], [2, "Сверху", 331, 144], [3, "Правила", 200, 100]].forEach(
    ([id, caption, w, h]) => {
        _TkFormCreate(id);
        _TkFormCaption(id, caption);
        _TkFormClientSize(id, w, h);
        _TkFormFill(id, 0xa6caf0, w, h);
        _TkFormIcon(id, icon, 16, 16, 0xff00ff);
    });
_TkFormAlpha(1, 247);
_TkFormOnTop(2, true);
_TkFormResizable(3, true);
_TkFormClientSize(3, 336, 247); // 342 x 273 with its frame
// Placed as the program places them: centred on the tests' desktop of 800 x 700.
_TkFormMove(1, 207, 104);
_TkFormMove(2, 231, 265);
_TkFormMove(3, 229, 213);
_TkMenuItem(10, 1, 0, "Игра", icon, 16, 16, 0xff00ff);
_TkMenuItem(11, 1, 10, "Новая игра", icon, 16, 16, 0xff00ff);
_TkMenuItem(12, 1, 0, "Выход", 0, 0, 0, 0);
_TkControlCreate(20, 1, "button");
_TkControlBounds(20, 46, 13, 20, 20);
_TkControlText(20, "А");
_TkControlFont(20, "MS Sans Serif", 10, false, false, 0);
// The client area in sky blue with a black stroke to find again on the canvas, after the icon.
const pixels = 8192, base = pixels >> 2;
HEAPU32.fill(0xa6caf0, base, base + 380 * 443);
for (let y = 200; y < 203; ++y)
    HEAPU32.fill(0, base + y * 380 + 100, base + y * 380 + 200);
_TkFormPaint(1, pixels, 380, 443);
_TkFormShow(1);
