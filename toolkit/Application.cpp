// The application object: the forms it owns and the order of starting and stopping.
#include "toolkit/Application.h"
#include "toolkit/native/Native.h"

#include <cstdio>

namespace Tk {

namespace {
// Made on first use, so an identity can be set before the application object exists.
TIdentity& TheIdentity() {
    static TIdentity identity;
    return identity;
}
} // namespace

void TApplication::SetIdentity(const TIdentity& identity) {
    TheIdentity() = identity;
}

const TIdentity& TApplication::Identity() {
    return TheIdentity();
}

TApplication& Application() {
    static TApplication application;
    return application;
}

// FInitialized still set means Shutdown has not run: the forms are released undeleted, so none of
// their destructors runs as late as static destruction.
TApplication::~TApplication() {
    if (FInitialized)
        for (std::unique_ptr<TForm>& form : FForms)
            static_cast<void>(form.release());
}

std::vector<std::string> TApplication::Arguments(int argc, char** argv) {
    return Native::Arguments(argc, argv);
}

std::span<const TPlatformOption> TApplication::PlatformOptions() {
    return Native::PlatformOptions();
}

bool TApplication::Tell(const std::string& text, bool error) {
    Native::Tell(text, error);
    // Output may be buffered, so a failed write can show only at the flush; ferror also reports an
    // earlier one.
    std::FILE* stream = error ? stderr : stdout;
    return std::fflush(stream) == 0 && !std::ferror(stream);
}

bool TApplication::Initialize(int& argc, char** argv) {
    if (!FInitialized) {
        FNoScreen = false;
        FInitialized = Native::Initialize(argc, argv, FError);
    }
    return FInitialized;
}

bool TApplication::Initialize() {
    // Static, as the arguments must outlive this call. The name is fixed at the first call, so
    // SetIdentity has to come before it.
    static std::string name = Identity().Name.empty() ? "program" : Identity().Name;
    static char* arguments[] = {name.data(), nullptr};
    static int count = 1; // the platform keeps a reference to it
    return Initialize(count, arguments);
}

void TApplication::ShowError(const std::string& message) {
    Native::ShowError(message);
}

void TApplication::SetTitle(const std::string& title) {
    FTitle = title;
    Native::SetTitle(title);
}

void TApplication::SetIcon(const TBitmap& icon) {
    FIcon = icon;
    Native::SetIcon(icon);
}

void TApplication::Adopt(std::unique_ptr<TForm> form) {
    // Taken before the move empties the pointer; the form is already in FForms when its OnCreate
    // runs.
    TForm& created = *form;
    FForms.push_back(std::move(form));
    if (created.OnCreate)
        created.OnCreate(&created);
}

int TApplication::Run() {
    int code = 0;
    // Terminate called before Run, as from a form's OnCreate, skips the window and the loop; the
    // result is 0 and Shutdown still runs.
    if (!FTerminated) {
        if (TForm* main = MainForm())
            main->Show();
        FRunning = true;
        code = Native::RunLoop();
        FRunning = false;
    }
    Shutdown();
    return code;
}

void TApplication::Terminate() {
    FTerminated = true;
    if (FRunning)
        Native::Quit(0);
}

void TApplication::ProcessMessages() {
    Native::ProcessEvents();
}

void TApplication::ProcessMessagesFor(int milliseconds) {
    Native::ProcessEventsFor(milliseconds);
}

// Forms go last made first, and before the platform layer is shut down. A second call finds no
// forms and the flag cleared, so it does nothing.
void TApplication::Shutdown() {
    while (!FForms.empty())
        FForms.pop_back();
    if (FInitialized)
        Native::Shutdown();
    FInitialized = false;
}

} // namespace Tk
