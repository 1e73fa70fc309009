"""What the page hands over from one state to the next: the keys from a closed window back to the
main window after a game has ended, and the service worker's cache from one build to the next
build of the same version.
Usage: handover_tests.py TEST ROOT BUILD_DIR OUT_DIR"""

import os
import re
import subprocess
import sys

import browser
import front_tests as front
from browser import press
from front_tests import ABOUT, MAIN, RULES, click, enabled, expect_guessed, expect_new_game, f2, \
    form, load, rect, type_letter


def play_to_the_end(page):
    """A game as a player may end it: one letter clicked (the focus goes on to the next letter),
    a click on the picture (the focus on the window), then letters typed until the game is
    over. Every letter is then disabled, among them the one focused last."""
    main = form(page, MAIN)
    first = enabled(page)[0]
    click(page, main + " .tk-button", first.upper())
    expect_guessed(page, first)
    left, top = rect(page, main + " .tk-client")[:2]
    page.click(left + 20, top + 430)
    for letter in front.ALPHABET:
        if not enabled(page):
            break
        if letter in enabled(page) and letter in front.RUSSIAN:
            type_letter(page, letter)
            expect_guessed(page, letter)
    assert enabled(page) == [], enabled(page)


def keys_after_the_end(page, server):
    """After a game ends, About and Rules, however opened and closed, give the keys back to the
    main window: F2 starts a new game and typed letters play it."""
    load(page, server)
    f2(page)
    expect_new_game(page)
    main = form(page, MAIN)
    for caption, open_it, close_it in (
            (ABOUT, lambda: (click(page, main + " .tk-baritem", "Справка"),
                             click(page, main + " .tk-item", "О Программе")),
             lambda: press(page, "Escape", "Escape", 27)),
            (RULES, lambda: press(page, "F1", "F1", 112),
             lambda: click(page, form(page, RULES) + " .tk-close"))):
        play_to_the_end(page)
        open_it()
        page.wait("return document.querySelector(%r).contains(document.activeElement);"
                  % form(page, caption), 3, "the focus in " + caption)
        close_it()
        page.wait("return document.querySelector(%r).hidden;" % form(page, caption), 3,
                  caption + " closed")
        page.wait("const e = document.activeElement; return document.querySelector(%r)"
                  ".contains(e) && !e.disabled;" % main, 3,
                  "the keys with the main window after %s closed" % caption)
        f2(page)
        expect_new_game(page)
        type_letter(page, "о")
        expect_guessed(page, "о")
    assert page.console_errors() == [], page.console_errors()


def rebuild_worker(build_dir, site):
    """Writes the copy's service worker as the build writes the site's own: the build's command
    for it, run on the copy."""
    command = subprocess.run(["ninja", "-C", build_dir, "-t", "commands", "site/sw.js"],
                             check=True, capture_output=True, text=True).stdout.splitlines()[-1]
    own = os.path.realpath(browser.site(build_dir))
    assert own in command, command
    subprocess.run(["sh", "-c", command.replace(own, site)], check=True)


def cache_name(site):
    return re.search(r'const CACHE = "([^"]*)"', open(os.path.join(site, "sw.js")).read()).group(1)


def new_build(page, server):
    """A new build of the same version, one file's contents changed and no name, replaces the
    worker's cache with one of the new files."""
    load(page, server)
    page.wait("return navigator.serviceWorker.ready.then(() => caches.keys()).then(k => "
              "k.length === 1);", 10, "the service worker's cache")
    old = page.js("return caches.keys();")
    assert old == [cache_name(SITE)], (old, cache_name(SITE))
    with open(os.path.join(SITE, "page.css"), "a") as style:
        style.write("\n:root { --next-build: 1; }\n")
    rebuild_worker(BUILD, SITE)
    new = cache_name(SITE)
    assert new != old[0], "the cache keeps its name %s after a file's contents changed" % new
    page.js("return navigator.serviceWorker.getRegistration().then(r => r.update());")
    page.wait("return caches.keys().then(k => k.length === 1 && k[0] === %r);" % new, 10,
              "the new build's cache alone, in place of %s" % old)
    style = page.js("return caches.open(%r).then(c => c.match('page.css')).then(r => r.text());"
                    % new)
    assert "--next-build" in style, "the new cache holds the old page.css"


ROOT = BUILD = SITE = None


def main():
    global ROOT, BUILD, SITE
    test, ROOT, BUILD, out = sys.argv[1:5]
    front.ROOT, front.OUT = ROOT, out
    if test == "new_build":  # it changes the site: on a copy of its own
        with browser.page_copy(BUILD) as SITE:
            browser.run(new_build, SITE, out)
    else:
        SITE = front.SITE = browser.site(BUILD)
        browser.run(keys_after_the_end, SITE, out)


if __name__ == "__main__":
    main()
