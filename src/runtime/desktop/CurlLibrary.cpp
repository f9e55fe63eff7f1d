#include "runtime/desktop/CurlLibrary.h"

#include <dlfcn.h>

#include <cstdio>
#include <mutex>
#include <optional>

#include "runtime/desktop/LibrarySymbol.h"

namespace runtime::desktop {

namespace {

// The name the library is installed under with its current interface.
constexpr const char* LIBRARY = "libcurl.so.4";

std::optional<CurlLibrary> load() {
    void* library = dlopen(LIBRARY, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        std::fprintf(stderr, "No web library (%s): the game stays offline\n", dlerror());
        return std::nullopt;
    }
    CurlLibrary curl;
    const bool whole = resolveSymbol(library, "curl_global_init", curl.global_init) &&
                       resolveSymbol(library, "curl_easy_init", curl.easy_init) &&
                       resolveSymbol(library, "curl_easy_setopt", curl.easy_setopt) &&
                       resolveSymbol(library, "curl_easy_getinfo", curl.easy_getinfo) &&
                       resolveSymbol(library, "curl_easy_strerror", curl.easy_strerror) &&
                       resolveSymbol(library, "curl_easy_cleanup", curl.easy_cleanup) &&
                       resolveSymbol(library, "curl_slist_append", curl.slist_append) &&
                       resolveSymbol(library, "curl_slist_free_all", curl.slist_free_all) &&
                       resolveSymbol(library, "curl_multi_init", curl.multi_init) &&
                       resolveSymbol(library, "curl_multi_add_handle", curl.multi_add_handle) &&
                       resolveSymbol(library, "curl_multi_remove_handle", curl.multi_remove_handle) &&
                       resolveSymbol(library, "curl_multi_perform", curl.multi_perform) &&
                       resolveSymbol(library, "curl_multi_info_read", curl.multi_info_read) &&
                       resolveSymbol(library, "curl_multi_cleanup", curl.multi_cleanup);
    if (!whole) {
        std::fprintf(stderr, "The web library %s lacks a function the game uses: the game stays offline\n", LIBRARY);
        dlclose(library);
        return std::nullopt;
    }
    // The library stays loaded for the program's life; its start-up is global.
    curl.global_init(CURL_GLOBAL_DEFAULT);
    return curl;
}

}  // namespace

const CurlLibrary* CurlLibrary::get() {
    static std::once_flag s_once;
    static std::optional<CurlLibrary> s_library;
    std::call_once(s_once, [] { s_library = load(); });
    return s_library ? &*s_library : nullptr;
}

}  // namespace runtime::desktop
