/*
 * Maps text and integers onto blend modes, giving nullopt for input that matches none.
 */
#include "ostrel/BlendMode.h"

#include <array>
#include <cctype>
#include <string>

namespace ostrel {

namespace {
constexpr std::array<std::pair<std::string_view, BlendMode>, 6> NAMES = {{{"NONE", BlendMode::None},
                                                                          {"NORMAL", BlendMode::Normal},
                                                                          {"ADD", BlendMode::Add},
                                                                          {"MULTIPLY", BlendMode::Multiply},
                                                                          {"SCREEN", BlendMode::Screen},
                                                                          {"ERASE", BlendMode::Erase}}};
}

std::optional<BlendMode> blendModeFromText(std::string_view p_text) {
    std::string upper(p_text);
    // The cast matters: toupper has undefined behaviour for a negative char other than EOF. Only
    // case is levelled, so "add" matches and "add " with a trailing space does not.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (const auto& [name, mode] : NAMES) {
        if (name == upper) return mode;
    }
    return std::nullopt;
}

std::optional<BlendMode> blendModeFromNumber(int p_number) {
    // The bound 5 is Erase, the last mode; a mode added after it needs this bound and NAMES
    // extended.
    if (p_number < 0 || p_number > 5) return std::nullopt;
    return static_cast<BlendMode>(p_number);
}

}  // namespace ostrel
