// Start-up: the application, the main window first, then the About and Rules windows.
#include "toolkit/Application.h"
#include "ui/Icons.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"

int main() {
    Tk::TApplication& application = Tk::Application();
    application.Initialize();
    application.SetTitle("пп");
    application.SetIcon(Ui::ProgramIcon());
    application.CreateForm(Form1);
    application.CreateForm(Form2);
    application.CreateForm(Form3);
    return application.Run();
}
