/*
 * Looks a key name up in a fixed table first, then tries function keys, then single letters and
 * digits, and gives 0 when nothing matches.
 */
#include "runtime/web/BrowserKeys.h"

#include "runtime/Device.h"

namespace runtime::web {

int BrowserKeys::code(std::string_view p_key) {
    struct Entry {
        std::string_view key;
        int code;
    };
    static constexpr Entry TABLE[] = {
        {"Escape", keys::BACK},
        {"Backspace", keys::BACK},
        {"BrowserBack", keys::BACK},
        {"GoBack", keys::BACK},
        {"ContextMenu", keys::MENU},
        {"ArrowLeft", keys::LEFT},
        {"ArrowUp", keys::UP},
        {"ArrowRight", keys::RIGHT},
        {"ArrowDown", keys::DOWN},
        {"PageUp", keys::PAGE_UP},
        {"PageDown", keys::PAGE_DOWN},
        {"Enter", keys::ENTER},
        {"Tab", 9},
        {" ", 32},
        {"End", 35},
        {"Home", 36},
        {"Delete", 46},
        {"Shift", 16},
        {"Control", 17},
        {"Alt", 18},
    };
    for (const Entry& entry : TABLE) {
        if (entry.key == p_key) return entry.code;
    }
    // A lone "F" is too short for this branch and falls through to the letters. "F5" gives 111 + 5
    // = 116 and "F12" gives 123, while "F13" gives 0.
    if (p_key.size() >= 2 && p_key.size() <= 3 && p_key[0] == 'F') {
        int number = 0;
        for (const char c : p_key.substr(1)) {
            if (c < '0' || c > '9') return 0;
            number = number * 10 + (c - '0');
        }
        return number >= 1 && number <= 12 ? 111 + number : 0;
    }
    if (p_key.size() != 1) return 0;
    const char c = p_key[0];
    // Both cases share the capital's character code, so "a" and "A" are 65; digits keep theirs,
    // "0" being 48.
    if (c >= 'a' && c <= 'z') return c - 'a' + 'A';
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return c;
    return 0;
}

}  // namespace runtime::web
