"""Drives the game's page in headless Chromium: serves a directory on 127.0.0.1, opens the page,
sends real mouse clicks and key presses, reads pixels and the console back."""

import os
import shutil
import sys
import tempfile
import threading
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions.action_builder import ActionBuilder

# The server scripts/web runs, so that the tests see the site as a player does.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
serve_web = __import__("serve-web")

CHROMIUM = "/usr/bin/chromium"
CHROMEDRIVER = "/usr/bin/chromedriver"
# A browser that talks to nothing but the page it is given.
QUIET_FLAGS = [
    "--headless=new", "--disable-gpu", "--force-device-scale-factor=1",
    "--disable-background-networking", "--disable-component-update", "--disable-default-apps",
    "--disable-sync", "--disable-extensions", "--no-first-run", "--no-default-browser-check",
    "--metrics-recording-only", "--disable-features=Translate,MediaRouter,OptimizationHints",
    "--disable-client-side-phishing-detection", "--safebrowsing-disable-auto-update",
]


class Server:
    """The site's server for one directory, on a free port of 127.0.0.1, in a thread."""

    def __init__(self, directory):
        self.httpd = serve_web.server(directory, 0, quiet=True)
        self.url = "http://127.0.0.1:%d/" % self.httpd.server_address[1]
        threading.Thread(target=self.httpd.serve_forever, daemon=True).start()

    def close(self):
        self.httpd.shutdown()
        self.httpd.server_close()


class Browser:
    """One headless Chromium window of a fixed size."""

    def __init__(self, width=800, height=700):
        options = webdriver.ChromeOptions()
        options.binary_location = CHROMIUM
        for flag in QUIET_FLAGS:
            options.add_argument(flag)
        if os.geteuid() == 0:
            options.add_argument("--no-sandbox")
        options.add_argument("--window-size=%d,%d" % (width, height))
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        self.driver = webdriver.Chrome(service=Service(CHROMEDRIVER), options=options)
        self.driver.set_window_size(width, height)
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


def page_copy(build_dir, without=()):
    """A temporary copy of the build's site, leaving out the named files of its top."""
    copy = os.path.join(tempfile.mkdtemp(prefix="bukvareya-page-"), "site")
    shutil.copytree(site(build_dir), copy)
    for name in without:
        os.remove(os.path.join(copy, name))
    return copy


def run(test, directory, out_dir):
    """Runs test(browser, server) on the page in directory; screenshots of a failure to out_dir."""
    os.makedirs(out_dir, exist_ok=True)
    server = Server(directory)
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
