/*
 * Supplies the built-in version and addresses, and lets a JSON object of settings replace values
 * in Session and PlatformSettings.
 */
#include "app/Build.h"

#include <fmt/format.h>

#include "base/Json.h"
#include "core/Debug.h"
#include "core/Session.h"
#include "core/platform/PlatformSettings.h"

namespace app {

// With the header's constants this gives "13.9.5.5029".
std::string Build::version() { return fmt::format("{}.{}", VERSION_NUMBER, BUILD); }

std::string Build::serverUrl() { return core::Session::PATH_SERVER_LOCALHOST; }
std::string Build::statsUrl() { return core::Session::PATH_STATS_LOCALHOST; }
std::string Build::apiUrl() { return core::Session::PATH_API_LOCALHOST; }

std::string Build::definitionsUrl(const std::string& p_contentRoot) {
    return "file:" + p_contentRoot + "/definitions/";
}

std::string Build::assetsUrl(const std::string& p_contentRoot) { return "file:" + p_contentRoot + "/"; }

std::string_view Build::settings() {
    // The included file must expand to a string expression, as the semicolon follows it. The view
    // stays valid because the literal lives as long as the program.
    static constexpr std::string_view TEXT =
#include "BuildSettings.inc"
        ;
    return TEXT;
}

bool Build::applySettings(std::string_view p_json) {
    const std::optional<base::json::Json> settings = base::json::parse(std::string(p_json));
    if (!settings || !settings->is_object()) {
        core::Debug::error("[Main] the build settings are no JSON object; the built-in values stay");
        return false;
    }
    bool all = true;
    for (const auto& [name, value] : settings->items()) {
        if (!value.is_string()) {
            core::Debug::warning("[Main] the build setting " + name + " is no text; left as it was");
            all = false;
            continue;
        }
        const std::string text = value.get<std::string>();
        // The address is tried first, and the platform value only when no address took the name.
        // Settings already applied stay in place when a later one is refused.
        if (core::Session::setAddress(name, text) || core::PlatformSettings::set(name, text)) continue;
        core::Debug::warning("[Main] unknown build setting " + name);
        all = false;
    }
    return all;
}

}  // namespace app
