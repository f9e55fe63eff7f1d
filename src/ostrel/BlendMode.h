// How a drawn quad mixes with what lies below it.
#pragma once

#include <optional>
#include <string_view>

namespace ostrel {

// The numbers are those the game's particle and sprite code passes around.
enum class BlendMode { None = 0, Normal = 1, Add = 2, Multiply = 3, Screen = 4, Erase = 5 };

// "NORMAL", "ADD", "MULTIPLY", "SCREEN", "NONE", "ERASE" (any case); nullopt otherwise.
std::optional<BlendMode> blendModeFromText(std::string_view p_text);
// 0..5 as above; nullopt otherwise.
std::optional<BlendMode> blendModeFromNumber(int p_number);

}  // namespace ostrel
