"""The page on a touch screen and at any pixel ratio: the letter keys played by a finger as a
phone's keyboard is (each point of a key's grid cell its key, the key under the finger shown
enlarged, the guess made on lifting), the window centred again when the phone turns, the icons
pixel for pixel at ratios 2 and 3, and every canvas backed again as soon as the ratio changes.
Usage: touch_tests.py TEST BUILD_DIR OUT_DIR"""

import base64
import os
import sys

import browser
from front_tests import MAIN, centre, enabled, expect_guessed, expect_new_game, f2, form, load, rect

PREVIEW = "const e = document.getElementById('tk-key-preview');" \
          "if (!e || e.hidden) return null; const r = e.getBoundingClientRect();" \
          "return [e.textContent, r.left, r.top, r.width, r.height];"


def finger(page, kind, point=None):
    page.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {
        "type": kind, "touchPoints": [{"x": point[0], "y": point[1]}] if point else []})


def keys(page):
    """Each letter key's rectangle on the screen, by its lowercase letter."""
    found = page.js("return [...document.querySelectorAll(arguments[0] + ' .tk-button')].map(b => {"
                    "const r = b.getBoundingClientRect();"
                    "return [b.textContent.toLowerCase(), r.left, r.top, r.width, r.height];});",
                    form(page, MAIN))
    return {k[0]: k[1:] for k in found}


def between(a, b, part):
    """The point part of the way across the gap from key a to key b (beside or below it)."""
    if abs(a[1] - b[1]) < 1:  # in one row
        return a[0] + a[2] + (b[0] - a[0] - a[2]) * part, a[1] + a[3] / 2
    return a[0] + a[2] / 2, a[1] + a[3] + (b[1] - a[1] - a[3]) * part


def fingers(page, server):
    """On a phone: a tap in a gap guesses the nearer key, a slide the key it ends on, a slide off
    the keyboard nothing; the key under the finger shows enlarged above it while it is down; the
    mouse keeps the desktop's button; turning the phone centres the window again."""
    browser.screen(page, 360, 640, 2, True)
    page.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True})
    load(page, server)
    f2(page)
    expect_new_game(page)
    k = keys(page)
    below_keyboard = (k["х"][0], k["х"][1] + 3 * k["х"][3])
    # (where the finger starts, where it moves to, and the letter the page must show and guess)
    cases = [
        ([between(k["в"], k["г"], 0.3)], "в"),
        ([between(k["г"], k["д"], 0.8)], "д"),
        ([between(k["е"], k["п"], 0.3)], "е"),
        ([centre(k["к"]), between(k["к"], k["л"], 0.5), centre(k["л"]), centre(k["м"])], "м"),
        ([centre(k["н"]), between(k["н"], k["ш"], 0.5), below_keyboard], None),
        ([centre(k["о"]), below_keyboard, centre(k["т"])], "т"),
    ]
    for path, letter in cases:
        before = enabled(page)
        finger(page, "touchStart", path[0])
        for point in path[1:]:
            finger(page, "touchMove", point)
        shown = page.js(PREVIEW)
        if letter:
            assert shown and shown[0].lower() == letter, (path, letter, shown)
            key = k[letter]
            # Above the key, the finger off it, and larger than a finger's width.
            assert shown[2] + shown[4] <= key[1] + 0.5 and shown[3] >= max(2 * key[2], 40), (shown, key)
            if letter == "м":
                page.driver.save_screenshot(os.path.join(OUT, "finger-down.png"))
        else:
            assert shown is None, (path, shown)
        finger(page, "touchEnd")
        if letter:
            expect_guessed(page, letter)
        page.js("return new Promise(done => setTimeout(done, 100));")
        assert page.js(PREVIEW) is None
        gone = sorted(set(before) - set(enabled(page)))
        assert gone == ([letter] if letter else []), (path, letter, gone)
    # The mouse: pressed on one key and released on another presses neither, as on a desktop.
    before = enabled(page)
    page.drag(*centre(k["р"]), *centre(k["с"]))
    page.click(*centre(k["у"]))
    expect_guessed(page, "у")
    assert sorted(set(before) - set(enabled(page))) == ["у"]
    # Turned on its side and back: centred each time, scaled down only as far as it must be.
    for width, height in ((640, 360), (360, 640)):
        browser.screen(page, width, height, 2, True)
        page.wait("return innerWidth === %d;" % width, 3)
        page.js("return new Promise(done => requestAnimationFrame(() => setTimeout(done)));")
        left, top, w, h = rect(page, form(page, MAIN))
        assert abs(left + w / 2 - width / 2) <= 1 and abs(top + h / 2 - height / 2) <= 1 or \
            top == 0 and h >= height - 1, (width, height, left, top, w, h)
        assert w <= width + 0.5 and h <= height + 0.5 and (w >= width - 1 or h >= height - 1)
    assert page.console_errors() == [], page.console_errors()


# Every MediaQueryList the page makes, so that a change of ratio can be told to it as the
# browser does on another screen or at another zoom: headless Chromium changes the ratio of an
# emulated screen without telling the page's lists.
RECORD_QUERIES = """
window.tkQueries = [];
const made = window.matchMedia;
window.matchMedia = (query) => {
    const list = made.call(window, query);
    window.tkQueries.push(list);
    return list;
};"""
TELL_RATIO = """
for (const list of [...window.tkQueries])
    list.dispatchEvent(new MediaQueryListEvent("change", {media: list.media, matches: list.matches}));
const c = document.querySelector(arguments[0] + " .tk-canvas");
return [c.width, c.height];"""
# The icons on the screen: each one's box without its outer pixel (where its edge is blended
# with what is around it), and the colours it is drawn with.
ICONS = """
return [...document.querySelectorAll(arguments[0] + " :is(.tk-caption, .tk-menubar, .tk-menu) canvas")].filter(
        c => c.getClientRects().length).map(c => {
    const r = c.getBoundingClientRect(), data = c.getContext("2d").getImageData(0, 0, c.width, c.height).data;
    const colours = new Set();
    for (let i = 0; i < data.length; i += 4)
        colours.add(data[i + 3] ? data.slice(i, i + 3).join() : "none");
    return [r.left + 1, r.top + 1, r.width - 2, r.height - 2, colours.size, c.width];
});"""


def crisp(page, server):
    """The menu's and caption's icons pixel for pixel at ratios 2 and 3 and where the page is
    scaled down: on the screen, no colour in them that they are not drawn with. The figure's
    canvas backed at the new ratio as soon as the ratio changes, before any repaint."""
    page.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": RECORD_QUERIES})
    load(page, server)
    main = form(page, MAIN)
    for width, height, ratio in ((800, 700, 2), (800, 700, 3), (360, 640, 2)):
        browser.screen(page, width, height, ratio, width < 800)
        backing = page.js(TELL_RATIO, main)
        if width == 800:
            assert backing == [380 * ratio, 443 * ratio], (ratio, backing)
        if ratio == 3:  # the drop-down's icons too
            page.click(*centre(rect(page, main + " .tk-baritem", "Настройки")))
        page.js("return new Promise(done => requestAnimationFrame(() => requestAnimationFrame(done)));")
        for left, top, w, h, drawn, size in page.js(ICONS, main):
            if width < 800 and size > 16:
                continue  # the caption's 32 px icon, shown smaller than it is drawn
            seen = {tuple(p) for row in browser.pixels(page, left, top, w, h) for p in row}
            assert len(seen) <= drawn, (width, ratio, left, top, len(seen), drawn)
        if ratio == 3:
            bar = rect(page, main + " .tk-menubar")
            page.driver.save_screenshot(os.path.join(OUT, "icons-ratio-3.png"))
            shot = os.path.join(OUT, "menu-ratio-3.png")
            data = page.driver.execute_cdp_cmd("Page.captureScreenshot", {"format": "png", "clip": {
                "x": bar[0], "y": bar[1] - 22, "width": bar[2], "height": bar[3] + 100, "scale": 1}})
            open(shot, "wb").write(base64.b64decode(data["data"]))
            page.click(*centre(rect(page, main + " .tk-baritem", "Настройки")))  # closed again
    assert page.console_errors() == [], page.console_errors()


OUT = None


def main():
    global OUT
    test, build_dir, OUT = sys.argv[1:4]
    os.makedirs(OUT, exist_ok=True)
    browser.run(globals()[test], browser.site(build_dir), OUT)


if __name__ == "__main__":
    main()
