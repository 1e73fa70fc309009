/*
 * Builds picture files in memory as byte strings, appended front to back by small helpers that
 * write numbers in the byte order each field needs. For a PNG, the pixel rows are gathered first,
 * wrapped as a zlib stream and framed in chunks that carry their length and checksum. For an icon
 * file, each picture is encoded before its directory entry is written, since the entry records the
 * encoded size and offset. Calls share nothing but the checksum table, which is built once and
 * then only read.
 */
#include "tools/ImageFiles.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace Tools {

namespace {

using Ui::Art::TImage;
using Ui::Art::TRgba;

void Big32(std::string& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out += char((v >> shift) & 0xFF);
}

void Little16(std::string& out, std::uint32_t v) {
    out += char(v & 0xFF);
    out += char((v >> 8) & 0xFF);
}

void Little32(std::string& out, std::uint32_t v) {
    Little16(out, v & 0xFFFF);
    Little16(out, v >> 16);
}

std::uint32_t Crc32(const std::string& bytes) {
    // Each entry holds the effect of eight single-bit steps, so the loop below takes a whole byte
    // per lookup.
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char b : bytes)
        crc = table[(crc ^ std::uint8_t(b)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

std::uint32_t Adler32(const std::string& bytes) {
    std::uint32_t a = 1, b = 0;
    for (const char c : bytes) {
        // Both sums are reduced at every byte, so they stay below 65521 and fit the two 16-bit
        // halves of the result.
        a = (a + std::uint8_t(c)) % 65521;
        b = (b + a) % 65521;
    }
    return b << 16 | a;
}

// The length counts the data alone, while the checksum covers the type and the data.
void Chunk(std::string& png, const char* type, const std::string& data) {
    Big32(png, std::uint32_t(data.size()));
    const std::string body = type + data;
    png += body;
    Big32(png, Crc32(body));
}

// A zlib stream of stored deflate blocks of at most 65535 bytes each.
std::string Zlib(const std::string& raw) {
    std::string out = "\x78\x01";
    std::size_t at = 0;
    // The body runs at least once, so empty input still gives one final block. 70000 bytes become
    // a block of 65535, flagged 0, and one of 4465, flagged 1 as the last.
    do {
        const std::size_t length = std::min<std::size_t>(raw.size() - at, 65535);
        out += char(at + length == raw.size() ? 1 : 0);
        Little16(out, std::uint32_t(length));
        // Each stored block repeats its length with the bits inverted, which a reader checks.
        Little16(out, std::uint32_t(~length & 0xFFFF));
        out.append(raw, at, length);
        at += length;
    } while (at < raw.size());
    Big32(out, Adler32(raw));
    return out;
}

// BITMAPINFOHEADER, bottom-up BGRA rows, then the AND mask (set where fully see-through).
std::string Dib(const TImage& image) {
    const int size = image.Size;
    // Mask rows are padded to whole 32-bit words: a size of 48 gives 79 / 32 * 4 = 8 bytes, of
    // which 6 are used.
    const int maskStride = (size + 31) / 32 * 4;
    std::string out;
    Little32(out, 40);
    Little32(out, std::uint32_t(size));
    Little32(out, std::uint32_t(size * 2)); // colour rows and mask rows
    Little16(out, 1);
    Little16(out, 32);
    Little32(out, 0); // no compression
    Little32(out, std::uint32_t(size * size * 4 + maskStride * size));
    for (int i = 0; i < 4; ++i)
        Little32(out, 0);
    for (int y = size - 1; y >= 0; --y)
        for (int x = 0; x < size; ++x) {
            const TRgba c = image.At(x, y);
            out += {char(c.B), char(c.G), char(c.R), char(c.A)};
        }
    // The mask rows follow the same bottom-up order as the colour rows; otherwise the see-through
    // parts would be upside down.
    for (int y = size - 1; y >= 0; --y) {
        std::string row(std::size_t(maskStride), '\0');
        for (int x = 0; x < size; ++x)
            if (image.At(x, y).A == 0)
                row[std::size_t(x / 8)] = char(row[std::size_t(x / 8)] | (0x80 >> (x % 8)));
        out += row;
    }
    return out;
}

} // namespace

std::string Png(const TImage& image) {
    std::string header;
    Big32(header, std::uint32_t(image.Size));
    Big32(header, std::uint32_t(image.Size));
    header += {8, 6, 0, 0, 0}; // 8 bits per channel, RGBA, deflate, no filter, not interlaced
    std::string raw;
    for (int y = 0; y < image.Size; ++y) {
        raw += '\0'; // no filter on this row
        for (int x = 0; x < image.Size; ++x) {
            const TRgba c = image.At(x, y);
            raw += {char(c.R), char(c.G), char(c.B), char(c.A)};
        }
    }
    std::string png = "\x89PNG\r\n\x1a\n";
    Chunk(png, "IHDR", header);
    Chunk(png, "IDAT", Zlib(raw));
    Chunk(png, "IEND", "");
    return png;
}

std::string Ico(const std::vector<TImage>& images) {
    std::string directory, data;
    Little16(directory, 0);
    Little16(directory, 1); // an icon
    Little16(directory, std::uint32_t(images.size()));
    // The first picture starts after the 6-byte header and one 16-byte entry per picture: with 8
    // pictures, at 134. Offsets count from the start of the file, so the directory's layout and
    // this sum must change together.
    std::uint32_t offset = 6 + 16 * std::uint32_t(images.size());
    for (const TImage& image : images) {
        const std::string entry = image.Size >= 256 ? Png(image) : Dib(image);
        directory += char(image.Size >= 256 ? 0 : image.Size); // 0 stands for 256
        directory += char(image.Size >= 256 ? 0 : image.Size);
        directory += {0, 0}; // no palette
        Little16(directory, 1);
        Little16(directory, 32);
        Little32(directory, std::uint32_t(entry.size()));
        Little32(directory, offset);
        offset += std::uint32_t(entry.size());
        data += entry;
    }
    return directory + data;
}

} // namespace Tools
