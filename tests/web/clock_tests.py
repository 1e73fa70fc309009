"""The page's seconds counter against the real clock: it runs, and never faster than a second a
tick (a busy machine may only make it late).
Usage: clock_tests.py ROOT BUILD_DIR OUT_DIR"""

import sys
import time

import browser
from front_tests import MAIN, expect_new_game, f2, form, load


def counter(page):
    return int(page.js("return document.querySelector(arguments[0] + ' .tk-label[style*=\"left: "
                       "345px\"]').textContent;", form(page, MAIN)))


def seconds_of_a_game(page, server):
    """The window's timer ticks a second apart whenever the game began: its first tick in the
    game shows 0, its next 1, so that n is never shown sooner than n seconds into the game."""
    load(page, server)
    start = time.monotonic()
    f2(page)
    expect_new_game(page)
    # Read first, then the time: the tick that showed the number came before the clock's
    # reading.
    while time.monotonic() < start + 3.5:
        shown = counter(page)
        elapsed = time.monotonic() - start
        assert shown <= int(elapsed), "%d shown %.2f s into the game" % (shown, elapsed)
        time.sleep(0.1)
    deadline = time.monotonic() + 5
    while counter(page) < 1:
        assert time.monotonic() < deadline, "the counter never ran"
        time.sleep(0.1)
    assert page.console_errors() == [], page.console_errors()


def main():
    _, build_dir, out = sys.argv[1:4]
    browser.run(seconds_of_a_game, browser.site(build_dir), out)


if __name__ == "__main__":
    main()
