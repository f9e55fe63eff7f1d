/*
 * Makes the version text and the addresses from constants and holds no state of its own; a content
 * folder becomes a file: address with p_contentRoot between the prefix and a closing slash.
 */
#include "Build.h"

#include <fmt/format.h>

#include "core/Session.h"

namespace app {

std::string Build::version() { return fmt::format("{}.{}", VERSION_NUMBER, BUILD); }

std::string Build::serverUrl() { return core::Session::PATH_SERVER_LOCALHOST; }
std::string Build::statsUrl() { return core::Session::PATH_STATS_LOCALHOST; }
std::string Build::apiUrl() { return core::Session::PATH_API_LOCALHOST; }

std::string Build::definitionsUrl(const std::string& p_contentRoot) {
    return "file:" + p_contentRoot + "/definitions/";
}

std::string Build::assetsUrl(const std::string& p_contentRoot) { return "file:" + p_contentRoot + "/"; }

}  // namespace app
