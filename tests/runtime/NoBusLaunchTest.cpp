/*
 * Checks that a NoBusLaunch object gives the bus address setting a value only while it lives, and
 * only when the desktop has no setting and no bus at the usual place. Each case builds such a
 * desktop from a temporary runtime folder, an address and a socket, then reads the setting during
 * and after the object's life. The environment belongs to the whole process, so Setting objects
 * put it back when their scope ends.
 */
#include "runtime/desktop/NoBusLaunch.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

using runtime::desktop::NoBusLaunch;

namespace {

// Sets or clears one setting for a test and puts the old value back.
class Setting {
public:
    // The old value is copied before the change, because the pointer from getenv may not stay
    // valid after setenv. No value clears the name, while an empty string sets it to empty.
    Setting(const char* p_name, std::optional<std::string> p_value) : m_name(p_name) {
        if (const char* old = std::getenv(p_name)) m_old = old;
        if (p_value) {
            ::setenv(p_name, p_value->c_str(), 1);
        } else {
            ::unsetenv(p_name);
        }
    }
    ~Setting() {
        if (m_old) {
            ::setenv(m_name, m_old->c_str(), 1);
        } else {
            ::unsetenv(m_name);
        }
    }
    Setting(const Setting&) = delete;
    Setting& operator=(const Setting&) = delete;

private:
    // Only the pointer is kept, so the name must outlive this object.
    const char* m_name;
    std::optional<std::string> m_old;
};

// Keeps an unset name apart from one set to an empty string, which the last case depends on.
std::optional<std::string> current(const char* p_name) {
    const char* value = std::getenv(p_name);
    return value == nullptr ? std::nullopt : std::optional<std::string>(value);
}

// A bus listening in p_folder, as a running session bus does.
int listenAt(const std::filesystem::path& p_socket) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The structure starts zeroed and its last byte is left alone, so the path stays terminated.
    std::strncpy(address.sun_path, p_socket.c_str(), sizeof(address.sun_path) - 1);
    if (fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0) return fd;
    if (fd >= 0) ::close(fd);
    return -1;
}

}  // namespace

TEST(NoBusLaunch, ADesktopWithoutABusIsToldItsUsualPlaceWhileSdlStartsAndADesktopWithOneIsLeftAsItIs) {
    // The process id keeps test runs at the same time out of each other's folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("quillomar-bus-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::filesystem::path socket = folder / "bus";
    const Setting runtimeFolder("XDG_RUNTIME_DIR", folder.string());

    struct Case {
        const char* what;
        std::optional<std::string> address;  // the desktop's own setting
        bool busListening;                   // a bus at the usual place
        std::optional<std::string> during;   // what SDL's start sees
    };
    const Case cases[] = {
        {"no bus anywhere", std::nullopt, false, "unix:path=" + socket.string()},
        {"a bus at the usual place", std::nullopt, true, std::nullopt},
        {"a bus named by the desktop", "unix:path=/run/elsewhere", false, "unix:path=/run/elsewhere"},
        {"an empty setting the desktop chose", "", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int bus = c.busListening ? listenAt(socket) : -1;
        ASSERT_EQ(bus >= 0, c.busListening);
        {
            // The case's setting must be in place before NoBusLaunch is built and must outlast it,
            // so that the second check sees what its destructor left behind.
            const Setting address(NoBusLaunch::ADDRESS_SETTING, c.address);
            {
                const NoBusLaunch noBusLaunch;
                EXPECT_EQ(current(NoBusLaunch::ADDRESS_SETTING), c.during);
            }
            // Programs the game starts later see the desktop's own setting.
            EXPECT_EQ(current(NoBusLaunch::ADDRESS_SETTING), c.address);
        }
        if (bus >= 0) ::close(bus);
        // Closing a Unix socket leaves its file in place, so it is removed here to let the next
        // case start without one.
        std::filesystem::remove(socket);
    }
    std::filesystem::remove_all(folder);
}

TEST(NoBusLaunch, WithoutARuntimeFolderTheUsualPlaceIsTheUsersOwnUnderRun) {
    const Setting runtimeFolder("XDG_RUNTIME_DIR", std::nullopt);
    EXPECT_EQ(NoBusLaunch::usualSocket(), "/run/user/" + std::to_string(::getuid()) + "/bus");
}
