"""The real program in headless Chromium, played by real mouse clicks and key presses: a game won
by mouse, one lost by keyboard, the figure's pixels after each miss, the counter, the About and
Rules windows, Exit. Usage: game_tests.py ROOT BUILD_DIR OUT_DIR"""

import os
import sys
import time

import browser
from selenium.webdriver.common.keys import Keys

MAIN, ABOUT, RULES = "Игра БУКВАРЕЯ", "О программе БУКВАРЕЯ", "Правила игры"
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data"))
from testdata import data  # noqa: E402  (the shared facts, from tests/data/)


ALPHABET = "".join(row[0] for row in data("letters"))
# A point on each stage of the figure, in the main window's client area.
STAGE_POINTS = [(int(x), int(y)) for x, y in data("probes")]
SKY = [166, 202, 240]


def level_words(root, level):
    """The words of a level, as the game must hold them."""
    words = [row[0] for row in data("words")]
    return words[36 * (level - 1):36 * level]


class Game:
    """The page of the running program, seen as a player sees it."""

    def __init__(self, page):
        self.page = page

    def form(self, caption):
        """The selector of the form whose caption holds the text."""
        index = self.page.js(
            "return [...document.querySelectorAll('.tk-form')].findIndex("
            "f => f.querySelector('.tk-title').textContent.includes(arguments[0]));", caption)
        assert index >= 0, caption
        return ".tk-form:nth-of-type(%d)" % (index + 1)

    def rect(self, selector, text=None):
        r = self.page.js(
            "const all = [...document.querySelectorAll(arguments[0])];"
            "const e = arguments[1] === null ? all[0] : all.find(e => e.textContent.trim() "
            "=== arguments[1]);"
            "const r = e.getBoundingClientRect(); return [r.left, r.top, r.width, r.height];",
            selector, text)
        return r

    def click(self, selector, text=None):
        left, top, width, height = self.rect(selector, text)
        self.page.click(left + width / 2, top + height / 2)

    def menu(self, bar, item=None):
        self.click(self.form(MAIN) + " .tk-baritem", bar)
        if item:
            self.click(self.form(MAIN) + " .tk-item", item)

    def shown_word(self):
        return self.page.js("return document.querySelector(arguments[0] + ' .tk-static')"
                            ".textContent;", self.form(MAIN))

    def label(self, left):
        return self.page.js(
            "return [...document.querySelectorAll(arguments[0] + ' .tk-label')].find("
            "l => l.style.left === arguments[1]);", self.form(MAIN), "%dpx" % left)

    def result(self):
        return self.page.js("const l = arguments[0]; return l.hidden ? null : l.textContent;",
                            self.label(61))

    def counter(self):
        return int(self.page.js("return arguments[0].textContent;", self.label(345)))

    def enabled_letters(self):
        return self.page.js("return [...document.querySelectorAll(arguments[0] + ' .tk-button')]"
                            ".filter(b => !b.disabled).map(b => b.textContent.toLowerCase());",
                            self.form(MAIN))

    def pixel(self, x, y):
        return self.page.js(
            "const c = document.querySelector(arguments[0] + ' .tk-canvas');"
            "return [...c.getContext('2d').getImageData(arguments[1], arguments[2], 1, 1).data]"
            ".slice(0, 3);", self.form(MAIN), x, y)

    def stages_drawn(self):
        """How many of the figure's stages show black at their point, in order."""
        drawn = [self.pixel(x, y) == [0, 0, 0] for x, y in STAGE_POINTS]
        assert all(p in ([0, 0, 0], SKY) for p in map(lambda q: self.pixel(*q), STAGE_POINTS))
        return drawn

    def press_by_mouse(self, letter):
        self.click(self.form(MAIN) + " .tk-button", letter.upper())

    def press_by_keyboard(self, letter):
        """Tab to the letter's button, then Space, as a keyboard player does."""
        target = "return document.activeElement.textContent === arguments[0];"
        for _ in range(80):
            if self.page.js(target, letter.upper()):
                self.page.keys(" ")
                return
            self.page.keys("\t")
        raise AssertionError("no focus reaches " + letter)


def fits(word, shown):
    """Whether a word agrees with the masked word: shown letters in place, hidden ones else."""
    visible = set(shown) - {"*"}
    return len(word) == len(shown) and all(
        (s == w) if s != "*" else (w not in visible) for s, w in zip(shown, word))


def candidates(words, shown, misses):
    return [w for w in words if fits(w, shown) and not set(w) & misses]


def expect_stages(game, count):
    drawn = game.stages_drawn()
    assert drawn == [True] * count + [False] * (8 - count), (count, drawn)


def play_to_win(page, game, words):
    misses = set()
    while game.result() is None:
        shown = game.shown_word()
        left = candidates(words, shown, misses)
        assert left, shown
        hidden = [c for w in left for c, s in zip(w, shown) if s == "*"]
        letter = max(sorted(set(hidden)), key=lambda c: sum(c in w for w in left))
        game.press_by_mouse(letter)
        page.wait("return !document.activeElement || true;")
        if game.shown_word() == shown:
            misses.add(letter)
            expect_stages(game, len(misses))
        else:
            expect_stages(game, len(misses))
        assert letter not in game.enabled_letters()
    assert game.result() == "Вы выиграли", game.result()
    assert "*" not in game.shown_word()
    return len(misses)


def play_to_lose(page, game, words):
    shown = game.shown_word()
    absent = [c for c in ALPHABET if not any(c in w for w in candidates(words, shown, set()))]
    assert len(absent) >= 8, absent
    for n, letter in enumerate(absent[:8], 1):
        game.press_by_keyboard(letter)
        page.wait("return true;")
        expect_stages(game, n)
        assert game.shown_word() == shown or n == 8
    assert game.result() == "Вы проиграли", game.result()
    assert game.shown_word() in words and fits(game.shown_word(), shown)
    assert game.enabled_letters() == []


def counter_stops(page, game):
    """The counter stops once the game is over (its next tick may still show the last second)."""
    time.sleep(1.1)
    stopped = game.counter()
    time.sleep(2.2)
    assert game.counter() == stopped


def new_game(page, game):
    game.menu("Игра", "Новая игра")
    page.wait("return document.querySelectorAll('.tk-button:not(:disabled)').length === 33;")
    expect_stages(game, 0)
    assert game.result() is None
    # The counter starts again from nought and moves.
    page.wait("return +arguments[0].textContent >= 1;".replace("arguments[0]", "document."
              "querySelector('%s .tk-label[style*=\"left: 345px\"]')" % game.form(MAIN)),
              timeout=4)


def info_window(page, game, bar_item, caption, shot):
    """Opens a window from the Справка menu, moves it, closes it and opens it again."""
    game.menu("Справка", bar_item)
    form = game.form(caption)
    page.wait("return !document.querySelector(%r).hidden;" % form)
    left, top, width, _ = game.rect(form)
    page.screenshot(shot)
    page.drag(left + width / 2, top + 10, left + width / 2 - 70, top + 50)
    moved = game.rect(form)
    assert [moved[0] - left, moved[1] - top] == [-70, 40], (left, top, moved)
    game.click(form + " .tk-close")
    assert page.js("return document.querySelector(%r).hidden;" % form)
    game.menu("Справка", bar_item)
    assert game.rect(form)[:2] == moved[:2]
    # The same window again, and only one of it, however often it is opened.
    game.menu("Справка", bar_item)
    assert page.js("return [...document.querySelectorAll('.tk-title')].filter("
                   "t => t.textContent.includes(arguments[0])).length;", caption) == 1
    assert not page.js("return document.querySelector(%r).hidden;" % form)
    return form


def play(page, server):
    page.open(server.url)
    page.wait_state("ready", timeout=20)
    game = Game(page)
    words = level_words(ROOT, 1)
    # Before the first game: no letter can be pressed and the counter stays at nought.
    assert game.enabled_letters() == []
    time.sleep(1.2)
    assert game.counter() == 0
    page.screenshot(os.path.join(OUT, "start.png"))

    new_game(page, game)
    play_to_win(page, game, words)
    counter_stops(page, game)
    page.screenshot(os.path.join(OUT, "won.png"))

    new_game(page, game)
    play_to_lose(page, game, words)
    counter_stops(page, game)
    page.screenshot(os.path.join(OUT, "lost.png"))

    about = info_window(page, game, "О Программе", ABOUT, os.path.join(OUT, "about.png"))
    # The About window stays above the main one, even when the main one is clicked.
    game.click(game.form(MAIN) + " .tk-static")
    z = page.js("return [...document.querySelectorAll('.tk-form')].map(f => +f.style.zIndex);")
    about_index = int(about.split("(")[1].rstrip(")")) - 1
    assert max(z) == z[about_index], z
    rules = info_window(page, game, "Правила", RULES, os.path.join(OUT, "rules.png"))
    # The rules text cannot be focused; the game goes on with both windows open.
    assert not page.js("return document.activeElement.classList.contains('tk-memo');")
    new_game(page, game)
    game.press_by_mouse("а")
    page.screenshot(os.path.join(OUT, "windows.png"))
    assert page.console_errors() == [], page.console_errors()

    # F10 opens the first drop-down with the focus on its first item; Escape closes it.
    game.click(game.form(MAIN) + " .tk-static")
    page.keys(Keys.F10)
    assert page.js("return document.activeElement.textContent;") == "Новая игра"
    page.keys(Keys.ESCAPE)
    assert page.js("return [...document.querySelectorAll('.tk-menu')].every(m => m.hidden);")

    game.menu("Выход")
    page.wait_state("ended")
    assert "Игра окончена" in page.js("return document.body.innerText;")
    assert page.js("return document.querySelectorAll('.tk-form').length;") == 0
    assert page.js("return document.querySelector('#status a').href;") == server.url
    assert page.console_errors() == [], page.console_errors()
    del rules


ROOT = OUT = None


def main():
    global ROOT, OUT
    ROOT, build_dir, OUT = sys.argv[1:4]
    browser.run(play, browser.site(build_dir), OUT)


if __name__ == "__main__":
    main()
