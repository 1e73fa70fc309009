"""What becomes of a player's input while a page loads, on a first visit: the benchmark's second
table for the page pair. From the moment a page shows its main window (the game's page: its
picture of the window, or the window), a steady stream of inputs is made through the browser's
own input (Chrome DevTools Protocol): F2 for a new game, then a letter, typed or clicked, and
again. Each input's effect is read off the letters' buttons (a new game makes its letters
usable, a guess uses its letter up), in order; an input with no effect is lost.
Loads: plain, with the CPU slowed 4 times, and over 1.6 Mbit/s with 150 ms round trips; cache,
service worker and memory cache out of the way, as on a first visit."""

import os
import statistics
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tests", "data"))
from testdata import data  # noqa: E402

# Each letter's key on the Russian layout: its place and the Windows key code there.
PLACES = {row[0]: ("Key" + row[1].upper(), ord(row[1].upper())) for row in data("layout")
          if row[1].isalpha()}
LETTERS = [c for c in "".join(row[0] for row in data("letters")) if c in PLACES]
INTERVAL = 0.010  # s between inputs
AFTER_READY = 8  # inputs made once the program's window takes input itself
MAX_INPUTS = 400
CONDITIONS = [
    ("plain", 1, None),
    ("CPU 4×", 4, None),
    ("1.6 Mbit/s, 150 ms", 1, {"offline": False, "latency": 150, "downloadThroughput": 200000,
                               "uploadThroughput": 200000}),
]
UNTHROTTLED = {"offline": False, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1}

# Set before the page's own scripts: notes each input the browser delivers (before any of the
# page's listeners) and each change of a letter button's disabled state in a shown window,
# with its time.
PROBE = r"""
(() => {
    const log = window.__benchInput = {made: [], effects: []};
    for (const type of ["keydown", "pointerdown"])
        window.addEventListener(type, (e) => {
            if (e.isTrusted)
                log.made.push([e.key === undefined ? "click" : e.key, e.timeStamp]);
        }, true);
    const disabled = Object.getOwnPropertyDescriptor(HTMLButtonElement.prototype, "disabled");
    Object.defineProperty(HTMLButtonElement.prototype, "disabled", {
        configurable: true, get: disabled.get,
        set(value) {
            const was = disabled.get.call(this);
            disabled.set.call(this, value);
            if (was !== !!value && this.isConnected && !this.closest("[hidden], #tk-preview"))
                log.effects.push([this.textContent.trim().toLowerCase(), !!value,
                                  performance.now()]);
        }});
})();
"""
STATE = "document.body ? document.body.dataset.state || '' : ''"
# The centre of each letter's button, in page coordinates.
KEYS = r"""
for (const selector of [".tk-form:not([hidden]) .tk-button", "#keys button"]) {
    const keys = [...document.querySelectorAll(selector)];
    if (keys.length)
        return Object.fromEntries(keys.map((k) => {
            const r = k.getBoundingClientRect();
            return [k.textContent.trim().toLowerCase(),
                    [r.left + r.width / 2, r.top + r.height / 2]];
        }));
}
return null;
"""
TIMES = ("return [window.tkShownAt || window.tkReadyAt, window.tkReadyAt, window.__benchInput, "
         "window.__benchFontsDrawn];")


def stream(count):
    """F2, a letter typed, F2, a letter clicked, …: count inputs."""
    inputs = []
    for i in range(count // 2):
        inputs += [("key", "F2"), ("key" if i % 2 == 0 else "click", LETTERS[i % len(LETTERS)])]
    return inputs


def make(cdp, kind, what, keys):
    if kind == "click":
        x, y = keys[what]
        for event in ("mousePressed", "mouseReleased"):
            cdp("Input.dispatchMouseEvent", {"type": event, "x": x, "y": y, "button": "left",
                                             "clickCount": 1})
        return
    if what == "F2":
        event = {"key": "F2", "code": "F2", "windowsVirtualKeyCode": 113}
        cdp("Input.dispatchKeyEvent", dict(event, type="rawKeyDown"))
    else:
        code, vk = PLACES[what]
        event = {"key": what, "code": code, "windowsVirtualKeyCode": vk}
        cdp("Input.dispatchKeyEvent", dict(event, type="keyDown", text=what))
    cdp("Input.dispatchKeyEvent", dict(event, type="keyUp"))


def effective(sent, made, effects):
    """When each input sent had its effect (None: never), read off the buttons' changes. A
    letter comes again only after all the others: a letter's guess is the first time its button
    is disabled after the letter was sent and before it is sent again, and the F2 after it has
    its effect when the button is enabled again. The F2 that started the first game (every
    letter enabled at once) is the one just before the first letter guessed."""
    results = [None] * len(sent)
    changes = {}
    for letter, off, at in effects:
        changes.setdefault(letter, []).append((off, at))
    for i, (_, what) in enumerate(sent):
        if what == "F2":
            continue
        until = next((made[j] for j in range(i + 1, len(sent)) if sent[j][1] == what), 1e12)
        guessed = next((at for off, at in changes.get(what, []) if off and made[i] <= at < until),
                       None)
        if guessed is None:
            continue
        results[i] = guessed
        again = next((at for off, at in changes[what] if not off and at >= guessed), None)
        if again is not None and i + 1 < len(sent):
            results[i + 1] = again
    first = next((i for i, r in enumerate(results) if r is not None), None)
    started = [at for letter, off, at in effects if not off]
    if first and started and results[first - 1] is None:
        results[first - 1] = started[0]
    return results


def state(cdp):
    """The page's state, asked straight through the protocol: it answers while the page loads."""
    answer = cdp("Runtime.evaluate", {"expression": STATE, "returnByValue": True})
    return answer["result"].get("value")


def settle(page):
    """Waits for the last inputs' effects: until the buttons have not changed for half a second
    (at most 5 s). With the CPU slowed, an input made just after the window takes input has
    its effect some 400 ms later; a fixed short wait counted it as lost."""
    count, quiet_since, end = -1, time.monotonic(), time.monotonic() + 5
    while time.monotonic() < end:
        now = page.js("return window.__benchInput.effects.length;")
        if now != count:
            count, quiet_since = now, time.monotonic()
        elif time.monotonic() - quiet_since >= 0.5:
            return
        time.sleep(0.05)


def load(page, url, rate, network, keys):
    """One first visit, inputs made from navigation on: what became of those made once the
    window was seen."""
    cdp = page.driver.execute_cdp_cmd
    cdp("Emulation.setCPUThrottlingRate", {"rate": 1})
    cdp("Network.emulateNetworkConditions", UNTHROTTLED)
    page.driver.get("about:blank")
    cdp("Network.clearBrowserCache", {})
    cdp("Emulation.setCPUThrottlingRate", {"rate": rate})
    cdp("Network.emulateNetworkConditions", network or UNTHROTTLED)
    page.driver.get(url)  # returns at once: the page loads while the inputs are made
    sent, after, due, end = [], 0, time.monotonic(), time.monotonic() + 30
    for kind, what in stream(MAX_INPUTS):
        make(cdp, kind, what, keys)
        sent.append((kind, what))
        if after or state(cdp) == "ready":
            after += 1
            if after >= AFTER_READY:
                break
        if time.monotonic() > end:
            raise SystemExit("bench: %s did not start" % url)
        due += INTERVAL
        time.sleep(max(0.0, due - time.monotonic()))
    settle(page)
    shown, ready, log, fonts = page.js(TIMES)
    cdp("Emulation.setCPUThrottlingRate", {"rate": 1})
    cdp("Network.emulateNetworkConditions", UNTHROTTLED)
    # Those sent before the page's document was there went to the blank page before it.
    made = [m[1] for m in log["made"]]
    if len(made) > len(sent):
        raise SystemExit("bench: %d inputs sent, %d delivered" % (len(sent), len(made)))
    sent = sent[len(sent) - len(made):]
    if sent and sent[0][1] != "F2":  # a guess before any game: it means nothing on any page
        sent, made = sent[1:], made[1:]
    results = effective(sent, made, log["effects"])
    first = next((m for m, r in zip(made, results) if r is not None), None)
    seen = [(s, r) for s, m, r in zip(sent, made, results) if m >= shown]
    if seen and seen[0][0][1] != "F2":  # its game's F2 made before the window was seen
        seen = seen[1:]
    return {"shown": shown, "fonts": fonts, "ready": ready, "first": first, "made": len(seen),
            "lost": sum(r is None for _, r in seen),
            "lostClicks": sum(r is None and s[0] == "click" for s, r in seen)}


def positions(page, url):
    """Where each letter's button is, once the page has started."""
    page.driver.get(url)
    page.wait("return window.tkReadyAt !== undefined;", 30, "the page's window")
    return page.js(KEYS)


def table(page, urls, names, rounds, cell, ratio, probe):
    """probe: the first table's, which notes when the window is drawn with its fonts."""
    cdp = page.driver.execute_cdp_cmd
    cdp("Page.addScriptToEvaluateOnNewDocument", {"source": probe})
    cdp("Network.enable", {})
    cdp("Network.setCacheDisabled", {"cacheDisabled": True})
    cdp("Network.setBypassServiceWorker", {"bypass": True})
    cdp("Page.addScriptToEvaluateOnNewDocument", {"source": PROBE})
    keys = [positions(page, url) for url in urls]
    lines = ["| first visit | %s | %s | ratio to the hand-written page |" % tuple(names),
             "| --- | --- | --- | --- |"]
    for condition, rate, network in CONDITIONS:
        series = [[], []]
        for url, where in zip(urls, keys):  # warmed up, unmeasured
            load(page, url, rate, network, where)
        for round in range(rounds):
            print("page inputs, %s, round %d/%d" % (condition, round + 1, rounds), file=sys.stderr)
            for i in range(len(urls)):
                which = (i + round) % len(urls)
                series[which].append(load(page, urls[which], rate, network, keys[which]))
        rows = [("navigation → main window seen", "shown", "ms"),
                ("navigation → drawn with its fonts", "fonts", "ms"),
                ("navigation → first input that has its effect", "first", "ms"),
                ("navigation → the program's window takes input", "ready", "ms"),
                ("inputs made from the window seen on", "made", ""),
                ("inputs lost", "lost", ""), ("of which clicks", "lostClicks", "")]
        for title, key, unit in rows:
            a = [r[key] for r in series[0]]
            b = [r[key] for r in series[1]]
            lines.append("| %s: %s | %s | %s | %s |" % (
                condition, title, cell(a, unit), cell(b, unit),
                ratio(a, b) if unit else ""))
    return ("Rounds: %d per condition, interleaved; inputs every %d ms from the window seen on, "
            "until %d after the program's window takes input. Each cell: median (range).\n\n"
            % (rounds, INTERVAL * 1000, AFTER_READY) + "\n".join(lines) + "\n")
