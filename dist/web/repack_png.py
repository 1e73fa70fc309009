"""Copies a PNG with its image data deflated at the best level (the icon maker stores it
unpacked). Usage: repack_png.py IN OUT"""

import struct
import sys
import zlib


def chunks(data):
    at = 8
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        yield kind, data[at + 8:at + 8 + length]
        at += 12 + length


def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))


def repacked(data):
    """The PNG file's bytes with its image data deflated at the best level."""
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG file"
    parts = list(chunks(data))
    pixels = zlib.decompress(b"".join(body for kind, body in parts if kind == b"IDAT"))
    out = [data[:8]]
    for kind, body in parts:
        if kind == b"IDAT":
            if pixels is not None:
                out.append(chunk(b"IDAT", zlib.compress(pixels, 9)))
                pixels = None
        else:
            out.append(chunk(kind, body))
    return b"".join(out)


def main():
    data = open(sys.argv[1], "rb").read()
    open(sys.argv[2], "wb").write(repacked(data))


if __name__ == "__main__":
    main()
