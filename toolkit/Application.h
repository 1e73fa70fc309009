// The application object: starts the platform, owns the forms, runs the event loop.
#pragma once

#include "toolkit/Forms.h"

#include <memory>
#include <string>
#include <vector>

namespace Tk {

class TApplication {
  public:
    void Initialize();
    // The program's name on the taskbar; window captions stay as they are.
    void SetTitle(const std::string& title);
    const std::string& Title() const { return FTitle; }
    // The program's icon: on the taskbar, and on every form made afterwards that has none
    // of its own.
    void SetIcon(const TBitmap& icon);

    // Makes a form and runs its OnCreate; the first form made is the main form.
    template <class T> void CreateForm(T*& reference) {
        auto form = std::make_unique<T>();
        reference = form.get();
        Adopt(std::move(form));
    }
    TForm* MainForm() const { return FForms.empty() ? nullptr : FForms.front().get(); }

    // Shows the main form and runs the event loop until Terminate or the main form closes,
    // then shuts down; returns the exit code.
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
    void DestroyForms();
    std::string FTitle;
    bool FTerminated = false;
    std::vector<std::unique_ptr<TForm>> FForms;
};

TApplication& Application();

} // namespace Tk
