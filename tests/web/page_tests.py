"""Tests of the page around the program: its fonts, what the player does while it loads, and a
readable failure when it cannot load.
Usage: page_tests.py TEST BUILD_DIR OUT_DIR"""

import gzip
import os
import shutil
import sys

import browser

# The fonts the windows ask for, as the page's style gives them, with text they show.
FONTS = [
    ('10px "MS Sans Serif"', "ЖЁЙЩЪ"),
    ('bold 21px "Courier New"', "р**аш*а"),
    ('bold 20px "Courier"', "0123456789"),
    ('13px "Courier"', "Правила игры"),
    ('bold 19px "@MS Mincho"', "Вы проиграли"),
    ('bold 24px "Mistral"', "Букварея"),
    ('italic bold 37px "Brush Script MT"', "2004"),
    ('bold 10px "Tk Close"', "\u2715"),
]


def fonts(page, server):
    """Each named font comes from a file the page ships, not from the system's default."""
    page.open(server.url)
    for font, text in FONTS:
        faces = page.driver.execute_async_script(
            """const done = arguments[arguments.length - 1];
            document.fonts.load(arguments[0], arguments[1])
                .then(faces => done(faces.map(f => [f.family, f.status])),
                      error => done(String(error)));""", font, text)
        family = font.split('"')[1]
        assert faces == [['"%s"' % family, "loaded"]] or faces == [[family, "loaded"]], \
            "%s: %s" % (font, faces)


def octet_stream(page, server):
    """Where the server names the program's code a plain stream of bytes, not WebAssembly, the
    page still loads it and plays."""
    page.open(server.url)
    page.wait_state("ready", timeout=20)
    assert page.js("return document.querySelectorAll('.tk-form:not([hidden])').length;") == 1
    assert page.console_errors() == [], page.console_errors()


def broken(page, server):
    """Without its .wasm the page says so in words and offers to try again."""
    page.open(server.url)
    page.wait_state("error")
    text = page.js("return document.getElementById('status').innerText;")
    assert "не удалось загрузить" in text.lower(), text
    assert page.js("return document.querySelector('#status a') !== null;")
    assert page.js("return document.getElementById('status').offsetHeight;") > 0


# The face the result line is drawn in; the page's others are on time.
LATE_FACE = "LiberationSerif-Bold.woff2"
# Notes each text the page measures, and whether its face was in, before the page's scripts run.
MEASURE_PROBE = r"""
window.__measured = [];
const measure = CanvasRenderingContext2D.prototype.measureText;
CanvasRenderingContext2D.prototype.measureText = function (text) {
    window.__measured.push([this.font, text, document.fonts.check(this.font, text)]);
    return measure.call(this, text);
};
"""


def faces_late(page, server):
    """With a face a second late (the result line's), the main window shows in the faces that
    are in, and each text measured before its face came in is measured again once it has."""
    page.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": MEASURE_PROBE})
    page.open(server.url)
    page.wait_state("ready", timeout=20)
    for font, text in FONTS[:3]:  # the main window's, shown from the start
        assert page.js("return document.fonts.check(arguments[0], arguments[1]);", font, text), font
    page.wait("return document.fonts.status === 'loaded' && document.fonts.check("
              "'bold 19px \"@MS Mincho\"', 'Вы');", 10, "the late face")
    # Once its news has reached the program, every text measured early is measured again:
    # waited for, then told below if it never comes.
    try:
        page.wait("const m = window.__measured; return m.filter(t => !t[2]).every("
                  "e => m.some(t => t[2] && t[0] === e[0] && t[1] === e[1]));", 5)
    except AssertionError:
        pass
    measured = page.js("return window.__measured;")
    early = {(font, text) for font, text, face_in in measured if not face_in}
    again = {(font, text) for font, text, face_in in measured if face_in}
    assert any("Mincho" in font for font, _ in early), early  # the case this test is about
    assert early <= again, early - again
    assert page.console_errors() == [], page.console_errors()


# Inputs on the picture of the main window while the program's code is held back, on a slowed
# link: a click on the title bar, a letter typed before any game, F2, a letter typed, a
# letter's key pressed, a menu of the bar; by mouse at a desktop's size, by finger at a phone's.
KEPT_CASES = [("mouse", (800, 700, 1, False)), ("touch", (360, 640, 2, True))]
SLOW_LINK = {"offline": False, "latency": 150, "downloadThroughput": 200000,
             "uploadThroughput": 200000}


def key(page, letter):
    code = {"ж": ("Semicolon", 186), "о": ("KeyJ", 74)}[letter]
    browser.press(page, letter, code[0], code[1], text=letter)


def kept(page, server):
    """What the player does on the picture is played into the program once it is up, all of
    it, in order, with its effect."""
    cdp = page.driver.execute_cdp_cmd
    cdp("Network.enable", {})
    cdp("Network.setCacheDisabled", {"cacheDisabled": True})
    cdp("Network.setBypassServiceWorker", {"bypass": True})
    cdp("Network.emulateNetworkConditions", SLOW_LINK)
    for name, screen in KEPT_CASES:
        server.released.clear()
        browser.screen(page, *screen)
        cdp("Emulation.setTouchEmulationEnabled", {"enabled": name == "touch"})
        page.open("about:blank")
        page.open(server.url)
        page.wait_state("shown", timeout=20)
        at = lambda selector, text: page.js(
            "const e = [...document.querySelectorAll(arguments[0])].find("
            "e => e.textContent.trim() === arguments[1]); const r = e.getBoundingClientRect();"
            "return [r.left + r.width / 2, r.top + r.height / 2];", selector, text)
        hit = (lambda x, y: browser.tap(page, x, y)) if name == "touch" else page.click
        left, top, width, _ = page.js("const r = document.querySelector('#tk-preview "
                                      ".tk-caption').getBoundingClientRect();"
                                      "return [r.left, r.top, r.width, r.height];")
        hit(left + width / 2, top + 10)  # the title bar: nothing but the keys for its window
        key(page, "ж")  # no game yet: nothing to guess
        browser.press(page, "F2", "F2", 113)
        key(page, "о")
        hit(*at("#tk-preview .tk-button", "А"))
        hit(*at("#tk-preview .tk-baritem", "Справка"))
        assert page.state() == "shown", (name, page.state())
        server.release()
        page.wait_state("ready", timeout=20)
        page.wait("return document.querySelector('.tk-baritem[aria-expanded=true]');", 5,
                  name + ": the menu opened")
        letters = page.js("return [...document.querySelectorAll('.tk-form .tk-button')]"
                          ".filter(b => b.disabled).map(b => b.textContent.toLowerCase());")
        assert sorted(letters) == ["а", "о"], (name, letters)
        assert page.js("return document.querySelector('.tk-baritem[aria-expanded=true]')"
                       ".textContent;") == "Справка", name
        focused = page.js("return document.activeElement.textContent;")
        assert focused == "О Программе", (name, focused)
        # What was played in leaves the window taking the player's own inputs as ever.
        browser.press(page, "Escape", "Escape", 27)
        hit(*at(".tk-form .tk-button", "Б"))
        page.wait("return [...document.querySelectorAll('.tk-form .tk-button')].find("
                  "b => b.textContent === 'Б').disabled;", 5, name + ": a letter after the replay")
    cdp("Network.emulateNetworkConditions", {"offline": False, "latency": 0,
                                             "downloadThroughput": -1, "uploadThroughput": -1})
    assert page.console_errors() == [], page.console_errors()


# The program's own files at most this large, before compression.
MAX_BYTES = 400 * 1024
LOADS = 7


def ready_times(page, urls):
    """The median time from navigation to the program's main window's first drawing (not the
    page's picture of it), in ms, of each page, loaded in turns after one load of each to warm
    the browser up."""
    times = {url: [] for url in urls}
    for round in range(LOADS + 1):
        for url in urls:
            page.open("about:blank")
            page.open(url)
            page.wait_state("ready", timeout=20)
            if round:
                times[url].append(page.js("return window.tkReadyAt;"))
    return [sorted(times[url])[LOADS // 2] for url in urls]


def timing(page, server):
    """The program stays small; its ready time is reported beside an empty form's."""
    size = sum(os.path.getsize(os.path.join(BUILD, f)) for f in ("bukvareya.js", "bukvareya.wasm"))
    packed = sum(len(gzip.compress(open(os.path.join(BUILD, f), "rb").read(), 9))
                 for f in ("bukvareya.js", "bukvareya.wasm"))
    with browser.page_copy(BUILD, without=("bukvareya.js", "bukvareya.wasm")) as baseline:
        for name in ("bukvareya.js", "bukvareya.wasm"):
            shutil.copy(os.path.join(BUILD, "tests", "web", "baseline", name), baseline)
        empty_server = browser.Server(baseline)
        try:
            game, empty = ready_times(page, [server.url, empty_server.url])
        finally:
            empty_server.close()
    print("program: %d bytes, %d gzipped; ready in %.0f ms, empty form %.0f ms (%.2fx)"
          % (size, packed, game, empty, game / empty))
    assert size <= MAX_BYTES, size
    # The ready time is a benchmark figure, reported above, not a pass mark: it varies with
    # the machine's load.
    assert game > 0 and empty > 0, (game, empty)
    assert page.console_errors() == [], page.console_errors()


BUILD = None


def main():
    global BUILD
    test, build_dir, out_dir = sys.argv[1:4]
    BUILD = build_dir
    if test == "broken":
        with browser.page_copy(build_dir, without=("bukvareya.wasm",)) as copy:
            browser.run(broken, copy, out_dir)
    elif test == "faces_late":
        browser.run(faces_late, browser.site(build_dir), out_dir, slow=(LATE_FACE,))
    elif test == "kept":
        browser.run(kept, browser.site(build_dir), out_dir, held=("bukvareya.wasm",))
    elif test == "octet_stream":
        browser.run(octet_stream, browser.site(build_dir), out_dir,
                    types={".wasm": "application/octet-stream"})
    else:
        browser.run(globals()[test], browser.site(build_dir), out_dir)


if __name__ == "__main__":
    main()
