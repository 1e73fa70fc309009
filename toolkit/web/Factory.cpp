// Every native window of the web backend, made here.
#include "Web.h"

namespace Tk::Native {

using namespace WebBackend;

std::unique_ptr<Native::TFormPeer> MakeFormPeer(TForm& form) {
    return std::make_unique<WebBackend::TFormPeer>(form);
}
std::unique_ptr<Native::TControlPeer> MakeButtonPeer(TButton& button, Native::TFormPeer& form) {
    return std::make_unique<TButtonPeer>(button, form);
}
std::unique_ptr<Native::TControlPeer> MakeLabelPeer(TLabel& label, Native::TFormPeer& form) {
    return std::make_unique<TLabelPeer>(label, form);
}
std::unique_ptr<Native::TControlPeer> MakeStaticTextPeer(TStaticText& text,
                                                         Native::TFormPeer& form) {
    return std::make_unique<TStaticTextPeer>(text, form);
}
std::unique_ptr<Native::TControlPeer> MakePaintBoxPeer(TPaintBox&, Native::TFormPeer& form) {
    return std::make_unique<TPaintBoxPeer>(form);
}
std::unique_ptr<Native::TControlPeer> MakeRichEditPeer(TRichEdit& edit, Native::TFormPeer& form) {
    return std::make_unique<TRichEditPeer>(edit, form);
}

std::unique_ptr<Native::TButtonGridPeer> MakeButtonGridPeer(TButtonGrid& grid,
                                                            Native::TFormPeer& form) {
    return std::make_unique<WebBackend::TButtonGridPeer>(grid, form);
}

} // namespace Tk::Native
