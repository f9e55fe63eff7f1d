// The changes the browser owes its page database: the encrypted store's items
// and the storage folder's files live in memory, and each change waits here
// for the frame's end, when all of a frame's changes go to the database in one
// transaction. One transaction is in flight at a time; one that fails puts its
// changes back, so a later frame writes them again, and nothing is lost while
// the page is open.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace runtime::web {

class StorageJournal {
public:
    enum class Table : std::uint8_t { Store = 0, Files = 1 };
    struct Change {
        Table table = Table::Store;
        std::string key;
        std::optional<std::string> value;  // none: removed
        bool operator==(const Change&) const = default;
    };

    void put(Table p_table, const std::string& p_key, std::string p_value);
    void erase(Table p_table, const std::string& p_key);

    // The changes waiting for the database, as one batch (encode), now in
    // flight; nothing while none waits or a batch is still in flight.
    std::optional<std::vector<Change>> takeBatch();
    // The database's answer to the batch in flight. A failed batch goes back
    // under the changes made since, which are newer.
    void answered(bool p_written);

    std::size_t waiting() const { return m_pending.size(); }

    // A batch in the form the page's script reads: per change its table, 1 for
    // a value or 0 for a removal, the key's length, the key, and for a value
    // its length and bytes; lengths are 32-bit little-endian.
    static std::string encode(const std::vector<Change>& p_changes);
    static std::optional<std::vector<Change>> decode(const std::string& p_bytes);

private:
    using Pending = std::map<std::pair<Table, std::string>, std::optional<std::string>>;
    Pending m_pending;
    std::optional<Pending> m_inFlight;
};

}  // namespace runtime::web
