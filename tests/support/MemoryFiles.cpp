/*
 * Keeps a file system in memory as a map from relative path to bytes, with a second map for
 * installed files. The methods that take a path pass it through isSafePath first, so a refused
 * path looks like a missing file. Folders exist only as prefixes of stored paths.
 */
#include "support/MemoryFiles.h"

#include <set>

namespace support {

bool MemoryFiles::isSafePath(const std::string& p_path) {
    if (p_path.empty() || p_path.front() == '/' || p_path.find('\\') != std::string::npos) return false;
    if (p_path.find('\0') != std::string::npos) return false;
    std::size_t start = 0;
    // The bound includes the end of the text, so a trailing slash yields one more, empty part:
    // "a/" gives "a" and "", and is refused.
    while (start <= p_path.size()) {
        const std::size_t end = std::min(p_path.find('/', start), p_path.size());
        const std::string part = p_path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

std::optional<std::string> MemoryFiles::read(const std::string& p_path) const {
    if (!isSafePath(p_path)) return std::nullopt;
    const auto found = m_files.find(p_path);
    if (found == m_files.end()) return std::nullopt;
    return found->second;
}

bool MemoryFiles::write(const std::string& p_path, const std::string& p_bytes) {
    // The size is compared with m_freeSpace as it stands; storing does not lower it.
    if (!m_writable || !isSafePath(p_path) || p_bytes.size() > m_freeSpace) return false;
    m_files[p_path] = p_bytes;
    return true;
}

bool MemoryFiles::remove(const std::string& p_path) { return isSafePath(p_path) && m_files.erase(p_path) > 0; }

bool MemoryFiles::exists(const std::string& p_path) const { return isSafePath(p_path) && m_files.count(p_path) > 0; }

std::vector<std::string> MemoryFiles::list(const std::string& p_folder) const {
    std::string prefix = p_folder;
    // The closing slash keeps "docs" from matching "docsold/a".
    if (!prefix.empty() && prefix.back() != '/') prefix += '/';
    if (!prefix.empty() && !isSafePath(prefix.substr(0, prefix.size() - 1))) return {};
    std::set<std::string> names;
    for (const auto& [path, bytes] : m_files) {
        if (path.compare(0, prefix.size(), prefix) != 0) continue;
        const std::string rest = path.substr(prefix.size());
        // Cuts at the next slash, and the set merges repeats: "docs/a", "docs/sub/b" and
        // "docs/sub/c" list as "a" and "sub".
        names.insert(rest.substr(0, rest.find('/')));
    }
    return {names.begin(), names.end()};
}

std::optional<std::string> MemoryFiles::readInstalled(const std::string& p_path) const {
    if (!isSafePath(p_path)) return std::nullopt;
    const auto found = m_installed.find(p_path);
    if (found == m_installed.end()) return std::nullopt;
    return found->second;
}

}  // namespace support
