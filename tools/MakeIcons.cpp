// Writes the program's icon, from the one picture in ui/IconArt.cpp, in the forms that an
// installation needs: the icon theme's PNG files and SVG, the Windows .ico, the web app
// manifest's PNG files (one for launchers that cut icons to their shape); and the windows'
// own 32 px icon as C++ source, so that the program does not draw it at start-up.
//   bukvareya-icons DIR  ->  DIR/hicolor/NxN/apps/bukvareya.png, DIR/hicolor/scalable/...,
//                            DIR/bukvareya.ico, DIR/program-icon.inc,
//                            DIR/web/bukvareya-N.png, DIR/web/bukvareya-maskable-512.png
// Built for the machine that builds, also when the program itself is cross-compiled.
#include "tools/ImageFiles.h"
#include "ui/IconArt.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace {

constexpr int ThemeSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};
// The sizes a web app manifest asks for: a launcher's icon and a splash screen's.
constexpr int WebSizes[] = {192, 512};
constexpr int MaskableSize = 512;
// Up to 128 px: the .exe stays small (a 256 px picture, uncompressed, would double it), and
// Windows scales the 128 px one for its largest views.
constexpr int WindowsSizes[] = {16, 20, 24, 32, 40, 48, 64, 128};

void Write(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    file << bytes;
    if (!file.flush())
        throw std::runtime_error("cannot write " + path.string());
}

// The window icon's pixels as 0xAARRGGBB numbers, row by row, for an array initialiser.
std::string PixelSource(const Ui::Art::TImage& image) {
    std::string source;
    char number[16];
    for (int i = 0; i < int(image.Pixels.size()); ++i) {
        const Ui::Art::TRgba c = image.Pixels[std::size_t(i)];
        std::snprintf(number, sizeof number, "0x%02X%02X%02X%02Xu,", c.A, c.R, c.G, c.B);
        source += number;
        source += (i + 1) % image.Size == 0 ? "\n" : " ";
    }
    return source;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DIR\n", argv[0]);
        return 2;
    }
    try {
        const std::filesystem::path dir = argv[1];
        for (const int size : ThemeSizes) {
            const std::string name = std::to_string(size) + "x" + std::to_string(size);
            Write(dir / "hicolor" / name / "apps" / "bukvareya.png",
                  Tools::Png(Ui::Art::Render(size)));
        }
        Write(dir / "hicolor" / "scalable" / "apps" / "bukvareya.svg", Ui::Art::Svg());
        for (const int size : WebSizes)
            Write(dir / "web" / ("bukvareya-" + std::to_string(size) + ".png"),
                  Tools::Png(Ui::Art::Render(size)));
        Write(dir / "web" / "bukvareya-maskable-512.png",
              Tools::Png(Ui::Art::RenderMaskable(MaskableSize)));
        std::vector<Ui::Art::TImage> images;
        for (const int size : WindowsSizes)
            images.push_back(Ui::Art::Render(size));
        Write(dir / "bukvareya.ico", Tools::Ico(images));
        Write(dir / "program-icon.inc",
              PixelSource(Ui::Art::Render(Ui::Art::WindowIconSize, Ui::Art::WindowIconSamples)));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
        return 1;
    }
}
