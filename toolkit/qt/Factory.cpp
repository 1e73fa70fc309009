// Every native window of the Qt backend, made here.
#include "Form.h"
#include "StdCtrls.h"

namespace Tk::Native {

using namespace QtBackend;

std::unique_ptr<Native::TFormPeer> MakeFormPeer(TForm& form) {
    return std::make_unique<TQtForm>(form);
}
std::unique_ptr<TControlPeer> MakeButtonPeer(TButton& button, TFormPeer& form) {
    return std::make_unique<TQtButton>(button, ClientOf(form));
}
std::unique_ptr<TControlPeer> MakeLabelPeer(TLabel& label, TFormPeer& form) {
    return std::make_unique<TQtLabel>(label, ClientOf(form));
}
std::unique_ptr<TControlPeer> MakeStaticTextPeer(TStaticText&, TFormPeer& form) {
    return std::make_unique<TQtStaticText>(ClientOf(form));
}
std::unique_ptr<TControlPeer> MakeRichEditPeer(TRichEdit& edit, TFormPeer& form) {
    return std::make_unique<TQtRichEdit>(edit, ClientOf(form));
}
std::unique_ptr<TControlPeer> MakePaintBoxPeer(TPaintBox&, TFormPeer& form) {
    return std::make_unique<TQtPaintBox>(ClientOf(form));
}

// The platform's touches reach the buttons as clicks, as the mouse's do.
std::unique_ptr<TButtonGridPeer> MakeButtonGridPeer(TButtonGrid&, TFormPeer&) {
    return nullptr;
}

} // namespace Tk::Native
