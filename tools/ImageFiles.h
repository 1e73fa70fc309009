// PNG and Windows icon files from plain pictures, with no library: the PNG's pixels are kept
// in uncompressed ("stored") deflate blocks, which every PNG reader takes.
#pragma once

#include "ui/IconArt.h"

#include <string>
#include <vector>

namespace Tools {

std::string Png(const Ui::Art::TImage& image);
// Pictures of 256 px go in as PNG, smaller ones as 32-bit bitmaps with a mask.
std::string Ico(const std::vector<Ui::Art::TImage>& images);

} // namespace Tools
