"""The two sides of the web backend's bridge agree: every function Page.h declares for the page
is an entry of the page's bridge (Bridge.js, the one library that holds entries) under its own
prototype, with the same parameters, and is called from the C++ side; no entry is left over,
and no other library defines one; the events the page
sends (_TkOn...) are those Page.h declares and the C++ side exports. Usage: bridge_check.py DIR
(toolkit/web)."""
import glob
import os
import re
import sys

DECLARATION = re.compile(r"^(?:void|bool) (Tk\w+)\(([^;]*)\);", re.M)
ENTRY = re.compile(r"^    (Tk\w+): function \(([^)]*)\)")
ERRORS = []


def fail(text):
    ERRORS.append(text)


def declarations(header):
    """Name -> (prototype on one line, parameter names) of every function the header declares."""
    found = {}
    for m in DECLARATION.finditer(header):
        prototype = re.sub(r"\s+", " ", m.group(0))
        names = [re.sub(r"\[.*\]", "", p).split()[-1].lstrip("*")
                 for p in m.group(2).split(",") if p.strip()]
        if m.group(1) in found:
            fail("%s declared twice" % m.group(1))
        found[m.group(1)] = (prototype, names)
    return found


def entries(path):
    """Name -> (the comment line above it, parameter names) of every entry of a library."""
    found = {}
    lines = open(path, encoding="utf-8").read().split("\n")
    for i, line in enumerate(lines):
        m = ENTRY.match(line)
        if not m:
            continue
        name = m.group(1)
        if name in found:
            fail("%s: %s defined twice" % (os.path.basename(path), name))
        above = lines[i - 1].strip()
        above = above[3:] if above.startswith("// ") else ""
        found[name] = (above, [p.strip() for p in m.group(2).split(",") if p.strip()])
    return found


def check(directory):
    read = lambda name: open(os.path.join(directory, name), encoding="utf-8").read()
    declared = declarations(read("Page.h"))
    calls = {n: d for n, d in declared.items() if not n.startswith("TkOn")}
    events = {n for n in declared if n.startswith("TkOn")}

    defined = {}
    for path in sorted(glob.glob(os.path.join(directory, "*.js"))):
        library = os.path.basename(path)
        for name, entry in entries(path).items():
            if library != "Bridge.js":
                fail("%s: %s is a bridge entry outside Bridge.js" % (library, name))
            defined[name] = (library, entry)
    for name in sorted(set(calls) - set(defined)):
        fail("%s is declared in Page.h but no library defines it" % name)
    for name in sorted(set(defined) - set(calls)):
        fail("%s: %s is not declared in Page.h" % (defined[name][0], name))
    for name in sorted(set(calls) & set(defined)):
        library, (comment, parameters) = defined[name]
        prototype, names = calls[name]
        if comment != prototype:
            fail("%s: %s is not under its prototype %r (found %r)"
                        % (library, name, prototype, comment))
        if parameters != names:
            fail("%s: %s takes %s, Page.h gives %s" % (library, name, parameters, names))

    cpp = "".join(read(os.path.basename(f)) for f in sorted(glob.glob(os.path.join(directory, "*.cpp"))))
    for name in sorted(calls):
        if not re.search(r"\b%s\(" % name, cpp):
            fail("%s is never called from the C++ side" % name)
    exported = set(re.findall(r"EMSCRIPTEN_KEEPALIVE \w+ (TkOn\w+)\(", cpp))
    js = "".join(read(os.path.basename(f)) for f in sorted(glob.glob(os.path.join(directory, "*.js"))))
    sent = set(re.findall(r"\b_(TkOn\w+)\(", js))
    for name in sorted(events - exported):
        fail("the event %s is declared in Page.h but not exported" % name)
    for name in sorted(exported - events):
        fail("the event %s is exported but not declared in Page.h" % name)
    for name in sorted(sent - events):
        fail("the page sends %s, which Page.h does not declare" % name)
    for name in sorted(events - sent):
        fail("the event %s is declared in Page.h but the page never sends it" % name)
    return len(calls), len(events)


def main():
    functions, events = check(sys.argv[1])
    for error in ERRORS:
        print("FAIL:", error)
    if ERRORS:
        sys.exit(1)
    print("PASS: %d functions, %d events" % (functions, events))


if __name__ == "__main__":
    main()
