"""Puts the page's picture of the main window into index.html: the program's own window as it
starts, taken from the staged site in headless Chromium, so that the page shows it while the
program loads. The picture keeps the window's elements and style; its canvases become pictures,
its menus' drop-downs are left out, and it takes no input. The faces its texts are drawn in
are preloaded, and the page shows the picture once they are in (index.html).
Usage: prerender.py TEMPLATE SITE_DIR: writes SITE_DIR/index.html from TEMPLATE."""

import html
import json
import os
import shutil
import sys
import tempfile
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "scripts"))
serve_web = __import__("serve-web")
from headless import chromium  # noqa: E402

# Large enough for the window to stand unscaled on the desktop.
WIDTH, HEIGHT = 1280, 1024
PICTURE, FACES = "<!--tk-preview-->", "<!--tk-preview-faces-->"

# The main window, the first form on the desktop, copied, its outer size on it. Returns the
# copy's markup, and each font its shown texts are drawn in with those texts' characters.
COPY = r"""
const root = document.querySelector("#desktop > .tk-form");
const copy = root.cloneNode(true);
const canvases = root.querySelectorAll("canvas");
copy.querySelectorAll("canvas").forEach((canvas, i) => {
    const picture = document.createElement("img");
    picture.className = canvas.className;
    picture.alt = "";
    if (canvas.hasAttribute("style"))
        picture.setAttribute("style", canvas.getAttribute("style"));
    const shown = getComputedStyle(canvases[i]);
    picture.style.width = shown.width;
    picture.style.height = shown.height;
    picture.style.display = shown.display;
    picture.src = canvases[i].toDataURL("image/png");
    canvas.replaceWith(picture);
});
for (const list of copy.querySelectorAll(".tk-menu"))
    list.remove();
for (const e of copy.querySelectorAll("[id]"))
    e.removeAttribute("id");
for (const name of ["role", "tabindex", "aria-labelledby"])
    copy.removeAttribute(name);
copy.style.left = copy.style.top = copy.style.zIndex = "";
// The window's alpha is given in 255ths; its style, written out, keeps fewer digits of it than
// the page set, and the picture's colours would be a shade off.
if (copy.style.opacity)
    copy.setAttribute("style", copy.getAttribute("style").replace(/opacity: [^;]+/, "opacity: " +
        Math.round(parseFloat(copy.style.opacity) * 255) / 255));
copy.id = "tk-preview";
copy.hidden = true;
copy.inert = true;
copy.setAttribute("aria-hidden", "true");
copy.dataset.width = root.offsetWidth;
copy.dataset.height = root.offsetHeight;
const texts = new Map();
for (const e of root.querySelectorAll("*")) {
    const own = [...e.childNodes].filter((n) => n.nodeType === Node.TEXT_NODE)
        .map((n) => n.data).join("").trim();
    if (own && e.getClientRects().length && getComputedStyle(e).visibility === "visible") {
        const font = getComputedStyle(e).font;
        texts.set(font, [...new Set((texts.get(font) || "") + own)].join(""));
    }
}
return {html: copy.outerHTML, faces: [...texts]};
"""

# Done once the page's news of faces come in has reached the program (a task after they are
# in) and the window's next frame is made.
SETTLED = r"""
const done = arguments[arguments.length - 1];
setTimeout(() => requestAnimationFrame(() => setTimeout(done)));
"""

# The files of the page's faces that those texts load: each face of the page's style matched
# by its family, weight, style and range to a face the page loaded for them.
FILES = r"""
const done = arguments[arguments.length - 1];
const key = (family, weight, style, range) => [family.replace(/^"|"$/g, ""),
    {"": "400", normal: "400", bold: "700"}[weight] || weight, style || "normal",
    (range || "U+0-10FFFF").toUpperCase()].join("|");
const files = new Map();
for (const sheet of document.styleSheets)
    for (const rule of sheet.cssRules)
        if (rule instanceof CSSFontFaceRule) {
            const s = rule.style;
            const url = /url\("?([^")]+)"?\)/.exec(s.getPropertyValue("src"))[1];
            files.set(key(s.getPropertyValue("font-family"), s.getPropertyValue("font-weight"),
                          s.getPropertyValue("font-style"), s.getPropertyValue("unicode-range")),
                      new URL(url, sheet.href).href.slice(location.href.length));
        }
Promise.all(arguments[0].map(([font, text]) => document.fonts.load(font, text))).then((loaded) =>
    done([...new Set(loaded.flat().map((f) => files.get(key(f.family, f.weight, f.style,
                                                              f.unicodeRange)) || null))]));
"""


def take(site):
    """The picture's markup and faces, and the files of those faces, from the site in site."""
    httpd = serve_web.server(site, 0, quiet=True)
    threading.Thread(target=httpd.serve_forever, daemon=True).start()
    driver = chromium(WIDTH, HEIGHT)
    try:
        driver.get("http://127.0.0.1:%d/" % httpd.server_address[1])
        end = time.monotonic() + 30
        # Shown, every face in, and the texts measured again in faces that came in late.
        while not driver.execute_script(
                "return document.body.dataset.state === 'ready' && "
                "document.fonts.status === 'loaded';"):
            if time.monotonic() > end:
                raise SystemExit("prerender: the page did not start: state %s" %
                                 driver.execute_script("return document.body.dataset.state;"))
            time.sleep(0.05)
        driver.set_script_timeout(10)
        driver.execute_async_script(SETTLED)
        picture = driver.execute_script(COPY)
        files = driver.execute_async_script(FILES, picture["faces"])
        if None in files:
            raise SystemExit("prerender: a face of the picture is not in the page's style")
        return picture, files
    finally:
        driver.quit()
        httpd.shutdown()
        httpd.server_close()


def main():
    template_path, site = sys.argv[1:3]
    template = open(template_path, encoding="utf-8").read()
    if PICTURE not in template or FACES not in template:
        raise SystemExit("prerender: %s has no place for the picture" % template_path)
    work = tempfile.mkdtemp(prefix="bukvareya-prerender-")
    try:
        copy = os.path.join(work, "site")
        shutil.copytree(site, copy, ignore=shutil.ignore_patterns("index.html"))
        shutil.copy(template_path, os.path.join(copy, "index.html"))
        picture, files = take(copy)
    finally:
        shutil.rmtree(work)
    faces = html.escape(json.dumps(picture["faces"], ensure_ascii=False))
    markup = picture["html"].replace(' id="tk-preview"', ' id="tk-preview" data-faces="%s"' % faces, 1)
    preloads = "\n".join('<link rel="preload" href="%s" as="font" type="font/woff2" crossorigin>'
                         % html.escape(f) for f in sorted(files))
    page = template.replace(FACES, preloads, 1).replace(PICTURE, markup, 1)
    with open(os.path.join(site, "index.html"), "w", encoding="utf-8") as out:
        out.write(page)


if __name__ == "__main__":
    main()
