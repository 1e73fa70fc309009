"use strict";
// The keys, the menu bar with its icons, the one-second clock; the window centred once laid out.
// F2 makes every letter usable (a new game); a letter typed or clicked is used up (a guess).
const letters = "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ";
const keys = document.getElementById("keys");
for (let i = 0; i < letters.length; ++i) {
    const key = document.createElement("button");
    key.textContent = letters[i];
    key.disabled = true;
    key.style.left = 46 + 26 * (i % 11) + "px";
    key.style.top = 13 + 26 * Math.floor(i / 11) + "px";
    key.addEventListener("click", () => { key.disabled = true; });
    keys.append(key);
}
document.addEventListener("keydown", (e) => {
    if (e.key === "F2") {
        for (const key of keys.children)
            key.disabled = false;
        e.preventDefault();
        return;
    }
    const at = letters.indexOf(e.key.toUpperCase());
    if (e.key.length === 1 && at >= 0 && !keys.children[at].disabled)
        keys.children[at].click();
});

function disc(canvas, colour) {
    const g = canvas.getContext("2d");
    g.fillStyle = colour;
    g.strokeStyle = "#000";
    g.beginPath();
    g.arc(8, 8, 6, 0, 2 * Math.PI);
    g.fill();
    g.stroke();
}

const menubar = document.getElementById("menubar");
for (const [text, colour] of [["Игра", "#ff8000"], ["Настройки", "#008000"],
                              ["Справка", "#0000ff"], ["Выход", "#ff0000"]]) {
    const entry = document.createElement("button");
    const icon = document.createElement("canvas");
    icon.width = icon.height = 16;
    disc(icon, colour);
    entry.append(icon, text);
    menubar.append(entry);
}
disc(document.querySelector(".caption .icon"), "#a6caf0");

const main = document.getElementById("main");
main.style.left = Math.max(0, (innerWidth - main.offsetWidth) >> 1) + "px";
main.style.top = Math.max(0, (innerHeight - main.offsetHeight) >> 1) + "px";
main.hidden = false;
document.body.dataset.state = "ready";
requestAnimationFrame(() => { window.tkReadyAt = performance.now(); });

let seconds = 0, playing = false;
const counter = document.getElementById("counter");
setInterval(() => {
    if (!playing)
        return;
    counter.textContent = ++seconds;
    counter.setAttribute("aria-label", "Время: " + seconds + " с");
}, 1000);
