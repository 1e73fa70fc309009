// The X display side of a measurement: top-level windows as they are created and mapped,
// what is drawn into them (X Damage), and mouse input sent through XTest.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Bench {

constexpr double BurstGap = 100; // ms

struct TTopLevel {
    double Mapped = -1;    // ms on the monotonic clock, -1 until mapped
    double FirstDraw = -1; // first damage reported on the window or its children
    double LastDraw = -1;
    double StartupDrawn = -1; // the last damage of the first burst (gaps under BurstGap)
    bool BurstOver = false;
    long long Pixels = 0; // damaged area summed over every reported rectangle
    bool OverrideRedirect = false;
};

struct TRect {
    int X = 0, Y = 0, Width = 0, Height = 0;
};

class TDisplay {
  public:
    TDisplay(); // the display in $DISPLAY; throws when it or an extension is missing
    ~TDisplay();
    TDisplay(const TDisplay&) = delete;
    TDisplay& operator=(const TDisplay&) = delete;

    // Which top-level window counts: the first mapped one whose title contains the text, or
    // with an empty text the first mapped one that is not override-redirect.
    void Watch(const std::string& title);
    // Handles X events until the given time (ms on the monotonic clock).
    void PumpUntil(double deadline);
    // Handles events until the watched window has been mapped and drawn, or the deadline.
    bool WaitDrawn(double deadline);
    // Handles events until nothing was drawn for quietMs, or maxMs have passed.
    void Settle(double quietMs, double maxMs);
    // Handles events until something is drawn, or maxMs have passed; true if it was.
    bool WaitDraw(double maxMs);

    // Handles events until a window that is not the watched one (a menu) is mapped after
    // the given time, or maxMs have passed; true if one was.
    bool WaitPopup(double since, double maxMs);

    const TTopLevel& Watched() const { return Windows.at(Target); }
    void ResetPixels() { Windows.at(Target).Pixels = 0; }

    TRect Geometry(); // the watched window: position on the screen and size
    std::vector<std::uint32_t> Image(const TRect& area); // window-relative area
    void Move(int x, int y);
    void Click(int x, int y); // screen coordinates
    // The pointer to the screen's bottom right corner, where no program's window opens: a
    // window that appears under the pointer costs its program more requests than one that
    // does not, and one is centred where another is not.
    void ParkPointer();
    // Waits until no watched window is left on the screen (after the program ended).
    void WaitGone(double maxMs);

  private:
    struct TImpl;
    std::unique_ptr<TImpl> Impl;
    unsigned long Target = 0;
    std::string Title;
    std::map<unsigned long, TTopLevel> Windows;

    void Handle(const void* event);
    void Consider(unsigned long window);
    bool Pending();
};

} // namespace Bench
