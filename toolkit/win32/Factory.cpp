// Every native window of the Win32 backend, made here.
#include "toolkit/win32/Form.h"
#include "toolkit/win32/StdCtrls.h"

namespace Tk::Native {

using namespace Win32Backend;

// The window exists once this returns, and the caller owns it through the pointer: dropping the
// peer destroys the window. The peer keeps a reference to the form, so the form must outlive it.
std::unique_ptr<TFormPeer> MakeFormPeer(TForm& form, const TFormState& state) {
    return std::make_unique<TWin32Form>(form, state);
}
// The form's peer must be one made by MakeFormPeer: FormWindow casts it to TWin32Form unchecked to
// find a control's parent window.
std::unique_ptr<TControlPeer> MakeButtonPeer(TButton& button, TFormPeer& form,
                                             const TControlState& state) {
    return std::make_unique<TWin32Button>(button, form, state);
}
std::unique_ptr<TControlPeer> MakeLabelPeer(TFormPeer& form, const TControlState& state) {
    return std::make_unique<TWin32Label>(form, state);
}
std::unique_ptr<TControlPeer> MakeStaticTextPeer(TFormPeer& form, const TControlState& state) {
    return std::make_unique<TWin32StaticText>(form, state);
}
std::unique_ptr<TControlPeer> MakeRichEditPeer(TRichEdit& edit, TFormPeer& form,
                                               const TControlState& state) {
    return std::make_unique<TWin32RichEdit>(edit, form, state);
}
std::unique_ptr<TControlPeer> MakePaintBoxPeer(TFormPeer& form, const TControlState& state) {
    return std::make_unique<TWin32PaintBox>(form, state);
}

// The platform's touches reach the buttons as clicks, as the mouse's do.
std::unique_ptr<TButtonGridPeer> MakeButtonGridPeer(TButtonGrid&, TFormPeer&) {
    // An empty pointer, so a caller has to test it before using it.
    return nullptr;
}

} // namespace Tk::Native
