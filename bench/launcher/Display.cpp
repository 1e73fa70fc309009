/*
 * Measures what other programs show on an X display by listening to the server's events. Creating
 * a TDisplay subscribes to the root window's children; Handle then records when they were mapped
 * and drawn, and Consider picks one of them as the watched Target. Nothing is recorded in the
 * background: the waiting methods all go through PumpUntil, which reads events and passes them to
 * Handle. Watch belongs before the program is started, because it forgets the windows seen so far.
 */
#include "Display.h"

#include "Clock.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>

#include <cstdio>
#include <cstdlib>
#include <poll.h>
#include <stdexcept>

namespace Bench {

namespace {

// Windows vanish under us as programs end: requests on them fail, which is expected.
int IgnoreErrors(Display*, XErrorEvent*) {
    // Xlib's default handler would end the process here; the returned value is ignored.
    return 0;
}

// BENCH_TRACE=1: every damaged rectangle on stderr, to see what a program repaints.
const bool Trace = std::getenv("BENCH_TRACE") && std::string(std::getenv("BENCH_TRACE")) == "1";

} // namespace

struct TDisplay::TImpl {
    Display* X = nullptr;
    Window Root = 0;
    int DamageEvent = 0;
    Atom NetWmName = 0, Utf8 = 0;
    // An entry lasts until its window is destroyed, which is how WaitGone sees that the target has
    // gone.
    std::map<Window, Damage> Damages;
};

TDisplay::TDisplay() : Impl(std::make_unique<TImpl>()) {
    Impl->X = XOpenDisplay(nullptr);
    if (!Impl->X)
        throw std::runtime_error("cannot open the X display");
    int damageError = 0, major = 0, minor = 0, xtestEvent = 0, xtestError = 0;
    if (!XDamageQueryExtension(Impl->X, &Impl->DamageEvent, &damageError))
        throw std::runtime_error("the X server has no Damage extension");
    if (!XTestQueryExtension(Impl->X, &xtestEvent, &xtestError, &major, &minor))
        throw std::runtime_error("the X server has no XTest extension");
    XSetErrorHandler(IgnoreErrors);
    Impl->Root = DefaultRootWindow(Impl->X);
    Impl->NetWmName = XInternAtom(Impl->X, "_NET_WM_NAME", False);
    Impl->Utf8 = XInternAtom(Impl->X, "UTF8_STRING", False);
    XSelectInput(Impl->X, Impl->Root, SubstructureNotifyMask);
    // Waits until the server has taken the subscription, so a program started next cannot create a
    // window unnoticed.
    XSync(Impl->X, False);
}

TDisplay::~TDisplay() {
    XCloseDisplay(Impl->X);
}

// Until a new target is chosen Watched and ResetPixels throw, since no window has the id 0.
void TDisplay::Watch(const std::string& title) {
    Title = title;
    Target = 0;
    Windows.clear();
}

bool TDisplay::Pending() {
    return XPending(Impl->X) > 0;
}

void TDisplay::PumpUntil(double deadline) {
    for (;;) {
        while (Pending()) {
            XEvent event;
            XNextEvent(Impl->X, &event);
            Handle(&event);
        }
        const double left = deadline - NowMs();
        if (left <= 0)
            return;
        pollfd fd{ConnectionNumber(Impl->X), POLLIN, 0};
        // Sleeps until the connection has data or the time is up. Rounding up matters: 0.4 ms left
        // would become a timeout of 0 and the loop would spin, while 1 lets it sleep.
        poll(&fd, 1, int(left) + 1);
    }
}

bool TDisplay::WaitDrawn(double deadline) {
    while (NowMs() < deadline) {
        if (Target && Watched().FirstDraw >= 0)
            return true;
        PumpUntil(std::min(deadline, NowMs() + 5));
    }
    return Target && Watched().FirstDraw >= 0;
}

void TDisplay::Settle(double quietMs, double maxMs) {
    const double start = NowMs();
    for (;;) {
        const double now = NowMs();
        // Silence counts from the call or from the last draw, whichever is later. With quietMs 300
        // and maxMs 2000, a draw 100 ms after the call moves the end from 300 to 400 ms.
        const double last = Target ? std::max(Watched().LastDraw, start) : start;
        if (now - last >= quietMs || now - start >= maxMs)
            return;
        PumpUntil(std::min(last + quietMs, start + maxMs));
    }
}

bool TDisplay::WaitDraw(double maxMs) {
    const double start = NowMs();
    while (NowMs() - start < maxMs) {
        PumpUntil(std::min(start + maxMs, NowMs() + 5));
        if (Target && Watched().LastDraw >= start)
            return true;
    }
    return false;
}

bool TDisplay::WaitPopup(double since, double maxMs) {
    const double deadline = NowMs() + maxMs;
    for (;;) {
        // A popup mapped between since and this call counts too, so the caller can note the time
        // before its click.
        for (const auto& [id, window] : Windows)
            if (id != Target && window.Mapped >= since)
                return true;
        if (NowMs() >= deadline)
            return false;
        PumpUntil(std::min(deadline, NowMs() + 5));
    }
}

void TDisplay::Handle(const void* raw) {
    const auto& event = *static_cast<const XEvent*>(raw);
    // Times are those of handling, not of the server, so a pause between pumps makes them late.
    const double now = NowMs();
    if (event.type == Impl->DamageEvent + XDamageNotify) {
        const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
        auto it = Windows.find(damage.drawable);
        if (it == Windows.end())
            return;
        TTopLevel& window = it->second;
        if (window.FirstDraw < 0)
            window.FirstDraw = now;
        // Compared before LastDraw is overwritten. Draws at 10, 60 and 200 ms leave StartupDrawn
        // at 60, because the gap of 140 reaches BurstGap and closes the burst for good.
        if (window.LastDraw >= 0 && now - window.LastDraw >= BurstGap)
            window.BurstOver = true;
        if (!window.BurstOver)
            window.StartupDrawn = now;
        window.LastDraw = now;
        window.Pixels += (long long)damage.area.width * damage.area.height;
        if (Trace)
            std::fprintf(stderr, "  damage %#lx %dx%d+%d+%d\n", damage.drawable, damage.area.width,
                         damage.area.height, damage.area.x, damage.area.y);
        return;
    }
    switch (event.type) {
    case CreateNotify:
        if (event.xcreatewindow.parent == Impl->Root) {
            const Window id = event.xcreatewindow.window;
            Windows[id].OverrideRedirect = event.xcreatewindow.override_redirect;
            // Raw reports send every rectangle without waiting for the damage to be subtracted, so
            // none is merged or held back.
            Impl->Damages[id] = XDamageCreate(Impl->X, id, XDamageReportRawRectangles);
            // Lets a title set or changed after mapping bring the window to Consider again.
            XSelectInput(Impl->X, id, PropertyChangeMask);
        }
        break;
    case MapNotify:
        if (auto it = Windows.find(event.xmap.window); it != Windows.end()) {
            it->second.Mapped = now;
            Consider(it->first);
        }
        break;
    case PropertyNotify:
        if (event.xproperty.atom == XA_WM_NAME || event.xproperty.atom == Impl->NetWmName)
            Consider(event.xproperty.window);
        break;
    case DestroyNotify:
        // The target's record outlives its window, so Watched still works after the program has
        // ended.
        if (event.xdestroywindow.window != Target)
            Windows.erase(event.xdestroywindow.window);
        Impl->Damages.erase(event.xdestroywindow.window); // the server frees the damage
        break;
    default:
        break;
    }
}

// Makes the window the watched one if it is mapped, none is watched yet and it matches.
void TDisplay::Consider(unsigned long id) {
    auto it = Windows.find(id);
    if (Target || it == Windows.end() || it->second.Mapped < 0)
        return;
    if (Title.empty()) {
        if (!it->second.OverrideRedirect)
            Target = id;
        return;
    }
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::string name;
    // The length is in units of four bytes, so up to 4096 bytes of the title are read.
    if (XGetWindowProperty(Impl->X, id, Impl->NetWmName, 0, 1024, False, Impl->Utf8, &type, &format,
                           &count, &after, &data) == Success &&
        data) {
        name.assign(reinterpret_cast<char*>(data), count);
        XFree(data);
    }
    if (name.find(Title) != std::string::npos)
        Target = id;
}

TRect TDisplay::Geometry() {
    XWindowAttributes attributes{};
    XGetWindowAttributes(Impl->X, Target, &attributes);
    Window child = 0;
    TRect rect{0, 0, attributes.width, attributes.height};
    XTranslateCoordinates(Impl->X, Target, Impl->Root, 0, 0, &rect.X, &rect.Y, &child);
    return rect;
}

std::vector<std::uint32_t> TDisplay::Image(const TRect& area) {
    std::vector<std::uint32_t> pixels;
    XImage* image = XGetImage(Impl->X, Target, area.X, area.Y, unsigned(area.Width),
                              unsigned(area.Height), AllPlanes, ZPixmap);
    // XGetImage gives null when it fails, for instance for an area outside the window; the caller
    // then gets an empty vector.
    if (!image)
        return pixels;
    for (int y = 0; y < area.Height; ++y)
        for (int x = 0; x < area.Width; ++x)
            pixels.push_back(std::uint32_t(XGetPixel(image, x, y)));
    XDestroyImage(image);
    return pixels;
}

void TDisplay::Move(int x, int y) {
    XTestFakeMotionEvent(Impl->X, -1, x, y, CurrentTime);
    XFlush(Impl->X);
}

void TDisplay::Click(int x, int y) {
    Move(x, y);
    XTestFakeButtonEvent(Impl->X, 1, True, CurrentTime);
    XTestFakeButtonEvent(Impl->X, 1, False, CurrentTime);
    XFlush(Impl->X);
}

void TDisplay::ParkPointer() {
    const Screen* screen = DefaultScreenOfDisplay(Impl->X);
    Move(WidthOfScreen(screen) - 1, HeightOfScreen(screen) - 1);
    XSync(Impl->X, False);
}

void TDisplay::WaitGone(double maxMs) {
    const double deadline = NowMs() + maxMs;
    while (NowMs() < deadline) {
        if (!Target || !Impl->Damages.count(Target))
            break; // none was shown, or it was destroyed
        PumpUntil(std::min(deadline, NowMs() + 5));
    }
    // Takes in events that come right after the target's end, so they are not left for the next
    // measurement.
    PumpUntil(NowMs() + 20);
}

} // namespace Bench
