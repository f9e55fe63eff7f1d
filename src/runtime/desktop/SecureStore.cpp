/*
 * Keeps the game's named values in a SQLite file, each sealed with a key that lies in a file of
 * its own beside it. Construction takes a lock file first: the copy that gets the lock opens the
 * store for writing and mends or remakes it, while a copy without it only reads. Reads are
 * answered from a map in memory, filled once at the start. Changes go into that map at once and
 * into a pending map, which commitFrame() writes in one transaction. A store that cannot be read
 * is renamed, never deleted, and what still opens from it is carried into a new one.
 */
#include "runtime/desktop/SecureStore.h"

#include <fcntl.h>
#include <sodium.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <system_error>

#include "runtime/desktop/Files.h"

namespace runtime::desktop {

namespace fs = std::filesystem;

namespace {

// Sealed with the key and kept beside the items: a key that does not open it
// is the wrong key, even for a store that holds nothing else.
constexpr const char* CHECK_NAME = "check";
// loadItems() asks only whether the sealed text opens, not what it says. Changing this text
// therefore leaves existing stores readable, and they keep the row they have.
constexpr const char* CHECK_TEXT = "quillomar store";
// How long SQLite retries a lock held by another connection before it gives SQLITE_BUSY; a commit
// can hold its caller up for that long.
constexpr int BUSY_WAIT_MS = 250;

// A statement that finalises itself; all values go in through bound parameters.
class Statement {
public:
    // A statement that cannot be prepared is left null, so test the object before binding or
    // stepping; the reason stays on the connection.
    Statement(sqlite3* p_db, const char* p_sql) {
        if (sqlite3_prepare_v2(p_db, p_sql, -1, &m_statement, nullptr) != SQLITE_OK) m_statement = nullptr;
    }
    ~Statement() { sqlite3_finalize(m_statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    explicit operator bool() const { return m_statement != nullptr; }
    void bindText(int p_index, const std::string& p_text) {
        // SQLITE_TRANSIENT makes SQLite copy the bytes during the call. Callers may pass a
        // temporary, as they do with the result of seal(), which is gone before step() runs.
        sqlite3_bind_text(m_statement, p_index, p_text.data(), static_cast<int>(p_text.size()), SQLITE_TRANSIENT);
    }
    void bindBlob(int p_index, const std::string& p_bytes) {
        sqlite3_bind_blob(m_statement, p_index, p_bytes.data(), static_cast<int>(p_bytes.size()), SQLITE_TRANSIENT);
    }
    int step() { return sqlite3_step(m_statement); }
    // Ready for the next values.
    void reset() {
        // SQLite refuses new bindings on a statement that was stepped and not reset, so the reset
        // comes first. Clearing the bindings then keeps one row's values out of the next.
        sqlite3_reset(m_statement);
        sqlite3_clear_bindings(m_statement);
    }
    std::string text(int p_column) const {
        const auto* data = sqlite3_column_text(m_statement, p_column);
        // The length is asked for after the text, because fetching the text may convert the column
        // and change its size. Taking the length from SQLite also keeps zero bytes inside a name.
        return data ? std::string(reinterpret_cast<const char*>(data), sqlite3_column_bytes(m_statement, p_column))
                    : std::string();
    }
    std::string blob(int p_column) const {
        const auto* data = static_cast<const char*>(sqlite3_column_blob(m_statement, p_column));
        // SQLite gives a null pointer for a blob of no length as well as for NULL; both become an
        // empty string, which SecureStore::open() turns down as too short.
        return data ? std::string(data, sqlite3_column_bytes(m_statement, p_column)) : std::string();
    }

private:
    sqlite3_stmt* m_statement = nullptr;
};

// Tells only whether all the statements ran. The reason stays on the connection until the next
// call there, so read it before running anything else, a ROLLBACK included.
bool execute(sqlite3* p_db, const char* p_sql) {
    return sqlite3_exec(p_db, p_sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Damage is a file that is not a database or is broken inside; anything else
// (no disk space, a lock) is a passing trouble that must not cost the save.
bool isDamage(int p_code) {
    // The low byte of an extended code is its primary code: 267 (SQLITE_CORRUPT_VTAB) & 0xFF is
    // 11, SQLITE_CORRUPT, so it counts as damage; 266 (SQLITE_IOERR_READ) gives 10, SQLITE_IOERR,
    // and does not.
    const int primary = p_code & 0xFF;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// The database file and what SQLite keeps beside it while it writes.
constexpr const char* DATABASE_EXTRAS[] = {"", "-journal", "-wal", "-shm"};

// UTC time as eight digits, a dash and six digits, so names that carry it sort by age and do not
// jump with the time zone. The 15 characters and their terminator fit the buffer.
std::string stamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

}  // namespace

SecureStore::SecureStore(fs::path p_folder) : m_folder(std::move(p_folder)) {
    // sodium_init() gives 1 when it has already run, which is no failure; only a negative result
    // is. It comes before anything that draws random bytes or seals.
    if (sodium_init() < 0) {
        std::fprintf(stderr, "No sealing library: the saved game is not read and changes are not kept\n");
        m_trouble = SaveTrouble::CannotWrite;
        return;
    }
    // The leading :: is needed, since a plain open() here is the member that unseals a value.
    // O_CLOEXEC keeps the lock from passing to a program the game starts, which would otherwise
    // hold it after the game has ended.
    m_lockFd = ::open((m_folder / LOCK_NAME).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (m_lockFd < 0) {
        // A folder that takes no writes (a read-only disk) still gives the save to play on.
        std::fprintf(stderr, "Storage folder %s takes no writes: the saved game is read, changes are not kept\n",
                     m_folder.c_str());
        m_readOnly = true;
        m_trouble = SaveTrouble::CannotWrite;
        openReadOnly();
        return;
    }
    // LOCK_NB gives up at once instead of making a second copy wait for the first to end. The
    // kernel drops the lock with the process, so a killed game leaves the file behind but not the
    // lock.
    if (::flock(m_lockFd, LOCK_EX | LOCK_NB) == 0) {
        openWritable();
        return;
    }
    std::fprintf(stderr, "Another copy of the game holds the saved game: changes made here are not kept\n");
    m_readOnly = true;
    m_trouble = SaveTrouble::HeldElsewhere;
    openReadOnly();
}

// The order matters: the last changes need the database and the key, so they are written before
// either goes. The lock is let go last, so that no other copy opens the store while this one still
// writes.
SecureStore::~SecureStore() {
    commitFrame();
    closeDatabase();
    sodium_memzero(m_key.data(), m_key.size());
    if (m_lockFd >= 0) ::close(m_lockFd);  // releases the lock
}

// A trouble found while opening stands for the whole run and comes first. A failing commit is
// reported only until a later one succeeds.
SaveTrouble SecureStore::saveTrouble() const {
    if (m_trouble != SaveTrouble::None) return m_trouble;
    if (m_database == nullptr) return SaveTrouble::CannotWrite;
    return m_commitFailing ? m_commitTrouble : SaveTrouble::None;
}

// Full disks do not always show as SQLITE_FULL, so any other code is checked against the blocks
// left to ordinary users. If the folder cannot be asked, the answer is CannotWrite.
SaveTrouble SecureStore::troubleOf(int p_code) const {
    if ((p_code & 0xFF) == SQLITE_FULL) return SaveTrouble::DiskFull;
    struct statvfs space {};
    const bool noRoom = ::statvfs(m_folder.c_str(), &space) == 0 && space.f_bavail == 0;
    return noRoom ? SaveTrouble::DiskFull : SaveTrouble::CannotWrite;
}

void SecureStore::closeDatabase() {
    if (m_database != nullptr) sqlite3_close(m_database);
    m_database = nullptr;
}

// A key file of any other length counts as no key, and m_key is left as it was.
bool SecureStore::readKey() {
    const auto bytes = Files::readWhole(m_folder / KEY_NAME);
    if (!bytes || bytes->size() != m_key.size()) return false;
    std::copy(bytes->begin(), bytes->end(), m_key.begin());
    m_hasKey = true;
    return true;
}

// Replaces the key in memory even when the file cannot be written. m_hasKey is then false, and
// openWritable() stops before anything is sealed with a key that would be lost at exit.
bool SecureStore::makeKey() {
    randombytes_buf(m_key.data(), m_key.size());
    const std::string bytes(m_key.begin(), m_key.end());
    m_hasKey = Files::writeWhole(m_folder / KEY_NAME, bytes);
    return m_hasKey;
}

// Lays out the nonce, then the authentication tag and the encrypted bytes. With a 24-byte nonce
// and a 16-byte tag, a 5-byte value becomes 45 bytes. The nonce is drawn anew for each call, as
// one key must never use a nonce twice, so equal values seal to different bytes.
std::string SecureStore::seal(const std::string& p_plain) const {
    std::string sealed(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + p_plain.size(), '\0');
    auto* nonce = reinterpret_cast<unsigned char*>(sealed.data());
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES, reinterpret_cast<const unsigned char*>(p_plain.data()),
                          p_plain.size(), nonce, m_key.data());
    return sealed;
}

// Undoes seal(). Gives nothing for bytes that are too short, were changed or were sealed with
// another key; an empty value that opens is an empty string, not nothing.
std::optional<std::string> SecureStore::open(const std::string& p_sealed) const {
    // Without this check the unsigned subtractions below would wrap round to huge sizes. Exactly
    // nonce and tag, 40 bytes, is allowed and holds an empty value.
    if (p_sealed.size() < crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES) return std::nullopt;
    const auto* nonce = reinterpret_cast<const unsigned char*>(p_sealed.data());
    const auto* cipher = nonce + crypto_secretbox_NONCEBYTES;
    const std::size_t cipherSize = p_sealed.size() - crypto_secretbox_NONCEBYTES;
    std::string plain(cipherSize - crypto_secretbox_MACBYTES, '\0');
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(plain.data()), cipher, cipherSize, nonce,
                                   m_key.data()) != 0) {
        return std::nullopt;
    }
    return plain;
}

bool SecureStore::createSchema() {
    // One transaction, so a store killed while it is being made is either
    // missing or whole.
    if (!execute(m_database, "PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL;") ||
        !execute(m_database, "BEGIN IMMEDIATE")) {
        m_schemaError = sqlite3_extended_errcode(m_database);
        return false;
    }
    bool ok =
        execute(m_database,
                "CREATE TABLE IF NOT EXISTS items(name TEXT PRIMARY KEY NOT NULL, sealed BLOB NOT NULL) WITHOUT ROWID;"
                "CREATE TABLE IF NOT EXISTS meta(name TEXT PRIMARY KEY NOT NULL, sealed BLOB NOT NULL) WITHOUT ROWID;");
    if (ok) {
        Statement insert(m_database, "INSERT OR IGNORE INTO meta(name, sealed) VALUES(?1, ?2)");
        ok = static_cast<bool>(insert);
        if (ok) {
            insert.bindText(1, CHECK_NAME);
            insert.bindBlob(2, seal(CHECK_TEXT));
            ok = insert.step() == SQLITE_DONE;
        }
    }
    // The error is read before the rollback can replace it.
    const int code = sqlite3_extended_errcode(m_database);
    ok = ok && execute(m_database, "COMMIT");
    if (!ok) {
        execute(m_database, "ROLLBACK");
        m_schemaError = code;
    }
    return ok;
}

// Fills p_salvaged even when the result is Damaged, so the caller decides what to do with a part.
// If one of three values does not open, the other two are in the map and the reason counts 1. A
// check row that does not open ends the load before any item is read.
SecureStore::Load SecureStore::loadItems(std::string& p_reason, std::map<std::string, std::string>& p_salvaged) {
    Statement check(m_database, "SELECT sealed FROM meta WHERE name = ?1");
    if (!check) {
        p_reason = sqlite3_errmsg(m_database);
        return isDamage(sqlite3_extended_errcode(m_database)) ? Load::Damaged : Load::Unavailable;
    }
    check.bindText(1, CHECK_NAME);
    const int checked = check.step();
    // A missing check row (SQLITE_DONE) is let through; the items then show for themselves whether
    // the key fits.
    if (checked == SQLITE_ROW && !open(check.blob(0))) {
        p_reason = "the key does not open it";
        return Load::Damaged;
    }
    if (checked != SQLITE_ROW && checked != SQLITE_DONE) {
        p_reason = sqlite3_errmsg(m_database);
        return isDamage(checked) ? Load::Damaged : Load::Unavailable;
    }

    Statement select(m_database, "SELECT name, sealed FROM items");
    if (!select) {
        p_reason = sqlite3_errmsg(m_database);
        return isDamage(sqlite3_extended_errcode(m_database)) ? Load::Damaged : Load::Unavailable;
    }
    int lost = 0;
    int code = SQLITE_ROW;
    while ((code = select.step()) == SQLITE_ROW) {
        auto value = open(select.blob(1));
        if (value) {
            p_salvaged[select.text(0)] = std::move(*value);
        } else {
            ++lost;
        }
    }
    if (code != SQLITE_DONE) {
        p_reason = sqlite3_errmsg(m_database);
        return isDamage(code) ? Load::Damaged : Load::Unavailable;
    }
    if (lost > 0) {
        p_reason = std::to_string(lost) + " value(s) do not open";
        return Load::Damaged;
    }
    return Load::Ok;
}

// Moves the store out of the way under a new name and records the damage. openWritable() relies on
// m_damage being set here to make a new key.
void SecureStore::keepAside(const std::string& p_reason) {
    closeDatabase();
    std::string suffix = ".damaged-" + stamp();
    std::error_code error;
    // A rename would replace a file already kept under the same name, so a second one within the
    // same second gets "-2", the next "-3".
    for (int n = 2; fs::exists(m_folder / (DATABASE_NAME + suffix), error); ++n) {
        suffix = ".damaged-" + stamp() + "-" + std::to_string(n);
    }
    const fs::path database = m_folder / DATABASE_NAME;
    const std::string kept = std::string(DATABASE_NAME) + suffix;
    // The journal belongs to the database it was written for.
    for (const char* extra : DATABASE_EXTRAS) {
        // The extra goes after the suffix, not before it: SQLite looks for a journal under the
        // database's full name plus "-journal", so the kept copy still finds its own.
        const fs::path from = database.string() + extra;
        if (fs::exists(from, error)) fs::rename(from, m_folder / (kept + extra), error);
    }
    // The key moves under the same suffix, so the kept store stays with the key it was sealed
    // with, and makeKey() does not write over it.
    if (fs::exists(m_folder / KEY_NAME, error)) fs::rename(m_folder / KEY_NAME, m_folder / (KEY_NAME + suffix), error);
    m_keptAside = m_folder / kept;
    m_damage = "The saved game could not be read (" + p_reason + "); it was kept as " + (m_folder / kept).string() +
               " and a new one was started.";
    std::fprintf(stderr, "%s\n", m_damage->c_str());
}

// Ends in one of three ways: the existing store is loaded, it is left untouched and at most read,
// or makeDatabase() makes a new one. Only a missing store or a damaged one that was set aside
// leads to the last.
void SecureStore::openWritable() {
    const fs::path database = m_folder / DATABASE_NAME;
    std::error_code error;
    const bool hadDatabase = fs::exists(database, error);
    const bool hadKey = readKey();
    // A store is whole before it takes its name, so an empty one was cut.
    const auto size = hadDatabase ? fs::file_size(database, error) : 0;
    const bool empty = hadDatabase && !error && size == 0;

    std::map<std::string, std::string> salvaged;
    if (empty) {
        keepAside("it is empty");
    } else if (hadDatabase && !hadKey) {
        keepAside("its key is missing");
    } else if (hadDatabase) {
        // Without SQLITE_OPEN_CREATE, a file that vanished since the check above is an error and
        // not a new empty database.
        if (sqlite3_open_v2(database.c_str(), &m_database, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
            std::fprintf(stderr, "Saved game cannot be opened now: %s\n", sqlite3_errmsg(m_database));
            m_trouble = troubleOf(sqlite3_extended_errcode(m_database));
            closeDatabase();
            return;
        }
        // SQLite opens a file the player may not write for reading only, and
        // says so here rather than failing.
        if (sqlite3_db_readonly(m_database, "main") == 1) {
            std::fprintf(stderr, "Saved game %s takes no writes: it is read, changes are not kept\n", database.c_str());
            readWithoutWriting(SaveTrouble::CannotWrite);
            return;
        }
        sqlite3_busy_timeout(m_database, BUSY_WAIT_MS);
        std::string reason;
        // Adds what a store killed at its first start may lack; a store that is
        // whole is left as it is.
        const bool schema = createSchema();
        if (!schema) reason = sqlite3_errstr(m_schemaError);
        // A failed schema step is sorted by its code: SQLITE_NOTADB sets the store aside, while
        // SQLITE_BUSY leaves it in place to be read only. Nothing is salvaged in either case, as
        // loadItems() did not run.
        const Load load = schema                    ? loadItems(reason, salvaged)
                          : isDamage(m_schemaError) ? Load::Damaged
                                                    : Load::Unavailable;
        const int code = schema ? sqlite3_extended_errcode(m_database) : m_schemaError;
        switch (load) {
            case Load::Ok:
                // The items go into memory only, not into m_pending, since they are already on
                // disk.
                m_items = std::move(salvaged);
                salvaged.clear();
                return;
            case Load::Unavailable:
                // Never write over a store that could not be read whole; what
                // stops the writing (a file or folder the player may not write)
                // may still let it be read as it stands.
                std::fprintf(stderr, "Saved game cannot be written now (%s): it is read, changes are not kept\n",
                             reason.c_str());
                readWithoutWriting(troubleOf(code));
                return;
            case Load::Damaged:
                keepAside(reason);
                break;
        }
    }

    // After keepAside() the old key is still in memory and m_hasKey may be true, but its file has
    // moved away; m_damage forces a new one. A key found without a database is used again.
    if (!m_hasKey || m_damage) makeKey();
    if (!m_hasKey) {
        std::fprintf(stderr, "Saved game key cannot be written: changes are not kept\n");
        // There is no SQLite code here, so SQLITE_OK leaves the answer to the free space on the
        // disk.
        m_trouble = troubleOf(SQLITE_OK);
        return;
    }
    makeDatabase(salvaged);
}

// Builds the store under a working name and renames it when it is whole, so a start that is killed
// midway never leaves a half-made file under the real name.
void SecureStore::makeDatabase(std::map<std::string, std::string>& p_salvaged) {
    const fs::path database = m_folder / DATABASE_NAME;
    const fs::path making = m_folder / MAKING_NAME;
    std::error_code error;
    // What a start killed while it made the store left behind.
    for (const char* extra : DATABASE_EXTRAS) fs::remove(making.string() + extra, error);
    // Made owner-only before the first byte goes in; its journal takes the same rights.
    const int made = ::open(making.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (made >= 0) ::close(made);
    // Removes only files under the working name. After a failed reopen the finished store already
    // has its real name and stays for the next start.
    auto fail = [&](const char* p_what, int p_code) {
        std::fprintf(stderr, "Saved game cannot be made (%s): %s\n", p_what, sqlite3_errstr(p_code));
        m_trouble = troubleOf(p_code);
        closeDatabase();
        for (const char* extra : DATABASE_EXTRAS) fs::remove(making.string() + extra, error);
    };
    if (sqlite3_open_v2(making.c_str(), &m_database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        fail("open", sqlite3_extended_errcode(m_database));
        return;
    }
    sqlite3_busy_timeout(m_database, BUSY_WAIT_MS);
    if (!createSchema()) {
        fail("schema", m_schemaError);
        return;
    }
    // What still opened from a damaged store goes in before the store takes
    // its name; if the disk takes no more now, it waits like any frame's changes.
    for (auto& [name, value] : p_salvaged) {
        // Copied first, then moved: the other way round, memory would get an emptied value. Going
        // through m_pending lets commitFrame() seal the values again with the new key.
        m_items[name] = value;
        m_pending[name] = std::move(value);
    }
    commitFrame();
    // Closed before the rename, because an open connection would go on naming its journal after
    // the old path.
    closeDatabase();
    if (::rename(making.c_str(), database.c_str()) != 0) {
        fail("rename", SQLITE_CANTOPEN);
        return;
    }
    Files::syncFolder(m_folder);
    if (sqlite3_open_v2(database.c_str(), &m_database, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        fail("reopen", sqlite3_extended_errcode(m_database));
        return;
    }
    sqlite3_busy_timeout(m_database, BUSY_WAIT_MS);
}

// Used when the store turned out not to be writable after the lock was won. The writing connection
// is closed before the reading one opens.
void SecureStore::readWithoutWriting(SaveTrouble p_trouble) {
    closeDatabase();
    m_readOnly = true;
    m_trouble = p_trouble;
    openReadOnly();
}

// Creates and changes nothing. Callers set m_readOnly and m_trouble first, so each early return
// here still leaves the trouble reported.
void SecureStore::openReadOnly() {
    const fs::path database = m_folder / DATABASE_NAME;
    std::error_code error;
    if (!fs::exists(database, error) || (!m_hasKey && !readKey())) return;
    sqlite3* db = nullptr;
    // The handle goes into a local first, because SQLite usually gives one even when opening fails
    // and it must be closed. m_database thus never holds a connection that did not open.
    if (sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return;
    }
    m_database = db;
    sqlite3_busy_timeout(m_database, BUSY_WAIT_MS);
    std::string reason;
    std::map<std::string, std::string> items;
    // Damage is dealt with by a copy that may write; this one starts empty.
    if (loadItems(reason, items) != Load::Ok) {
        std::fprintf(stderr, "Saved game cannot be read: %s\n", reason.c_str());
        return;
    }
    m_items = std::move(items);
}

std::optional<std::string> SecureStore::getItem(const std::string& p_key) const {
    const auto found = m_items.find(p_key);
    if (found == m_items.end()) return std::nullopt;
    return found->second;
}

// False has two meanings: a value that is too large changes nothing, while one that cannot be
// written is still in memory and is read back until the game ends. A value of exactly
// MAX_VALUE_BYTES is taken.
bool SecureStore::setItem(const std::string& p_key, const std::string& p_bytes) {
    if (p_bytes.size() > MAX_VALUE_BYTES) return false;
    m_items[p_key] = p_bytes;
    if (!writesKept()) return false;
    m_pending[p_key] = p_bytes;
    return true;
}

// An empty optional in m_pending stands for a deletion. It replaces a value set earlier in the
// same frame, so only the last change to a name is written.
void SecureStore::removeItem(const std::string& p_key) {
    m_items.erase(p_key);
    if (writesKept()) m_pending[p_key] = std::nullopt;
}

// Writes the pending changes together or not at all. They are cleared only after COMMIT succeeds;
// until then a later change to the same name replaces the waiting one, and the next call tries
// them all again.
void SecureStore::commitFrame() {
    if (m_pending.empty() || !writesKept()) return;
    // IMMEDIATE takes the write lock at the start, so a lock held elsewhere shows here and not
    // halfway through the changes.
    bool ok = execute(m_database, "BEGIN IMMEDIATE");
    std::string reason = ok ? std::string() : sqlite3_errmsg(m_database);
    int code = ok ? SQLITE_OK : sqlite3_extended_errcode(m_database);
    if (ok) {
        Statement upsert(m_database, "INSERT OR REPLACE INTO items(name, sealed) VALUES(?1, ?2)");
        Statement erase(m_database, "DELETE FROM items WHERE name = ?1");
        ok = upsert && erase;
        for (auto it = m_pending.begin(); ok && it != m_pending.end(); ++it) {
            Statement& statement = it->second ? upsert : erase;
            statement.bindText(1, it->first);
            if (it->second) statement.bindBlob(2, seal(*it->second));
            ok = statement.step() == SQLITE_DONE;
            statement.reset();
        }
        ok = ok && execute(m_database, "COMMIT");
        // The reason is read before the rollback can replace it.
        if (!ok) {
            reason = sqlite3_errmsg(m_database);
            code = sqlite3_extended_errcode(m_database);
        }
    }
    // If BEGIN itself failed there is no transaction to undo; SQLite then refuses the ROLLBACK and
    // the result is ignored.
    if (!ok) execute(m_database, "ROLLBACK");
    if (ok) {
        m_pending.clear();
        m_commitFailing = false;
        m_commitTrouble = SaveTrouble::None;
    } else if (!m_commitFailing) {
        // Kept for the next frame; said once per run of failures.
        m_commitFailing = true;
        m_commitTrouble = troubleOf(code);
        std::fprintf(stderr, "Saved game not written, trying again: %s\n", reason.c_str());
    }
}

}  // namespace runtime::desktop
