// Writes the C++ source that compiles the listed baked files into the program,
// with the look-up that src/embedded/EmbeddedFiles.h declares.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace baker {

class EmbedWriter {
public:
    // Reads the list (one path a line, relative to p_baked, "#" comments) and returns the source.
    // A listed file that was not baked fails naming the list.
    static std::string write(const std::filesystem::path& p_list, const std::filesystem::path& p_baked);
    static std::vector<std::string> readList(const std::filesystem::path& p_list);
};

}  // namespace baker
