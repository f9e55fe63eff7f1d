// A content source that cannot be baked: the file it comes from and what is wrong
// with it, reported as one line so the build names the culprit.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace baker {

class BakeError : public std::runtime_error {
public:
    BakeError(const std::filesystem::path& p_file, const std::string& p_what)
        : std::runtime_error(p_file.string() + ": " + p_what), m_file(p_file) {}
    const std::filesystem::path& file() const { return m_file; }

private:
    std::filesystem::path m_file;
};

}  // namespace baker
