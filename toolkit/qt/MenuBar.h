// Builds a Qt menu bar from a main menu.
#pragma once

class QMenuBar;

namespace Tk {
class TMainMenu;
QMenuBar* MakeMenuBar(TMainMenu& menu);
} // namespace Tk
