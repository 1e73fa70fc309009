"""Drives the game's page in headless Chromium: serves a directory on 127.0.0.1, opens the page,
sends real mouse clicks and key presses, reads pixels and the console back."""

import contextlib
import functools
import os
import shutil
import sys
import tempfile
import threading
import time

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions.action_builder import ActionBuilder

# The server scripts/web runs, so that the tests see the site as a player does; the browser as
# the site's build starts it.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
serve_web = __import__("serve-web")
from headless import chromium  # noqa: E402


class Server:
    """The site's server for one directory, on a free port of 127.0.0.1, in a thread."""

    def __init__(self, directory, slow=(), types=None, held=()):
        """slow: endings of the files answered only after a second, as on a slow line; types:
        the content types of some endings, as another server may name them; held: endings of
        the files answered only once release() is called."""
        self.httpd = serve_web.server(directory, 0, quiet=True)
        self.released = threading.Event()
        if slow or types or held:
            handler = self.httpd.RequestHandlerClass
            self.httpd.RequestHandlerClass = functools.partial(
                _other(handler.func, tuple(slow), types or {}, tuple(held), self.released),
                **handler.keywords)
        self.url = "http://127.0.0.1:%d/" % self.httpd.server_address[1]
        threading.Thread(target=self.httpd.serve_forever, daemon=True).start()

    def release(self):
        self.released.set()

    def close(self):
        self.released.set()
        self.httpd.shutdown()
        self.httpd.server_close()


def _other(handler, slow, types, held, released):
    class OtherHandler(handler):
        extensions_map = {**handler.extensions_map, **types}

        def do_GET(self):
            path = self.path.split("?")[0]
            if slow and path.endswith(slow):
                time.sleep(1)
            if held and path.endswith(held):
                released.wait(30)
            super().do_GET()
    return OtherHandler


class Browser:
    """One headless Chromium window of a fixed size."""

    def __init__(self, width=800, height=700, load="normal"):
        """load: "none" to have open() return at once, so that the page can be used while it
        loads."""
        self.driver = chromium(width, height, {"goog:loggingPrefs": {"browser": "ALL"},
                                               "pageLoadStrategy": load})
        self.log = []

    def close(self):
        self.driver.quit()

    def open(self, url):
        self.driver.get(url)

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def wait(self, script, timeout=10.0, what=None):
        """Waits until the script returns something true; returns it."""
        end = time.monotonic() + timeout
        while True:
            value = self.js(script)
            if value:
                return value
            if time.monotonic() > end:
                raise AssertionError("timed out waiting for " + (what or script))
            time.sleep(0.05)

    def state(self):
        return self.js("return document.body.dataset.state;")

    def wait_state(self, state, timeout=10.0):
        self.wait("return document.body.dataset.state === %r;" % state, timeout,
                  "the page to be " + state)

    def console(self):
        """Every console message so far, kept across calls."""
        self.log += self.driver.get_log("browser")
        return self.log

    def console_errors(self):
        return [m["message"] for m in self.console() if m["level"] == "SEVERE"]

    def screenshot(self, path):
        self.driver.save_screenshot(path)

    def click(self, x, y):
        """A real left click at page coordinates (CSS pixels from the viewport's corner)."""
        actions = ActionBuilder(self.driver)
        actions.pointer_action.move_to_location(int(x), int(y)).click()
        actions.perform()

    def hover(self, x, y):
        """The mouse moved to page coordinates, with no button down."""
        actions = ActionBuilder(self.driver)
        actions.pointer_action.move_to_location(int(x), int(y))
        actions.perform()

    def drag(self, x, y, to_x, to_y):
        actions = ActionBuilder(self.driver)
        pointer = actions.pointer_action
        pointer.move_to_location(int(x), int(y)).pointer_down()
        pointer.move_to_location(int((x + to_x) / 2), int((y + to_y) / 2))
        pointer.move_to_location(int(to_x), int(to_y)).pointer_up()
        actions.perform()

    def keys(self, *keys):
        """Real key presses, sent to whatever has the focus."""
        ActionChains(self.driver).send_keys(*keys).perform()


def site(build_dir):
    """The staged site of a build, as scripts/web serves it."""
    return os.path.join(build_dir, "site")


@contextlib.contextmanager
def page_copy(build_dir, without=()):
    """with page_copy(...) as copy: a temporary copy of the build's site, leaving out the named
    files of its top, removed at the block's end."""
    top = tempfile.mkdtemp(prefix="bukvareya-page-")
    try:
        copy = os.path.join(top, "site")
        shutil.copytree(site(build_dir), copy)
        for name in without:
            os.remove(os.path.join(copy, name))
        yield copy
    finally:
        shutil.rmtree(top)


def run(test, directory, out_dir, **server):
    """Runs test(browser, server) on the page in directory; screenshots of a failure to out_dir.
    server: as for Server."""
    os.makedirs(out_dir, exist_ok=True)
    server = Server(directory, **server)
    browser = Browser()
    try:
        test(browser, server)
    except BaseException:
        browser.screenshot(os.path.join(out_dir, "failure.png"))
        for message in browser.console():
            print("console:", message["level"], message["message"], file=sys.stderr)
        raise
    finally:
        browser.close()
        server.close()
    print("PASS")


# Keys as a keyboard sends them through the browser's input (Chrome DevTools Protocol): the
# key's name, its place and its Windows key code; text for a key that types.
def press(page, key, code="", vk=0, modifiers=0, text=None):
    event = {"key": key, "code": code, "windowsVirtualKeyCode": vk, "modifiers": modifiers}
    down = dict(event, type="keyDown", text=text) if text else dict(event, type="rawKeyDown")
    page.driver.execute_cdp_cmd("Input.dispatchKeyEvent", down)
    page.driver.execute_cdp_cmd("Input.dispatchKeyEvent", dict(event, type="keyUp"))


def screen(page, width, height, ratio=1, mobile=False):
    """The viewport as a device of that size and pixel ratio shows it."""
    page.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
        "width": width, "height": height, "deviceScaleFactor": ratio, "mobile": mobile})


def tap(page, x, y):
    """A finger's tap at page coordinates."""
    point = [{"x": x, "y": y}]
    page.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": point})
    page.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})


def pixels(page, x, y, width, height):
    """The rows of [r, g, b] the screen shows in a rectangle of page coordinates, in device pixels."""
    import base64
    shot = page.driver.execute_cdp_cmd("Page.captureScreenshot", {
        "format": "png", "clip": {"x": x, "y": y, "width": width, "height": height, "scale": 1}})
    return png_rows(base64.b64decode(shot["data"]))


def png_rows(data):
    """The pixels of an 8-bit RGB or RGBA PNG, as rows of [r, g, b]."""
    import struct
    import zlib
    at, idat = 8, b""
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            assert depth == 8 and colour in (2, 6), (depth, colour)
        elif kind == b"IDAT":
            idat += body
        at += 12 + length
    step = 3 if colour == 2 else 4
    raw, stride, rows, previous = zlib.decompress(idat), width * step, [], bytearray(width * step)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - step] if i >= step else 0
            b, c = previous[i], previous[i - step] if i >= step else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append([list(line[x * step:x * step + 3]) for x in range(width)])
        previous = line
    return rows
