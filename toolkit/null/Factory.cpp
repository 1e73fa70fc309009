// Every window of the null backend, made here.
#include "Null.h"

namespace Tk::Native {

using namespace NullBackend;

std::unique_ptr<Native::TFormPeer> MakeFormPeer(TForm& form) {
    return std::make_unique<NullBackend::TNullForm>(form);
}
std::unique_ptr<Native::TControlPeer> MakeButtonPeer(TButton&, Native::TFormPeer& form) {
    return std::make_unique<TNullButton>(form);
}
std::unique_ptr<Native::TControlPeer> MakeLabelPeer(TLabel& label, Native::TFormPeer& form) {
    return std::make_unique<TNullLabel>(label, form);
}
std::unique_ptr<Native::TControlPeer> MakeStaticTextPeer(TStaticText&, Native::TFormPeer& form) {
    return std::make_unique<TNullStaticText>(form);
}
std::unique_ptr<Native::TControlPeer> MakePaintBoxPeer(TPaintBox&, Native::TFormPeer& form) {
    return std::make_unique<TNullPaintBox>(form);
}
std::unique_ptr<Native::TControlPeer> MakeRichEditPeer(TRichEdit& edit, Native::TFormPeer& form) {
    return std::make_unique<TNullRichEdit>(edit, form);
}

// No fingers of its own: a finger on a grid's button is a click, as the mouse's is.
std::unique_ptr<Native::TButtonGridPeer> MakeButtonGridPeer(TButtonGrid&, Native::TFormPeer&) {
    return nullptr;
}

} // namespace Tk::Native
