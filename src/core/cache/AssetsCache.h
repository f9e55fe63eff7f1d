// Keeps copies of the game's bitmap files in the "assets" folder of its storage,
// and finds a file there or among the files installed with the game, so a file
// read once from the installed content is read from the cache afterwards. The
// bitmap loader asks it before every download.
//
// Every path it is given is a relative asset path ("exports/ATLASES/ui.png");
// absolute paths and ".." are refused, whoever sends them. A storage error is a
// warning and never stops the game: the caller falls back to the installed
// content or the download.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "base/ProcessState.h"
#include "core/cache/CacheStruct.h"

namespace runtime {
class iFiles;
}

namespace core {

class AssetsCache {
public:
    static constexpr const char* FOLDER = "assets";
    static constexpr const char* VERSION_FILE = "assets/version.txt";
    // The installed content is the package's "assets/" folder.
    static constexpr const char* PACKAGE_FOLDER = "assets/";
    static constexpr const char* TUTORIAL_ASSETS = "embedded_assets/tutorial_mine_assets";
    // The baked content's stamp, which changes whenever any baked file does.
    static constexpr const char* STAMP_FILE = "stamp.txt";
    static constexpr std::uint64_t SPACE_MARGIN = 1'000'000;  // bytes left free on the device
    static constexpr const char* CDN_VERSION_KEY = "cdn_version_";

    // Takes the storage the cache lives in; nullptr where there is none (the
    // canvas build), and then the cache can never be switched on.
    static void init(runtime::iFiles* p_files);

    static bool enabled() { return s_enabled && s_files != nullptr; }
    static void setEnabled(bool p_enabled) { s_enabled = p_enabled; }
    static bool assetsFromPackageEnabled() { return s_assetsFromPackageEnabled; }
    static void setAssetsFromPackageEnabled(bool p_enabled) { s_assetsFromPackageEnabled = p_enabled; }
    // Normalised asset file path -> location inside the installed folder.
    static std::map<std::string, std::string>& assetsFromPackage() { return s_assetsFromPackage; }
    static inline bool initialLoadingFinished = false;

    // Storage paths use '/' on every platform: backslashes become '/'.
    static std::string normalizePath(const std::string& p_path);
    // A relative path with no ".." in it, after normalising; anything else is
    // refused with a warning naming the operation.
    static bool isSafePath(const std::string& p_path, const char* p_operation);

    // "" when the cache is off or no version was written.
    static std::string getVersion();
    static void setVersion(const std::string& p_version);
    // The version text the cache is written for: the build version and the
    // installed content's stamp, so rebuilt art never meets a stale copy.
    static std::string expectedVersion(const std::string& p_buildVersion);

    static CacheStruct getCacheStruct(const std::string& p_path, const std::string& p_zipName = "",
                                      const std::string& p_zipFile = "");
    // The bytes a lookup would give, read without touching any file: for a
    // decode ahead of the fetch, which makes the lookup itself.
    static std::optional<std::string> peek(const std::string& p_path);
    // Copies the bytes into the cache folder. Empties them when the cache is off
    // or the device lacks the room; a failed write is a warning and keeps them.
    static void saveByteArray(std::string& p_bytes, const std::string& p_path);
    // Drops a cached copy that turned out unusable; true when one was there.
    static bool drop(const std::string& p_path);
    // The whole folder, "version.txt" included; true when it existed.
    static bool deleteAll();
    static bool isCachedInLocalStorage(const std::string& p_path);

    static void initAssetsFromPackage();
    static void initAssetsFromPackage_recursive(const std::string& p_relativePath, bool p_isFolder);

    // Applies a change list {"from_version", "to_version", "file_changes": [{"file_path"}]}.
    static void handleCdnResponse(const std::string& p_contentVersion, const nlohmann::ordered_json* p_changes);
    static std::string getCdnVersion(const std::string& p_contentVersion);

    static void dispose();
    static void pauseSaving() { s_paused = true; }
    static void unpauseSaving() { s_paused = false; }

    // Forgets everything, as a new process would (tests).
    static void reset();

private:
    static std::string cachePath(const std::string& p_path) { return std::string(FOLDER) + "/" + p_path; }
    static std::optional<std::string> readPackaged(const std::string& p_location);
    static bool looksTruncated(const std::string& p_path, const std::string& p_bytes);
    static void setCdnVersion(const std::string& p_contentVersion, const std::string& p_version);

    static inline runtime::iFiles* s_files = nullptr;
    static inline bool s_enabled = false;
    static inline bool s_assetsFromPackageEnabled = false;
    static inline bool s_paused = false;
    static inline bool s_spaceWarned = false;
    static inline std::map<std::string, std::string> s_assetsFromPackage;

    // Puts these statics back as a new process finds them.
    static inline const base::ProcessState::Part s_processState{"core::AssetsCache", &reset};
};

}  // namespace core
