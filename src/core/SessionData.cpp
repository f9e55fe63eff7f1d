/*
 * Maps each key to a file under one folder and reads or writes it whole through the file service
 * given to init. That service is borrowed and must stay alive until reset. Failures reach the log
 * but not the caller, who sees "" from a read and nothing from a save.
 */
#include "core/SessionData.h"

#include <algorithm>

#include "base/Json.h"
#include "core/Debug.h"
#include "runtime/Device.h"

namespace core {

void SessionData::init(runtime::iFiles& p_files) {
    s_enabled = false;
    s_files = &p_files;
    s_mainDirectory = DIRECTORY_NAME;
    s_enabled = true;
}

void SessionData::reset() {
    s_files = nullptr;
    s_enabled = false;
    s_mainDirectory.clear();
}

void SessionData::dispose() { s_mainDirectory.clear(); }

std::string SessionData::normalizePath(std::string p_path) {
    std::replace(p_path.begin(), p_path.end(), '\\', '/');
    return p_path;
}

std::string SessionData::pathOf(const std::string& p_key) {
    // After dispose the folder name is filled in again here, so later calls still work. The key
    // "a\b" becomes "session/a/b".
    if (s_mainDirectory.empty()) s_mainDirectory = DIRECTORY_NAME;
    return s_mainDirectory + "/" + normalizePath(p_key);
}

std::string SessionData::read(const std::string& p_key) {
    if (s_files == nullptr) return "";
    const std::string path = pathOf(p_key);
    if (!s_files->exists(path)) return "";
    const std::optional<std::string> text = s_files->read(path);
    // A missing file is normal and stays silent; one that exists but cannot be read is logged.
    if (!text) {
        Debug::warning("read file - " + base::json::dump(base::json::Json{{"path", path}, {"error", "unreadable"}}));
        return "";
    }
    return *text;
}

void SessionData::save(const std::string& p_key, const std::string& p_text) {
    if (s_files == nullptr) return;
    const std::string path = pathOf(p_key);
    if (!s_files->write(path, p_text)) {
        Debug::warning("save file - " + base::json::dump(base::json::Json{{"path", path}, {"error", "unwritable"}}));
    }
}

}  // namespace core
