// Start-up: the command line, the application, the main window first, then the About and
// Rules windows.
#include "app/CommandLine.h"
#include "toolkit/Application.h"
#include "ui/Fonts.h"
#include "ui/Icons.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"

#include <cerrno>
#include <cstring>
#include <string>

namespace {

// Tells a text of the command line's, if any; false when it could not all be written.
bool Told(const std::string& text, bool error) {
    return text.empty() || Tk::TApplication::Tell(text, error);
}

} // namespace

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
    if (!Told(startup.Out, false) || !Told(startup.Err, true)) {
        const App::TStartup failed = App::WriteFailed(std::strerror(errno));
        Told(failed.Err, true);
        return failed.ExitCode;
    }
    if (!startup.Run)
        return startup.ExitCode;
    TApplication::SetFontStandIns(Ui::FontStandIns());

    Tk::TApplication& application = Tk::Application();
    if (!application.Initialize(argc, argv)) {
        application.ShowError(application.NoScreen() ? "no screen to show the game on"
                                                     : application.Error());
        return 1;
    }
    application.SetTitle("пп");
    application.SetIcon(Ui::ProgramIcon());
    application.CreateForm(Form1);
    application.CreateForm(Form2);
    application.CreateForm(Form3);
    return application.Run();
}
