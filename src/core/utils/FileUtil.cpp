#include "core/utils/FileUtil.h"

#include "base/Json.h"
#include "core/Debug.h"
#include "core/SessionData.h"
#include "runtime/Device.h"

namespace core {

namespace {
std::string pathOf(const std::string& p_name) {
    return std::string(FileUtil::DIRECTORY_NAME) + "/" + SessionData::normalizePath(p_name);
}
}  // namespace

std::string FileUtil::readText(const std::string& p_name) {
    if (s_files == nullptr) return "";
    const std::string path = pathOf(p_name);
    if (!s_files->exists(path)) return "";
    const std::optional<std::string> text = s_files->read(path);
    if (!text) {
        Debug::warning("FileUtil read file - " +
                       base::json::dump(base::json::Json{{"path", path}, {"error", "unreadable"}}));
        return "";
    }
    return *text;
}

void FileUtil::saveText(const std::string& p_name, const std::string& p_text) {
    if (s_files == nullptr) return;
    const std::string path = pathOf(p_name);
    // These files are kept out of backups, and the one they hold, the statistics
    // buffer, is rewritten at every event: a frame that waited for the disk at
    // each one held the first picture back by up to 300 ms on a busy disk.
    if (!s_files->writeLosable(path, p_text)) {
        Debug::warning("FileUtil save file - " +
                       base::json::dump(base::json::Json{{"path", path}, {"error", "unwritable"}}));
    }
}

}  // namespace core
