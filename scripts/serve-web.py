"""Serves the game's staged site on 127.0.0.1: its files only, never a folder's listing; text
and the program gzipped for a browser that takes it.
Usage: serve-web.py SITE_DIR PORT (0 for any free port)"""

import email.utils
import functools
import gzip
import http.server
import os
import sys

# The kinds of file sent gzipped to a browser that takes it (fonts and pictures are packed).
PACKED = (".html", ".css", ".js", ".wasm", ".webmanifest", ".svg")


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    """Files of the site, with the types a browser wants for the page's own kinds."""

    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".js": "text/javascript", ".wasm": "application/wasm", ".woff2": "font/woff2",
        ".webmanifest": "application/manifest+json", ".svg": "image/svg+xml",
        ".copyright": "text/plain; charset=utf-8", "": "text/plain; charset=utf-8",
    }

    packed = {}  # path: (modification time, gzipped bytes)

    def list_directory(self, path):
        self.send_error(404)
        return None

    def do_GET(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        if not (path.endswith(PACKED) and os.path.isfile(path) and
                "gzip" in self.headers.get("Accept-Encoding", "")):
            return super().do_GET()
        modified = os.path.getmtime(path)
        if self.packed.get(path, (None,))[0] != modified:
            with open(path, "rb") as file:
                self.packed[path] = (modified, gzip.compress(file.read(), 9))
        body = self.packed[path][1]
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Vary", "Accept-Encoding")
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Last-Modified", email.utils.formatdate(modified, usegmt=True))
        self.end_headers()
        self.wfile.write(body)

    def end_headers(self):
        # Asked again each time, so that a new build (and its service worker) is seen at once.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()


class QuietHandler(SiteHandler):
    def log_message(self, *args):
        pass


def server(directory, port, quiet=False):
    """A threading server of the site on 127.0.0.1; OSError when the port is taken."""
    handler = functools.partial(QuietHandler if quiet else SiteHandler, directory=directory)
    return http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)


def main():
    directory, port = sys.argv[1], int(sys.argv[2])
    try:
        httpd = server(directory, port)
    except OSError as error:
        print("Port %d is taken (%s): choose another with WEB_PORT, e.g. WEB_PORT=%d bash "
              "scripts/web" % (port, error.strerror, port + 1), file=sys.stderr)
        sys.exit(1)
    print("The game: http://127.0.0.1:%d/  (Ctrl+C stops the server)" % httpd.server_address[1],
          flush=True)
    try:
        httpd.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
