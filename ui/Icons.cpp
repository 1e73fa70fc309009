// The menu icons: 16-pixel pictures drawn from pixel maps and from a few shapes.
#include "ui/Icons.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <string_view>

namespace Ui {

namespace {

using Tk::RGB;
using Tk::TBitmap;
using Tk::TColor;
// A 16 x 16 picture, a character a pixel, as the palette names its colour.
using TPixelMap = std::array<std::string_view, IconSize>;

// The colours of the pixel maps below; '.' is the list's see-through background.
const std::map<char, TColor> Palette{
    {'k', RGB(0, 0, 0)},     {'w', RGB(255, 255, 255)}, {'y', RGB(255, 210, 0)},
    {'o', RGB(176, 112, 0)}, {'O', RGB(255, 136, 0)},   {'g', RGB(40, 180, 40)},
    {'G', RGB(0, 100, 0)},   {'s', RGB(168, 168, 168)}, {'S', RGB(96, 96, 96)},
    {'r', RGB(224, 24, 24)}, {'R', RGB(128, 0, 0)},     {'p', RGB(255, 204, 160)},
    {'b', RGB(128, 72, 24)}, {'B', RGB(40, 80, 220)},   {'l', RGB(200, 200, 200)},
};

// Pixels whose character is not in Palette keep the value they had, so a second map can be painted
// over a first one. A row shorter than IconSize simply ends early.
void Paint(TBitmap& bitmap, const TPixelMap& rows) {
    for (int y = 0; y < IconSize; ++y)
        for (int x = 0; x < IconSize && x < int(rows[std::size_t(y)].size()); ++x)
            if (const auto it = Palette.find(rows[std::size_t(y)][std::size_t(x)]);
                it != Palette.end())
                bitmap.At(x, y) = it->second;
}

// Starts from a new bitmap, so the pixels that Paint skips stay as the constructor left them.
TBitmap Picture(const TPixelMap& rows) {
    TBitmap bitmap(IconSize, IconSize);
    Paint(bitmap, rows);
    return bitmap;
}

// In this and the other maps the first string is the top row, with four strings to a source line.
// Every column counts, so a change must keep each row at 16 characters.
const TPixelMap Star{
    ".......o........", ".......o........", "......oyo.......", "......oyo.......",
    ".....oyyyo......", "oooooyyyyyooooo.", ".oyyyyyyyyyyyo..", "..oyyyyyyyyyo...",
    "...oyyyyyyyo....", "....oyyyyyo.....", "....oyyyyyo.....", "...oyyyoyyyo....",
    "...oyyo.oyyo....", "..oyo.....oyo...", "..oo.......oo...", "................",
};

const TPixelMap Pointer{
    "................", "SSSSSSSSSSSSS...", "SllllllllllllS..", "SlwwwwwwwwwwlS..",
    "Slwwwwkwwwwwls..", "SlwwwwkkwwwwlS..", "Slwwwwkwkwwwls..", "SlwwwwkwwkwwlS..",
    "Slwwwwkwwwkwls..", "SlwwwwkwwwwkkS..", "SlwwwwkwwkkkkS..", "SlllllkwkwllsS..",
    "SSSSSSkkSSkSSS..", "......k....k....", "...........k....", "................",
};

const TPixelMap Question{
    "................", ".....OOOOOO.....", "....OOOOOOOO....", "...OOO....OOO...",
    "...OOO....OOO...", "..........OOO...", ".........OOO....", "........OOO.....",
    ".......OOO......", ".......OOO......", ".......OOO......", "................",
    ".......OOO......", ".......OOO......", ".......OOO......", "................",
};

const TPixelMap Arrow{
    "................", "........rR......", "........rrR.....", "........rrrR....",
    "........rrrrR...", "rrrrrrrrrrrrrR..", "rrrrrrrrrrrrrrR.", "rrrrrrrrrrrrrrrR",
    "rrrrrrrrrrrrrrR.", "rrrrrrrrrrrrrR..", "RRRRRRRRrrrrR...", "........rrrR....",
    "........rrR.....", "........rR......", "................", "................",
};

// A sheet with ruled lines and, drawn over it, a quill or a pencil.
const TPixelMap Sheet{
    ".kkkkkkkkkk.....", ".kwwwwwwwwkk....", ".kwwwwwwwwkwk...", ".kwsssssswkkkk..",
    ".kwwwwwwwwwwwk..", ".kwsssssssssk...", ".kwwwwwwwwwwwk..", ".kwsssssssswk...",
    ".kwwwwwwwwwwwk..", ".kwssssssswwwk..", ".kwwwwwwwwwwwk..", ".kwsssssswwwwk..",
    ".kwwwwwwwwwwwk..", ".kwwwwwwwwwwwk..", ".kkkkkkkkkkkkk..", "................",
};

// Meant for OnSheet: the dots let the sheet show through, and the quill reaches past the sheet's
// right edge into the last column.
const TPixelMap Quill{
    "...............w", "..............ww", ".............wsw", "............wsw.",
    "...........wsw..", "..........wsw...", ".........wsw....", "........wsw.....",
    ".......wsw......", "......wsw.......", ".....ksw........", "....kk..........",
    "...kk...........", "................", "................", "................",
};

const TPixelMap Pencil{
    "................", "................", "..............rr", ".............rrr",
    "............yyr.", "...........yyo..", "..........yyo...", ".........yyo....",
    "........yyo.....", ".......yyo......", "......yyo.......", ".....pyo........",
    ".....pp.........", ".....k..........", "................", "................",
};

// Pixels outside the bitmap are dropped, so Line may run over an edge. Paint and Disc need no such
// check, since their loops stay inside.
void Put(TBitmap& bitmap, int x, int y, TColor color) {
    if (x >= 0 && y >= 0 && x < bitmap.Width && y < bitmap.Height)
        bitmap.At(x, y) = color;
}

// A disc of the given radius around the pixel centre (cx, cy), with a darker rim.
void Disc(TBitmap& bitmap, double cx, double cy, double radius, TColor fill, TColor rim) {
    for (int y = 0; y < bitmap.Height; ++y)
        for (int x = 0; x < bitmap.Width; ++x) {
            // Squared distances need no square root. For the check mark, radius 7.6 gives an outer
            // limit of 57.76 and an inner one of 6.4 squared, 40.96: pixel (1, 7) at 42.5 is rim,
            // (2, 7) at 30.5 is fill, and (0, 0) at 112.5 is left alone.
            const double dx = x - cx, dy = y - cy, d2 = dx * dx + dy * dy;
            if (d2 <= radius * radius)
                bitmap.At(x, y) = d2 > (radius - 1.2) * (radius - 1.2) ? rim : fill;
        }
}

// A line of the given thickness in whole pixels, from (x0, y0) to (x1, y1).
void Line(TBitmap& bitmap, int x0, int y0, int x1, int y1, TColor color, int thickness = 1) {
    // The longer axis sets the number of steps, so that the line has no gaps. From (7, 10) to (12,
    // 4) there are 6 steps, and the integer division gives x = 7, 7, 8, 9, 10, 11, 12.
    const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
    for (int i = 0; i <= steps; ++i) {
        // With both ends at the same point steps is 0; the test avoids a division by zero and the
        // loop still puts that one point.
        const int x = x0 + (steps ? (x1 - x0) * i / steps : 0);
        const int y = y0 + (steps ? (y1 - y0) * i / steps : 0);
        // The thickness grows downwards only, so a vertical line gets longer at its lower end but
        // not wider.
        for (int t = 0; t < thickness; ++t)
            Put(bitmap, x, y + t, color);
    }
}

TBitmap CheckMark() {
    TBitmap bitmap(IconSize, IconSize);
    // The disc comes first, because the two white strokes are drawn over it. They share the point
    // (7, 10), which closes the corner of the tick.
    Disc(bitmap, 7.5, 7.5, 7.6, Palette.at('g'), Palette.at('G'));
    Line(bitmap, 4, 7, 7, 10, Palette.at('w'), 2);
    Line(bitmap, 7, 10, 12, 4, Palette.at('w'), 2);
    return bitmap;
}

TBitmap OnSheet(const TPixelMap& tool) {
    TBitmap bitmap = Picture(Sheet);
    // Must follow the sheet: the tool's coloured pixels replace those of the paper, and its dots
    // leave the paper visible.
    Paint(bitmap, tool);
    return bitmap;
}

// A small person: 'h' is the hair, 't' the shirt, in the given colours.
TBitmap Person(TColor hair, TColor shirt) {
    constexpr TPixelMap Rows{
        "................", ".....hhhhhh.....", "....hhhhhhhh....", "....hppppppph...",
        "....pkppppkp....", "....pppppppp....", "....ppprrppp....", ".....pppppp.....",
        "......pppp......", "...tttttttttt...", "..tttttttttttt..", "..tt.tttttt.tt..",
        "..pp.tttttt.pp..", ".....BBBBBB.....", ".....BB..BB.....", ".....kk..kk.....",
    };
    // Neither 'h' nor 't' is in Palette, so this first pass leaves hair and shirt blank for the
    // loop below to fill.
    TBitmap bitmap = Picture(Rows);
    for (int y = 0; y < IconSize; ++y)
        for (int x = 0; x < IconSize; ++x) {
            // Read without a length check, unlike in Paint, so every row of the map must have all
            // 16 characters.
            const char c = Rows[std::size_t(y)][std::size_t(x)];
            if (c == 'h' || c == 't')
                bitmap.At(x, y) = c == 'h' ? hair : shirt;
        }
    return bitmap;
}

} // namespace

void FillImageList(Tk::TImageList& list) {
    const std::map<int, TBitmap> shown{
        {icNewGame, CheckMark()},
        {icNovice, Person(Palette.at('y'), Palette.at('g'))},
        {icAmateur, Person(Palette.at('b'), Palette.at('B'))},
        {icProfessional, Person(Palette.at('k'), Palette.at('r'))},
        {icAbout, OnSheet(Quill)},
        {icRules, OnSheet(Pencil)},
        {icHelp, Picture(Question)},
        {icSettings, Picture(Pointer)},
        {icGame, Picture(Star)},
        {icExit, Picture(Arrow)},
    };
    // A picture's place in the list comes from the order of the Add calls, so the gaps need blank
    // bitmaps: without those for 1 and 2, icNovice would not land at 3. The list must be empty at
    // the start, and an index of IconCount or more would never be added.
    for (int i = 0; i < IconCount; ++i) {
        const auto it = shown.find(i);
        list.Add(it != shown.end() ? it->second : TBitmap(IconSize, IconSize));
    }
}

} // namespace Ui
