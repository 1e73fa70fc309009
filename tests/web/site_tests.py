"""The site's life in a browser: what a first visit costs on the wire, the service worker's
install included, a new version installed while a game is open, and the manifest's facts.
Usage: site_tests.py TEST ROOT BUILD_DIR OUT_DIR   (TEST: first, new_version, manifest)"""

import collections
import functools
import json
import os
import re
import subprocess
import sys
import threading
import time

import browser
import front_tests
from front_tests import expect_guessed, expect_new_game, f2, type_letter

NEW_LINE = "Доступна новая версия — обновить"
LINE = "return (l => l && l.textContent)(document.getElementById('new-version'));"
WORKER_ACTIVE = ("return navigator.serviceWorker.ready.then(r => r.active.state === 'activated'"
                 " && !!navigator.serviceWorker.controller);")


def counted(server):
    """Notes each answer the server sends: (path, status, bytes on the wire)."""
    answers, lock = [], threading.Lock()
    partial = server.httpd.RequestHandlerClass

    class Counting(partial.func):
        def setup(self):
            super().setup()
            self.sent, raw, handler = 0, self.wfile, self

            class Writer:
                def write(self, data):
                    handler.sent += len(data)
                    return raw.write(data)

                def __getattr__(self, name):
                    return getattr(raw, name)
            self.wfile = Writer()

        def finish(self):
            super().finish()
            with lock:
                answers.append((self.path.split("?")[0], getattr(self, "status", None),
                                self.sent))

        def send_response(self, code, message=None):
            self.status = code
            super().send_response(code, message)

    server.httpd.RequestHandlerClass = functools.partial(Counting, **partial.keywords)
    return answers


def quiet(answers, calm=1.0, longest=20.0):
    """Waits until no answer has been sent for calm seconds."""
    end, seen = time.monotonic() + longest, -1
    while seen != len(answers) and time.monotonic() < end:
        seen = len(answers)
        time.sleep(calm)


def first(page, server):
    """A first visit in a fresh profile, until the service worker is installed and the page
    quiet: each file crosses the wire whole once; what the worker keeps, it takes from the
    browser's copy of the page's fetch where there is one, or asks for once."""
    answers = counted(server)
    front_tests.load(page, server)
    page.wait(WORKER_ACTIVE, 15, "the service worker")
    quiet(answers)
    kept = page.js("return caches.keys().then(k => caches.open(k[0])).then(c => c.keys())"
                   ".then(r => r.map(q => new URL(q.url).pathname));")
    files = [name for name, _ in worker_files(SITE)]
    assert len(kept) == len(files), (kept, files)
    whole = collections.Counter(path for path, status, _ in answers if status == 200)
    twice = sorted(path for path, count in whole.items() if count > 1)
    assert not twice, ("sent whole twice", twice, answers)
    other = [a for a in answers if a[1] not in (200, 304)]
    assert not other, other
    # The files the page had in before its load (when it registers the worker) the worker takes
    # from the browser's copies: the server is not asked for them again, not even for a 304.
    early = page.js("const load = performance.getEntriesByType('navigation')[0].loadEventStart;"
                    "return ['/'].concat(performance.getEntriesByType('resource')"
                    ".filter(r => r.responseEnd <= load).map(r => new URL(r.name).pathname));")
    asked = collections.Counter(path for path, _, _ in answers)
    again = sorted(path for path in early if asked[path] > 1)
    assert not again, ("asked again", again, answers)
    print("first visit: %d bytes in %d requests (%d answered 304), the worker's %d files "
          "cached" % (sum(a[2] for a in answers), len(answers),
                      sum(1 for a in answers if a[1] == 304), len(kept)))
    assert page.console_errors() == [], page.console_errors()


def worker_files(site):
    """The files the site's worker keeps, with their digests, as its build wrote them."""
    text = open(os.path.join(site, "sw.js")).read()
    files = json.loads(re.search(r"const FILES = (\[.*?\]);", text, re.S).group(1))
    return [file if isinstance(file, list) else [file, None] for file in files]


def rebuild(site, version_mark):
    """Puts a new build in place on the server, as the site's build writes one: the page, its
    style and its program changed (each with a mark of the build), and the service worker
    written again by the build's own step, with the new files' digests."""
    marks = {"index.html": ("</head>", '<meta name="tk-build" content="%s">\n</head>'),
             "page.css": ("", "\n#tk-build-%s { order: 1; }\n"),
             "bukvareya.js": ("", "\nwindow.tkBuild = \"%s\";\n")}
    for name, (before, text) in marks.items():
        path = os.path.join(site, name)
        data = open(path, encoding="utf-8").read()
        if before:
            data = data.replace(before, text % version_mark, 1)
        else:
            data += text % version_mark
        open(path, "w", encoding="utf-8").write(data)
    names = ["index.html" if name == "./" else name for name, _ in worker_files(site)]
    version = re.search(r'const CACHE = "bukvareya-([^-"]+)-', open(os.path.join(site, "sw.js"))
                        .read()).group(1)
    subprocess.run(["cmake", "-DSITE=" + site, "-DFILES=" + ",".join(names),
                    "-DVERSION=" + version, "-DTEMPLATE=" + os.path.join(ROOT, "dist/web/sw.js.in"),
                    "-P", os.path.join(ROOT, "dist/web/ServiceWorker.cmake")], check=True)


# Which build a page is made of: its page, its style and its program, each by its mark.
BUILD = """
const meta = document.querySelector('meta[name=tk-build]');
const rules = [...document.styleSheets].flatMap(s => [...s.cssRules]).map(r => r.selectorText);
return [meta ? meta.content : 'A', rules.includes('#tk-build-B') ? 'B' : 'A', window.tkBuild || 'A'];
"""


def new_version(page, server):
    """A game open in one tab; a new build put on the server, first half of it (nothing is
    installed), then all; the player opens the site in a second tab, whose visit installs it:
    the first tab says so in one line and plays on; its link reloads the page, all of the new
    build. Neither tab is ever a mix of the two."""
    front_tests.load(page, server)
    page.wait(WORKER_ACTIVE, 15, "the service worker")
    f2(page)
    expect_new_game(page)
    type_letter(page, "о")
    expect_guessed(page, "о")
    old_cache = page.js("return caches.keys();")
    assert page.js(LINE) is None
    # Half a deploy: the new page and worker, the old program. The new worker's install finds
    # a file that is not its build's and keeps nothing; the old version plays on, unannounced.
    program = os.path.join(SITE, "bukvareya.js")
    old_program = open(program, "rb").read()
    rebuild(SITE, "B")
    new_program = open(program, "rb").read()
    open(program, "wb").write(old_program)
    page.js("return navigator.serviceWorker.getRegistration().then(r => r.update());")
    page.wait("return navigator.serviceWorker.getRegistration().then(r => !r.installing);", 15,
              "the half deploy's install to end")
    assert page.js("return caches.keys();") == old_cache, (old_cache, page.js("return caches.keys();"))
    assert page.js(LINE) is None, page.js(LINE)
    # The whole deploy.
    open(program, "wb").write(new_program)
    game = page.driver.current_window_handle
    page.driver.switch_to.new_window("tab")
    page.open(server.url)
    page.driver.switch_to.window(game)
    page.wait(LINE, 20, "the line of a new version")
    assert page.js(LINE) == NEW_LINE, page.js(LINE)
    assert page.js(BUILD) == ["A", "A", "A"], page.js(BUILD)
    page.driver.save_screenshot(os.path.join(OUT, "new-version.png"))
    # The game plays on.
    type_letter(page, "е")
    expect_guessed(page, "е")
    # The second tab: either the new build whole, or the old one whole saying so.
    handles = [h for h in page.driver.window_handles if h != game]
    page.driver.switch_to.window(handles[0])
    page.wait("return document.body.dataset.state === 'ready';", 20, "the second tab")
    made = page.js(BUILD)
    print("the second tab: build", made[0])
    assert made in (["A", "A", "A"], ["B", "B", "B"]), made
    assert (made[0] == "A") == (page.js(LINE) == NEW_LINE), (made, page.js(LINE))
    page.driver.close()
    page.driver.switch_to.window(game)
    # The link reloads the page: the new build, all of it, from the new cache alone.
    left, top, width, height = page.js(
        "const r = document.querySelector('#new-version a').getBoundingClientRect();"
        "return [r.left, r.top, r.width, r.height];")
    page.click(left + width / 2, top + height / 2)
    page.wait("return document.readyState === 'complete' && "
              "document.querySelector('meta[name=tk-build]') !== null;", 10, "the reload")
    page.wait_state("ready", timeout=20)
    assert page.js(BUILD) == ["B", "B", "B"], page.js(BUILD)
    assert page.js(LINE) is None
    caches = page.js("return caches.keys();")
    assert len(caches) == 1 and caches != old_cache, (old_cache, caches)
    f2(page)
    expect_new_game(page)
    type_letter(page, "а")
    expect_guessed(page, "а")
    assert page.console_errors() == [], page.console_errors()


def png_size(data):
    assert data[:8] == b"\x89PNG\r\n\x1a\n" and data[12:16] == b"IHDR", data[:16]
    return int.from_bytes(data[16:20], "big"), int.from_bytes(data[20:24], "big")


def fetched(server, src):
    import urllib.request
    with urllib.request.urlopen(server.url + src, timeout=10) as response:
        return response.read()


def manifest(page, server):
    """The manifest as the browser reads it: an id, an orientation, PNG icons of 192 and 512 px
    and a maskable one whose picture keeps to the middle circle a launcher's mask leaves (the
    sky to its edges), and screenshots wide and narrow, each file of the size it says."""
    front_tests.load(page, server)
    read = page.driver.execute_cdp_cmd("Page.getAppManifest", {})
    assert read["errors"] == [], read["errors"]
    parsed, raw = read["manifest"], json.loads(read["data"])
    assert parsed["id"] == server.url and parsed["orientation"] == "ANY", parsed
    sizes, maskable = set(), False
    for icon in raw["icons"]:
        if icon["type"] != "image/png":
            continue
        data = fetched(server, icon["src"])
        size = png_size(data)
        assert "%dx%d" % size == icon["sizes"], (icon, size)
        sizes.add(size[0])
        if icon.get("purpose") == "maskable":
            rows = browser.png_rows(data)
            middle, radius = size[0] / 2, size[0] * 0.4
            outside = [(x, y) for y, row in enumerate(rows) for x, p in enumerate(row)
                       if (x + 0.5 - middle) ** 2 + (y + 0.5 - middle) ** 2 > radius ** 2
                       and p != front_tests.SKY]
            assert not outside, (icon["src"], len(outside), outside[:5])
            maskable = True
    assert {192, 512} <= sizes and maskable, raw["icons"]
    forms = []
    for shot in raw["screenshots"]:
        size = png_size(fetched(server, shot["src"]))
        assert "%dx%d" % size == shot["sizes"], (shot, size)
        forms.append(shot["form_factor"])
    assert sorted(forms) == ["narrow", "wide"], forms


ROOT = OUT = SITE = None


def main():
    global ROOT, OUT, SITE
    test, ROOT, build_dir, OUT = sys.argv[1:5]
    front_tests.ROOT, front_tests.OUT = ROOT, OUT
    with browser.page_copy(build_dir) as SITE:  # new_version changes it: each test on a copy
        browser.run(globals()[test], SITE, OUT)


if __name__ == "__main__":
    main()
