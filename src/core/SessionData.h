// One small text file per key in the folder "session" of the game's storage:
// the intro mark, the first-start marker and the social login's plain values.
#pragma once

#include <string>

#include "base/ProcessState.h"

namespace runtime {
class iFiles;
}

namespace core {

class SessionData {
public:
    static constexpr const char* DIRECTORY_NAME = "session";

    // Opens the folder. Before it (or without a file system) reads give "" and
    // writes do nothing.
    static void init(runtime::iFiles& p_files);
    static void reset();
    static bool enabled() { return s_enabled; }

    static std::string read(const std::string& p_key);
    static void save(const std::string& p_key, const std::string& p_text);
    // Keys are relative paths; the storage's separator is the slash.
    static std::string normalizePath(std::string p_path);
    // Forgets the cached folder.
    static void dispose();

private:
    static std::string pathOf(const std::string& p_key);

    static inline runtime::iFiles* s_files = nullptr;
    static inline bool s_enabled = false;
    static inline std::string s_mainDirectory;

    // Puts these statics back as a new process finds them.
    static inline const base::ProcessState::Part s_processState{"core::SessionData", &reset};
};

}  // namespace core
