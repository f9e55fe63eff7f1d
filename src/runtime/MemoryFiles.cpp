/*
 * Holds files as two maps from path to bytes, one changed through write and remove, the other only
 * read here. No folder is stored: one exists just as long as some path begins with its name and a
 * slash, which is how removing, looking up and listing treat it. Paths pass the same check before
 * they reach a map, and a refused path gives the same answer as a missing file.
 */
#include "runtime/MemoryFiles.h"

#include <algorithm>
#include <set>

namespace runtime {

bool MemoryFiles::isSafePath(const std::string& p_path) {
    if (p_path.empty() || p_path.front() == '/' || p_path.find('\\') != std::string::npos) return false;
    if (p_path.find('\0') != std::string::npos) return false;
    std::size_t start = 0;
    // The loop runs once more when start equals the size, so a trailing slash is caught: "a/"
    // gives "a", then an empty part, and is refused.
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
    // The limit is held against this write's own size; what is already stored is not subtracted
    // from it.
    if (!m_writable || !isSafePath(p_path) || p_bytes.size() > m_freeSpace) return false;
    m_files[p_path] = p_bytes;
    return true;
}

namespace {

// The slash check keeps "save" from matching "saves/1"; the size check comes first so that the
// index is in range.
bool inFolder(const std::string& p_path, const std::string& p_folder) {
    return p_path.size() > p_folder.size() && p_path.compare(0, p_folder.size(), p_folder) == 0 &&
           p_path[p_folder.size()] == '/';
}

std::vector<std::string> listOf(const std::map<std::string, std::string>& p_files, const std::string& p_folder) {
    if (!p_folder.empty() && !MemoryFiles::isSafePath(p_folder)) return {};
    // An empty folder means the root: its empty prefix matches every path.
    const std::string prefix = p_folder.empty() ? std::string() : p_folder + '/';
    // The set sorts the names and merges repeats, so "a/x" and "a/y" give a single "a/" when the
    // root is listed.
    std::set<std::string> names;
    for (const auto& [path, bytes] : p_files) {
        if (path.compare(0, prefix.size(), prefix) != 0) continue;
        const std::string rest = path.substr(prefix.size());
        const std::size_t slash = rest.find('/');
        // A sub-folder's name ends in '/'.
        names.insert(slash == std::string::npos ? rest : rest.substr(0, slash + 1));
    }
    return {names.begin(), names.end()};
}

}  // namespace

bool MemoryFiles::remove(const std::string& p_path) {
    if (!isSafePath(p_path)) return false;
    // A file, or a folder with everything in it.
    const std::size_t before = m_files.size();
    std::erase_if(m_files,
                  [&](const auto& p_entry) { return p_entry.first == p_path || inFolder(p_entry.first, p_path); });
    // False when nothing matched, so removing a missing path counts as a failure.
    return m_files.size() < before;
}

bool MemoryFiles::exists(const std::string& p_path) const {
    if (!isSafePath(p_path)) return false;
    return std::any_of(m_files.begin(), m_files.end(),
                       [&](const auto& p_entry) { return p_entry.first == p_path || inFolder(p_entry.first, p_path); });
}

std::vector<std::string> MemoryFiles::list(const std::string& p_folder) const { return listOf(m_files, p_folder); }

std::vector<std::string> MemoryFiles::listInstalled(const std::string& p_folder) const {
    return listOf(m_installed, p_folder);
}

std::optional<std::string> MemoryFiles::readInstalled(const std::string& p_path) const {
    if (!isSafePath(p_path)) return std::nullopt;
    const auto found = m_installed.find(p_path);
    if (found == m_installed.end()) return std::nullopt;
    return found->second;
}

}  // namespace runtime
