// The program on the page: start, title and icon, the event loop handed to the browser,
// text metrics, timers, and the page's events sent on to their objects.
#include "Web.h"
#include "toolkit/Forms.h"

#include <cstdio>
#include <map>

namespace Tk::WebBackend {

namespace {

int Count = 0;
std::map<int, TFormEvents*> Forms;
std::map<int, std::function<void()>> Handlers; // button clicks and timers

bool Dispatch(Web::TEventKind kind, int id, int a, int b) {
    using Web::TEventKind;
    if (kind == TEventKind::Click || kind == TEventKind::Timer) {
        const auto it = Handlers.find(id);
        if (it == Handlers.end())
            return false;
        const std::function<void()> handler = it->second; // it may stop itself
        handler();
        return true;
    }
    const auto it = Forms.find(id);
    if (it == Forms.end())
        return false;
    TFormEvents& form = *it->second;
    switch (kind) {
    case TEventKind::Close:
        form.Close();
        return true;
    case TEventKind::Resize:
        form.Resized(a, b);
        return true;
    case TEventKind::Menu:
        form.Menu(a);
        return true;
    case TEventKind::Key:
        return form.Key(a, b);
    case TEventKind::Paint:
        form.Paint();
        return true;
    default:
        return false;
    }
}

} // namespace

int NextId() {
    return ++Count;
}

std::string Families(const TFont& font) {
    std::string list;
    for (const std::string& family : Native::FontFamilies(font.Name))
        list += (list.empty() ? "\"" : ", \"") + family + "\"";
    return list;
}

std::vector<std::uint32_t> Words(const TBitmap& bitmap) {
    std::vector<std::uint32_t> words;
    words.reserve(bitmap.Pixels.size());
    for (TColor c : bitmap.Pixels)
        words.push_back(Word(c));
    return words;
}

void Listen(int id, TFormEvents* form) {
    Forms[id] = form;
}
void Listen(int id, std::function<void()> click) {
    Handlers[id] = std::move(click);
}
void Forget(int id) {
    Forms.erase(id);
    Handlers.erase(id);
}

} // namespace Tk::WebBackend

namespace Tk::Native {

using namespace WebBackend;

bool Initialize(int&, char**, std::string&) {
    Web::SetEventHandler(Dispatch);
    return true;
}

void ShowError(const std::string& message) {
    std::fprintf(stderr, "%s\n", message.c_str());
}

void SetIdentity(const std::string&, const std::string&) {}

void SetTitle(const std::string& title) {
    Web::SetTitle(title);
}

void SetIcon(const TBitmap& icon) {
    const std::vector<std::uint32_t> words = Words(icon);
    Web::SetPageIcon(words.data(), icon.Width, icon.Height, Word(icon.Transparent));
}

// The browser runs the page's events; main() is left with every object alive.
int RunLoop() {
    Web::LeaveToBrowser();
}

// A page cannot close its tab: it ends in a line saying so, with a link to play again.
void Quit(int) {
    for (auto it = Handlers.begin(); it != Handlers.end(); it = Handlers.erase(it))
        Web::StopTimer(it->first);
    Forms.clear();
    Web::EndPage();
}

// The browser gives events only between handlers: there is nothing to wait for here.
void ProcessEvents() {}
void ProcessEventsFor(int) {}
void Shutdown() {}

TRect WorkArea() {
    int width = 0, height = 0;
    Web::WorkArea(width, height);
    return {0, 0, width, height};
}

TTextMetrics MeasureText(const TFont& font, const std::string& utf8) {
    int m[6];
    Web::MeasureText(Families(font), font.Height, font.Bold, font.Italic, utf8, m);
    return {m[0], m[1], m[2], m[3], m[4], m[5]};
}

TTimerId StartTimer(int milliseconds, std::function<void()> fire) {
    const int id = NextId();
    Listen(id, std::move(fire));
    Web::StartTimer(id, milliseconds);
    return id;
}

void StopTimer(TTimerId id) {
    Web::StopTimer(int(id));
    Forget(int(id));
}

} // namespace Tk::Native
