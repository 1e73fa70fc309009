"""The local server of the page (scripts/serve-web.py, as scripts/web starts it), on loopback,
against a small site of its own: paths and links, encodings and HEAD, "not modified", the
listen queue, and requests that never come in whole.
Usage: server_tests.py TEST ROOT   (TEST: paths, encoding, conditional, backlog, slow)"""

import email.utils
import gzip
import http.client
import os
import select
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time

ROOT = None
# The seconds a request may take to come in whole, for these tests: short, and long enough for
# 150 connections to be made within it on a busy machine.
TIMEOUT = 2.0
# The most threads the server may have while 150 connections wait: the main one and 64.
THREADS = 65
FILES = {
    "index.html": b"<!doctype html><title>t</title>" + b"<p>page</p>" * 50,
    "style.css": b"body { color: black; }\n" * 40,
    "fonts/face.woff2": bytes(range(256)) * 4,
    "icons/icon.svg": b"<svg xmlns='http://www.w3.org/2000/svg'/>" * 10,
}


class Site:
    """A site with links in it, and the server of it as a process of its own."""

    def __init__(self):
        self.top = tempfile.mkdtemp(prefix="bukvareya-server-")
        self.dir = os.path.join(self.top, "site")
        for name, data in FILES.items():
            os.makedirs(os.path.dirname(os.path.join(self.dir, name)), exist_ok=True)
            with open(os.path.join(self.dir, name), "wb") as file:
                file.write(data)
        with open(os.path.join(self.top, "secret.txt"), "wb") as file:
            file.write(b"outside the site")
        os.makedirs(os.path.join(self.top, "outside"))
        shutil.copy(os.path.join(self.top, "secret.txt"), os.path.join(self.top, "outside"))
        for link, to in (("out.txt", "../secret.txt"), ("same.html", "index.html"),
                         ("fonts/same.woff2", "face.woff2"), ("linked", "fonts"),
                         ("away", "../outside"), ("root", "/")):
            os.symlink(to, os.path.join(self.dir, link))
        self.errors = open(os.path.join(self.top, "stderr"), "w+")
        self.process = subprocess.Popen(
            ["/usr/bin/python3", os.path.join(ROOT, "scripts", "serve-web.py"), self.dir, "0",
             str(TIMEOUT)], stdout=subprocess.PIPE, stderr=self.errors, text=True)
        line = self.process.stdout.readline()
        assert "http://127.0.0.1:" in line, line
        self.port = int(line.split("http://127.0.0.1:")[1].split("/")[0])

    def close(self):
        self.process.kill()
        self.process.wait()
        self.errors.close()
        shutil.rmtree(self.top)

    def stderr(self):
        self.errors.seek(0)
        return self.errors.read()

    def request(self, method, target, headers=None):
        """(status, headers as a dict of lower-case names, body)."""
        connection = http.client.HTTPConnection("127.0.0.1", self.port, timeout=10)
        try:
            connection.putrequest(method, target, skip_accept_encoding=True)
            for name, value in (headers or {}).items():
                connection.putheader(name, value)
            connection.endheaders()
            response = connection.getresponse()
            body = response.read()
            return response.status, {k.lower(): v for k, v in response.getheaders()}, body
        finally:
            connection.close()

    def threads(self):
        return len(os.listdir("/proc/%d/task" % self.process.pid))


# Each path and the status it gets: files of the site; links, wherever they point, never
# followed; paths that are no plain text of the site's (a NUL, bytes that are no UTF-8, the
# overlong forms of "." and "/", a step up, a backslash), refused as bad.
PATHS = [
    ("/", 200), ("/index.html", 200), ("/style.css?v=1", 200), ("/fonts/face.woff2", 200),
    ("/icons/icon.svg#x", 200), ("/nothing.html", 404), ("/fonts/", 404), ("/fonts", 404),
    ("/out.txt", 404), ("/same.html", 404), ("/fonts/same.woff2", 404),
    ("/linked/face.woff2", 404), ("/away/secret.txt", 404), ("/root/etc/passwd", 404),
    ("/%00", 400), ("/index.html%00.css", 400), ("/%ff", 400), ("/%C3%28", 400),
    ("/%C0%AE%C0%AE/secret.txt", 400), ("/fonts%C0%AFface.woff2", 400),
    ("/%E0%80%AE", 400), ("/../secret.txt", 400), ("/fonts/../../secret.txt", 400),
    ("/fonts/%2e%2e/%2e%2e/secret.txt", 400), ("/..%5csecret.txt", 400), ("/a%0d%0ab", 400),
    ("/" + "a" * 5000, 400), ("//secret.txt", 404),
]


def paths(site):
    """Each path's status, for GET and HEAD; the server says no more than a line of any."""
    wrong = []
    for target, status in PATHS:
        for method in ("GET", "HEAD"):
            got, _, body = site.request(method, target)
            if got != status:
                wrong.append((method, target, got, status))
            name = target.split("?")[0].split("#")[0].lstrip("/") or "index.html"
            if got == 200 and method == "GET" and name in FILES:
                assert body == FILES[name], target
            assert b"outside the site" not in body, target
    assert not wrong, wrong
    assert site.process.poll() is None
    assert "Traceback" not in site.stderr(), site.stderr()


# Accept-Encoding headers and whether the answer is gzipped: a quality of 0 refuses a coding,
# "*" stands for the ones not named, names and parameters in any case, spaces anywhere.
ENCODINGS = [
    ("gzip", True), ("gzip, deflate, br", True), ("GZip", True), ("x-gzip", True),
    ("gzip;q=0", False), ("gzip; q=0.0", False), ("gzip;Q=0.000", False), ("br, gzip;q=0", False),
    ("gzip;q=0.001", True), ("gzip ; q=0.5 , identity", True), ("*", True), ("*;q=0", False),
    ("*, gzip;q=0", False), ("gzip;q=0, *", False), ("deflate, br", False), ("identity", False),
    ("", False), ("gzip;q=abc", False), ("gzipped", False),
]


def encoding(site):
    """Each Accept-Encoding's answer, gzipped or not, with the same body when unpacked; HEAD
    answers with GET's very headers, for a packed kind, a packed one, a 404 and a 304."""
    for accept, packed in ENCODINGS:
        headers = {"Accept-Encoding": accept} if accept else {}
        status, got, body = site.request("GET", "/style.css", headers)
        assert status == 200, (accept, status)
        assert (got.get("content-encoding") == "gzip") == packed, (accept, got)
        assert (gzip.decompress(body) if packed else body) == FILES["style.css"], accept
        assert int(got["content-length"]) == len(body), accept
        assert "accept-encoding" in got.get("vary", "").lower(), (accept, got)
    # Fonts are packed already: never gzipped again.
    _, got, body = site.request("GET", "/fonts/face.woff2", {"Accept-Encoding": "gzip"})
    assert "content-encoding" not in got and body == FILES["fonts/face.woff2"], got
    etag = site.request("GET", "/index.html", {"Accept-Encoding": "gzip"})[1]["etag"]
    for target, headers in (("/style.css", {"Accept-Encoding": "gzip"}), ("/style.css", {}),
                            ("/fonts/face.woff2", {"Accept-Encoding": "gzip"}), ("/", {}),
                            ("/nothing.html", {}), ("/%ff", {}),
                            ("/index.html", {"Accept-Encoding": "gzip", "If-None-Match": etag})):
        get_status, get, _ = site.request("GET", target, headers)
        head_status, head, body = site.request("HEAD", target, headers)
        get.pop("date"), head.pop("date")
        assert (head_status, head) == (get_status, get), (target, headers, get, head)
        assert body == b"", target
    assert "Traceback" not in site.stderr(), site.stderr()


def conditional(site):
    """A browser's copy, named by its entity tag or its date, gets "not modified" and no body
    while the file is the same; a changed file is sent again, under a new tag."""
    for accept in ("gzip", "identity"):
        _, first, _ = site.request("GET", "/style.css", {"Accept-Encoding": accept})
        etag, modified = first["etag"], first["last-modified"]
        for headers in ({"If-None-Match": etag}, {"If-None-Match": "W/" + etag},
                        {"If-None-Match": '"other", ' + etag}, {"If-None-Match": "*"},
                        {"If-Modified-Since": modified},
                        {"If-Modified-Since": email.utils.formatdate(time.time() + 60, usegmt=True)}):
            status, got, body = site.request("GET", "/style.css", dict(headers, **{
                "Accept-Encoding": accept}))
            assert (status, body) == (304, b""), (accept, headers, status)
            assert got["etag"] == etag and got.get("cache-control") == "no-cache", got
        for headers in ({"If-None-Match": '"other"'}, {"If-Modified-Since": "not a date"},
                        {"If-Modified-Since": email.utils.formatdate(0, usegmt=True)},
                        # The tag decides where both are given.
                        {"If-None-Match": '"other"', "If-Modified-Since": modified}):
            status, _, _ = site.request("GET", "/style.css", dict(headers, **{
                "Accept-Encoding": accept}))
            assert status == 200, (accept, headers, status)
    gzipped = site.request("GET", "/style.css", {"Accept-Encoding": "gzip"})[1]["etag"]
    plain = site.request("GET", "/style.css")[1]["etag"]
    assert gzipped != plain, "one tag for two encodings"
    # The same size and time, other contents: sent again.
    path = os.path.join(site.dir, "style.css")
    times = os.stat(path).st_atime_ns, os.stat(path).st_mtime_ns
    with open(path, "wb") as file:
        file.write(FILES["style.css"].replace(b"black", b"white"))
    os.utime(path, ns=times)
    status, got, body = site.request("GET", "/style.css", {"If-None-Match": plain})
    assert status == 200 and b"white" in body and got["etag"] != plain, (status, got)
    assert "Traceback" not in site.stderr(), site.stderr()


def connect_all(port, count, wait):
    """count connections begun at once; how many the server's side took within wait seconds."""
    sockets, done = [], 0
    try:
        for _ in range(count):
            s = socket.socket()
            s.setblocking(False)
            s.connect_ex(("127.0.0.1", port))
            sockets.append(s)
        pending, end = list(sockets), time.monotonic() + wait
        while pending and time.monotonic() < end:
            _, ready, _ = select.select([], pending, [], max(0, end - time.monotonic()))
            for s in ready:
                pending.remove(s)
                if s.getsockopt(socket.SOL_SOCKET, socket.SO_ERROR) == 0:
                    done += 1
        return done
    finally:
        for s in sockets:
            s.close()


def backlog(site):
    """With the server stopped, a burst of 200 connections: the listen queue takes at least 128
    of them at once (the rest wait for the client's retry, a second or more)."""
    os.kill(site.process.pid, signal.SIGSTOP)
    try:
        taken = connect_all(site.port, 200, 0.5)
    finally:
        os.kill(site.process.pid, signal.SIGCONT)
    assert taken >= 128, taken
    assert site.request("GET", "/")[0] == 200


def slow(site):
    """A request that never comes in whole is dropped once its time is up, however steadily
    its bytes trickle in; many such hold a bounded number of threads, and a whole request
    made meanwhile is still answered."""
    trickle = socket.create_connection(("127.0.0.1", site.port))
    trickle.settimeout(0.2)
    start, closed = time.monotonic(), False
    for i in range(40):  # 8 s at most
        try:
            trickle.sendall(b"GET / HTTP/1.1\r\n"[i:i + 1] if i < 16 else b"X")
            closed = trickle.recv(100) == b""
        except socket.timeout:
            continue
        except (BrokenPipeError, ConnectionResetError):
            closed = True
        if closed:
            break
    trickle.close()
    assert closed, "a request trickling in for 8 s is still kept"
    assert time.monotonic() - start >= TIMEOUT * 0.9
    halves, most = [], 0
    try:
        for _ in range(150):
            s = socket.socket()
            s.connect(("127.0.0.1", site.port))
            s.sendall(b"GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n")
            halves.append(s)
            most = max(most, site.threads())
        for _ in range(5):
            time.sleep(0.1)
            most = max(most, site.threads())
        assert most <= THREADS, most
        status, _, body = site.request("GET", "/style.css")
        assert status == 200 and body == FILES["style.css"]
        # Every half request dropped, within the few rounds of threads it takes.
        end = time.monotonic() + 10
        for s in halves:
            s.settimeout(max(0.01, end - time.monotonic()))
            try:
                assert s.recv(100) == b""
            except ConnectionResetError:
                pass
    finally:
        for s in halves:
            s.close()
    assert "Traceback" not in site.stderr(), site.stderr()


def main():
    global ROOT
    test, ROOT = sys.argv[1:3]
    site = Site()
    try:
        globals()[test](site)
    finally:
        site.close()
    print("PASS")


if __name__ == "__main__":
    main()
