// The pictures of the menu icons (Icons.cpp) and the program's window icon (ProgramIcon.cpp).
#pragma once

#include "toolkit/Graphics.h"
#include "toolkit/Menus.h"

namespace Ui {

constexpr int IconCount = 32;
constexpr int IconSize = 16;

// Indexes of the pictures the menu shows.
enum TIconIndex {
    icNewGame = 0,
    icNovice = 3,
    icAmateur = 4,
    icProfessional = 5,
    icAbout = 6,
    icRules = 7,
    icHelp = 25,
    icSettings = 26,
    icGame = 28,
    icExit = 29,
};

// Fills the list with its 32 icons; the ones no menu shows are left empty.
void FillImageList(Tk::TImageList& list);
Tk::TBitmap ProgramIcon();

} // namespace Ui
