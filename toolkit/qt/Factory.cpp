// Every native window of the Qt backend, made here.
#include "toolkit/qt/Form.h"
#include "toolkit/qt/StdCtrls.h"

namespace Tk::Native {

using namespace QtBackend;

// The caller owns the peer, which keeps a reference to the form: the form has to outlive it.
std::unique_ptr<TFormPeer> MakeFormPeer(TForm& form, const TFormState& state) {
    return std::make_unique<TQtForm>(form, state);
}
std::unique_ptr<TControlPeer> MakeButtonPeer(TButton& button, TFormPeer& form,
                                             const TControlState& state) {
    // ClientOf casts the form peer without a check, so it must be one that MakeFormPeer made. The
    // client area becomes the parent, which puts a control with Top 0 below the menu bar, not
    // under it.
    return std::make_unique<TQtButton>(button, ClientOf(form), state);
}
std::unique_ptr<TControlPeer> MakeLabelPeer(TFormPeer& form, const TControlState& state) {
    // No toolkit object is passed on here, unlike for a button or a rich edit.
    return std::make_unique<TQtLabel>(ClientOf(form), state);
}
std::unique_ptr<TControlPeer> MakeStaticTextPeer(TFormPeer& form, const TControlState& state) {
    return std::make_unique<TQtStaticText>(ClientOf(form), state);
}
std::unique_ptr<TControlPeer> MakeRichEditPeer(TRichEdit& edit, TFormPeer& form,
                                               const TControlState& state) {
    return std::make_unique<TQtRichEdit>(edit, ClientOf(form), state);
}
std::unique_ptr<TControlPeer> MakePaintBoxPeer(TFormPeer& form, const TControlState& state) {
    return std::make_unique<TQtPaintBox>(ClientOf(form), state);
}

// The platform's touches reach the buttons as clicks, as the mouse's do.
std::unique_ptr<TButtonGridPeer> MakeButtonGridPeer(TButtonGrid&, TFormPeer&) {
    // Null is the regular result on this platform, so a caller has to test for it before using the
    // peer.
    return nullptr;
}

} // namespace Tk::Native
