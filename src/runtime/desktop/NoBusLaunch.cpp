/*
 * Sets the session bus address to the usual socket path while the object lives, but only when no
 * address is set and no socket exists there.
 */
#include "runtime/desktop/NoBusLaunch.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

namespace runtime::desktop {

namespace {

constexpr const char* RUNTIME_FOLDER_SETTING = "XDG_RUNTIME_DIR";

bool isSocket(const std::string& p_path) {
    struct stat info {};
    return ::stat(p_path.c_str(), &info) == 0 && S_ISSOCK(info.st_mode);
}

}  // namespace

std::string NoBusLaunch::usualSocket() {
    const char* folder = std::getenv(RUNTIME_FOLDER_SETTING);
    // An empty or relative folder is passed over for the path built from the user id.
    if (folder != nullptr && *folder == '/') return std::string(folder) + "/bus";
    return "/run/user/" + std::to_string(::getuid()) + "/bus";
}

NoBusLaunch::NoBusLaunch() {
    const char* address = std::getenv(ADDRESS_SETTING);
    // An address set to an empty string also counts as set.
    if (address != nullptr) return;
    // The bus library finds a bus listening there by itself.
    const std::string socket = usualSocket();
    if (isSocket(socket)) return;
    // Stays false if setting fails, so the destructor removes only what was set here.
    m_set = ::setenv(ADDRESS_SETTING, ("unix:path=" + socket).c_str(), 1) == 0;
}

NoBusLaunch::~NoBusLaunch() {
    if (m_set) ::unsetenv(ADDRESS_SETTING);
}

}  // namespace runtime::desktop
