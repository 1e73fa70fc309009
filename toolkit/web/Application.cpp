// The program on the page: start, title and icon, the event loop handed to the browser, and
// timers.
#include "toolkit/Application.h"
#include "toolkit/web/Web.h"

#include <emscripten.h>

#include <cstdio>
#include <vector>

namespace Tk::Native {

using namespace WebBackend;

void Tell(const std::string& text, bool error) {
    std::fputs(text.c_str(), error ? stderr : stdout);
}

bool Initialize(int&, char**, std::string&) {
    TkPageStart(KeyNames(), TApplication::Identity().CloseText.c_str());
    return true;
}

void ShowError(const std::string& message) {
    std::fprintf(stderr, "%s\n", message.c_str());
}

void SetTitle(const std::string& title) {
    TkPageTitle(title.c_str());
}

void SetIcon(const TBitmap& icon) {
    const std::vector<std::uint32_t> pixels = RgbPixels(icon);
    TkPageIcon(pixels.data(), icon.Width, icon.Height, Rgb(icon.Transparent));
}

// The browser runs the page's events; main() is left with every object alive.
int RunLoop() {
    emscripten_exit_with_live_runtime();
    __builtin_unreachable();
}

// A page cannot close its tab: it ends in a line saying so, with a link to start again.
void Quit(int) {
    UnlistenAll();
    const TIdentity& identity = TApplication::Identity();
    TkPageEnd(identity.EndText.c_str(), identity.AgainText.c_str());
}

void ProcessEvents() {}
void ProcessEventsFor(int) {}
void Shutdown() {}

TRect WorkArea() {
    int size[2];
    TkPageWorkArea(size);
    return {0, 0, size[0], size[1]};
}

TTimerId StartTimer(int milliseconds, std::function<void()> fire) {
    const int id = NextId();
    Listen(id, std::move(fire));
    TkTimerStart(id, milliseconds);
    return id;
}

void StopTimer(TTimerId id) {
    TkTimerStop(int(id));
    Unlisten(int(id));
}

} // namespace Tk::Native
