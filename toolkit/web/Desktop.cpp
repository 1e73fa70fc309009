// Calls into the page's desktop (Desktop.js, linked in front of the program) and its events.
#include "Desktop.h"

#include <emscripten.h>

namespace {

// Null until SetEventHandler is called. It also tells that function whether the page's hooks still
// have to be installed.
Tk::Web::TEventHandler Handler = nullptr;

// clang-format off
EM_JS(void, js_listen, (), {
    TkDesktop.onEvent = (kind, id, a, b) => _TkWebEvent(kind, id, a, b);
});
// A picture of 0x00RRGGBB words at the given address, as RGBA bytes.
EM_JS(void, js_define_rgba, (), {
    TkDesktop.rgba = (address, width, height, transparent) => {
        const words = HEAPU32.subarray(address >> 2, (address >> 2) + width * height);
        const bytes = new Uint8ClampedArray(width * height * 4);
        for (let i = 0; i < words.length; ++i) {
            // The words are a view of the program's memory, while the bytes are a fresh array, so
            // the picture stays valid after the caller frees its pixels. 0x00FF8040 becomes 255,
            // 128, 64.
            const w = words[i];
            bytes[4 * i] = w >> 16 & 255;
            bytes[4 * i + 1] = w >> 8 & 255;
            bytes[4 * i + 2] = w & 255;
            // The top byte of the pixel is masked off before comparing, so a transparent value
            // outside 0 to 0xFFFFFF matches no pixel and the whole picture comes out opaque.
            bytes[4 * i + 3] = (w & 0xffffff) === transparent ? 0 : 255;
        }
        return bytes;
    };
});
// UTF8ToString makes a JavaScript string during the call, so here and below the char pointer need
// only live until the call returns.
EM_JS(void, js_title, (const char* t), { TkDesktop.setTitle(UTF8ToString(t)); });
// Needs TkDesktop.rgba, which js_define_rgba installs on the first SetEventHandler; the same holds
// for the other calls that pass pictures.
EM_JS(void, js_page_icon, (const void* p, int w, int h, int t), {
    TkDesktop.setPageIcon(TkDesktop.imageUrl(TkDesktop.rgba(p, w, h, t), w, h));
});
EM_JS(void, js_create_form, (int id), { TkDesktop.createForm(id); });
EM_JS(void, js_destroy_form, (int id), { TkDesktop.destroyForm(id); });
EM_JS(void, js_form_caption, (int id, const char* t), { TkDesktop.formCaption(id, UTF8ToString(t)); });
EM_JS(void, js_form_icon, (int id, const void* p, int w, int h, int t), {
    TkDesktop.formIcon(id, TkDesktop.rgba(p, w, h, t), w, h);
});
EM_JS(void, js_form_client_size, (int id, int w, int h), { TkDesktop.formClientSize(id, w, h); });
EM_JS(void, js_form_outer_size, (int id, int w, int h), { TkDesktop.formOuterSize(id, w, h); });
// One bridge for six readings: what is an index from 0 to 5, and the order of the list must match
// the numbers passed by FormClientWidth to FormTop. Called through the array, a function gets the
// array as its "this", not TkDesktop.
EM_JS(int, js_form_measure, (int id, int what), {
    const f = [TkDesktop.formClientWidth, TkDesktop.formClientHeight, TkDesktop.formOuterWidth,
               TkDesktop.formOuterHeight, TkDesktop.formLeft, TkDesktop.formTop];
    return f[what](id);
});
// A bool crosses over as the integer 0 or 1; the double negation turns it into a real JavaScript
// boolean.
EM_JS(void, js_form_resizable, (int id, int on), { TkDesktop.formResizable(id, !!on); });
EM_JS(void, js_form_on_top, (int id, int on), { TkDesktop.formOnTop(id, !!on); });
EM_JS(void, js_form_color, (int id, int c), { TkDesktop.formColor(id, c); });
EM_JS(void, js_form_alpha, (int id, int a), { TkDesktop.formAlpha(id, a); });
EM_JS(void, js_form_show, (int id), { TkDesktop.formShow(id); });
EM_JS(void, js_form_hide, (int id), { TkDesktop.formHide(id); });
EM_JS(void, js_form_open_menu, (int id), { TkDesktop.formOpenMenu(id); });
EM_JS(void, js_form_move, (int id, int l, int t), { TkDesktop.formMove(id, l, t); });
// A JavaScript true or false becomes 1 or 0 on its way back through the int result.
EM_JS(int, js_form_visible, (int id), { return TkDesktop.formVisible(id); });
EM_JS(void, js_form_focus, (int id), { TkDesktop.formFocus(id); });
EM_JS(int, js_form_active, (int id), { return TkDesktop.formActive(id); });
// A transparent value of -1 equals no masked pixel, so a form's surface is fully opaque.
EM_JS(void, js_form_paint, (int id, const void* p, int w, int h), {
    TkDesktop.formPaint(id, TkDesktop.rgba(p, w, h, -1), w, h);
});
// The list is indexed by TControlKind's value and must keep its order: StaticText is 2 and gives
// "static". A kind added there needs its name at the same place here.
EM_JS(void, js_create_control, (int id, int form, int kind), {
    TkDesktop.createControl(id, form, ["button", "label", "static", "memo", "picture"][kind]);
});
EM_JS(void, js_destroy_control, (int id), { TkDesktop.destroyControl(id); });
EM_JS(void, js_control_bounds, (int id, int l, int t, int w, int h), {
    TkDesktop.controlBounds(id, l, t, w, h);
});
EM_JS(void, js_control_text, (int id, const char* t), { TkDesktop.controlText(id, UTF8ToString(t)); });
EM_JS(void, js_control_visible, (int id, int on), { TkDesktop.controlVisible(id, !!on); });
EM_JS(void, js_control_enabled, (int id, int on), { TkDesktop.controlEnabled(id, !!on); });
EM_JS(void, js_control_font, (int id, const char* n, int px, int b, int i, int c), {
    TkDesktop.controlFont(id, UTF8ToString(n), px, !!b, !!i, c);
});
EM_JS(void, js_control_background, (int id, int c), { TkDesktop.controlBackground(id, c); });
EM_JS(void, js_control_align, (int id, const char* a), { TkDesktop.controlAlign(id, UTF8ToString(a)); });
EM_JS(void, js_control_focus, (int id), { TkDesktop.controlFocus(id); });
EM_JS(int, js_control_focused, (int id), { return TkDesktop.controlFocused(id); });
// HEAP32 counts in four-byte integers, so the byte address is divided by four: address 4096 is
// index 1024. The page's whole array is written from there, so the caller's buffer must be at
// least as long.
EM_JS(void, js_measure_text, (const char* n, int px, int b, int i, const char* t, int* out), {
    const m = TkDesktop.measureText(TkDesktop.fontCss(UTF8ToString(n), px, !!b, !!i), UTF8ToString(t));
    HEAP32.set(m, out >> 2);
});
EM_JS(void, js_work_area, (int* out), { HEAP32.set(TkDesktop.workArea(), out >> 2); });
EM_JS(void, js_schedule_paint, (int id), { TkDesktop.schedulePaint(id); });
EM_JS(void, js_clear_menu, (int id), { TkDesktop.clearMenu(id); });
EM_JS(void, js_control_label, (int id, const char* t), { TkDesktop.controlLabel(id, UTF8ToString(t)); });
EM_JS(void, js_control_click, (int id), { TkDesktop.controlClick(id); });
// The ascent is handed over first, so that it is already set when the text is placed.
EM_JS(void, js_label_text, (int id, const char* t, int x, int y, int a), {
    TkDesktop.labelAscent(id, a);
    TkDesktop.labelText(id, UTF8ToString(t), x, y);
});
// With a null pixel pointer no memory is read, and w, h and t are ignored; the item is created
// with a null icon.
EM_JS(void, js_create_item, (int id, int form, int parent, const char* c, const void* p, int w, int h, int t), {
    const icon = p ? TkDesktop.rgba(p, w, h, t) : null;
    TkDesktop.createItem(id, form, parent, UTF8ToString(c), icon);
});
EM_JS(void, js_start_timer, (int id, int ms), { TkDesktop.startTimer(id, ms); });
EM_JS(void, js_stop_timer, (int id), { TkDesktop.stopTimer(id); });
EM_JS(void, js_end_page, (), { TkDesktop.end(); });
// clang-format on

} // namespace

// The page calls this by its C name, and the attribute keeps it from being dropped as uncalled.
// Without a handler it returns 0, meaning the event was not used; otherwise the handler's answer
// goes back through onEvent.
extern "C" EMSCRIPTEN_KEEPALIVE int TkWebEvent(int kind, int id, int a, int b) {
    return Handler && Handler(Tk::Web::TEventKind(kind), id, a, b);
}

namespace Tk::Web {

// Call this before handing over any picture or expecting events. Replacing one handler with
// another only swaps the pointer. After a null handler, the next call installs the hooks again,
// which merely assigns the same functions.
void SetEventHandler(TEventHandler handler) {
    if (!Handler) {
        js_define_rgba();
        js_listen();
    }
    Handler = handler;
}

void WorkArea(int& width, int& height) {
    // The page fills both integers before the call returns, so a local array will do.
    int size[2];
    js_work_area(size);
    width = size[0];
    height = size[1];
}
void MeasureText(const std::string& fontName, int px, bool bold, bool italic,
                 const std::string& utf8, int metrics[6]) {
    // The text passes as a C string, so anything after an embedded zero byte is not measured.
    js_measure_text(fontName.c_str(), px, bold, italic, utf8.c_str(), metrics);
}
void FormOpenMenu(int id) {
    js_form_open_menu(id);
}
void FormMove(int id, int left, int top) {
    js_form_move(id, left, top);
}
void SetTitle(const std::string& title) {
    js_title(title.c_str());
}
void SetPageIcon(const std::uint32_t* pixels, int width, int height, std::uint32_t transparent) {
    // The cast keeps the bits: 0x00FF00FF stays positive and can match a pixel, while 0xFFFFFFFF
    // becomes -1 and matches none.
    js_page_icon(pixels, width, height, int(transparent));
}

void CreateForm(int id) {
    js_create_form(id);
}
void DestroyForm(int id) {
    js_destroy_form(id);
}
void FormCaption(int id, const std::string& caption) {
    js_form_caption(id, caption.c_str());
}
void FormIcon(int id, const std::uint32_t* pixels, int width, int height,
              std::uint32_t transparent) {
    js_form_icon(id, pixels, width, height, int(transparent));
}
void FormClientSize(int id, int width, int height) {
    js_form_client_size(id, width, height);
}
void FormOuterSize(int id, int width, int height) {
    js_form_outer_size(id, width, height);
}
int FormClientWidth(int id) {
    // The numbers passed here and in the five functions below are places in js_form_measure's
    // list; change both together.
    return js_form_measure(id, 0);
}
int FormClientHeight(int id) {
    return js_form_measure(id, 1);
}
int FormOuterWidth(int id) {
    return js_form_measure(id, 2);
}
int FormOuterHeight(int id) {
    return js_form_measure(id, 3);
}
int FormLeft(int id) {
    return js_form_measure(id, 4);
}
int FormTop(int id) {
    return js_form_measure(id, 5);
}
void FormResizable(int id, bool resizable) {
    js_form_resizable(id, resizable);
}
void FormOnTop(int id, bool onTop) {
    js_form_on_top(id, onTop);
}
void FormColor(int id, std::uint32_t rgb) {
    js_form_color(id, int(rgb));
}
void FormAlpha(int id, int alpha) {
    js_form_alpha(id, alpha);
}
void FormShow(int id) {
    js_form_show(id);
}
void FormHide(int id) {
    js_form_hide(id);
}
bool FormVisible(int id) {
    return js_form_visible(id);
}
void FormFocus(int id) {
    js_form_focus(id);
}
bool FormActive(int id) {
    return js_form_active(id);
}
void FormPaint(int id, const std::uint32_t* pixels, int width, int height) {
    js_form_paint(id, pixels, width, height);
}
void FormSchedulePaint(int id) {
    js_schedule_paint(id);
}
void FormClearMenu(int id) {
    js_clear_menu(id);
}

void CreateControl(int id, int formId, TControlKind kind) {
    // The enumerator's value crosses as a plain index into js_create_control's list of names.
    js_create_control(id, formId, int(kind));
}
void DestroyControl(int id) {
    js_destroy_control(id);
}
void ControlBounds(int id, int left, int top, int width, int height) {
    js_control_bounds(id, left, top, width, height);
}
void ControlText(int id, const std::string& utf8) {
    js_control_text(id, utf8.c_str());
}
void ControlVisible(int id, bool visible) {
    js_control_visible(id, visible);
}
void ControlEnabled(int id, bool enabled) {
    js_control_enabled(id, enabled);
}
void ControlFont(int id, const std::string& name, int px, bool bold, bool italic,
                 std::uint32_t rgb) {
    js_control_font(id, name.c_str(), px, bold, italic, int(rgb));
}
void ControlBackground(int id, std::int32_t rgb) {
    // The sign must survive the crossing, since a negative value asks for a transparent
    // background.
    js_control_background(id, rgb);
}
void ControlAlign(int id, const char* align) {
    js_control_align(id, align);
}
void ControlFocus(int id) {
    js_control_focus(id);
}
bool ControlFocused(int id) {
    return js_control_focused(id);
}
void ControlAccessibleName(int id, const std::string& name) {
    // The accessible name has its own call, apart from the text that ControlText sets.
    js_control_label(id, name.c_str());
}
void ControlClick(int id) {
    js_control_click(id);
}
void LabelText(int id, const std::string& utf8, int x, int baseline, int ascent) {
    js_label_text(id, utf8.c_str(), x, baseline, ascent);
}

void CreateItem(int id, int formId, int parentId, const std::string& caption,
                const std::uint32_t* icon, int width, int height, std::uint32_t transparent) {
    // For an item without a picture pass a null icon; the sizes and the transparent colour then
    // have no effect.
    js_create_item(id, formId, parentId, caption.c_str(), icon, width, height, int(transparent));
}

void StartTimer(int id, int milliseconds) {
    js_start_timer(id, milliseconds);
}
void StopTimer(int id) {
    js_stop_timer(id);
}

void EndPage() {
    js_end_page();
}

void LeaveToBrowser() {
    // This leaves main() without returning and without running global destructors, so later events
    // still find their objects.
    emscripten_exit_with_live_runtime();
    // Tells the compiler that control never gets here, which the [[noreturn]] declaration
    // promises.
    __builtin_unreachable();
}

} // namespace Tk::Web
