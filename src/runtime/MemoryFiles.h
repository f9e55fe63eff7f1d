// A storage folder and installed files in memory, with the same path rules as
// the desktop's: the tests' virtual device keeps its files here, and the
// browser keeps its own here between the writes to the page's database.
#pragma once

#include <map>

#include "runtime/Device.h"

namespace runtime {

class MemoryFiles : public iFiles {
public:
    std::optional<std::string> read(const std::string& p_path) const override;
    bool write(const std::string& p_path, const std::string& p_bytes) override;
    bool remove(const std::string& p_path) override;
    bool exists(const std::string& p_path) const override;
    std::vector<std::string> list(const std::string& p_folder) const override;
    std::uint64_t freeSpace() const override { return m_freeSpace; }
    std::optional<std::string> readInstalled(const std::string& p_path) const override;
    std::vector<std::string> listInstalled(const std::string& p_folder) const override;

    // Relative, '/'-separated, no "..", no empty parts.
    static bool isSafePath(const std::string& p_path);

    void install(const std::string& p_path, std::string p_bytes) { m_installed[p_path] = std::move(p_bytes); }
    void setFreeSpace(std::uint64_t p_bytes) { m_freeSpace = p_bytes; }
    // Makes every write fail, as a full or read-only disk would.
    void setWritable(bool p_writable) { m_writable = p_writable; }
    const std::map<std::string, std::string>& contents() const { return m_files; }

private:
    std::map<std::string, std::string> m_files;
    std::map<std::string, std::string> m_installed;
    std::uint64_t m_freeSpace = 1ull << 30;
    bool m_writable = true;
};

}  // namespace runtime
