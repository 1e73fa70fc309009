// Colours, fonts and plain bitmaps: the values every control and canvas is drawn with.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Tk {

struct TColor {
    std::uint8_t R = 0, G = 0, B = 0;
    friend bool operator==(TColor, TColor) = default;
};

constexpr TColor RGB(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return {r, g, b};
}

constexpr TColor clBlack = RGB(0, 0, 0);
constexpr TColor clWhite = RGB(255, 255, 255);
constexpr TColor clRed = RGB(255, 0, 0);
constexpr TColor clNavy = RGB(0, 0, 128);
constexpr TColor clMaroon = RGB(128, 0, 0);
constexpr TColor clSkyBlue = RGB(166, 202, 240);
constexpr TColor clBtnFace = RGB(212, 208, 200);
constexpr TColor clWindowText = clBlack;
constexpr TColor clHighlightText = clWhite;

enum class TFontCharset { Default, Russian };

// Height is the character height in pixels.
struct TFont {
    std::string Name = "MS Sans Serif";
    int Height = 10;
    bool Bold = false;
    bool Italic = false;
    TColor Color = clWindowText;
    TFontCharset Charset = TFontCharset::Default;
    friend bool operator==(const TFont&, const TFont&) = default;
};

enum class TAlignment { LeftJustify, Center, RightJustify };

struct TRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    friend bool operator==(TRect, TRect) = default;
};

// A picture of Width x Height pixels, row by row; Transparent marks the pixels left out.
struct TBitmap {
    int Width = 0;
    int Height = 0;
    std::vector<TColor> Pixels;
    TColor Transparent = clBtnFace;

    TBitmap() = default;
    TBitmap(int width, int height, TColor fill = clBtnFace)
        : Width(width), Height(height), Pixels(std::size_t(width) * height, fill) {}
    TColor& At(int x, int y) { return Pixels[std::size_t(y) * Width + x]; }
    TColor At(int x, int y) const { return Pixels[std::size_t(y) * Width + x]; }
};

} // namespace Tk
