"""Serves the game's staged site on 127.0.0.1: its files only, never a folder's listing and never
through a symbolic link; text and the program gzipped for a browser that takes it; "not
modified" to a browser that has a file's current copy already.
Usage: serve-web.py SITE_DIR PORT [TIMEOUT]: PORT 0 for any free port; TIMEOUT the seconds a
request may take to arrive whole (10 unless given)."""

import email.utils
import functools
import gzip
import hashlib
import http.server
import io
import os
import stat
import sys
import threading
import time
import urllib.parse

# The kinds of file sent gzipped to a browser that takes it (fonts and pictures are packed).
PACKED = (".html", ".css", ".js", ".wasm", ".webmanifest", ".svg")
# A request that has not come in whole by then is dropped, its connection closed.
REQUEST_TIMEOUT = 10.0
# Connections served at once; more wait, accepted, for a free one, and the rest in the listen
# queue, which a page's burst of requests does not fill.
MAX_THREADS = 64
BACKLOG = 128
# Longer paths than any of the site's are refused.
MAX_PATH = 1024


class BadPath(ValueError):
    pass


def path_names(target):
    """The names along a request target's path, the last empty for a folder; BadPath for a path
    that is not plain UTF-8 text of printable characters, or steps out with "." or ".."."""
    path = target.split("?", 1)[0].split("#", 1)[0]
    if not path.startswith("/") or len(path) > MAX_PATH:
        raise BadPath(target)
    try:
        text = urllib.parse.unquote_to_bytes(path).decode("utf-8")
    except UnicodeDecodeError:  # also the overlong forms of "/" and "."
        raise BadPath(target) from None
    if any(ord(c) < 32 or ord(c) == 127 or c == "\\" for c in text):
        raise BadPath(target)
    names = text.split("/")[1:]
    if any(name in (".", "..") for name in names) or "" in names[:-1]:
        raise BadPath(target)
    return names


def open_in(root, names):
    """A descriptor of the regular file at names under root (for a folder's path, its
    index.html), opened without following any symbolic link on the way; None where there is no
    such file."""
    flags = os.O_RDONLY | os.O_CLOEXEC | os.O_NOFOLLOW | os.O_NONBLOCK
    at = os.open(root, os.O_RDONLY | os.O_CLOEXEC | os.O_DIRECTORY)
    try:
        steps = [(name, flags | os.O_DIRECTORY) for name in names[:-1]]
        steps.append((names[-1] or "index.html", flags))
        for name, how in steps:
            step = os.open(name, how, dir_fd=at)  # ELOOP for a link
            os.close(at)
            at = step
        if not stat.S_ISREG(os.fstat(at).st_mode):
            return None
        fd, at = at, -1
        return fd
    except OSError:  # missing, a link, not a folder on the way
        return None
    finally:
        if at >= 0:
            os.close(at)


def takes_gzip(accept):
    """Whether an Accept-Encoding header allows gzip: named with a quality above 0, or left to
    "*" with one."""
    quality = {}
    for part in accept.split(","):
        name, *parameters = [p.strip() for p in part.split(";")]
        if not name:
            continue
        value = 1.0
        for parameter in parameters:
            key, _, number = parameter.partition("=")
            if key.strip().lower() == "q":
                try:
                    value = float(number)
                except ValueError:
                    value = 0.0
        quality[name.lower()] = value
    named = [quality[n] for n in ("gzip", "x-gzip") if n in quality]
    return max(named) > 0 if named else quality.get("*", 0) > 0


def tag_matches(header, etag):
    """Whether an If-None-Match header names this entity tag (compared weakly) or "*"."""
    tags = [t.strip() for t in header.split(",")]
    return "*" in tags or etag in [t[2:] if t.startswith("W/") else t for t in tags]


class DeadlineReader(io.RawIOBase):
    """A connection's incoming bytes, each read given what is left of the request's time."""

    def __init__(self, connection, handler):
        super().__init__()
        self.connection, self.handler = connection, handler

    def readable(self):
        return True

    def readinto(self, buffer):
        left = self.handler.deadline - time.monotonic()
        if left <= 0:
            raise TimeoutError("the request did not come in whole in time")
        self.connection.settimeout(left)
        return self.connection.recv_into(buffer)


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    """Files of the site, with the types a browser wants for the page's own kinds."""

    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".js": "text/javascript", ".wasm": "application/wasm", ".woff2": "font/woff2",
        ".webmanifest": "application/manifest+json", ".svg": "image/svg+xml",
        ".copyright": "text/plain; charset=utf-8", "": "text/plain; charset=utf-8",
    }

    request_timeout = REQUEST_TIMEOUT
    packed = {}  # digest: gzipped bytes
    packed_lock = threading.Lock()

    def setup(self):
        super().setup()
        self.rfile.close()
        self.rfile = io.BufferedReader(DeadlineReader(self.connection, self))

    def handle_one_request(self):
        self.deadline = time.monotonic() + self.request_timeout
        super().handle_one_request()

    def parse_request(self):
        whole = super().parse_request()
        # The request is in: the answer's writes get the whole time again.
        self.connection.settimeout(self.request_timeout)
        return whole

    def do_GET(self):
        self.answer(body=True)

    def do_HEAD(self):
        self.answer(body=False)

    def answer(self, body):
        try:
            names = path_names(self.path)
        except BadPath:
            self.send_error(400, "Bad path")
            return
        fd = open_in(self.directory, names)
        if fd is None:
            self.send_error(404, "File not found")
            return
        with os.fdopen(fd, "rb") as file:
            info = os.fstat(file.fileno())
            data = file.read()
        name = names[-1] or "index.html"
        packed = name.endswith(PACKED)
        digest, zipped = self.digest(data, packed)
        use_gzip = packed and takes_gzip(self.headers.get("Accept-Encoding", ""))
        etag = '"%s%s"' % (digest, "-gzip" if use_gzip else "")
        headers = [("ETag", etag),
                   ("Last-Modified", email.utils.formatdate(info.st_mtime, usegmt=True))]
        if packed:
            headers.append(("Vary", "Accept-Encoding"))
        if self.not_modified(etag, info.st_mtime):
            self.send_response(304)
            for header in headers:
                self.send_header(*header)
            self.end_headers()
            return
        content = zipped if use_gzip else data
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(name))
        if use_gzip:
            self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(len(content)))
        for header in headers:
            self.send_header(*header)
        self.end_headers()
        if body:
            self.wfile.write(content)

    def digest(self, data, packed):
        """The file's digest (its entity tag) and, for a kind sent packed, its gzipped bytes,
        kept by digest."""
        digest = hashlib.sha256(data).hexdigest()[:20]
        if not packed:
            return digest, None
        with self.packed_lock:
            zipped = self.packed.get(digest)
        if zipped is None:
            zipped = gzip.compress(data, 9, mtime=0)
            with self.packed_lock:
                self.packed[digest] = zipped
        return digest, zipped

    def not_modified(self, etag, modified):
        """Whether the browser's copy is the current one: its entity tag, or else its date."""
        match = self.headers.get("If-None-Match")
        if match is not None:
            return tag_matches(match, etag)
        since = self.headers.get("If-Modified-Since")
        if since is None:
            return False
        try:
            when = email.utils.parsedate_to_datetime(since).timestamp()
        except (TypeError, ValueError, IndexError, OverflowError):
            return False
        return int(modified) <= when

    def end_headers(self):
        # Asked again each time, so that a new build (and its service worker) is seen at once.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()


class QuietHandler(SiteHandler):
    def log_message(self, *args):
        pass


class SiteServer(http.server.ThreadingHTTPServer):
    """A server of a bounded number of threads: a connection beyond them waits its turn."""

    request_queue_size = BACKLOG
    daemon_threads = True

    def __init__(self, address, handler, threads=MAX_THREADS):
        self.slots = threading.BoundedSemaphore(threads)
        super().__init__(address, handler)

    def process_request(self, request, client_address):
        self.slots.acquire()
        try:
            super().process_request(request, client_address)
        except BaseException:
            self.slots.release()
            raise

    def process_request_thread(self, request, client_address):
        try:
            super().process_request_thread(request, client_address)
        finally:
            self.slots.release()

    def handle_error(self, request, client_address):
        # A browser that went away in mid-answer is a line, not a traceback.
        error = sys.exc_info()[1]
        if isinstance(error, (ConnectionError, TimeoutError)):
            print("%s: %s" % (client_address[0], error), file=sys.stderr)
        else:
            super().handle_error(request, client_address)


def server(directory, port, quiet=False, timeout=REQUEST_TIMEOUT):
    """A server of the site on 127.0.0.1; OSError when the port is taken. timeout: the seconds a
    request may take to come in whole."""
    base = QuietHandler if quiet else SiteHandler
    handler = type(base.__name__, (base,), {"request_timeout": timeout})
    return SiteServer(("127.0.0.1", port), functools.partial(handler, directory=directory))


def main():
    directory, port = sys.argv[1], int(sys.argv[2])
    timeout = float(sys.argv[3]) if len(sys.argv) > 3 else REQUEST_TIMEOUT
    try:
        httpd = server(directory, port, timeout=timeout)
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
