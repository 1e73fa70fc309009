#!/usr/bin/python3
"""Keyboard play, read by a screen reader: the real program in a private D-Bus session under
Xvfb, its tree read through AT-SPI, games won and lost by typed keys only, on a Russian and
on a US keyboard layout.

Usage: keyboard.py PROGRAM [ARGUMENTS...]  (DISPLAY and the bus set up)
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
PROGRAM = sys.argv[1:]
# Each Russian letter's key: the US character at its place, that one's keysym, its own.
LAYOUT = data("layout")
RUSSIAN = "".join(row[0] for row in LAYOUT)
LATIN_KEYSYMS = {row[0]: row[2] for row in LAYOUT}
CYRILLIC_KEYSYMS = {row[0]: row[3] for row in LAYOUT}



def key(*names):
    subprocess.run(["xdotool", "key", "--delay", "60", *names], check=True)
    time.sleep(0.25)


def type_letter(letter, layout):
    if layout == "ru":
        key(CYRILLIC_KEYSYMS[letter])
    else:
        key(LATIN_KEYSYMS[letter])



def find(app, role, pattern, showing=True):
    for node in nodes(app):
        state = node.getState()
        if (node.getRole() == role and re.fullmatch(pattern, node.name or "")
                and (not showing or state.contains(pyatspi.STATE_SHOWING))):
            return node
    return None


def need(app, role, pattern, what):
    for _ in range(20):
        found = find(app, role, pattern)
        if found:
            return found.name
        time.sleep(0.1)
    names = sorted({f"{n.getRoleName()}:{n.name}" for n in nodes(app) if n.name})
    fail(f"no {what} ({pattern}) among {names}")


def word_line(app):
    """The word line as shown, stars for blanks, read from its name."""
    return shown_of(need(app, pyatspi.ROLE_LABEL, WORD_LINE, "word line"))


def candidates(shown, missed):
    return [w for w in WORDS if len(w) == len(shown) and all(
        (s == "*" and c not in shown and c not in missed) or s == c for s, c in zip(shown, w))]


def win(app, layout):
    key("F2")
    if "*" not in word_line(app):
        fail("no blank in the word line after F2")
    starred = [n.name for n in nodes(app) if "*" in (n.name or "")]
    if starred:
        fail(f"names read with their stars: {starred}")
    missed = set()
    for _ in range(33):
        shown = word_line(app)
        if "*" not in shown:
            break
        fits = candidates(shown, missed)
        if not fits:
            fail(f"no word of the level fits {shown}")
        counts = {}
        for w in fits:
            for s, c in zip(shown, w):
                if s == "*":
                    counts[c] = counts.get(c, 0) + 1
        letter = max(sorted(counts), key=counts.get)
        type_letter(letter, layout)
        if word_line(app) == shown:
            missed.add(letter)
    need(app, pyatspi.ROLE_LABEL, "Вы выиграли", "result line after a win")
    need(app, pyatspi.ROLE_IMAGE, f"Ошибок: {len(missed)} из 8", "figure after a win")
    return len(missed)


def lose(app, layout):
    key("F2")
    shown = word_line(app)
    fits = candidates(shown, set())
    absent = [c for c in RUSSIAN if all(c not in w for w in fits) and c not in shown]
    if len(absent) < 8:
        fail(f"cannot choose eight misses for {shown}")
    type_letter(absent[0], layout)
    need(app, pyatspi.ROLE_IMAGE, "Ошибок: 1 из 8", "figure after a miss")
    if find(app, pyatspi.ROLE_LABEL, "Вы проиграли!*"):
        fail("result line shown after one miss")
    for letter in absent[1:8]:
        type_letter(letter, layout)
    need(app, pyatspi.ROLE_LABEL, "Вы проиграли", "result line after a loss")
    need(app, pyatspi.ROLE_IMAGE, "Ошибок: 8 из 8", "figure after a loss")
    if "*" in word_line(app):
        fail("the word is not shown after a loss")


def alt_changes_nothing(app, game):
    """In the game in progress, a letter played: Alt with the keys of N and Q, on a US and on a
    Russian layout, neither starts a game nor ends the program nor guesses a letter."""
    type_letter("о", "us")
    shown = word_line(app)
    figure = need(app, pyatspi.ROLE_IMAGE, r"Ошибок: \d из 8", "figure")
    for layout, keys in (("us", ("alt+n", "alt+q", "alt+a")),
                         ("ru", ("alt+Cyrillic_te", "alt+Cyrillic_shorti", "alt+Cyrillic_a"))):
        subprocess.run(["setxkbmap", layout], check=True)
        time.sleep(0.3)
        for name in keys:
            key(name)
            time.sleep(0.3)
            if game.poll() is not None:
                fail(f"{name} on the {layout} layout ended the program")
            now = (word_line(app), need(app, pyatspi.ROLE_IMAGE, r"Ошибок: \d из 8", "figure"))
            if now != (shown, figure):
                fail(f"{name} on the {layout} layout changed the game: {now}, not {(shown, figure)}")
        key("Escape")  # the menu bar, if an Alt opened it
    subprocess.run(["setxkbmap", "us"], check=True)
    time.sleep(0.3)
    print("Alt with N, Q and A on both layouts: the game unchanged")


def main():
    game = subprocess.Popen(PROGRAM, env=dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"))
    try:
        app = application(game.pid)
        need(app, pyatspi.ROLE_IMAGE, "Ошибок: 0 из 8", "figure")
        for layout in ("ru", "us"):
            subprocess.run(["setxkbmap", layout], check=True)
            time.sleep(0.3)
            misses = win(app, layout)
            lose(app, layout)
            print(f"{layout} layout: won with {misses} misses, then lost")
        time.sleep(2.2)
        counter = need(app, pyatspi.ROLE_LABEL, r"Время: \d+ с", "counter")
        print("counter: " + counter)
        # Stopped at the loss, it says that game's seconds (eight keys took more than two), not
        # its first value.
        if not re.fullmatch(r"Время: [1-9]\d* с", counter):
            fail(f"the counter says {counter} after a game of seconds")
        # Ctrl+N (on the US layout, the last set): a new game at once, its counter running.
        key("ctrl+n")
        need(app, pyatspi.ROLE_IMAGE, "Ошибок: 0 из 8", "figure after Ctrl+N")
        if "*" not in word_line(app):
            fail("no new word after Ctrl+N")
        time.sleep(2.2)
        need(app, pyatspi.ROLE_LABEL, r"Время: [1-9]\d* с", "counter running after Ctrl+N")
        alt_changes_nothing(app, game)
        key("F1")
        need(app, pyatspi.ROLE_FRAME, "Правила игры", "Rules window")
        need(app, pyatspi.ROLE_TEXT, "Правила", "Rules text")
        key("Escape")
        time.sleep(0.5)
        if find(app, pyatspi.ROLE_FRAME, "Правила игры"):
            fail("Escape did not close Rules")
        key("ctrl+q")
        code = game.wait(timeout=5)
        if code != 0:
            fail(f"exit code {code} after Ctrl+Q")
    finally:
        if game.poll() is None:
            game.kill()
    print("PASS")


main()
