// The page's baseline: one empty form the size of the game's main window, to time the page's
// start against.
#include "toolkit/Application.h"
#include "toolkit/Forms.h"

class TEmptyForm : public Tk::TForm {
  public:
    TEmptyForm() {
        SetClientSize(380, 443);
        SetColor(Tk::clSkyBlue);
    }
};

TEmptyForm* EmptyForm = nullptr;

int main() {
    Tk::TApplication& application = Tk::Application();
    application.Initialize();
    application.CreateForm(EmptyForm);
    return application.Run();
}
