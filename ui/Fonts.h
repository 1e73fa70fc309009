// The stand-ins for the faces the windows name, from the fonts' table (dist/fonts.txt), for
// the program to give the toolkit.
#pragma once

#include "toolkit/Application.h"

#include <vector>

namespace Ui {

std::vector<Tk::TFontStandIn> FontStandIns();

} // namespace Ui
