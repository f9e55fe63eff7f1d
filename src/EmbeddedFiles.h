// The files compiled into the game (localizations, clip data, atlases, the
// definition files), found by their path under content/.
#pragma once

#include <optional>
#include <string_view>

// The file's bytes, or nothing when no such file was compiled in.
std::optional<std::string_view> embeddedFile(std::string_view p_path);
