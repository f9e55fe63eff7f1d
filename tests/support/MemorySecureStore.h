// The virtual device's encrypted store: in memory, and like the desktop's it
// commits one frame's writes together at the frame's end, so a test can kill
// the game between a write and its commit.
#pragma once

#include <map>

#include "runtime/Device.h"

namespace support {

class MemorySecureStore : public runtime::iSecureStore {
public:
    bool supported() const override { return m_supported; }
    std::optional<std::string> getItem(const std::string& p_key) const override;
    bool setItem(const std::string& p_key, const std::string& p_bytes) override;
    void removeItem(const std::string& p_key) override;
    std::optional<std::string> damageReport() const override;
    void commitFrame() override { commit(); }
    bool writesKept() const override { return m_writesKept; }
    runtime::SaveTrouble saveTrouble() const override;
    std::string location() const override { return m_location; }
    std::string keptAside() const override { return m_keptAside; }

    // The frame's end: what was written becomes lasting.
    void commit();
    // A kill before the frame ended: the frame's writes are lost.
    void dropUncommitted() { m_pending.clear(); }

    void setSupported(bool p_supported) { m_supported = p_supported; }
    // As when another running copy holds the store.
    void setWritesKept(bool p_kept) { m_writesKept = p_kept; }
    void setDamageReport(std::string p_report) { m_damage = std::move(p_report); }
    // A damaged store kept aside at start, as the desktop's would report it.
    void setKeptAside(std::string p_path) { m_keptAside = std::move(p_path); }
    // Commits go on (or not, by setWritesKept); this is what the store says of them.
    void setSaveTrouble(runtime::SaveTrouble p_trouble) { m_trouble = p_trouble; }
    void setLocation(std::string p_folder) { m_location = std::move(p_folder); }
    const std::map<std::string, std::string>& committed() const { return m_items; }

private:
    std::map<std::string, std::string> m_items;
    std::map<std::string, std::optional<std::string>> m_pending;  // nullopt: removed
    bool m_supported = true;
    bool m_writesKept = true;
    mutable std::optional<std::string> m_damage;
    std::string m_keptAside;
    std::string m_location = "/home/player/.local/share/quillomar";
    std::optional<runtime::SaveTrouble> m_trouble;
};

}  // namespace support
