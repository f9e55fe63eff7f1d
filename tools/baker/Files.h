// Small file helpers of the baker: whole-file reads, writes that leave a file alone
// when its bytes are unchanged (so the build sees nothing new), and content hashes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace baker {

std::string readFile(const std::filesystem::path& p_path);
// Writes through a temporary name and a rename; returns false when the file already held p_bytes.
bool writeFileIfChanged(const std::filesystem::path& p_path, std::string_view p_bytes);

// A 64-bit FNV-1a hash, for telling changed content, not for security.
class Hash {
public:
    Hash& add(std::string_view p_bytes);
    std::string hex() const;

private:
    std::uint64_t m_value = 0xcbf29ce484222325ULL;
};

}  // namespace baker
