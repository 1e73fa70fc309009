"""The page's start-up benchmark: the game's staged site against the hand-written page, both
served as scripts/web serves the game, loaded in turns round by round in one headless Chromium
window. Prints a markdown table.
Usage: bench.py --rounds N --site SITE_DIR --peer PEER_DIR
The hand-written page is served from a copy of PEER_DIR with the site's fonts beside it, so
that both pages load the same font files."""

import argparse
import os
import shutil
import statistics
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tests", "web"))
import browser  # noqa: E402  the tests' headless Chromium
import inputs  # noqa: E402

FOOTPRINT_AT = 3000  # ms after navigation

# Set before any of the page's own scripts run: keeps the WebAssembly memories and counts the
# workers the page makes, and notes when the page's main window is drawn with its fonts: the
# first frame after the page said its main window is shown (the game's page: its picture of
# the window, or the window) in which no font is loading any more.
PROBE = r"""
(() => {
    const memories = window.__benchMemories = [];
    window.__benchWorkers = 0;
    const keep = (result) => {
        const instance = result.instance || result;
        for (const value of Object.values(instance.exports || {}))
            if (value instanceof WebAssembly.Memory)
                memories.push(value);
        return result;
    };
    for (const name of ["instantiate", "instantiateStreaming"]) {
        const original = WebAssembly[name];
        if (original)
            WebAssembly[name] = (...args) => original.apply(WebAssembly, args).then(keep);
    }
    const OriginalMemory = WebAssembly.Memory;
    WebAssembly.Memory = function (...args) {
        const memory = new OriginalMemory(...args);
        memories.push(memory);
        return memory;
    };
    WebAssembly.Memory.prototype = OriginalMemory.prototype;
    const OriginalWorker = window.Worker;
    if (OriginalWorker)
        window.Worker = class extends OriginalWorker {
            constructor(...args) { super(...args); ++window.__benchWorkers; }
        };
    const fontsDrawn = () => {
        if (document.fonts.status === "loading")
            return document.fonts.ready.then(() => requestAnimationFrame(fontsDrawn));
        window.__benchFontsDrawn = performance.now();
    };
    new MutationObserver((changes, observer) => {
        if (document.body && ["shown", "ready"].includes(document.body.dataset.state)) {
            observer.disconnect();
            requestAnimationFrame(fontsDrawn);
        }
    }).observe(document, {attributes: true, subtree: true, attributeFilter: ["data-state"]});
})();
"""

READ = """
const paint = (name) => (performance.getEntriesByName(name)[0] || {}).startTime;
const memory = new Set(window.__benchMemories);
let wasm = 0;
for (const m of memory) wasm += m.buffer.byteLength;
const transferred = [performance.getEntriesByType("navigation")[0],
                     ...performance.getEntriesByType("resource")]
    .reduce((sum, entry) => sum + (entry.encodedBodySize || 0), 0);
return {firstPaint: paint("first-contentful-paint"), shown: window.tkShownAt || window.tkReadyAt,
        ready: window.tkReadyAt,
        fonts: window.__benchFontsDrawn, wasm: wasm, workers: window.__benchWorkers,
        transferred: transferred, now: performance.now()};
"""


def metric(page, name):
    metrics = page.driver.execute_cdp_cmd("Performance.getMetrics", {})["metrics"]
    return next(m["value"] for m in metrics if m["name"] == name)


def measure(page, url):
    """One load: the figures of the page at FOOTPRINT_AT ms after navigation."""
    page.open("about:blank")
    busy = metric(page, "TaskDuration")
    page.open(url)
    page.wait("return window.__benchFontsDrawn !== undefined;", timeout=20,
              what="the page's window drawn with its fonts")
    left = FOOTPRINT_AT - page.js("return performance.now();")
    if left > 0:
        time.sleep(left / 1000)
    figures = page.js(READ)
    figures["busy"] = (metric(page, "TaskDuration") - busy) * 1000
    page.driver.execute_cdp_cmd("HeapProfiler.collectGarbage", {})
    heap = page.driver.execute_cdp_cmd("Runtime.getHeapUsage", {})["usedSize"]
    figures["heap"] = heap
    figures["memory"] = heap + figures["wasm"]
    return figures


def cell(values, unit, scale=1.0, decimals=0):
    """"101 ms (95–130)": the median and the range of the rounds."""
    values = sorted(v * scale for v in values if v is not None)
    if not values:
        return "—"
    number = lambda v: "%.*f" % (decimals, v)
    text = number(statistics.median(values)) + (" " + unit if unit else "")
    if number(values[0]) != number(values[-1]):
        text += " (%s–%s)" % (number(values[0]), number(values[-1]))
    return text


def ratio(a, b):
    ratios = [x / y for x, y in zip(a, b) if x is not None and y]
    return "%.2f×" % statistics.median(ratios) if ratios else "—"


def table(names, series, rounds):
    rows = [
        ("navigation → first paint", "firstPaint", "ms", 1, 0),
        ("navigation → main window shown", "shown", "ms", 1, 0),
        ("navigation → drawn with its fonts", "fonts", "ms", 1, 0),
        ("navigation → the program's window takes input", "ready", "ms", 1, 0),
        ("main thread busy in the first 3 s", "busy", "ms", 1, 0),
        ("JS heap at 3 s", "heap", "MB", 1 / 1048576, 1),
        ("WebAssembly memory at 3 s", "wasm", "MB", 1 / 1048576, 1),
        ("JS heap + WebAssembly memory at 3 s", "memory", "MB", 1 / 1048576, 1),
        ("workers", "workers", "", 1, 0),
        ("bytes transferred (uncompressed)", "transferred", "KB", 1 / 1024, 0),
    ]
    lines = ["| in Chromium | %s | %s | ratio to the hand-written page |" % tuple(names),
             "| --- | --- | --- | --- |"]
    for title, key, unit, scale, decimals in rows:
        a = [r.get(key) for r in series[0]]
        b = [r.get(key) for r in series[1]]
        lines.append("| %s | %s | %s | %s |" % (title, cell(a, unit, scale, decimals),
                                               cell(b, unit, scale, decimals), ratio(a, b)))
    return ("Rounds: %d, interleaved; %d cores; headless Chromium, service workers bypassed. "
            "Each cell: median (range); ratio: median of the per-round ratios.\n\n"
            % (rounds, os.cpu_count()) + "\n".join(lines) + "\n")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--rounds", type=int, default=15)
    parser.add_argument("--site", required=True)
    parser.add_argument("--peer", required=True)
    options = parser.parse_args()
    peer_dir = tempfile.mkdtemp(prefix="bench-peer-page-")
    sites = []
    page = None
    try:
        for name in os.listdir(options.peer):
            shutil.copy(os.path.join(options.peer, name), peer_dir)
        shutil.copytree(os.path.join(options.site, "fonts"), os.path.join(peer_dir, "fonts"))
        sites = [browser.Server(options.site), browser.Server(peer_dir)]
        page = browser.Browser()
        cdp = page.driver.execute_cdp_cmd
        cdp("Network.enable", {})
        # Both pages as on a first visit: the game's service worker would serve it from its
        # cache, the hand-written page has none.
        cdp("Network.setBypassServiceWorker", {"bypass": True})
        cdp("Performance.enable", {})
        cdp("Page.addScriptToEvaluateOnNewDocument", {"source": PROBE})
        series = [[], []]
        for site in sites:  # warm the browser up, unmeasured
            measure(page, site.url)
        for round in range(options.rounds):
            print("page round %d/%d" % (round + 1, options.rounds), file=sys.stderr)
            for i in range(len(sites)):
                which = (i + round) % len(sites)
                series[which].append(measure(page, sites[which].url))
        errors = page.console_errors()
        if errors:
            print("console errors: %s" % errors, file=sys.stderr)
        print("\n" + table(["the game's page", "hand-written page"], series, options.rounds))
        page.close()
        page = browser.Browser(load="none")
        print("\n" + inputs.table(page, [site.url for site in sites],
                                  ["the game's page", "hand-written page"], options.rounds,
                                  cell, ratio, PROBE))
    finally:
        if page:
            page.close()
        for site in sites:
            site.close()
        shutil.rmtree(peer_dir)


if __name__ == "__main__":
    main()
