"""Headless Chromium under Selenium, as the site's build and the page's tests start it: a
browser that talks to nothing but the page it is given, at a fixed size and a pixel ratio of 1."""

import os

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

CHROMIUM = "/usr/bin/chromium"
CHROMEDRIVER = "/usr/bin/chromedriver"
QUIET_FLAGS = [
    "--headless=new", "--disable-gpu", "--force-device-scale-factor=1",
    "--disable-background-networking", "--disable-component-update", "--disable-default-apps",
    "--disable-sync", "--disable-extensions", "--no-first-run", "--no-default-browser-check",
    "--metrics-recording-only", "--disable-features=Translate,MediaRouter,OptimizationHints",
    "--disable-client-side-phishing-detection", "--safebrowsing-disable-auto-update",
]


def chromium(width, height, capabilities=None):
    """A new headless Chromium window of that size; capabilities: Selenium's, added."""
    options = webdriver.ChromeOptions()
    options.binary_location = CHROMIUM
    for flag in QUIET_FLAGS:
        options.add_argument(flag)
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    options.add_argument("--window-size=%d,%d" % (width, height))
    for name, value in (capabilities or {}).items():
        options.set_capability(name, value)
    driver = webdriver.Chrome(service=Service(CHROMEDRIVER), options=options)
    driver.set_window_size(width, height)
    return driver
