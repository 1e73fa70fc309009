"""Walking the accessibility tree of a program, shared by the AT-SPI tests."""
import re
import sys
import time

import pyatspi


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def application(pid):
    """The program of that process as the accessibility bus shows it, waited for up to 10 s."""
    for _ in range(100):
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.get_process_id() == pid:
                return app
        time.sleep(0.1)
    fail("the game did not appear on the accessibility bus")


def nodes(node):
    """The node and everything below it, depth first."""
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from nodes(child)


# The word line's name: a whole word, or its letters and blanks one by one ("к, пусто, р, ..."),
# never a star.
WORD_LINE = r"[а-яё]{7,9}|(?:[а-яё]|пусто)(?:, (?:[а-яё]|пусто)){6,8}"


def shown_of(name):
    """The word line as the window shows it ("к*р..."), from its name."""
    if not re.fullmatch(WORD_LINE, name):
        fail(f"the word line is named {name!r}")
    return "".join("*" if part == "пусто" else part for part in name.split(", "))
