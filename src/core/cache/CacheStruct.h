// The answer to one asset-cache lookup: where a bitmap file's bytes were found
// (the cache folder, the installed content, nowhere) and the bytes themselves.
#pragma once

#include <optional>
#include <string>

namespace core {

struct CacheStruct {
    static constexpr int CACHE_TYPE_NONE = 0;
    static constexpr int CACHE_TYPE_LOCAL_FILESYSTEM = 1;
    static constexpr int CACHE_TYPE_APK_PACKAGE = 2;
    // A zip archive; no lookup gives it.
    static constexpr int CACHE_TYPE_ZIP_ARCHIVE = 3;

    int type = CACHE_TYPE_NONE;
    // The whole file, never empty; none when nothing was found.
    std::optional<std::string> byteArray;

    bool isCached() const { return type != CACHE_TYPE_NONE; }
    bool isCachedInLocalStorage() const { return type == CACHE_TYPE_LOCAL_FILESYSTEM; }
};

}  // namespace core
