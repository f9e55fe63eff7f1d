// The build number and the addresses a build uses when nothing names others:
// the game server, statistics and API on this machine's loopback address, and
// the definitions and pictures from the content baked beside the program.
#pragma once

#include <string>
#include <string_view>

namespace app {

struct Build {
    static constexpr int BUILD = 5029;
    static constexpr const char* VERSION_NUMBER = "13.9.5";

    // The version text: the version number, a point and the build number.
    static std::string version();

    // Loopback endpoints: without a server there the game plays on its local progress.
    static std::string serverUrl();
    static std::string statsUrl();
    static std::string apiUrl();  // ends in "/": the log appends its path
    // file: folders of the baked content, each ending in "/".
    static std::string definitionsUrl(const std::string& p_contentRoot);
    static std::string assetsUrl(const std::string& p_contentRoot);

    // The build's own addresses, ids and keys: a JSON object of names and
    // texts compiled in from the file the QUILLOMAR_SETTINGS option names
    // ("{}" without one).
    static std::string_view settings();
    // Puts each setting into the address or platform value of its name; a
    // name that is neither, a value that is no text or a text that is no
    // JSON object is logged and changes nothing. False when anything was refused.
    static bool applySettings(std::string_view p_json);
};

}  // namespace app
