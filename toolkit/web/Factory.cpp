// Every native window of the web backend, made here.
#include "Web.h"

namespace Tk::Native {

using namespace WebBackend;

std::unique_ptr<Native::TFormPeer> MakeFormPeer(TForm& form) {
    return std::make_unique<WebBackend::TWebForm>(form);
}
std::unique_ptr<Native::TControlPeer> MakeButtonPeer(TButton& button, Native::TFormPeer& form) {
    return std::make_unique<TWebButton>(button, form);
}
std::unique_ptr<Native::TControlPeer> MakeLabelPeer(TLabel& label, Native::TFormPeer& form) {
    return std::make_unique<TWebLabel>(label, form);
}
std::unique_ptr<Native::TControlPeer> MakeStaticTextPeer(TStaticText& text,
                                                         Native::TFormPeer& form) {
    return std::make_unique<TWebStaticText>(text, form);
}
std::unique_ptr<Native::TControlPeer> MakePaintBoxPeer(TPaintBox&, Native::TFormPeer& form) {
    return std::make_unique<TWebPaintBox>(form);
}
std::unique_ptr<Native::TControlPeer> MakeRichEditPeer(TRichEdit& edit, Native::TFormPeer& form) {
    return std::make_unique<TWebRichEdit>(edit, form);
}

std::unique_ptr<Native::TButtonGridPeer> MakeButtonGridPeer(TButtonGrid& grid,
                                                            Native::TFormPeer& form) {
    return std::make_unique<WebBackend::TWebButtonGrid>(grid, form);
}

} // namespace Tk::Native
