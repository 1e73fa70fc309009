// The program's window icon: the picture the icon maker drew at build time, as a bitmap.
#include "ui/IconArt.h"
#include "ui/Icons.h"

#include <cstdint>
#include <iterator>

namespace Ui {

using Tk::RGB;
using Tk::TBitmap;

// The same picture as the icon theme's and the Windows program file's, at 32 px, drawn at
// build time (tools/MakeIcons.cpp); pixels more than half see-through are left out.
TBitmap ProgramIcon() {
    static constexpr std::uint32_t Pixels[] = {
#include "program-icon.inc"
    };
    constexpr int Size = Art::WindowIconSize;
    static_assert(std::size(Pixels) == Size * Size);
    TBitmap bitmap(Size, Size);
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x)
            if (const std::uint32_t argb = Pixels[y * Size + x]; argb >> 24 >= 128)
                bitmap.At(x, y) = RGB((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF);
    return bitmap;
}

} // namespace Ui
