// The browser's keys in the game's key codes: Escape and Backspace are the
// back key, as on the desktop.
#pragma once

#include <string_view>

namespace runtime::web {

class BrowserKeys {
public:
    // The code of a KeyboardEvent's key name ("Escape", "ArrowLeft", "a");
    // 0 for keys the game does not know.
    static int code(std::string_view p_key);
};

}  // namespace runtime::web
