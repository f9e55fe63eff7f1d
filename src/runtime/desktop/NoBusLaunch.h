#pragma once
// Keeps a desktop that runs no session message bus from getting one started
// for the game. SDL asks for the session bus as it starts, and the bus library
// then launches a bus of its own (a forked launcher and, where one is
// installed, a daemon that outlives the game) when none is known. The game
// needs none: without a bus SDL simply does without what it offers. While this
// lives, such a desktop names the bus's usual place instead, where nothing
// listens, so the ask fails at once; a desktop with a bus is left as it is.

#include <string>

namespace runtime::desktop {

class NoBusLaunch {
public:
    NoBusLaunch();
    // The setting is taken back, so programs the game starts do not inherit it.
    ~NoBusLaunch();
    NoBusLaunch(const NoBusLaunch&) = delete;
    NoBusLaunch& operator=(const NoBusLaunch&) = delete;

    // The bus's usual place for this user: the runtime folder's "bus" socket
    // ($XDG_RUNTIME_DIR, else /run/user/<uid>).
    static std::string usualSocket();

    static constexpr const char* ADDRESS_SETTING = "DBUS_SESSION_BUS_ADDRESS";

private:
    bool m_set = false;
};

}  // namespace runtime::desktop
