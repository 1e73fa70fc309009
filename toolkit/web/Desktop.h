// The C++ side of the page's desktop (Desktop.js): forms, controls, menu items and timers,
// each named by a number the backend chooses. Private to toolkit/web.
#pragma once

#include <cstdint>
#include <string>

namespace Tk::Web {

// What the page reports back, with the number of the object it concerns.
enum class TEventKind {
    Close = 1,
    Click = 2,
    Menu = 3, // id: the form, a: the item
    Timer = 4,
    Resize = 5, // a, b: the client size
    Move = 6,
    Focus = 7,
    Key = 8,  // a: bit 0 Ctrl or Alt, bit 1 repeat, from bit 2 the key's number; b: its character
    Paint = 9 // the form's surface is due to be shown again
};
// Returns whether the program used the event (a key, say).
using TEventHandler = bool (*)(TEventKind kind, int id, int a, int b);
void SetEventHandler(TEventHandler handler);

enum class TControlKind { Button, Label, StaticText, Memo, Picture };

// Font names below are CSS lists of families, best first.
void SetTitle(const std::string& title);
// The size of the page's desktop, where forms are placed.
void WorkArea(int& width, int& height);
// Advance, ink right, ink top, ink bottom, ascent, line height, in pixels.
void MeasureText(const std::string& fontName, int px, bool bold, bool italic,
                 const std::string& utf8, int metrics[6]);
// Pictures are rows of 0x00RRGGBB pixels; those equal to transparent are left out.
void SetPageIcon(const std::uint32_t* pixels, int width, int height, std::uint32_t transparent);

void CreateForm(int id);
void DestroyForm(int id);
void FormCaption(int id, const std::string& caption);
void FormIcon(int id, const std::uint32_t* pixels, int width, int height,
              std::uint32_t transparent);
void FormClientSize(int id, int width, int height);
void FormOuterSize(int id, int width, int height);
int FormClientWidth(int id);
int FormClientHeight(int id);
int FormOuterWidth(int id);
int FormOuterHeight(int id);
int FormLeft(int id);
int FormTop(int id);
void FormResizable(int id, bool resizable);
void FormOnTop(int id, bool onTop);
void FormColor(int id, std::uint32_t rgb);
void FormAlpha(int id, int alpha);
void FormShow(int id);
void FormHide(int id);
void FormMove(int id, int left, int top);
void FormOpenMenu(int id);
bool FormVisible(int id);
void FormFocus(int id);
bool FormActive(int id);
// Shows the client area's pixels under its controls.
void FormPaint(int id, const std::uint32_t* pixels, int width, int height);
// A Paint event follows once the current handler returns.
void FormSchedulePaint(int id);
void FormClearMenu(int id);

void CreateControl(int id, int formId, TControlKind kind);
void DestroyControl(int id);
void ControlBounds(int id, int left, int top, int width, int height);
void ControlText(int id, const std::string& utf8);
void ControlVisible(int id, bool visible);
void ControlEnabled(int id, bool enabled);
void ControlFont(int id, const std::string& name, int px, bool bold, bool italic,
                 std::uint32_t rgb);
// A negative colour leaves the background transparent.
void ControlBackground(int id, std::int32_t rgb);
void ControlAlign(int id, const char* align);
void ControlFocus(int id);
void ControlAccessibleName(int id, const std::string& name);
// A click through the page, as the mouse gives it; a disabled button drops it.
void ControlClick(int id);
// A label's text with its baseline at (x, baseline) of the label, for a font of that ascent.
void LabelText(int id, const std::string& utf8, int x, int baseline, int ascent);
bool ControlFocused(int id);

// parentId 0 puts the item on the form's menu bar.
void CreateItem(int id, int formId, int parentId, const std::string& caption,
                const std::uint32_t* icon, int width, int height, std::uint32_t transparent);

void StartTimer(int id, int milliseconds);
void StopTimer(int id);

// Clears the page to its closing line, with a link to start again.
void EndPage();
// Leaves main() to the browser, keeping every object alive: from here on only the page's
// events run the program.
[[noreturn]] void LeaveToBrowser();

} // namespace Tk::Web
