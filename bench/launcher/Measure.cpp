#include "Measure.h"

#include "Clock.h"

#include <array>
#include <cstdio>
#include <sstream>

namespace Bench {

namespace {

constexpr double ShowTimeout = 20000;

// The game's client area: 380 x 443 at the bottom of the window, under the menu bar.
struct TClient {
    int X = 0, Y = 0;      // on the screen
    int Left = 0, Top = 0; // in the window
};

TClient ClientOf(const TRect& window) {
    const int border = (window.Width - 380) / 2;
    const int top = window.Height - border - 443;
    return {window.X + border, window.Y + top, border, top};
}

// The letters in keyboard order, three rows of eleven, and an order that tries the rarest
// first, so that a miss comes soon.
constexpr std::array<const char*, 33> Alphabet{
    "а", "б", "в", "г", "д", "е", "ё", "ж", "з", "и", "й", "к", "л", "м", "н", "о", "п",
    "р", "с", "т", "у", "ф", "х", "ц", "ч", "ш", "щ", "ъ", "ы", "ь", "э", "ю", "я"};
constexpr std::array<int, 33> RareFirst{27, 6,  26, 21, 30, 31, 10, 23, 7,  25, 22,
                                        24, 8,  1,  3,  32, 29, 16, 4,  13, 20, 2,
                                        28, 12, 11, 14, 18, 17, 19, 15, 5,  9,  0};

void NewGame(TDisplay& display, const TClient& client) {
    const double start = NowMs();
    display.Click(client.X + 35, client.Y - 10); // Игра
    display.WaitPopup(start, 2000);
    display.PumpUntil(NowMs() + 200);
    display.Click(client.X + 55, client.Y + 11); // Новая игра
    display.Settle(300, 2000);
}

// Presses letters until one changes the figure; returns the pixels that press repainted.
long long WrongLetter(TDisplay& display) {
    const TClient client = ClientOf(display.Geometry());
    NewGame(display, client);
    const TRect figure{client.Left + 125, client.Top + 295, 80, 110};
    for (int index : RareFirst) {
        const int x = client.X + 46 + 26 * (index % 11) + 10;
        const int y = client.Y + 13 + 26 * (index / 11) + 10;
        display.Move(x, y);
        display.Settle(200, 1500);
        // Right after the seconds counter's repaint, so that the next one falls outside.
        display.WaitDraw(1200);
        display.Settle(30, 300);
        const auto before = display.Image(figure);
        display.ResetPixels();
        display.Click(x, y);
        display.Settle(250, 900);
        const long long pixels = display.Watched().Pixels;
        const bool miss = display.Image(figure) != before;
        std::fprintf(stderr, "  letter %s: %s, %lld pixels repainted\n", Alphabet[index],
                     miss ? "miss" : "hit", pixels);
        if (miss)
            return pixels;
        if (pixels == 0)
            return -1; // the letters were not enabled: no game was started
    }
    return -1;
}

std::vector<double> Numbers(const std::string& text) {
    std::istringstream words(text);
    std::vector<double> numbers;
    for (double number = 0; words >> number;)
        numbers.push_back(number);
    return numbers;
}

} // namespace

TStart MeasureStart(TDisplay& display, const TProgram& program, bool footprint) {
    TStart result;
    display.ParkPointer();
    display.Watch(program.Title);
    const double start = NowMs();
    TProcess process(program.Command);
    result.Shown = display.WaitDrawn(start + ShowTimeout);
    if (result.Shown) {
        result.Mapped = display.Watched().Mapped - start;
        result.Drawn = display.Watched().FirstDraw - start;
    }
    display.PumpUntil(NowMs() + 2 * BurstGap);
    if (result.Shown)
        result.StartupDrawn = display.Watched().StartupDrawn - start;
    if (result.Shown && footprint) {
        display.PumpUntil(start + FootprintAt);
        result.Footprint = process.Footprint();
        if (program.Probe.empty()) {
            result.Cpu = process.Kill();
        } else { // the CPU time taken before the probe, which may keep the program busy
            result.Cpu = process.Cpu().Ms;
            result.Probed = Numbers(Capture(program.Probe));
            process.Kill();
        }
    } else {
        display.PumpUntil(NowMs() + 500); // not in the middle of its start-up
        process.Kill();
    }
    display.WaitGone(3000);
    return result;
}

TIdle MeasureIdle(TDisplay& display, const TProgram& program, double idleMs, bool wrongLetter) {
    TIdle result;
    display.ParkPointer();
    display.Watch(program.Title);
    const double start = NowMs();
    TProcess process(program.Command);
    result.Shown = display.WaitDrawn(start + ShowTimeout);
    if (result.Shown) {
        display.PumpUntil(start + FootprintAt);
        display.ResetPixels();
        const TCpuSample before = process.Cpu();
        display.PumpUntil(NowMs() + idleMs);
        const TCpuSample after = process.Cpu();
        result.Cpu = after.Ms - before.Ms;
        result.SameThreads = before.Threads == after.Threads;
        result.Pixels = display.Watched().Pixels;
        if (wrongLetter)
            result.WrongLetterPixels = WrongLetter(display);
    }
    process.Kill();
    display.WaitGone(3000);
    return result;
}

} // namespace Bench
