// Writes the program's window icon as a PPM picture, from which the Windows .ico is made.
#include "ui/Icons.h"

#include <cstdio>

int main() {
    const Tk::TBitmap icon = Ui::ProgramIcon();
    std::printf("P6\n%d %d\n255\n", icon.Width, icon.Height);
    for (const Tk::TColor c : icon.Pixels)
        std::printf("%c%c%c", c.R, c.G, c.B);
}
