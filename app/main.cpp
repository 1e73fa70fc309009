// Start-up: the command line, the application, the main window first, then the About and
// Rules windows.
#include "app/CommandLine.h"
#include "toolkit/Application.h"
#include "ui/Fonts.h"
#include "ui/Icons.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"

int main(int argc, char** argv) {
    using Tk::TApplication;
    TApplication::SetIdentity({.Name = "bukvareya",
                               .ClassName = "Bukvareya",
                               .Title = "Букварея",
                               .EndText = "Игра окончена.",
                               .AgainText = "Начать снова",
                               .CloseText = "Закрыть"});
    const App::TStartup startup =
        App::ReadCommandLine(TApplication::Arguments(argc, argv), TApplication::PlatformOptions());
    if (!startup.Out.empty())
        TApplication::Tell(startup.Out, false);
    if (!startup.Err.empty())
        TApplication::Tell(startup.Err, true);
    if (!startup.Run)
        return startup.ExitCode;
    TApplication::SetFontStandIns(Ui::FontStandIns());

    Tk::TApplication& application = Tk::Application();
    if (!application.Initialize(argc, argv)) {
        application.ShowError(application.Error());
        return 1;
    }
    application.SetTitle("пп");
    application.SetIcon(Ui::ProgramIcon());
    application.CreateForm(Form1);
    application.CreateForm(Form2);
    application.CreateForm(Form3);
    return application.Run();
}
