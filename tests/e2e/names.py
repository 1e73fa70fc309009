#!/usr/bin/python3
"""What a screen reader hears of the menus and of the word line: menu items named by their
caption alone, with their shortcut as the key binding; and after each of twenty quick losses
the word line named by the whole word, as the window shows it.

Usage: names.py PROGRAM [ARGUMENTS...]  (DISPLAY and the bus set up)
"""
import os
import re
import subprocess
import sys
import time

import pyatspi

from accessible import WORD_LINE, application, fail, nodes, shown_of

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data"))
from testdata import data  # noqa: E402  (the shared facts, from tests/data/)


WORDS = [row[0] for row in data("words")][:36]  # level 1
LAYOUT = data("layout")
RUSSIAN = "".join(row[0] for row in LAYOUT)
CYRILLIC_KEYSYMS = {row[0]: row[3] for row in LAYOUT}
LOSSES = 20




def labels(app, pattern):
    return [n for n in nodes(app) if n.getRole() == pyatspi.ROLE_LABEL
            and re.fullmatch(pattern, n.name or "")
            and n.getState().contains(pyatspi.STATE_SHOWING)]


def wait_for(what, found, seconds=3.0):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        result = found()
        if result:
            return result
        time.sleep(0.05)
    fail(what)


def menu_items(app):
    items = {}
    for node in nodes(app):
        if node.getRole() == pyatspi.ROLE_MENU_ITEM:
            action = node.queryAction()
            keys = [action.getKeyBinding(i) for i in range(action.nActions)]
            items[node.name] = " ".join(k for k in keys if k)
    return items


def check_menus(app):
    items = menu_items(app)
    if not items:
        fail("no menu items on the accessibility bus")
    tabbed = [name for name in items if "\t" in name]
    if tabbed:
        fail(f"menu items named with their shortcut: {tabbed}")
    for name, binding in (("Новая игра", "F2"), ("Правила", "F1")):
        if name not in items:
            fail(f"no menu item {name!r} among {sorted(items)}")
        if binding not in items[name]:
            fail(f"menu item {name!r} has the key binding {items[name]!r}, not {binding}")
    print("menu items: " + ", ".join(f"{n} [{b}]" for n, b in sorted(items.items()) if b))


def lose(app):
    """A game lost by eight wrong letters typed 80 ms apart; the word line's name after it."""
    subprocess.run(["xdotool", "key", "F2"], check=True)
    shown = shown_of(wait_for("no word line of letters and blanks after F2", lambda: [
        n.name for n in labels(app, WORD_LINE) if "пусто" in n.name])[0])
    fits = [w for w in WORDS if len(w) == len(shown) and all(
        (s == "*" and c not in shown) or s == c for s, c in zip(shown, w))]
    absent = [c for c in RUSSIAN if all(c not in w for w in fits) and c not in shown][:8]
    if len(absent) < 8:
        fail(f"cannot choose eight misses for {shown}")
    subprocess.run(["xdotool", "key", "--delay", "80", *(CYRILLIC_KEYSYMS[c] for c in absent)],
                   check=True)
    wait_for("no result line after eight misses", lambda: labels(app, "Вы проиграли"))
    # The window shows the word now: the name follows it, or its last change was lost.
    end = time.monotonic() + 2
    while True:
        name = labels(app, WORD_LINE)[0].name
        if "пусто" not in name or time.monotonic() > end:
            break
        time.sleep(0.05)
    if name not in fits:
        fail(f"after a loss the word line is named {name!r}, not the word ({shown} fits {fits})")
    return name


def main():
    game = subprocess.Popen(sys.argv[1:],
                            env=dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"))
    try:
        app = application(game.pid)
        subprocess.run(["setxkbmap", "ru"], check=True)
        wait_for("no figure", lambda: [n for n in nodes(app) if n.name == "Ошибок: 0 из 8"])
        check_menus(app)
        words = [lose(app) for _ in range(LOSSES)]
        print(f"{LOSSES} of {LOSSES} losses: the word line named by the word ({', '.join(words)})")
    finally:
        game.kill()
    print("PASS")


main()
