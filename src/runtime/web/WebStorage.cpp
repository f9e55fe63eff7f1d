/*
 * Holds the saved items and files in memory and mirrors their changes to the page's database
 * through m_journal. After open, the page hands over each record by onItem and ends with onOpened,
 * which sets m_kept and runs the ready callback. From then on writes change memory and the
 * journal, commit sends a batch, and onCommitted passes the answer back to the journal. When
 * m_kept is false nothing is journalled, and reads still work from memory.
 */
#include "runtime/web/WebStorage.h"

#include <emscripten.h>
#include <cstdio>

#include "runtime/web/Browser.h"

namespace runtime::web {

namespace {

WebStorage* g_storage = nullptr;

std::string fromPage(const char* p_text) { return p_text != nullptr ? std::string(p_text) : std::string(); }

}  // namespace

WebStorage::WebStorage() { g_storage = this; }

WebStorage::~WebStorage() {
    if (g_storage == this) g_storage = nullptr;
}

void WebStorage::open(std::function<void()> p_ready) {
    m_ready = std::move(p_ready);
    qm_storage_open();
}

void WebStorage::onItem(int p_table, std::string p_key, std::string p_bytes) {
    if (p_table == static_cast<int>(StorageJournal::Table::Store)) {
        // Written to the map directly, not through setItem, which would journal the item as a new
        // change.
        m_store.items[std::move(p_key)] = std::move(p_bytes);
    } else if (MemoryFiles::isSafePath(p_key)) {
        m_files.restore(p_key, p_bytes);
    }
}

void WebStorage::onOpened(bool p_ok, const std::string& p_why) {
    m_kept = p_ok;
    if (!p_ok) {
        m_store.damage = "This browser keeps no saved game for the page (" + p_why +
                         "): the progress lasts only while the page is open.";
        std::fprintf(stderr, "%s\n", m_store.damage->c_str());
    }
    // Moved to a local first, so the callback may call open again without replacing the function
    // that is running. It runs after a failure too, with m_kept already set.
    if (auto ready = std::move(m_ready)) ready();
}

void WebStorage::commit() {
    if (!m_kept) return;
    const auto batch = m_journal.takeBatch();
    if (!batch) return;
    const std::string bytes = StorageJournal::encode(*batch);
    qm_storage_commit(bytes.data(), static_cast<int>(bytes.size()));
}

// The journal needs the answer in both cases, to settle the batch it handed out. Of the answers
// failed, failed, written, failed, the first and the last print a message.
void WebStorage::onCommitted(bool p_ok, const std::string& p_why) {
    m_journal.answered(p_ok);
    if (p_ok) {
        m_commitFailing = false;
    } else if (!m_commitFailing) {
        // Kept for a later frame; said once per run of failures.
        m_commitFailing = true;
        std::fprintf(stderr, "Saved game not written, trying again: %s\n", p_why.c_str());
    }
}

std::optional<std::string> WebStorage::Store::getItem(const std::string& p_key) const {
    const auto found = items.find(p_key);
    if (found == items.end()) return std::nullopt;
    return found->second;
}

bool WebStorage::Store::setItem(const std::string& p_key, const std::string& p_bytes) {
    // A value of exactly 16 MiB still passes. A bigger one leaves the old value in place.
    if (p_bytes.size() > MAX_VALUE_BYTES) return false;
    items[p_key] = p_bytes;
    // False here means not kept, though the value is already in memory and getItem returns it.
    if (!m_owner.kept()) return false;
    m_owner.m_journal.put(StorageJournal::Table::Store, p_key, p_bytes);
    return true;
}

void WebStorage::Store::removeItem(const std::string& p_key) {
    items.erase(p_key);
    if (m_owner.kept()) m_owner.m_journal.erase(StorageJournal::Table::Store, p_key);
}

// The exchange empties the report as it is read, so the damage is told once; the field is mutable
// because this method is const.
std::optional<std::string> WebStorage::Store::damageReport() const { return std::exchange(damage, std::nullopt); }

SaveTrouble WebStorage::Store::saveTrouble() const {
    if (!m_owner.kept()) return SaveTrouble::CannotWrite;
    // Refused writes wait in memory and go with a later frame's, as on a full disk.
    return m_owner.commitFailing() ? SaveTrouble::DiskFull : SaveTrouble::None;
}

bool WebStorage::Folder::write(const std::string& p_path, const std::string& p_bytes) {
    if (!MemoryFiles::write(p_path, p_bytes)) return false;
    if (!m_owner.kept()) return false;
    m_owner.m_journal.put(StorageJournal::Table::Files, p_path, p_bytes);
    return true;
}

bool WebStorage::Folder::remove(const std::string& p_path) {
    // The paths are collected before the removal, since afterwards the folder no longer lists
    // them. Removing "a" takes "a" and "a/b" but not "ab": the character after the prefix must be
    // a slash.
    std::vector<std::string> going;
    for (const auto& [path, bytes] : contents()) {
        if (path == p_path || (path.size() > p_path.size() && path.compare(0, p_path.size(), p_path) == 0 &&
                               path[p_path.size()] == '/')) {
            going.push_back(path);
        }
    }
    if (!MemoryFiles::remove(p_path)) return false;
    if (m_owner.kept()) {
        for (const std::string& path : going) m_owner.m_journal.erase(StorageJournal::Table::Files, path);
    }
    return true;
}

}  // namespace runtime::web

extern "C" {

EMSCRIPTEN_KEEPALIVE void qm_on_storage_item(int p_table, const char* p_key, const char* p_bytes, int p_size) {
    using runtime::web::g_storage;
    if (g_storage == nullptr) return;
    // Built from pointer and size, so zero bytes inside the value survive; a size of 0 or less
    // gives an empty value.
    g_storage->onItem(p_table, runtime::web::fromPage(p_key),
                      std::string(p_bytes, p_bytes + (p_size > 0 ? p_size : 0)));
}

EMSCRIPTEN_KEEPALIVE void qm_on_storage_opened(int p_ok, const char* p_why) {
    if (runtime::web::g_storage != nullptr) runtime::web::g_storage->onOpened(p_ok != 0, runtime::web::fromPage(p_why));
}

EMSCRIPTEN_KEEPALIVE void qm_on_storage_committed(int p_ok, const char* p_why) {
    if (runtime::web::g_storage != nullptr) {
        runtime::web::g_storage->onCommitted(p_ok != 0, runtime::web::fromPage(p_why));
    }
}
}
