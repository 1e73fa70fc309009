// The page's objects by number: what each one's events reach, and the page's entries that send
// them on.
#include "toolkit/web/Web.h"

#include <emscripten.h>

#include <functional>
#include <map>
#include <vector>

namespace Tk::WebBackend {

namespace {

// Gives the page's objects their numbers and sends each page event to whatever listens under its
// number. An object takes a number from NextId, registers through the Listen overload for its
// kind, and is dropped by Unlisten; the TkOn entries look the number up in the matching map. An
// event whose number is no longer listed is ignored.
int Count = 0;
std::map<int, TFormEvents*> Forms;
std::map<int, std::function<void()>> Handlers;             // button clicks and timers
std::map<int, std::function<void(int, int, int)>> Touches; // button grids

TFormEvents* FormOf(int id) {
    const auto it = Forms.find(id);
    return it == Forms.end() ? nullptr : it->second;
}

void Fire(int id) {
    const auto it = Handlers.find(id);
    if (it == Handlers.end())
        return;
    // Unlisten during the call erases the map's function; the copy keeps the running one alive
    // until it returns.
    const std::function<void()> handler = it->second; // it may stop itself
    handler();
}

} // namespace

// Counts from 1, leaving 0 free to mean none, as in a grid's Preview.
int NextId() {
    return ++Count;
}

void Listen(int id, TFormEvents* form) {
    Forms[id] = form;
}
void Listen(int id, std::function<void()> fire) {
    Handlers[id] = std::move(fire);
}
void Listen(int id, std::function<void(int finger, int x, int y)> touched) {
    Touches[id] = std::move(touched);
}
// The caller need not say which kind it was: erasing a number a map lacks does nothing.
void Unlisten(int id) {
    Forms.erase(id);
    Handlers.erase(id);
    Touches.erase(id);
}
void UnlistenAll() {
    // Button numbers are in this map too, so they also go to TkTimerStop.
    for (auto it = Handlers.begin(); it != Handlers.end(); it = Handlers.erase(it))
        TkTimerStop(it->first);
    Forms.clear();
}

} // namespace Tk::WebBackend

using Tk::WebBackend::FormOf;
using Tk::WebBackend::TFormEvents;

extern "C" {

EMSCRIPTEN_KEEPALIVE void TkOnClose(int form) {
    if (auto* f = FormOf(form))
        f->Close();
}
EMSCRIPTEN_KEEPALIVE void TkOnClick(int id) {
    Tk::WebBackend::Fire(id);
}
EMSCRIPTEN_KEEPALIVE void TkOnTimer(int id) {
    Tk::WebBackend::Fire(id);
}
// Items are commands plus 1: item 5 reaches the form as command 4.
EMSCRIPTEN_KEEPALIVE void TkOnMenu(int form, int item) {
    if (auto* f = FormOf(form))
        f->Menu(item);
}
EMSCRIPTEN_KEEPALIVE void TkOnResize(int form, int width, int height) {
    if (auto* f = FormOf(form))
        f->Resized(width, height);
}
EMSCRIPTEN_KEEPALIVE bool TkOnKey(int form, int key, int character, int code, int flags) {
    auto* f = FormOf(form);
    return f && f->Key(Tk::WebBackend::PressOf(key, character, code, flags));
}
EMSCRIPTEN_KEEPALIVE void TkOnTouch(int grid, int finger, int x, int y) {
    const auto it = Tk::WebBackend::Touches.find(grid);
    // The grid's listener casts finger to TFinger, so values outside 0 to 3 stop here.
    if (it != Tk::WebBackend::Touches.end() && finger >= 0 && finger <= 3) {
        const auto touched = it->second; // a click may end the grid
        touched(finger, x, y);
    }
}
EMSCRIPTEN_KEEPALIVE void TkOnWorkArea(int form) {
    if (auto* f = FormOf(form))
        f->WorkAreaChanged();
}
EMSCRIPTEN_KEEPALIVE void TkOnPaint(int form) {
    if (auto* f = FormOf(form))
        f->Paint();
}
// Faces came in that texts were measured without: they are measured again.
EMSCRIPTEN_KEEPALIVE void TkOnFaces() {
    // Must come before the forms are told, or their new layout would find the old measures still
    // kept.
    Tk::WebBackend::DropMeasures();
    std::vector<TFormEvents*> forms;
    for (const auto& [id, form] : Tk::WebBackend::Forms)
        forms.push_back(form);
    for (TFormEvents* form : forms)
        form->FacesChanged();
}
}
