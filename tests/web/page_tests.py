"""Tests of the page around the program: its fonts, and a readable failure when it cannot load.
Usage: page_tests.py TEST BUILD_DIR OUT_DIR"""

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


def broken(page, server):
    """Without its .wasm the page says so in words and offers to try again."""
    page.open(server.url)
    page.wait_state("error")
    text = page.js("return document.getElementById('status').innerText;")
    assert "не удалось загрузить" in text.lower(), text
    assert page.js("return document.querySelector('#status a') !== null;")
    assert page.js("return document.getElementById('status').offsetHeight;") > 0


def main():
    test, build_dir, out_dir = sys.argv[1:4]
    if test == "broken":
        copy = browser.page_copy(build_dir, without=("bukvareya.wasm",))
        try:
            browser.run(broken, copy, out_dir)
        finally:
            shutil.rmtree(copy)
    else:
        browser.run(globals()[test], build_dir, out_dir)


if __name__ == "__main__":
    main()
