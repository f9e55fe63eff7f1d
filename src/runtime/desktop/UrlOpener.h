// Opens a web address in the player's browser (the shop, the help desk, a news
// link) with xdg-open, started directly and never through a shell, so nothing in
// the address can run a command.
#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

namespace runtime::desktop {

class UrlOpener {
public:
    ~UrlOpener();
    // Only http: and https: addresses with a host and no control characters or
    // spaces pass.
    static bool isOpenable(const std::string& p_url);
    bool open(const std::string& p_url);
    // Collects browser launchers that have exited (called once per frame).
    void reap();

private:
    std::vector<pid_t> m_children;
};

}  // namespace runtime::desktop
