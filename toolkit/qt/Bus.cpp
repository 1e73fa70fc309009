// The bus is asked the first thing a client says to it (the list of its ways of telling who
// the client is), on a socket of its own, before Qt starts; the answer is read once Qt has
// started, by which time a running bus has long given it, so a bus that answers costs a few
// calls and no wait. Only buses on a local socket, as desktop sessions have them, are asked.
#include "toolkit/qt/Bus.h"
#include "toolkit/native/Native.h"

#include <QByteArray>
#include <QtGlobal>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <string>
#include <string_view>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace Tk::QtBackend {

namespace {

constexpr auto Patience = std::chrono::seconds(2);
int Asked = -1;      // the socket asked on
bool Silent = false; // the bus took no connection, or gave no answer
std::chrono::steady_clock::time_point AskedAt;

// The first address of a D-Bus address list as a local socket's, its %-escapes undone;
// false for any other transport.
bool LocalSocket(std::string_view list, sockaddr_un& socket, socklen_t& size) {
    std::string_view address = list.substr(0, list.find(';'));
    if (!address.starts_with("unix:"))
        return false;
    address.remove_prefix(5);
    std::string path;
    bool abstract = false;
    for (std::string_view rest = address; !rest.empty();) {
        const std::string_view pair = rest.substr(0, rest.find(','));
        rest.remove_prefix(std::min(rest.size(), pair.size() + 1));
        const std::size_t equals = pair.find('=');
        const std::string_view key = pair.substr(0, equals);
        if ((key != "path" && key != "abstract") || equals == std::string_view::npos)
            continue;
        abstract = key == "abstract";
        path.clear();
        for (std::size_t i = equals + 1; i < pair.size(); ++i) {
            if (pair[i] == '%' && i + 2 < pair.size()) {
                path += char(std::strtol(std::string(pair.substr(i + 1, 2)).c_str(), nullptr, 16));
                i += 2;
            } else {
                path += pair[i];
            }
        }
    }
    const std::size_t start = abstract ? 1 : 0; // an abstract name starts with a zero byte
    if (path.empty() || start + path.size() >= sizeof socket.sun_path)
        return false;
    socket = {};
    socket.sun_family = AF_UNIX;
    std::memcpy(socket.sun_path + start, path.data(), path.size());
    size = socklen_t(offsetof(sockaddr_un, sun_path) + start + path.size() + (abstract ? 0 : 1));
    return true;
}

} // namespace

void AskBus() {
    std::string address;
    if (const char* given = std::getenv("DBUS_SESSION_BUS_ADDRESS")) {
        address = given;
    } else if (const char* runtime = std::getenv("XDG_RUNTIME_DIR");
               runtime && access((std::string(runtime) + "/bus").c_str(), F_OK) == 0) {
        address = "unix:path=" + std::string(runtime) + "/bus"; // a desktop session's bus
    } else {
        setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
        return;
    }
    sockaddr_un socket{};
    socklen_t size = 0;
    if (!LocalSocket(address, socket, size))
        return;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return;
    AskedAt = std::chrono::steady_clock::now();
    // Refused or not there: the D-Bus library finds so at once as well. A full queue of
    // connections not taken is a bus that does not answer.
    if (connect(fd, reinterpret_cast<const sockaddr*>(&socket), size) != 0) {
        Silent = errno == EAGAIN;
        close(fd);
        return;
    }
    Asked = fd;
    static constexpr char Question[] = "\0AUTH\r\n"; // a zero byte, then the command
    static_cast<void>(send(fd, Question, sizeof Question - 1, MSG_NOSIGNAL));
}

void HearBus() {
    if (Asked >= 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            Patience - (std::chrono::steady_clock::now() - AskedAt));
        pollfd answer{Asked, POLLIN, 0};
        // Any answer will do, a refusal or a hang-up included: only silence makes Qt wait.
        Silent = poll(&answer, 1, int(std::max<long long>(left.count(), 0))) != 1;
        close(Asked);
        Asked = -1;
    }
    if (!Silent)
        return;
    Silent = false;
    qputenv("DBUS_SESSION_BUS_ADDRESS", QByteArray("disabled:"));
    std::fputs(Native::Events::NoticeLine(Native::TNotice::NoReader).c_str(), stderr);
}

} // namespace Tk::QtBackend
