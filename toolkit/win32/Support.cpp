// Text conversion, fonts, brushes and icons for the Win32 backend.
#include "Native.h"

#include <map>
#include <tuple>

namespace Tk {

// The converter runs twice, first with no buffer to learn the length, then to fill a string of
// just that size. The byte count is passed explicitly, so no terminator is counted. Empty text
// returns early because the system call treats a length of zero as an error.
std::wstring Wide(const std::string& utf8) {
    if (utf8.empty())
        return {};
    const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), nullptr, 0);
    std::wstring out(std::size_t(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), int(utf8.size()), out.data(), n);
    return out;
}

std::string Utf8(const std::wstring& wide) {
    if (wide.empty())
        return {};
    const int n = WideCharToMultiByte(CP_UTF8, 0, wide.data(), int(wide.size()), nullptr, 0,
                                      nullptr, nullptr);
    std::string out(std::size_t(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), int(wide.size()), out.data(), n, nullptr, nullptr);
    return out;
}

HFONT FontHandle(const TFont& font) {
    using TKey = std::tuple<std::string, int, bool, bool, bool>;
    // Handles stay in this map and are handed out again for an equal key, so callers must not
    // delete them. A font property that should change the face has to be part of the key, or the
    // first handle made would answer for both variants.
    static std::map<TKey, HFONT> fonts;
    const bool russian = font.Charset == TFontCharset::Russian;
    const TKey key{font.Name, font.Height, font.Bold, font.Italic, russian};
    if (const auto it = fonts.find(key); it != fonts.end())
        return it->second;
    // Courier faces are found by pitch and family as well as by name.
    const bool mono = font.Name.rfind("Courier", 0) == 0;
    // A negative height asks for the height of the characters themselves, without the internal
    // leading that a positive one would include.
    const HFONT handle = CreateFontW(
        -font.Height, 0, 0, 0, font.Bold ? FW_BOLD : FW_NORMAL, font.Italic, FALSE, FALSE,
        BYTE(russian ? RUSSIAN_CHARSET : DEFAULT_CHARSET), OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
        DEFAULT_QUALITY, BYTE(mono ? FIXED_PITCH | FF_MODERN : DEFAULT_PITCH | FF_DONTCARE),
        Wide(font.Name).c_str());
    fonts.emplace(key, handle);
    return handle;
}

// The brush is shared by every caller asking for the same colour, so it must not be deleted after
// painting.
HBRUSH BrushHandle(TColor color) {
    static std::map<COLORREF, HBRUSH> brushes;
    const COLORREF key = ToWin(color);
    if (const auto it = brushes.find(key); it != brushes.end())
        return it->second;
    return brushes.emplace(key, CreateSolidBrush(key)).first->second;
}

HICON MakeIcon(const TBitmap& bitmap) {
    BITMAPV5HEADER header{};
    header.bV5Size = sizeof header;
    header.bV5Width = bitmap.Width;
    // A negative height makes the rows run from the top down, so that row y starts at y * Width in
    // the loop below.
    header.bV5Height = -bitmap.Height;
    header.bV5Planes = 1;
    header.bV5BitCount = 32;
    header.bV5Compression = BI_BITFIELDS;
    header.bV5RedMask = 0x00FF0000;
    header.bV5GreenMask = 0x0000FF00;
    header.bV5BlueMask = 0x000000FF;
    header.bV5AlphaMask = 0xFF000000;
    void* bits = nullptr;
    HDC screen = GetDC(nullptr);
    HBITMAP color = CreateDIBSection(screen, reinterpret_cast<BITMAPINFO*>(&header), DIB_RGB_COLORS,
                                     &bits, nullptr, 0);
    ReleaseDC(nullptr, screen);
    auto* pixels = static_cast<std::uint32_t*>(bits);
    // CreateBitmap wants each one-bit row padded to whole 16-bit words: a width of 20 gives 35 /
    // 16 * 2 = 4 bytes.
    std::vector<std::uint8_t> mask(std::size_t((bitmap.Width + 15) / 16 * 2) * bitmap.Height, 0);
    const int stride = (bitmap.Width + 15) / 16 * 2;
    for (int y = 0; y < bitmap.Height; ++y)
        for (int x = 0; x < bitmap.Width; ++x) {
            const TColor c = bitmap.At(x, y);
            const bool clear = c == bitmap.Transparent;
            pixels[y * bitmap.Width + x] =
                clear ? 0u
                      : 0xFF000000u | (std::uint32_t(c.R) << 16) | (std::uint32_t(c.G) << 8) | c.B;
            // The leftmost pixel is the highest bit of its byte: x = 10 sets 0x20 in byte 1. A set
            // bit keeps the background, and the zero colour written above leaves it unchanged.
            if (clear)
                mask[std::size_t(y * stride + x / 8)] |= std::uint8_t(0x80 >> (x % 8));
        }
    HBITMAP monochrome = CreateBitmap(bitmap.Width, bitmap.Height, 1, 1, mask.data());
    ICONINFO info{TRUE, 0, 0, monochrome, color};
    HICON icon = CreateIconIndirect(&info);
    // The icon holds its own copies of both bitmaps, so these are released here; the icon itself
    // passes to the caller.
    DeleteObject(color);
    DeleteObject(monochrome);
    return icon;
}

} // namespace Tk
