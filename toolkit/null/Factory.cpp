// Every window of the null backend, made here.
#include "toolkit/null/Null.h"

namespace Tk::Native {

using namespace NullBackend;

std::unique_ptr<TFormPeer> MakeFormPeer(TForm& form, const TFormState& state) {
    return std::make_unique<TNullForm>(form, state);
}
std::unique_ptr<TControlPeer> MakeButtonPeer(TButton&, TFormPeer& form,
                                             const TControlState& state) {
    return std::make_unique<TNullButton>(form, state);
}
std::unique_ptr<TControlPeer> MakeLabelPeer(TFormPeer& form, const TControlState& state) {
    return std::make_unique<TNullLabel>(form, state);
}
std::unique_ptr<TControlPeer> MakeStaticTextPeer(TFormPeer& form, const TControlState& state) {
    return std::make_unique<TNullStaticText>(form, state);
}
std::unique_ptr<TControlPeer> MakePaintBoxPeer(TFormPeer& form, const TControlState& state) {
    return std::make_unique<TNullPaintBox>(form, state);
}
std::unique_ptr<TControlPeer> MakeRichEditPeer(TRichEdit&, TFormPeer& form,
                                               const TControlState& state) {
    return std::make_unique<TNullRichEdit>(form, state);
}

// No fingers of its own: a finger on a grid's button is a click, as the mouse's is.
std::unique_ptr<Native::TButtonGridPeer> MakeButtonGridPeer(TButtonGrid&, Native::TFormPeer&) {
    return nullptr;
}

} // namespace Tk::Native
