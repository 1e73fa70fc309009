// The page's functions (Bridge.js, an Emscripten --js-library, each entry with its prototype
// from here beside it) and the events the page sends back, each declared once
// (tests/web/bridge_check.py holds the two sides to it). Pictures are rows of 0x00RRGGBB
// pixels; those equal to transparent are left out. Font families are CSS lists, best first.
// Private to toolkit/web.
#pragma once

#include <cstdint>

extern "C" {

// The page. keyNames: the names of the keys the program knows (KeyboardEvent.key), one a
// line, by the key's number; closeName: the close boxes' name.
void TkPageStart(const char* keyNames, const char* closeName);
void TkPageTitle(const char* utf8);
void TkPageIcon(const std::uint32_t* pixels, int width, int height, std::uint32_t transparent);
void TkPageWorkArea(int size[2]);
void TkPageMeasureText(const char* families, int px, bool bold, bool italic, const char* utf8,
                       int metrics[6]);
// The desktop cleared; the site shows the program's closing line, with a link of againText
// that starts the program again.
void TkPageEnd(const char* endText, const char* againText);

// Forms.
void TkFormCreate(int id);
void TkFormDestroy(int id);
void TkFormCaption(int id, const char* utf8);
void TkFormIcon(int id, const std::uint32_t* pixels, int width, int height,
                std::uint32_t transparent);
void TkFormClientSize(int id, int width, int height);
void TkFormFrame(int id, int frame[6]);
void TkFormResizable(int id, bool on);
void TkFormOnTop(int id, bool on);
void TkFormAlpha(int id, int alpha);
void TkFormShow(int id);
void TkFormHide(int id);
void TkFormMove(int id, int left, int top);
bool TkFormVisible(int id);
void TkFormActivate(int id);
bool TkFormActive(int id);
void TkFormOpenMenu(int id);
void TkFormPaint(int id, const std::uint32_t* pixels, int width, int height);
// The client area all one colour (0x00RRGGBB), with no pixels to copy.
void TkFormFill(int id, std::uint32_t color, int width, int height);
// A TkOnPaint follows once the current handler returns.
void TkFormSchedulePaint(int id);
void TkFormClearMenu(int id);
void TkMenuItem(int id, int formId, int parentId, const char* caption, const std::uint32_t* icon,
                int width, int height, std::uint32_t transparent);

// Controls.
void TkControlCreate(int id, int formId, const char* kind);
void TkControlDestroy(int id);
void TkControlBounds(int id, int left, int top, int width, int height);
void TkControlText(int id, const char* utf8);
void TkControlVisible(int id, bool on);
void TkControlEnabled(int id, bool on);
void TkControlFont(int id, const char* families, int px, bool bold, bool italic, std::uint32_t rgb);
void TkControlBackground(int id, std::uint32_t rgb);
void TkControlAlign(int id, const char* align);
void TkControlFocus(int id);
bool TkControlFocused(int id);
void TkControlName(int id, const char* utf8);
void TkControlClick(int id);
void TkLabelText(int id, const char* utf8, int x, int baseline, int ascent);

// Button grids: the area that takes fingers, and the button shown enlarged above the finger
// (0 for none).
void TkGridCreate(int id, int formId);
void TkGridDestroy(int id);
void TkGridArea(int id, int left, int top, int width, int height);
void TkGridPreview(int id, int controlId);

// Timers.
void TkTimerStart(int id, int milliseconds);
void TkTimerStop(int id);

// The page's events, with the number of the object they concern. Key: the key's number (0 for
// a character), its character, its place (a US layout's lowercase letter or digit, or 0), and
// flags: bit 0 Ctrl, bit 1 repeat, bit 2 Alt. Returns whether the program used it.
void TkOnClose(int form);
void TkOnClick(int id);
void TkOnTimer(int id);
void TkOnMenu(int form, int item);
void TkOnResize(int form, int width, int height);
bool TkOnKey(int form, int key, int character, int code, int flags);
void TkOnPaint(int form);
// The work area changed (the viewport's size, or the desktop's scale): the form is placed in
// it again.
void TkOnWorkArea(int form);
// A finger on a grid: 0 down, 1 moved, 2 lifted, 3 cancelled; at client pixels.
void TkOnTouch(int grid, int finger, int x, int y);
// Faces the page had not loaded when texts were measured in them have come in.
void TkOnFaces();
}
