// The player's encrypted store on the desktop: progress, identity and counters
// kept as sealed values in a small database in the storage folder, under a key
// made at the first start and readable by the player's account only.
//
// Changes are seen by reads at once and written together when the frame ends,
// in one transaction, so a kill at any moment leaves the store as it was after
// some whole frame. A store is made under a passing name and takes its own
// only once it is whole, so a store file that is empty or cannot be read is
// damage: it is moved aside under a dated name and reported, never written
// over. While another running copy of the game holds the store, or its file or
// folder takes no writes, this one reads it but keeps its own changes in memory
// only.
#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "runtime/Device.h"

struct sqlite3;

namespace runtime::desktop {

class SecureStore : public iSecureStore {
public:
    static constexpr const char* DATABASE_NAME = "store.db";
    static constexpr const char* KEY_NAME = "store.key";
    static constexpr const char* LOCK_NAME = "store.lock";
    // A new store's name while it is being made.
    static constexpr const char* MAKING_NAME = "store.db.new";
    // Far above anything the game stores; a bigger value is refused.
    static constexpr std::size_t MAX_VALUE_BYTES = 16 * 1024 * 1024;

    // p_folder is the storage folder; it must exist.
    explicit SecureStore(std::filesystem::path p_folder);
    ~SecureStore() override;
    SecureStore(const SecureStore&) = delete;
    SecureStore& operator=(const SecureStore&) = delete;

    bool supported() const override { return true; }
    std::optional<std::string> getItem(const std::string& p_key) const override;
    bool setItem(const std::string& p_key, const std::string& p_bytes) override;
    void removeItem(const std::string& p_key) override;
    void commitFrame() override;
    bool writesKept() const override { return m_database != nullptr && !m_readOnly; }
    // Given once, to the first who asks.
    std::optional<std::string> damageReport() const override { return std::exchange(m_damage, std::nullopt); }
    SaveTrouble saveTrouble() const override;
    std::string location() const override { return m_folder.string(); }
    std::string keptAside() const override { return m_keptAside.string(); }

    // Changes waiting for the frame's end.
    std::size_t pendingChanges() const { return m_pending.size(); }

private:
    using Key = std::array<unsigned char, 32>;
    enum class Load { Ok, Damaged, Unavailable };

    void openWritable();
    void openReadOnly();
    // Reads the store as it stands and keeps nothing, for p_trouble.
    void readWithoutWriting(SaveTrouble p_trouble);
    Load loadItems(std::string& p_reason, std::map<std::string, std::string>& p_salvaged);
    bool createSchema();
    // A new, empty store with p_salvaged in it, made whole before it takes its name.
    void makeDatabase(std::map<std::string, std::string>& p_salvaged);
    // DiskFull when SQLite's p_code or the folder says so, else CannotWrite.
    SaveTrouble troubleOf(int p_code) const;
    bool readKey();
    bool makeKey();
    void keepAside(const std::string& p_reason);
    void closeDatabase();

    std::string seal(const std::string& p_plain) const;
    std::optional<std::string> open(const std::string& p_sealed) const;

    std::filesystem::path m_folder;
    int m_lockFd = -1;
    bool m_readOnly = false;
    sqlite3* m_database = nullptr;
    Key m_key{};
    bool m_hasKey = false;
    std::map<std::string, std::string> m_items;
    // Per key: the new value, or none for a removal.
    std::map<std::string, std::optional<std::string>> m_pending;
    mutable std::optional<std::string> m_damage;
    std::filesystem::path m_keptAside;
    // Why this copy keeps nothing at all, found at start.
    SaveTrouble m_trouble = SaveTrouble::None;
    bool m_commitFailing = false;
    SaveTrouble m_commitTrouble = SaveTrouble::None;
    int m_schemaError = 0;
};

}  // namespace runtime::desktop
