// What the browser keeps between visits, in the page's database (IndexedDB):
// the encrypted store's items and the storage folder's files. Both are read
// whole before the game starts and held in memory; every change is seen at
// once and goes to the database with the rest of its frame's changes in one
// transaction at the frame's end (StorageJournal). A failed write is said once
// and tried again with the next frame's. Without a database (a browser that
// keeps nothing for this page) the game plays on, keeps nothing, and says so.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "runtime/Device.h"
#include "runtime/MemoryFiles.h"
#include "runtime/web/StorageJournal.h"

namespace runtime::web {

class WebStorage {
public:
    // Far above anything the game stores; a bigger value is refused, as on the desktop.
    static constexpr std::size_t MAX_VALUE_BYTES = 16 * 1024 * 1024;

    WebStorage();
    ~WebStorage();
    WebStorage(const WebStorage&) = delete;
    WebStorage& operator=(const WebStorage&) = delete;

    // Opens the page's database and reads it; p_ready runs once it is read or
    // has failed, on a later turn of the page.
    void open(std::function<void()> p_ready);
    bool kept() const { return m_kept; }
    // A write the database refused (mostly its quota): the changes wait.
    bool commitFailing() const { return m_commitFailing; }
    // The frame's changes go to the database (one batch in flight at a time).
    void commit();

    iSecureStore& store() { return m_store; }
    iFiles& files() { return m_files; }

    // From the page.
    void onItem(int p_table, std::string p_key, std::string p_bytes);
    void onOpened(bool p_ok, const std::string& p_why);
    void onCommitted(bool p_ok, const std::string& p_why);

private:
    class Store : public iSecureStore {
    public:
        explicit Store(WebStorage& p_owner) : m_owner(p_owner) {}
        bool supported() const override { return true; }
        std::optional<std::string> getItem(const std::string& p_key) const override;
        bool setItem(const std::string& p_key, const std::string& p_bytes) override;
        void removeItem(const std::string& p_key) override;
        void commitFrame() override { m_owner.commit(); }
        bool writesKept() const override { return m_owner.kept(); }
        std::optional<std::string> damageReport() const override;
        SaveTrouble saveTrouble() const override;

        std::map<std::string, std::string> items;
        mutable std::optional<std::string> damage;

    private:
        WebStorage& m_owner;
    };
    class Folder : public MemoryFiles {
    public:
        explicit Folder(WebStorage& p_owner) : m_owner(p_owner) {}
        bool write(const std::string& p_path, const std::string& p_bytes) override;
        bool remove(const std::string& p_path) override;
        // What the database held, taken in without writing it back.
        void restore(const std::string& p_path, const std::string& p_bytes) { MemoryFiles::write(p_path, p_bytes); }

    private:
        WebStorage& m_owner;
    };

    Store m_store{*this};
    Folder m_files{*this};
    StorageJournal m_journal;
    std::function<void()> m_ready;
    bool m_kept = false;
    bool m_commitFailing = false;
};

}  // namespace runtime::web
