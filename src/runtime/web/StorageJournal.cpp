/*
 * Merges changes by table and key, hands them out as one batch, and turns batches into bytes and
 * back. takeBatch moves the waiting map aside and gives nothing more until answered is called, so
 * each batch taken needs its answer. encode and decode touch none of this state.
 */
#include "runtime/web/StorageJournal.h"

namespace runtime::web {

namespace {

void putLength(std::string& p_out, std::size_t p_length) {
    for (int i = 0; i < 4; ++i) p_out += static_cast<char>((p_length >> (8 * i)) & 0xFF);
}

// Reads a length and that many bytes, and moves p_at past both. p_at stays within the text, so the
// subtractions cannot wrap; adding a huge length to p_at could.
std::optional<std::string> takeField(const std::string& p_bytes, std::size_t& p_at) {
    if (p_bytes.size() - p_at < 4) return std::nullopt;
    std::size_t length = 0;
    for (int i = 0; i < 4; ++i)
        length |= static_cast<std::size_t>(static_cast<std::uint8_t>(p_bytes[p_at + i])) << (8 * i);
    p_at += 4;
    if (p_bytes.size() - p_at < length) return std::nullopt;
    std::string field = p_bytes.substr(p_at, length);
    p_at += length;
    return field;
}

}  // namespace

void StorageJournal::put(Table p_table, const std::string& p_key, std::string p_value) {
    m_pending[{p_table, p_key}] = std::move(p_value);
}

// A removal is an entry without a value, not a missing entry, so that it reaches the database. It
// also replaces a put of the same key that still waits.
void StorageJournal::erase(Table p_table, const std::string& p_key) { m_pending[{p_table, p_key}] = std::nullopt; }

std::optional<std::vector<StorageJournal::Change>> StorageJournal::takeBatch() {
    if (m_inFlight || m_pending.empty()) return std::nullopt;
    std::vector<Change> batch;
    batch.reserve(m_pending.size());
    for (const auto& [where, value] : m_pending) batch.push_back({where.first, where.second, value});
    // The batch above holds copies, because these originals are needed again if the write fails.
    m_inFlight = std::move(m_pending);
    m_pending.clear();
    return batch;
}

void StorageJournal::answered(bool p_written) {
    if (!m_inFlight) return;
    if (!p_written) {
        // What changed again since is newer than what failed.
        for (auto& [where, value] : *m_inFlight) m_pending.try_emplace(where, std::move(value));
    }
    m_inFlight.reset();
}

std::string StorageJournal::encode(const std::vector<Change>& p_changes) {
    std::string out;
    // Key "ab" with value "x" takes 1 + 1 + 4 + 2 + 4 + 1 = 13 bytes. An empty value still writes
    // its length of zero, which a removal does not.
    for (const Change& change : p_changes) {
        out += static_cast<char>(change.table);
        out += static_cast<char>(change.value ? 1 : 0);
        putLength(out, change.key.size());
        out += change.key;
        if (change.value) {
            putLength(out, change.value->size());
            out += *change.value;
        }
    }
    return out;
}

std::optional<std::vector<StorageJournal::Change>> StorageJournal::decode(const std::string& p_bytes) {
    std::vector<Change> changes;
    std::size_t at = 0;
    while (at < p_bytes.size()) {
        if (p_bytes.size() - at < 2) return std::nullopt;
        const auto table = static_cast<std::uint8_t>(p_bytes[at]);
        const auto kind = static_cast<std::uint8_t>(p_bytes[at + 1]);
        at += 2;
        // Checked before the cast, so table holds a named value. One bad or cut-off change rejects
        // the whole batch.
        if (table > 1 || kind > 1) return std::nullopt;
        Change change;
        change.table = static_cast<Table>(table);
        auto key = takeField(p_bytes, at);
        if (!key) return std::nullopt;
        change.key = std::move(*key);
        if (kind == 1) {
            change.value = takeField(p_bytes, at);
            if (!change.value) return std::nullopt;
        }
        changes.push_back(std::move(change));
    }
    return changes;
}

}  // namespace runtime::web
