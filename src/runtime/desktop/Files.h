// The game's storage folder on the desktop, $XDG_DATA_HOME/quillomar, kept for
// the player's eyes only, and the read-only folder of installed content. Every
// file is written whole: a kill mid-write leaves the old file or the new one.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "runtime/Device.h"

namespace runtime::desktop {

class Files : public iFiles {
public:
    // How lasting a write is once it returns: flushed to the disk, or only
    // whole (a killed program leaves the old file or the new one, never part
    // of one, but the machine's crash may lose it).
    enum class Lasting { Flushed, Whole };

    // p_root is created owner-only when missing; p_contentRoot is never written.
    Files(std::filesystem::path p_root, std::filesystem::path p_contentRoot, Lasting p_lasting = Lasting::Flushed);

    // $XDG_DATA_HOME/quillomar, or ~/.local/share/quillomar.
    static std::filesystem::path defaultRoot();
    // Whether a path is one the storage accepts: relative, '/' between
    // non-empty segments, no "." or "..", no backslash or NUL.
    static bool isSafePath(const std::string& p_path);

    const std::filesystem::path& root() const { return m_root; }
    const std::filesystem::path& contentRoot() const { return m_contentRoot; }
    bool usable() const { return m_usable; }

    std::optional<std::string> read(const std::string& p_path) const override;
    bool write(const std::string& p_path, const std::string& p_bytes) override;
    // Whole, never flushed: the frame that writes it does not wait for the disk.
    bool writeLosable(const std::string& p_path, const std::string& p_bytes) override;
    bool remove(const std::string& p_path) override;
    bool exists(const std::string& p_path) const override;
    std::vector<std::string> list(const std::string& p_folder) const override;
    std::uint64_t freeSpace() const override;
    std::optional<std::string> readInstalled(const std::string& p_path) const override;
    std::vector<std::string> listInstalled(const std::string& p_folder) const override;

    // Writes p_bytes to p_target through a temporary file beside it, flushed to
    // the disk unless p_lasting says otherwise, then renamed over the target.
    // Used by the store for its key too.
    static bool writeWhole(const std::filesystem::path& p_target, const std::string& p_bytes,
                           Lasting p_lasting = Lasting::Flushed);
    static std::optional<std::string> readWhole(const std::filesystem::path& p_file);
    // Makes p_folder and its missing parents, owner-only.
    static bool makeFolders(const std::filesystem::path& p_folder);
    // A rename is lasting only once the folder that holds it is flushed too.
    static void syncFolder(const std::filesystem::path& p_folder);

private:
    bool writeAs(const std::string& p_path, const std::string& p_bytes, Lasting p_lasting);
    std::optional<std::filesystem::path> resolve(const std::filesystem::path& p_base, const std::string& p_path,
                                                 bool p_allowRoot) const;
    static std::vector<std::string> listFolder(const std::filesystem::path& p_folder);

    std::filesystem::path m_root;
    std::filesystem::path m_contentRoot;
    bool m_usable = false;
    Lasting m_lasting;
};

}  // namespace runtime::desktop
