// Every native window of the web backend, made here.
#include "toolkit/web/Web.h"

namespace Tk::Native {

using namespace WebBackend;

// Builds the web class for each kind of window and returns it as its abstract peer, so the caller
// owns the object and sees only the interface. The form's peer comes first, since every other
// function takes it. The button grid casts that peer to TWebForm to get its number, so it must be
// one made here.
std::unique_ptr<TFormPeer> MakeFormPeer(TForm& form, const TFormState& state) {
    return std::make_unique<TWebForm>(form, state);
}
// The button's click handler keeps a reference to button, so the button must outlive its peer.
std::unique_ptr<TControlPeer> MakeButtonPeer(TButton& button, TFormPeer& form,
                                             const TControlState& state) {
    return std::make_unique<TWebButton>(button, form, state);
}
std::unique_ptr<TControlPeer> MakeLabelPeer(TFormPeer& form, const TControlState& state) {
    return std::make_unique<TWebLabel>(form, state);
}
std::unique_ptr<TControlPeer> MakeStaticTextPeer(TFormPeer& form, const TControlState& state) {
    return std::make_unique<TWebStaticText>(form, state);
}
std::unique_ptr<TControlPeer> MakePaintBoxPeer(TFormPeer& form, const TControlState& state) {
    return std::make_unique<TWebPaintBox>(form, state);
}
std::unique_ptr<TControlPeer> MakeRichEditPeer(TRichEdit&, TFormPeer& form,
                                               const TControlState& state) {
    return std::make_unique<TWebRichEdit>(form, state);
}

// Takes no state: the grid's area is given later, through SetArea.
std::unique_ptr<TButtonGridPeer> MakeButtonGridPeer(TButtonGrid& grid, TFormPeer& form) {
    return std::make_unique<TWebButtonGrid>(grid, form);
}

} // namespace Tk::Native
