// Labels on Win32: a window class of our own that paints its text over the form's surface.
#include "Native.h"
#include "toolkit/Forms.h"
#include "toolkit/StdCtrls.h"

#include <algorithm>
#include <utility>

namespace Tk {

namespace {

// The top of the text's ink above the baseline and its bottom below it, in pixels.
std::pair<int, int> Ink(HDC dc, const std::wstring& text) {
    const MAT2 identity{{0, 1}, {0, 0}, {0, 0}, {0, 1}};
    int top = 0, bottom = 0;
    for (wchar_t c : text) {
        GLYPHMETRICS glyph{};
        if (c == L' ' ||
            GetGlyphOutlineW(dc, c, GGO_METRICS, &glyph, 0, nullptr, &identity) == GDI_ERROR)
            continue;
        top = std::max(top, int(glyph.gmptGlyphOrigin.y));
        bottom = std::max(bottom, int(glyph.gmBlackBoxY) - int(glyph.gmptGlyphOrigin.y));
    }
    return {top, bottom};
}

void PaintLabel(const TLabel& label, HWND hwnd) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(hwnd, &paint);
    RECT area;
    GetClientRect(hwnd, &area);
    if (label.Transparent()) {
        const TSurface& surface = label.Owner().Handle().Surface;
        BitBlt(dc, 0, 0, area.right, area.bottom, surface.Dc, label.Left(), label.Top(), SRCCOPY);
    } else {
        FillRect(dc, &area, BrushHandle(label.Color()));
    }
    const std::wstring text = Wide(label.Caption());
    HGDIOBJ previous = SelectObject(dc, FontHandle(label.Font()));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, ToWin(label.Font().Color));
    TEXTMETRICW metrics;
    GetTextMetricsW(dc, &metrics);
    SIZE size;
    GetTextExtentPoint32W(dc, text.c_str(), int(text.size()), &size);
    int x = 0;
    if (label.Alignment() == TAlignment::Center)
        x = (area.right - size.cx) / 2;
    else if (label.Alignment() == TAlignment::RightJustify)
        x = area.right - size.cx;
    // A line taller than the label has its ink centred on it rather than cut off.
    int y = 0;
    if (metrics.tmHeight > area.bottom) {
        const auto [top, bottom] = Ink(dc, text);
        y = (area.bottom - top - bottom) / 2 + top - metrics.tmAscent;
    }
    TextOutW(dc, x, y, text.c_str(), int(text.size()));
    SelectObject(dc, previous);
    EndPaint(hwnd, &paint);
}

} // namespace

LRESULT CALLBACK LabelProc(HWND hwnd, UINT message, WPARAM w, LPARAM l) {
    auto* control = reinterpret_cast<TControl*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    switch (message) {
    case WM_PAINT:
        if (control) {
            PaintLabel(*static_cast<TLabel*>(control), hwnd);
            return 0;
        }
        break;
    case WM_ERASEBKGND:
        return 1;
    case WM_NCHITTEST:
        return HTTRANSPARENT; // clicks go to the form beneath
    }
    return DefWindowProcW(hwnd, message, w, l);
}

TLabel::TLabel(TForm& owner) : TControl(owner, MakeControl(owner, LabelClass(), 0, 0)) {}

int TLabel::TextWidth() const {
    HWND hwnd = Handle().Hwnd;
    HDC dc = GetDC(hwnd);
    HGDIOBJ previous = SelectObject(dc, FontHandle(Font()));
    const std::wstring text = Wide(FCaption);
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), int(text.size()), &size);
    // Slanted faces reach past their advance.
    ABC last{};
    if (!text.empty() && GetCharABCWidthsW(dc, text.back(), text.back(), &last) && last.abcC < 0)
        size.cx -= last.abcC;
    SelectObject(dc, previous);
    ReleaseDC(hwnd, dc);
    return size.cx;
}

} // namespace Tk
