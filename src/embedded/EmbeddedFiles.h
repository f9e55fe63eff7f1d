// The files compiled into the program (font, clip JSON and text atlases, atlas XML,
// texts, definitions, a particle preset), by their path in the baked content.
// content/embedded.txt lists them; the build generates the table.
#pragma once

#include <optional>
#include <span>
#include <string_view>

// The bytes of a compiled-in file, or none when the path is not compiled in.
std::optional<std::string_view> embeddedFile(std::string_view p_path);
// Every compiled-in path, sorted.
std::span<const std::string_view> embeddedFilePaths();
