// A form's menu bar on Qt, built from the flattened menu.
#pragma once

#include "toolkit/native/Native.h"

class QMenuBar;

namespace Tk::QtBackend {
QMenuBar* MakeMenuBar(TForm& form, const std::vector<Native::TMenuEntry>& entries);
} // namespace Tk::QtBackend
