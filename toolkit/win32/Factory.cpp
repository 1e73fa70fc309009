// Every native window of the Win32 backend, made here.
#include "Form.h"
#include "StdCtrls.h"

namespace Tk::Native {

using namespace Win32Backend;

std::unique_ptr<TFormPeer> MakeFormPeer(TForm& form) {
    return std::make_unique<TWin32Form>(form);
}
std::unique_ptr<TControlPeer> MakeButtonPeer(TButton& button, TFormPeer& form) {
    return std::make_unique<TWin32Button>(button, form);
}
std::unique_ptr<TControlPeer> MakeLabelPeer(TLabel& label, TFormPeer& form) {
    return std::make_unique<TWin32Label>(label, form);
}
std::unique_ptr<TControlPeer> MakeStaticTextPeer(TStaticText& text, TFormPeer& form) {
    return std::make_unique<TWin32StaticText>(text, form);
}
std::unique_ptr<TControlPeer> MakeRichEditPeer(TRichEdit& edit, TFormPeer& form) {
    return std::make_unique<TWin32RichEdit>(edit, form);
}
std::unique_ptr<TControlPeer> MakePaintBoxPeer(TPaintBox& box, TFormPeer& form) {
    return std::make_unique<TWin32PaintBox>(form, box);
}

// The platform's touches reach the buttons as clicks, as the mouse's do.
std::unique_ptr<TButtonGridPeer> MakeButtonGridPeer(TButtonGrid&, TFormPeer&) {
    return nullptr;
}

} // namespace Tk::Native
