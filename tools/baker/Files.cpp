/*
 * Reads whole files, writes a file only when its bytes differ, and folds pieces of content into a
 * 64-bit hash printed as hex.
 */
#include "Files.h"

#include <fmt/format.h>

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

namespace baker {

std::string readFile(const std::filesystem::path& p_path) {
    std::ifstream in(p_path, std::ios::binary);
    if (!in) throw std::runtime_error(p_path.string() + ": cannot be read");
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool writeFileIfChanged(const std::filesystem::path& p_path, std::string_view p_bytes) {
    std::error_code error;
    // A missing file sets error and counts as changed; the bytes are read only when the sizes
    // match.
    if (std::filesystem::file_size(p_path, error) == p_bytes.size() && !error && readFile(p_path) == p_bytes) {
        return false;
    }
    std::filesystem::create_directories(p_path.parent_path());
    const std::filesystem::path temporary = p_path.string() + ".tmp";
    {
        // Its scope ends before the rename, so the stream is closed and its bytes are handed over
        // first.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(p_bytes.data(), std::streamsize(p_bytes.size()));
        if (!out) throw std::runtime_error(p_path.string() + ": cannot be written");
    }
    std::filesystem::rename(temporary, p_path);
    return true;
}

Hash& Hash::add(std::string_view p_bytes) {
    for (unsigned char byte : p_bytes) {
        m_value ^= byte;
        m_value *= 0x100000001b3ULL;
    }
    // A separator, so that ("ab", "c") and ("a", "bc") differ.
    m_value ^= p_bytes.size();
    m_value *= 0x100000001b3ULL;
    return *this;
}

// Padded to 16 digits, so 0x1f gives 000000000000001f.
std::string Hash::hex() const { return fmt::format("{:016x}", m_value); }

}  // namespace baker
