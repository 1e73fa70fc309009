// Stands in for the program in the tests of the page's desktop alone: three forms like the
// game's, built by TkDesktop's calls directly; every event lands in window.events.
"use strict";
window.events = [];
TkDesktop.onEvent = (kind, id, a, b) => {
    window.events.push([kind, id, a, b]);
    return 0; // not used: the page goes on as it would
};
TkDesktop.setTitle("пп");
const icon = new Uint8ClampedArray(16 * 16 * 4).fill(255);
[[1, "Главное", 380, 443], [2, "Сверху", 331, 144], [3, "Правила", 200, 100]].forEach(
    ([id, caption, w, h]) => {
        TkDesktop.createForm(id);
        TkDesktop.formCaption(id, caption);
        TkDesktop.formClientSize(id, w, h);
        TkDesktop.formColor(id, 0xa6caf0);
        TkDesktop.formIcon(id, icon, 16, 16);
    });
TkDesktop.formAlpha(1, 247);
TkDesktop.formOnTop(2, true);
TkDesktop.formResizable(3, true);
TkDesktop.formOuterSize(3, 342, 273);
TkDesktop.createItem(10, 1, 0, "Игра", icon);
TkDesktop.createItem(11, 1, 10, "Новая игра", icon);
TkDesktop.createItem(12, 1, 0, "Выход", null);
TkDesktop.createControl(20, 1, "button");
TkDesktop.controlBounds(20, 46, 13, 20, 20);
TkDesktop.controlText(20, "А");
TkDesktop.controlFont(20, "MS Sans Serif", 10, false, false, 0);
const pixels = new Uint8ClampedArray(380 * 443 * 4);
for (let i = 0; i < pixels.length; i += 4)
    pixels.set([166, 202, 240, 255], i);
for (let y = 200; y < 203; ++y) // a black stroke to find again on the canvas
    for (let x = 100; x < 200; ++x)
        pixels.set([0, 0, 0, 255], (y * 380 + x) * 4);
TkDesktop.formPaint(1, pixels, 380, 443);
TkDesktop.formShow(1);
