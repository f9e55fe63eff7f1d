/*
 * Checks an address, passes it to xdg-open in a child process and keeps the child's pid until
 * reap() finds it finished.
 */
#include "runtime/desktop/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>

#include "runtime/OpenableAddress.h"

extern char** environ;

namespace runtime::desktop {

UrlOpener::~UrlOpener() { reap(); }

bool UrlOpener::isOpenable(const std::string& p_url) { return isOpenableAddress(p_url); }

bool UrlOpener::open(const std::string& p_url) {
    if (!isOpenable(p_url)) {
        std::fprintf(stderr, "Refused to open a non-web address\n");
        return false;
    }
    std::string program = "xdg-open";
    std::string address = p_url;
    // posix_spawnp wants writable char pointers ending in a null one, hence the local copies.
    char* argv[] = {program.data(), address.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        std::fprintf(stderr, "Could not start xdg-open to open an address\n");
        return false;
    }
    m_children.push_back(child);
    return true;
}

void UrlOpener::reap() {
    std::erase_if(m_children, [](pid_t p_child) {
        int status = 0;
        // WNOHANG makes waitpid return 0 for a running child, which stays listed; a pid or -1
        // drops the entry.
        return waitpid(p_child, &status, WNOHANG) != 0;
    });
}

}  // namespace runtime::desktop
