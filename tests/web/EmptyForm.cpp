// The page's baseline: the program's start-up with one empty form the size of the game's main
// window in place of the game's three, to time the page's start against.
#include "toolkit/Application.h"
#include "toolkit/Forms.h"
#include "ui/Icons.h"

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
    application.SetIcon(Ui::ProgramIcon()); // drawn at start-up, as the game's is
    application.CreateForm(EmptyForm);
    return application.Run();
}
