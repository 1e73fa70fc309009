// The application object: starts the platform, owns the forms, runs the event loop.
#pragma once

#include "toolkit/PlatformOptions.h"
#include "toolkit/Forms.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Tk {

// Who the program is. The library names no program of its own: the program gives this first,
// before it tells anything or starts the platform.
struct TIdentity {
    std::string Name;      // plain Latin: the desktop's name for it, the prefix of its error lines
    std::string ClassName; // the class the desktop matches its windows by
    std::string Title;     // its name for people: the caption of its message boxes
    std::string EndText;   // what the page says once the program has ended
    std::string AgainText; // the page's link, after EndText, that starts the program again
    std::string CloseText; // the close box's name, for its tooltip and screen readers
    // A line the program tells on its error stream: "name: text".
    std::string Line(const std::string& text) const {
        return Name.empty() ? text : Name + ": " + text;
    }
};

// A face the program's windows may name, and the installed faces that stand in for it where it
// is not installed, first choice first.
struct TFontStandIn {
    std::string Name;
    std::vector<std::string> Families;
};

class TApplication {
  public:
    static void SetIdentity(const TIdentity& identity);
    static const TIdentity& Identity();
    // The program's table of stand-ins, given before it starts the platform; a face it does
    // not name is asked for by its name alone.
    static void SetFontStandIns(std::vector<TFontStandIn> standIns);

    // Before Initialize, for reading the command line: the arguments after the program's
    // name in UTF-8 (on Windows as the system holds them, in UTF-16), the options of the
    // platform's own that Initialize takes from them, and the answer to a --help or an
    // argument error told the platform's way (on the stream, and in a message box where the
    // program has no console to show it).
    static std::vector<std::string> Arguments(int argc, char** argv);
    static std::span<const TPlatformOption> PlatformOptions();
    // False when the text could not all be written to its stream (errno says why).
    static bool Tell(const std::string& text, bool error);

    TApplication() = default;
    // Forms still here were not shut down: the program is ending by exit() from inside the
    // platform, whose state is already half gone. They are left to the system, not destroyed.
    ~TApplication();

    // Starts the platform with the program's arguments, which the platform may read and
    // remove its own from. False when it cannot start; Error() then says why in one line.
    bool Initialize(int& argc, char** argv);
    bool Initialize();
    const std::string& Error() const { return FError; }
    // Whether Initialize failed for want of a screen: the platform started, but has none to
    // show a window on. The program says so in its own words.
    bool NoScreen() const { return FNoScreen; }
    // Tells a start-up failure the way the platform shows one (a line on the error
    // stream, and a message box where the program has no console).
    void ShowError(const std::string& message);

    // The program's name on the taskbar; window captions stay as they are.
    void SetTitle(const std::string& title);
    const std::string& Title() const { return FTitle; }
    // The program's icon: on the taskbar, and on every form that has none of its own.
    void SetIcon(const TBitmap& icon);
    const TBitmap* Icon() const { return FIcon.Width ? &FIcon : nullptr; }

    // Makes a form and runs its OnCreate; the first form made is the main form.
    template <class T> void CreateForm(T*& reference) {
        auto form = std::make_unique<T>();
        reference = form.get();
        Adopt(std::move(form));
    }
    TForm* MainForm() const { return FForms.empty() ? nullptr : FForms.front().get(); }

    // Shows the main form and runs the event loop until Terminate or the main form closes,
    // then shuts down; returns the exit code. After Terminate it returns at once.
    int Run();
    void Terminate();
    bool Terminated() const { return FTerminated; }
    // Handles the events waiting now, then returns.
    void ProcessMessages();
    // Handles events for the given time.
    void ProcessMessagesFor(int milliseconds);
    // Drops every form, in the reverse order of making, then the platform's side. Must run
    // before the program exits: the platform's own state does not outlive main().
    void Shutdown();

  private:
    void Adopt(std::unique_ptr<TForm> form);
    std::string FTitle;
    std::string FError;
    TBitmap FIcon;
    bool FInitialized = false;
    bool FNoScreen = false;
    friend struct Native::Events;
    bool FRunning = false;
    bool FTerminated = false;
    std::vector<std::unique_ptr<TForm>> FForms;
};

TApplication& Application();

} // namespace Tk
