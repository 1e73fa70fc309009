"""The page as a player first meets it: keys after every mouse action and the menu bar's keys,
every screen size, the picture of the main window while the program loads, the first visit's
weight, play without the network, the canvas at a pixel ratio of 2, what screen readers get,
and the word line's place.
Usage: front_tests.py TEST ROOT BUILD_DIR OUT_DIR"""

import json
import os
import random
import re
import sys
import time

import browser
from browser import press

MAIN, ABOUT, RULES = "Игра БУКВАРЕЯ", "О программе БУКВАРЕЯ", "Правила игры"
SKY = [166, 202, 240]
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data"))
from testdata import data  # noqa: E402  (the shared facts, from tests/data/)


ALPHABET = "".join(row[0] for row in data("letters"))
LEVEL1 = [row[0] for row in data("words")][:36]
# Each Russian letter's key on the Russian layout: KeyboardEvent.code and the Windows key code
# of the US character at its place.
RUSSIAN = {row[0]: ("Key" + row[1].upper(), ord(row[1].upper())) for row in data("layout")
           if row[1].isalpha()}
# The whole first visit, as scripts/web serves it, at most this many bytes.
FIRST_VISIT_LIMIT = 250 * 1000
# The word line's ink in its 40 px box on Linux (FreeMono Bold 21 px): the top of "*" and the
# baseline of lowercase letters, in pixels from the box's top.
STAR_TOP, BASELINE = 3, 16


def form(page, caption):
    """The selector of the form whose caption holds the text."""
    index = page.js("return [...document.querySelectorAll('.tk-form')].findIndex("
                    "f => f.querySelector('.tk-title').textContent.includes(arguments[0]));", caption)
    assert index >= 0, caption
    return ".tk-form:nth-of-type(%d)" % (index + 1)


def rect(page, selector, text=None):
    return page.js(
        "const all = [...document.querySelectorAll(arguments[0])];"
        "const e = arguments[1] === null ? all[0] : all.find(e => e.textContent.trim() === arguments[1]);"
        "const r = e.getBoundingClientRect(); return [r.left, r.top, r.width, r.height];",
        selector, text)


def centre(r):
    return r[0] + r[2] / 2, r[1] + r[3] / 2


def click(page, selector, text=None):
    page.click(*centre(rect(page, selector, text)))


def enabled(page):
    return page.js("return [...document.querySelectorAll(arguments[0] + ' .tk-button')]"
                   ".filter(b => !b.disabled).map(b => b.textContent.toLowerCase());",
                   form(page, MAIN))


def focus_in(page, caption):
    return page.js("return document.querySelector(arguments[0]).contains(document.activeElement);",
                   form(page, caption))


def hidden(page, caption):
    return page.js("return document.querySelector(arguments[0]).hidden;", form(page, caption))


def active_text(page):
    return page.js("return document.activeElement.textContent;")


def type_letter(page, letter):
    code, vk = RUSSIAN[letter]
    press(page, letter, code, vk, text=letter)


def f2(page):
    press(page, "F2", "F2", 113)


def expect_new_game(page):
    page.wait("return [...document.querySelectorAll('.tk-button')].filter(b => !b.disabled)"
              ".length === 33;", 3, "a new game")


def expect_guessed(page, letter):
    page.wait("return ![...document.querySelectorAll('.tk-button')].some(b => !b.disabled && "
              "b.textContent.toLowerCase() === %r);" % letter, 3, "the letter %s pressed" % letter)


def load(page, server):
    page.open(server.url)
    page.wait_state("ready", timeout=20)
    page.js("return document.fonts.ready.then(() => true);")


def keys(page, server):
    """Every key works after every mouse action; windows that open take the keys."""
    load(page, server)
    # At once, before any click.
    page.wait("return document.querySelector('.tk-form').contains(document.activeElement);", 3,
              "the focus in the main window")
    f2(page)
    expect_new_game(page)
    main = form(page, MAIN)
    # After a click on a letter (it turns disabled under the mouse), on a disabled letter, on
    # the client area and on the title bar: letters and F2 still work.
    for target in ("letter", "disabled letter", "client area", "title bar", "menu bar",
                   "desktop"):
        if target == "letter":
            click(page, main + " .tk-button", "С")
            expect_guessed(page, "с")
        elif target == "disabled letter":
            click(page, main + " .tk-button", "С")
        elif target == "client area":
            left, top = rect(page, main + " .tk-client")[:2]
            page.click(left + 20, top + 430)
        elif target == "title bar":
            left, top, width, _ = rect(page, main + " .tk-caption")
            page.click(left + width / 2, top + 10)
        elif target == "menu bar":
            left, top, width, _ = rect(page, main + " .tk-menubar")
            page.click(left + width - 10, top + 10)
        else:  # the page around the windows
            page.click(10, page.js("return window.innerHeight;") - 10)
        page.wait("const e = document.activeElement; return document.querySelector(%r).contains(e)"
                  " && !e.disabled;" % main, 3,
                  "the focus in the main window after a click on the " + target)
        type_letter(page, "о")
        expect_guessed(page, "о")
        f2(page)
        expect_new_game(page)
    # After a menu item: the game it starts takes typed letters.
    click(page, main + " .tk-baritem", "Игра")
    click(page, main + " .tk-item", "Новая игра")
    expect_new_game(page)
    type_letter(page, "е")
    expect_guessed(page, "е")
    # About takes the focus when it opens; Escape closes it and the main window has the keys.
    click(page, main + " .tk-baritem", "Справка")
    click(page, main + " .tk-item", "О Программе")
    page.wait("return document.querySelector(%r).contains(document.activeElement);"
              % form(page, ABOUT), 3, "the focus in About")
    press(page, "Escape", "Escape", 27)
    page.wait("return document.querySelector(%r).hidden;" % form(page, ABOUT), 3, "About closed")
    assert focus_in(page, MAIN)
    type_letter(page, "а")
    expect_guessed(page, "а")
    # The menu bar: F10 opens its first menu; Left and Right go along the bar, open or closed;
    # Up and Down inside a menu; Enter chooses; Escape closes.
    press(page, "F10", "F10", 121)
    assert active_text(page) == "Новая игра", active_text(page)
    press(page, "ArrowRight", "ArrowRight", 39)
    assert active_text(page) == "Новичок", active_text(page)
    press(page, "ArrowDown", "ArrowDown", 40)
    assert active_text(page) == "Любитель", active_text(page)
    press(page, "ArrowUp", "ArrowUp", 38)
    press(page, "ArrowUp", "ArrowUp", 38)
    assert active_text(page) == "Профессионал", active_text(page)
    press(page, "ArrowRight", "ArrowRight", 39)
    assert active_text(page) == "О Программе", active_text(page)
    press(page, "ArrowRight", "ArrowRight", 39)
    assert active_text(page) == "Выход", active_text(page)  # an entry without a drop-down
    press(page, "ArrowRight", "ArrowRight", 39)
    assert active_text(page) == "Новая игра", active_text(page)  # round to the first
    press(page, "ArrowLeft", "ArrowLeft", 37)
    press(page, "ArrowLeft", "ArrowLeft", 37)
    press(page, "ArrowDown", "ArrowDown", 40)
    assert active_text(page) == "Правила", active_text(page)
    press(page, "Enter", "Enter", 13, text="\r")
    page.wait("return !document.querySelector(%r).hidden;" % form(page, RULES), 3, "Rules open")
    assert focus_in(page, RULES)
    press(page, "Escape", "Escape", 27)
    page.wait("return document.querySelector(%r).hidden;" % form(page, RULES), 3, "Rules closed")
    assert focus_in(page, MAIN)
    # Alt alone opens the bar too; Escape twice leaves it, and the keys go to the game again.
    press(page, "Alt", "AltLeft", 18)
    assert active_text(page) == "Новая игра", active_text(page)
    press(page, "Escape", "Escape", 27)
    assert active_text(page) == "Игра", active_text(page)
    press(page, "Escape", "Escape", 27)
    assert page.js("return [...document.querySelectorAll('.tk-menu')].every(m => m.hidden);")
    assert focus_in(page, MAIN)
    type_letter(page, "и")
    expect_guessed(page, "и")
    # Alt is not Ctrl: Alt with the keys of N and Q (т and й on a Russian layout) neither starts
    # a game nor ends the page, and guesses no letter.
    pressed = "return [...document.querySelectorAll('.tk-button')].filter(b => b.disabled).length;"
    before = page.js(pressed)
    for key, code, vk in (("т", "KeyN", 78), ("й", "KeyQ", 81), ("n", "KeyN", 78), ("q", "KeyQ", 81)):
        press(page, key, code, vk, modifiers=1)
    assert page.js(pressed) == before > 0, (page.js(pressed), before)
    assert focus_in(page, MAIN)
    # Ctrl with the key of "Т" on a Russian layout is Ctrl+N: a new game.
    press(page, "т", "KeyN", 78, modifiers=2)
    expect_new_game(page)
    # A focused letter pressed by Enter is disabled: the focus goes on to the next letter still
    # enabled, round from the last to the first, so that Enter goes on pressing letters.
    for index in (4, -1):
        letters = enabled(page)
        page.js("[...document.querySelectorAll(arguments[0] + ' .tk-button')].find(b =>"
                " b.textContent.toLowerCase() === arguments[1]).focus();", main, letters[index])
        press(page, "Enter", "Enter", 13, text="\r")
        expect_guessed(page, letters[index])
        after = letters[(index + 1) % len(letters)]
        page.wait("return document.activeElement.textContent.toLowerCase() === %r;" % after, 3,
                  "the focus on %s after %s" % (after, letters[index]))
    assert page.console_errors() == [], page.console_errors()


# Whether the window is drawn active and has the focus, on none of its close boxes.
HAS_KEYS = ("const f = document.querySelector(%r), e = document.activeElement;"
            "return f.classList.contains('tk-active') && f.contains(e) && !e.matches('.tk-close');")


def has_keys(page, caption):
    return page.js(HAS_KEYS % form(page, caption))


def expect_keys(page, caption, after):
    page.wait(HAS_KEYS % form(page, caption), 3, "the keys with %s after %s" % (caption, after))


def misses(page):
    """Eight letters in no word of the level that fits the word line."""
    shown = page.js("return document.querySelector('.tk-static').textContent;")
    fits = [w for w in LEVEL1 if len(w) == len(shown) and all(s in ("*", c) for s, c in zip(shown, w))]
    return [c for c in ALPHABET if not any(c in w for w in fits)][:8]


def open_about(page):
    main = form(page, MAIN)
    click(page, main + " .tk-baritem", "Справка")
    click(page, main + " .tk-item", "О Программе")


def open_rules(page):
    press(page, "F1", "F1", 112)


def close_by(page, caption, how):
    if how == "box":
        click(page, form(page, caption) + " .tk-close")
    else:
        press(page, "Escape", "Escape", 27)
    page.wait("return document.querySelector(%r).hidden;" % form(page, caption), 3,
              "%s closed by its %s" % (caption, how))


def play_letter(page, letter):
    """A letter typed guesses in the main window; F2 starts afresh."""
    type_letter(page, letter)
    expect_guessed(page, letter)
    f2(page)
    expect_new_game(page)


def windows(page, server):
    """The window drawn active takes the keys: after About and Rules close by their box or by
    Escape, however often; after a press on any part of a window; Tab stays in the window; and
    after a game is over."""
    load(page, server)
    main = form(page, MAIN)
    f2(page)
    expect_new_game(page)
    for caption, opening in ((ABOUT, open_about), (RULES, open_rules)):
        for n, how in enumerate(("box", "Escape", "box", "box", "Escape", "Escape")):
            opening(page)
            expect_keys(page, caption, "it opened, %d times closed" % n)
            close_by(page, caption, how)
            expect_keys(page, MAIN, "%s closed by its %s" % (caption, how))
        play_letter(page, "о")
    # A press on the main window's title bar or client area while About is open, and back.
    open_about(page)
    for part, where in (("title bar", (20, 8)), ("client area", (20, 420))):
        left, top = rect(page, main + (" .tk-caption" if part == "title bar" else " .tk-client"))[:2]
        page.click(left + where[0], top + where[1])
        expect_keys(page, MAIN, "a press on its " + part)
        play_letter(page, "е")
        left, top = rect(page, form(page, ABOUT) + " .tk-caption")[:2]
        page.click(left + 20, top + 8)
        expect_keys(page, ABOUT, "a press on its title bar")
    close_by(page, ABOUT, "Escape")
    # Tab and Shift+Tab go round inside the active window: Rules, with nothing to focus, and
    # the main window's 33 letters.
    open_rules(page)
    for shift in (0, 8, 0):
        press(page, "Tab", "Tab", 9, modifiers=shift)
        assert has_keys(page, RULES), "Tab left Rules"
    close_by(page, RULES, "Escape")
    for n in range(40):
        press(page, "Tab", "Tab", 9, modifiers=8 if n % 3 == 2 else 0)
        assert has_keys(page, MAIN), "Tab %d left the main window" % n
    # A game over (every letter disabled): closing About or Rules gives the keys back.
    for letter in misses(page):
        click(page, main + " .tk-button", letter.upper())
        expect_guessed(page, letter)
    assert enabled(page) == []
    for opening, caption, how in ((open_about, ABOUT, "box"), (open_rules, RULES, "box"),
                                  (open_about, ABOUT, "Escape"), (open_rules, RULES, "Escape")):
        opening(page)
        expect_keys(page, caption, "it opened after a game")
        close_by(page, caption, how)
        expect_keys(page, MAIN, "%s closed after a game" % caption)
    f2(page)
    expect_new_game(page)
    walk(page)
    assert page.console_errors() == [], page.console_errors()


# Where to press on each window's title bar and client area, in CSS pixels from its caption's
# and its client area's corner, away from the other windows' places.
PRESS_AT = {MAIN: ((20, 8), (20, 420)), ABOUT: ((20, 8), (20, 100)), RULES: ((20, 8), (10, 240))}


def reachable(page, caption, x, y):
    """Whether a press at that point meets the window, not one above it."""
    return page.js("const e = document.elementFromPoint(arguments[0], arguments[1]);"
                   "return !!e && e.closest('.tk-form') === document.querySelector(arguments[2]);",
                   x, y, form(page, caption))


def walk(page):
    """Sixty steps among opening, closing, pressing on and tabbing through the windows, the
    same every run: after each, the window drawn active has the keys, and Escape closes About
    or Rules when it is the active one."""
    rng, done = random.Random(33), {}
    for step in range(60):
        titles = page.js("return [...document.querySelectorAll('.tk-form')].filter(f => !f.hidden)"
                         ".map(f => f.querySelector('.tk-title').textContent);")
        shown = [c for c in (MAIN, ABOUT, RULES) if any(c in t for t in titles)]
        action = rng.choice(["about", "rules", "box", "escape", "caption", "client", "tab"])
        active = page.js("return document.querySelector('.tk-form.tk-active .tk-title')"
                         ".textContent;")
        if action == "about":
            open_about(page)
        elif action == "rules":
            open_rules(page)
        elif action == "box":
            caption = rng.choice(shown[1:] or [MAIN])
            if caption == MAIN or not reachable(
                    page, caption, *centre(rect(page, form(page, caption) + " .tk-close"))):
                continue
            close_by(page, caption, "box")
        elif action == "escape":
            press(page, "Escape", "Escape", 27)
            if MAIN not in active:
                caption = ABOUT if ABOUT in active else RULES
                page.wait("return document.querySelector(%r).hidden;" % form(page, caption), 3,
                          "Escape to close %s at step %d" % (caption, step))
        elif action in ("caption", "client"):
            caption = rng.choice(shown)
            x, y = PRESS_AT[caption][action == "client"]
            left, top = rect(page, form(page, caption) + (" .tk-caption" if action == "caption"
                                                           else " .tk-client"))[:2]
            if not reachable(page, caption, left + x, top + y):
                continue
            page.click(left + x, top + y)
        elif action == "tab":
            press(page, "Tab", "Tab", 9, modifiers=rng.choice((0, 8)))
        active = page.js("return document.querySelector('.tk-form.tk-active .tk-title')"
                         ".textContent;")
        caption = next(c for c in (MAIN, ABOUT, RULES) if c in active)
        expect_keys(page, caption, "step %d: %s" % (step, action))
        done[action] = done.get(action, 0) + 1
    print("walk: " + ", ".join("%s %d" % a for a in sorted(done.items())) + " of 60 steps")


def open_menus(page):
    """The first item of each open drop-down."""
    return page.js("return [...document.querySelectorAll('.tk-menu')].filter(m => !m.hidden)"
                   ".map(m => m.firstElementChild.textContent);")


def menus(page, server):
    """As on a desktop: with a menu open, one click or tap on another entry opens that one, the
    pointer moving onto another entry moves the menu there, and a click on the open menu's own
    entry closes it."""
    for pointer in ("mouse", "touch"):
        if pointer == "touch":
            browser.screen(page, 800, 700, 1, True)
            page.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True})
        load(page, server)
        main = form(page, MAIN)
        entry = lambda caption: centre(rect(page, main + " .tk-baritem", caption))
        if pointer == "mouse":
            steps = [(page.click, "Игра", ["Новая игра"]), (page.click, "Игра", []),
                     (page.click, "Игра", ["Новая игра"]), (page.click, "Настройки", ["Новичок"]),
                     (page.click, "Справка", ["О Программе"]), (page.click, "Справка", []),
                     (page.click, "Настройки", ["Новичок"]), (page.hover, "Игра", ["Новая игра"]),
                     (page.hover, "Справка", ["О Программе"]), (page.click, "Справка", ["О Программе"]),
                     (page.click, "Справка", [])]
        else:
            tap = lambda x, y: browser.tap(page, x, y)
            steps = [(tap, "Игра", ["Новая игра"]), (tap, "Настройки", ["Новичок"]),
                     (tap, "Справка", ["О Программе"]), (tap, "Справка", []),
                     (tap, "Игра", ["Новая игра"]), (tap, "Игра", [])]
        for n, (act, caption, want) in enumerate(steps):
            act(*entry(caption))
            got = open_menus(page)
            assert got == want, (pointer, n, caption, got, want)
        # The keys are the game's again once the menus are closed.
        expect_keys(page, MAIN, "the menus closed by " + pointer)
    assert page.console_errors() == [], page.console_errors()


# Phone portrait, landscape, a 200 % zoom of an 800 x 700 window, and a phone after load.
SCREENS = [("portrait-360x640", 360, 640, 2, True), ("portrait-375x667", 375, 667, 2, True),
           ("landscape-640x360", 640, 360, 2, True), ("zoom-200", 400, 350, 2, False)]


def inside(page):
    """Whether the main window's frame is wholly in the viewport."""
    left, top, width, height = rect(page, form(page, MAIN))
    w, h = page.js("return [window.innerWidth, window.innerHeight];")
    return left >= 0 and top >= 0 and left + width <= w + 0.5 and top + height <= h + 0.5, \
        (left, top, width, height, w, h)


def screens(page, server):
    """The main window fits every screen whole, loaded there or resized after load."""
    for name, width, height, ratio, mobile in SCREENS:
        browser.screen(page, width, height, ratio, mobile)
        load(page, server)
        fits, where = inside(page)
        assert fits, (name, where)
        page.driver.save_screenshot(os.path.join(OUT, name + ".png"))
    browser.screen(page, 800, 700)
    load(page, server)
    browser.screen(page, 375, 667, 2, True)
    page.wait("return document.querySelector('.tk-form').getBoundingClientRect().right <= 375;", 3)
    fits, where = inside(page)
    assert fits, ("resized after load", where)
    # Dragged past the screen's corner, the window stops at its edges.
    left, top, width, _ = rect(page, form(page, MAIN) + " .tk-caption")
    page.drag(left + width / 2, top + 8, 370, 660)
    fits, where = inside(page)
    assert fits, ("dragged", where)
    # Nothing is scaled up where the window fits.
    browser.screen(page, 800, 700)
    page.wait("return document.getElementById('desktop').style.transform === '';", 3)
    assert rect(page, form(page, MAIN) + " .tk-client")[2:] == [380, 443]
    assert page.console_errors() == [], page.console_errors()


# Where the picture of the main window is held against the window: a desktop's screen, and a
# phone's upright and on its side, where the desktop is scaled down, at a pixel ratio of 2; and
# by how many levels of a colour a pixel may differ. Unscaled, only a glyph's edge may round
# the other way; scaled, the edges of the window's parts are smoothed a little differently
# (the program's canvas is drawn apart from the elements over it, the picture's with them),
# where a part a pixel out of place would differ by a hundred levels and more.
PICTURE_SCREENS = [("desktop", 800, 557, 1, False, 1), ("portrait", 360, 640, 2, True, 32),
                   ("landscape", 640, 360, 2, True, 32)]
FRAMES = "return new Promise(done => requestAnimationFrame(() => requestAnimationFrame(done)));"


def picture(page, server):
    """While the program loads (its code held back), the page shows its picture of the main
    window, its own elements taking no input (a menu clicked there opens only once the program
    is up: then the click on the desktop closes it again); the program's window takes its place
    pixel for pixel, on every screen."""
    for name, width, height, ratio, mobile, levels in PICTURE_SCREENS:
        late = browser.Server(SITE, held=("bukvareya.wasm",))
        try:
            browser.screen(page, width, height, ratio, mobile)
            page.open(late.url)
            try:
                page.wait_state("shown", timeout=10)
            except AssertionError:
                raise AssertionError((name, page.state(), page.js(
                    "return [...document.fonts].map(f => f.family + ' ' + f.status);")))
            page.wait("return [...document.images].every(i => i.complete) && "
                      "document.fonts.status === 'loaded';", 5, "the picture's faces")
            page.js(FRAMES)
            shown = browser.pixels(page, 0, 0, width, height)
            page.driver.save_screenshot(os.path.join(OUT, "picture-%s.png" % name))
            click(page, "#tk-preview .tk-baritem", "Игра")
            assert page.js("return document.querySelector('.tk-menu:not([hidden])');") is None
            page.click(1, 1)  # the pointer off the window again, on the desktop
            late.release()
            page.wait_state("ready", timeout=20)
            page.js(FRAMES)
            assert page.js("return document.getElementById('tk-preview');") is None
            assert page.js("return document.querySelectorAll('.tk-form').length;") == 1
            live = browser.pixels(page, 0, 0, width, height)
            page.driver.save_screenshot(os.path.join(OUT, "picture-%s-live.png" % name))
            differ = [(x, y, p, q) for y, (a, b) in enumerate(zip(shown, live))
                      for x, (p, q) in enumerate(zip(a, b))
                      if max(abs(i - j) for i, j in zip(p, q)) > levels]
            assert not differ, (name, len(differ), differ[:5])
        finally:
            late.close()
    assert page.console_errors() == [], page.console_errors()


def touch(page, server):
    """A whole game by touch at a phone's size."""
    browser.screen(page, 360, 640, 2, True)
    page.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True})
    load(page, server)
    main = form(page, MAIN)
    browser.tap(page, *centre(rect(page, main + " .tk-baritem", "Игра")))
    browser.tap(page, *centre(rect(page, main + " .tk-item", "Новая игра")))
    expect_new_game(page)
    result = "return (l => l && !l.hidden ? l.textContent : null)([...document.querySelectorAll(" \
             "'.tk-label')].find(l => l.style.left === '61px'));"
    for letter in ALPHABET:
        if page.js(result):
            break
        if letter in enabled(page):
            browser.tap(page, *centre(rect(page, main + " .tk-button", letter.upper())))
            expect_guessed(page, letter)
    assert page.js(result) in ("Вы выиграли", "Вы проиграли"), page.js(result)
    assert enabled(page) == []
    page.driver.save_screenshot(os.path.join(OUT, "touch-game.png"))
    assert page.console_errors() == [], page.console_errors()


def visit(page, server):
    """The first visit's bytes; then, after going offline, a reload plays from the cache."""
    load(page, server)
    time.sleep(1)  # the icons the page asks for after it is ready
    # The tab shows the program's own icon, made after the window's first frame.
    icon = page.js("return document.querySelector('link[rel=icon]').href;")
    assert icon.startswith("data:image/png;base64,"), icon[:40]
    # Each file's body as sent: the faces the page loads after its main window is up were
    # fetched by the service worker first, and the page's own fetch of them only asks again.
    sizes = page.js("return [performance.getEntriesByType('navigation')[0].encodedBodySize]"
                    ".concat(performance.getEntriesByType('resource').map(r => r.encodedBodySize));")
    names = page.js("return performance.getEntriesByType('resource').map(r => r.name);")
    print("first visit: %d bytes in %d files: %s" % (sum(sizes), len(sizes),
                                                     ", ".join(n.rsplit("/", 1)[1] for n in names)))
    assert sum(sizes) <= FIRST_VISIT_LIMIT, sizes
    assert all(not n.endswith((".ttf", ".otf")) for n in names), names
    # Installable, with the manifest's facts.
    errors = page.driver.execute_cdp_cmd("Page.getInstallabilityErrors", {})
    assert errors.get("installabilityErrors") == [], errors
    page.wait("return navigator.serviceWorker.ready.then(() => !!navigator.serviceWorker.controller"
              " || true);", 10, "the service worker")
    version = re.search(r'project\(\w+ VERSION (\S+)', open(os.path.join(ROOT, "CMakeLists.txt")).read()).group(1)
    caches = page.js("return caches.keys();")
    assert len(caches) == 1 and caches[0].startswith("bukvareya-" + version + "-"), caches
    # Offline: the page comes from the worker's cache and plays.
    page.driver.execute_cdp_cmd("Network.enable", {})
    page.driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
        "offline": True, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})
    page.driver.refresh()
    page.wait_state("ready", timeout=20)
    f2(page)
    expect_new_game(page)
    type_letter(page, "о")
    expect_guessed(page, "о")
    page.driver.save_screenshot(os.path.join(OUT, "offline-after-reload.png"))
    page.driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
        "offline": False, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})


def update(page, server):
    """A new version's worker replaces the old cache with its own."""
    load(page, server)
    page.wait("return navigator.serviceWorker.ready.then(() => true);", 10, "the service worker")
    first = page.wait("return caches.keys().then(k => k.length === 1 && k);", 10)
    worker = os.path.join(SITE, "sw.js")
    text = open(worker).read()
    open(worker, "w").write(re.sub(r'const CACHE = "([^"]*)"', r'const CACHE = "\1-new"', text))
    page.js("return navigator.serviceWorker.getRegistration().then(r => r.update());")
    page.wait("return caches.keys().then(k => k.length === 1 && k[0].endsWith('-new'));", 10,
              "the new cache alone, after %s" % first)


def ratio(page, server):
    """At a pixel ratio of 2 the canvas has twice the pixels, each of the surface's pixels a
    whole 2 x 2 block: no soft edge on the figure's strokes. A ratio changed after load too."""
    load(page, server)
    browser.screen(page, 800, 700, 2)
    main = form(page, MAIN)
    f2(page)
    expect_new_game(page)
    # Misses draw the figure: letters pressed until its first stages are there.
    for letter in "ъыьщэюжфцчшх":
        if letter in enabled(page):
            click(page, main + " .tk-button", letter.upper())
            expect_guessed(page, letter)
    size = page.js("const c = document.querySelector(arguments[0] + ' .tk-canvas');"
                   "return [c.width, c.height, c.getBoundingClientRect().width];", main)
    assert size == [760, 886, 380], size
    # Only the surface's own colours, in whole blocks, on the figure's area.
    odd = page.js("""
        const c = document.querySelector(arguments[0] + ' .tk-canvas');
        const data = c.getContext('2d').getImageData(160, 440, 400, 440).data;
        let soft = 0, ink = 0;
        for (let y = 0; y < 440; y += 2)
            for (let x = 0; x < 400; x += 2) {
                const at = (y * 400 + x) * 4;
                const same = [4, 1600, 1604].every(o => [0, 1, 2].every(i => data[at + i] ===
                                                                             data[at + o + i]));
                const black = data[at] + data[at + 1] + data[at + 2] === 0;
                const sky = data[at] === 166 && data[at + 1] === 202 && data[at + 2] === 240;
                if (black) ++ink;
                if (!same || !(black || sky)) ++soft;
            }
        return [soft, ink];""", main)
    assert odd[0] == 0 and odd[1] > 100, odd
    # And on the screen, at the device's pixels: the strokes' edges are black or sky.
    left, top = rect(page, main + " .tk-canvas")[:2]
    # (The main window is a little transparent: its two colours are blended with the page's.)
    rows = browser.pixels(page, left + 80, top + 220, 200, 220)
    colours = {}
    for row in rows:
        for p in row:
            colours[tuple(p)] = colours.get(tuple(p), 0) + 1
    assert len(colours) == 2 and min(colours.values()) > 100, colours
    page.driver.save_screenshot(os.path.join(OUT, "ratio-2.png"))
    # (As a zoom does, which changes the viewport's size too: headless Chromium tells a page of
    # a new ratio alone by no event.)
    browser.screen(page, 800, 699, 3)
    page.wait("return document.querySelector('.tk-canvas').width === 1140;", 3, "the canvas at 3")


def ax_nodes(page):
    page.driver.execute_cdp_cmd("Accessibility.enable", {})
    nodes = page.driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
    out = []
    by_id = {n["nodeId"]: n for n in nodes}
    for n in nodes:
        props = {p["name"]: p["value"].get("value") for p in n.get("properties", [])}
        # The live region a node is in, if any: its own or its nearest ancestor's.
        up = n
        while up and not any(p["name"] == "live" for p in up.get("properties", [])):
            up = by_id.get(up.get("parentId"))
        if up:
            props["in-live"] = [p["value"]["value"] for p in up["properties"] if p["name"] == "live"][0]
            props["in-role"] = up.get("role", {}).get("value")
        above, up = [], by_id.get(n.get("parentId"))
        while up:
            above.append(up.get("role", {}).get("value"))
            up = by_id.get(up.get("parentId"))
        props["above"] = above
        out.append((n.get("role", {}).get("value"), n.get("name", {}).get("value", ""), props))
    return out


# The word line as a screen reader says it: letters and blanks one by one.
SPOKEN = re.compile(r"(?:[а-яё]|пусто)(?:, (?:[а-яё]|пусто))+")
RESULT = "return [...document.querySelectorAll('.tk-label')].find(l => l.style.left === '61px');"


def live_regions(page):
    return [r for r, _, p in ax_nodes(page) if p.get("live") == "polite"]


def access(page, server):
    """The result's live region is there from the start, empty, so that a loss is heard; the
    word line is read as letters and blanks, never stars; after a loss the result is in its
    live region; the counter and the figure are named; the Rules text is named; the About
    window's lines are plain text."""
    load(page, server)
    main = form(page, MAIN)
    # The word line's and the result's live regions, the result's shown and empty.
    assert live_regions(page) == ["status", "status"], live_regions(page)
    region = page.js("const l = (() => { %s })(); return [getComputedStyle(l).display, "
                     "l.getAttribute('role'), l.getAttribute('aria-live'), l.textContent];" % RESULT)
    assert region[0] != "none" and region[1:] == ["status", "polite", ""], region
    f2(page)
    expect_new_game(page)
    assert live_regions(page) == ["status", "status"], live_regions(page)
    shown = page.js("return document.querySelector(arguments[0] + ' .tk-static').textContent;", main)
    spoken = [(name, p.get("in-role"), p.get("in-live")) for r, name, p in ax_nodes(page)
              if SPOKEN.fullmatch(name)]
    assert [(n.replace("пусто", "*").replace(", ", ""), role, live) for n, role, live in spoken] == \
        [(shown, "status", "polite")], (shown, spoken)
    starred = [(r, name) for r, name, _ in ax_nodes(page) if "*" in name]
    assert not starred, starred
    shown = page.js("return document.querySelector(arguments[0] + ' .tk-static').textContent;", main)
    words = LEVEL1
    fits = [w for w in words if len(w) == len(shown) and all(s in ("*", c) for s, c in zip(shown, w))]
    misses = [c for c in ALPHABET if not any(c in w for w in fits)]
    for n, letter in enumerate(misses[:8], 1):
        click(page, main + " .tk-button", letter.upper())
        expect_guessed(page, letter)
        if n == 1:
            named = [(r, name) for r, name, _ in ax_nodes(page) if name == "Ошибок: 1 из 8"]
            assert named == [("image", "Ошибок: 1 из 8")], named
    nodes = ax_nodes(page)
    result = [(p.get("in-role"), p.get("in-live")) for r, name, p in nodes if name == "Вы проиграли"]
    assert ("status", "polite") in result, [n for n in nodes if n[0] == "status"]
    counter = [(r, p.get("live")) for r, name, p in nodes if name.startswith("Время: ")]
    assert counter and counter[0][0] == "status" and counter[0][1] in (None, "off"), counter
    figure = [r for r, name, _ in nodes if name == "Ошибок: 8 из 8"]
    assert figure == ["image"], figure
    word = [(p.get("in-role"), p.get("in-live")) for r, name, p in nodes if name in words]
    assert ("status", "polite") in word, [n for n in nodes if n[0] == "status"]
    # The Rules text by its name; the About window's lines never change: no live regions.
    open_rules(page)
    page.wait("return !document.querySelector(%r).hidden;" % form(page, RULES), 3, "Rules open")
    boxes = [(r, name) for r, name, _ in ax_nodes(page) if r == "textbox"]
    assert boxes == [("textbox", "Правила")], boxes
    close_by(page, RULES, "Escape")
    open_about(page)
    page.wait("return !document.querySelector(%r).hidden;" % form(page, ABOUT), 3, "About open")
    lines = [(name, p.get("in-live"), p["above"]) for r, name, p in ax_nodes(page)
             if r == "StaticText" and name in ("Букварея", "Программу написал", "Мастер Слов", "2026")]
    assert len(lines) == 4, lines
    assert all(live is None and "status" not in above for _, live, above in lines), lines




def axe(page, server):
    """axe-core finds no fault in any state of a game: loaded, mid-game, a menu open, About,
    Rules, and the game over."""
    assert os.path.exists(AXE), "axe-core is missing: run npm ci in tests/web"
    load(page, server)
    page.js(open(AXE).read())

    def check(state):
        found = page.js("return axe.run(document).then(r => r.violations.map(v => [v.id, v.impact,"
                        " v.nodes.map(n => n.target.join(' '))]));")
        assert found == [], (state, found)
    check("loaded")
    f2(page)
    expect_new_game(page)
    lost = misses(page)
    click(page, form(page, MAIN) + " .tk-button", lost[0].upper())
    expect_guessed(page, lost[0])
    check("mid-game")
    click(page, form(page, MAIN) + " .tk-baritem", "Игра")
    assert open_menus(page) == ["Новая игра"]
    check("a menu open")
    press(page, "Escape", "Escape", 27)
    press(page, "Escape", "Escape", 27)
    open_about(page)
    expect_keys(page, ABOUT, "it opened")
    check("About")
    close_by(page, ABOUT, "Escape")
    open_rules(page)
    expect_keys(page, RULES, "it opened")
    check("Rules")
    close_by(page, RULES, "Escape")
    for letter in lost[1:]:
        click(page, form(page, MAIN) + " .tk-button", letter.upper())
        expect_guessed(page, letter)
    assert enabled(page) == []
    check("game over")


def word_line(page, server):
    """The word line's text at the top of its box, where the Linux build draws it."""
    load(page, server)
    main = form(page, MAIN)
    f2(page)
    expect_new_game(page)
    box = rect(page, main + " .tk-static")
    for text, want in (("*******", "top"), ("*а*а*а*", "bottom")):
        page.js("document.querySelector(arguments[0] + ' .tk-static').textContent = arguments[1];",
                main, text)
        rows = browser.pixels(page, box[0], box[1], box[2], box[3])
        inked = [y for y, row in enumerate(rows) if any(sum(p) < 300 for p in row)]
        edge = inked[0] if want == "top" else inked[-1]
        expected = STAR_TOP if want == "top" else BASELINE
        assert abs(edge - expected) <= 1, (text, want, edge, expected)


def cut(page, server):
    """Each font the page ships, cut to WOFF2, keeps every character of the windows' texts
    (their string literals in ui/, the alphabet in both cases, ASCII) that its Debian file has,
    or, for a face of a few characters, the characters of its unicode-range; no whole TTF or
    OTF is shipped."""
    from fontTools.ttLib import TTFont
    texts = "".join(open(os.path.join(ROOT, "ui", name), encoding="utf-8").read()
                    for name in os.listdir(os.path.join(ROOT, "ui")) if name.endswith(".cpp"))
    texts_wanted = set("".join(re.findall(r'"((?:[^"\\]|\\.)*)"', texts))) | set(ALPHABET) | \
        set(ALPHABET.upper()) | {chr(c) for c in range(0x20, 0x7f)}
    fonts = os.path.join(SITE, "fonts")
    css = open(os.path.join(fonts, "fonts.css")).read()
    shipped = sorted(set(re.findall(r"url\(([^)]+)\)", css)))
    assert shipped and all(name.endswith(".woff2") for name in shipped), shipped
    assert not [n for n in os.listdir(fonts) if n.endswith((".ttf", ".otf"))]
    ranges = {name: {chr(int(code, 16)) for code in codes.split(", U+")}
              for name, codes in re.findall(r"url\(([^)]+)\)[^}]*unicode-range: U\+([^;]+);", css)}
    for name in shipped:
        wanted = ranges.get(name, texts_wanted)
        original = [os.path.join(d, f) for d, _, files in os.walk("/usr/share/fonts") for f in files
                    if os.path.splitext(f)[0] == os.path.splitext(name)[0]]
        assert original, name
        had = set(map(chr, TTFont(original[0]).getBestCmap()))
        kept = set(map(chr, TTFont(os.path.join(fonts, name)).getBestCmap()))
        lost = sorted((wanted if name in ranges else wanted & had) - kept)
        assert not lost, (name, lost)
        assert os.path.getsize(os.path.join(fonts, name)) < os.path.getsize(original[0]) / 3, name
    del page, server


ROOT = OUT = SITE = AXE = None


def main():
    global ROOT, OUT, SITE, AXE
    test, ROOT, build_dir, OUT = sys.argv[1:5]
    AXE = os.path.join(ROOT, "tests", "web", "node_modules", "axe-core", "axe.min.js")
    if test == "cut":  # no browser needed
        SITE = browser.site(build_dir)
        cut(None, None)
        print("PASS")
    elif test == "update":  # it changes the site: on a copy of its own
        with browser.page_copy(build_dir) as SITE:
            browser.run(update, SITE, OUT)
    else:
        SITE = browser.site(build_dir)
        browser.run(globals()[{"word": "word_line"}.get(test, test)], SITE, OUT)


if __name__ == "__main__":
    main()
