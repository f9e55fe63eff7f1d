// Named text files in the folder "files" of the game's storage, such as the
// statistics buffer "stats.json".
#pragma once

#include <string>

#include "base/ProcessState.h"

namespace runtime {
class iFiles;
}

namespace core {

class FileUtil {
public:
    static constexpr const char* DIRECTORY_NAME = "files";

    // Without a file system reads give "" and writes are dropped silently.
    static void init(runtime::iFiles& p_files) { s_files = &p_files; }
    static void reset() { s_files = nullptr; }

    // The whole file, or "" when it or the file system is missing.
    static std::string readText(const std::string& p_name);
    // Replaces the whole file.
    static void saveText(const std::string& p_name, const std::string& p_text);

private:
    static inline runtime::iFiles* s_files = nullptr;

    // Puts these statics back as a new process finds them.
    static inline const base::ProcessState::Part s_processState{"core::FileUtil", &reset};
};

}  // namespace core
