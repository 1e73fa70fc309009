"""Takes the web app manifest's screenshots of the staged page in headless Chromium: each of the
manifest's "screenshots" at the size it gives, a "wide" one as a computer's window shows the
page, a "narrow" one as a phone at a pixel ratio of 2 does; the page with a new game just started (F2), its faces in.
Usage: screenshots.py SITE_DIR: writes each screenshot's file under SITE_DIR."""

import base64
import json
import os
import sys
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "scripts"))
serve_web = __import__("serve-web")
from headless import chromium  # noqa: E402
from repack_png import repacked  # noqa: E402

# A phone's CSS pixels are this many of its screen's.
PHONE_RATIO = 2
READY = ("return document.body.dataset.state === 'ready' && document.fonts.status === 'loaded';")
NEW_GAME = "return [...document.querySelectorAll('.tk-button')].filter(b => !b.disabled).length === 33;"
FRAMES = ("const done = arguments[arguments.length - 1];"
          "requestAnimationFrame(() => requestAnimationFrame(() => done()));")


def wait(driver, script, what):
    end = time.monotonic() + 30
    while not driver.execute_script(script):
        if time.monotonic() > end:
            raise SystemExit("screenshots: " + what)
        time.sleep(0.05)


def take(driver, url, width, height, narrow):
    ratio = PHONE_RATIO if narrow else 1
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
        "width": width // ratio, "height": height // ratio, "deviceScaleFactor": ratio,
        "mobile": narrow})
    driver.get(url)
    wait(driver, READY, "the page did not start")
    for kind in ("rawKeyDown", "keyUp"):
        driver.execute_cdp_cmd("Input.dispatchKeyEvent", {
            "type": kind, "key": "F2", "code": "F2", "windowsVirtualKeyCode": 113})
    wait(driver, NEW_GAME, "F2 started no game")
    driver.execute_async_script(FRAMES)
    shot = driver.execute_cdp_cmd("Page.captureScreenshot", {"format": "png"})
    return base64.b64decode(shot["data"])


def main():
    site = sys.argv[1]
    manifest = json.load(open(os.path.join(site, "manifest.webmanifest"), encoding="utf-8"))
    httpd = serve_web.server(site, 0, quiet=True)
    threading.Thread(target=httpd.serve_forever, daemon=True).start()
    driver = chromium(800, 600)
    try:
        driver.set_script_timeout(10)
        url = "http://127.0.0.1:%d/" % httpd.server_address[1]
        for screenshot in manifest["screenshots"]:
            width, height = map(int, screenshot["sizes"].split("x"))
            data = take(driver, url, width, height, screenshot["form_factor"] == "narrow")
            size = tuple(int.from_bytes(data[at:at + 4], "big") for at in (16, 20))
            if size != (width, height):
                raise SystemExit("screenshots: %s came out %dx%d" % ((screenshot["src"],) + size))
            path = os.path.join(site, screenshot["src"])
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "wb") as out:
                out.write(repacked(data))
    finally:
        driver.quit()
        httpd.shutdown()
        httpd.server_close()


if __name__ == "__main__":
    main()
