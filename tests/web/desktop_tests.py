"""The page's desktop alone, without the program: forms, their frames, dragging, resizing,
closing, menus and buttons by real input. Usage: desktop_tests.py BUILD_DIR OUT_DIR"""

import os
import sys

import browser

HERE = os.path.dirname(os.path.abspath(__file__))
CLOSE, CLICK, MENU, KEY, WORK_AREA = 1, 2, 3, 8, 9


def rect(page, selector):
    return page.js("const r = document.querySelector(arguments[0]).getBoundingClientRect();"
                   "return [r.left, r.top, r.width, r.height];", selector)


def form(n):
    return ".tk-form:nth-of-type(%d)" % n


def desktop(page, server):
    page.open(server.url)
    page.wait_state("ready")
    events = lambda: page.js("return window.events.splice(0);")
    # The client areas are exactly the sizes asked for; the outer size counts the frame.
    assert rect(page, form(1) + " .tk-client")[2:] == [380, 443]
    opacity = page.js("return getComputedStyle(document.querySelector(arguments[0])).opacity;",
                      form(1))
    assert abs(float(opacity) - 247 / 255) < 0.001, opacity
    # The canvas shows the pixels given, under the controls.
    x, y = rect(page, form(1) + " .tk-canvas")[:2]
    assert page.js("return [...document.querySelector('.tk-canvas').getContext('2d')"
                   ".getImageData(150, 201, 1, 1).data];") == [0, 0, 0, 255]
    page.screenshot(os.path.join(OUT, "desktop.png"))
    # A real click on the button and a key press on it once focused.
    bx, by = rect(page, form(1) + " .tk-button")[:2]
    page.click(bx + 10, by + 10)
    page.keys(" ")
    got = [e for e in events() if e[0] != KEY]
    assert got == [[CLICK, 20, 0, 0]] * 2, got
    # The menu: a bar item with children opens them; one without acts at once.
    page.click(*centre(rect(page, form(1) + " .tk-baritem")))
    assert page.js("return !document.querySelector('.tk-menu').hidden;")
    page.click(*centre(rect(page, ".tk-item")))
    page.click(*centre(rect(page, form(1) + " .tk-baritem:nth-child(2)")))
    assert events() == [[MENU, 1, 11, 0], [MENU, 1, 12, 0]]
    assert page.js("return document.querySelector('.tk-menu').hidden;")
    # The top form: centred, above the main one even after the main one is clicked.
    page.js("_TkFormShow(2); _TkFormShow(3);")
    assert rect(page, form(3))[2:] == [342, 273]
    left, top, width, height = rect(page, form(2))
    assert abs(left + width / 2 - 400) <= 10, left
    page.click(bx + 10, by + 10)
    z = page.js("return [...document.querySelectorAll('.tk-form')].map(f => +f.style.zIndex);")
    assert z[1] > z[0] and z[1] > z[2], z
    # Dragging by the title bar moves a form; the close box only reports.
    page.js("_TkFormHide(2); _TkFormShow(3);")
    before = rect(page, form(3))
    page.drag(before[0] + 60, before[1] + 10, before[0] + 10, before[1] + 40)
    after = rect(page, form(3))
    assert [after[0] - before[0], after[1] - before[1]] == [-50, 30], (before, after)
    # Its grip resizes it; the main form has none.
    page.drag(after[0] + after[2] - 3, after[1] + after[3] - 3, after[0] + after[2] + 37,
              after[1] + after[3] + 17)
    assert rect(page, form(3))[2:] == [after[2] + 40, after[3] + 20]
    assert not page.js("return !document.querySelector(arguments[0] + ' .tk-grip').hidden;",
                       form(1))
    events()
    close = rect(page, form(3) + " .tk-close")
    page.click(*centre(close))
    assert [e[:2] for e in events() if e[0] == CLOSE] == [[CLOSE, 3]]
    # The main window made wider than the desktop: the desktop's new scale is a new work area,
    # and the program hears of it for every form, to place them in it.
    page.js("window._TkOnWorkArea = (id) => events.push([%d, id, 0, 0]);" % WORK_AREA)
    page.js("_TkFormClientSize(1, 900, 443);")
    assert page.js("return document.getElementById('desktop').style.transform;") != ""
    got = events()
    assert sorted(got) == [[WORK_AREA, n, 0, 0] for n in (1, 2, 3)], got
    page.js("_TkPageEnd('Игра окончена.', 'Начать снова');")  # the program gives the lines
    assert page.state() == "ended"
    assert "Игра окончена. Начать снова" in page.js("return document.body.innerText;")
    assert page.console_errors() == [], page.console_errors()


def centre(r):
    return r[0] + r[2] / 2, r[1] + r[3] / 2


OUT = None


def main():
    global OUT
    build_dir, OUT = sys.argv[1:3]
    with browser.page_copy(build_dir, without=("bukvareya.js", "bukvareya.wasm")) as copy:
        with open(os.path.join(copy, "bukvareya.js"), "w") as out:
            for part in (os.path.join(HERE, "page_library.js"),
                         *(os.path.join(HERE, "../../toolkit/web/%s.js" % library)
                           for library in ("Desktop", "Menus", "Bridge", "Grid")),
                         os.path.join(HERE, "desktop_fixture.js")):
                out.write(open(part).read())
        # The page fetches the program's code from the start: an empty module stands in.
        with open(os.path.join(copy, "bukvareya.wasm"), "wb") as out:
            out.write(b"\0asm\1\0\0\0")
        browser.run(desktop, copy, OUT)


if __name__ == "__main__":
    main()
