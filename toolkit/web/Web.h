// What the web backend's files share: objects by number, for the page's events. Private to
// toolkit/web.
#pragma once

#include "Desktop.h"
#include "native/Native.h"

#include <functional>
#include <string>
#include <vector>

namespace Tk::WebBackend {

// A number for a new page object: forms, controls and timers share one count.
int NextId();

// The CSS family list of a font: the named face (shipped with the page), then its stand-ins.
std::string Families(const TFont& font);
// A picture as rows of 0x00RRGGBB words.
std::vector<std::uint32_t> Words(const TBitmap& bitmap);
inline std::uint32_t Word(TColor c) {
    return std::uint32_t(c.R) << 16 | std::uint32_t(c.G) << 8 | c.B;
}

// What a form's events reach.
class TFormEvents {
  public:
    virtual ~TFormEvents() = default;
    virtual void Close() = 0;
    virtual void Resized(int width, int height) = 0;
    virtual void Menu(int item) = 0;
    virtual bool Key(int flags, int character) = 0;
    virtual void Paint() = 0;
};
void Listen(int id, TFormEvents* form);
// A button's clicks.
void Listen(int id, std::function<void()> click);
void Forget(int id);

// The page's number of a form's native window.
int FormId(const Native::TFormPeer& form);

} // namespace Tk::WebBackend
