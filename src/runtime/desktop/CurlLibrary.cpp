/*
 * Fills a table of libcurl's functions by looking each one up by name in the shared library, so
 * the program itself need not be linked against it. Callers go through get, which hands out the
 * table that load prepared.
 */
#include "runtime/desktop/CurlLibrary.h"

#include <optional>

#include "runtime/desktop/LibrarySymbol.h"

namespace runtime::desktop {

namespace {

// The name the library is installed under with its current interface.
constexpr const char* LIBRARY = "libcurl.so.4";

// Stops at the first name that is missing, so true means every pointer in the table is set. A
// function added to the table needs its line here too, or its pointer stays null.
bool resolve(void* p_library, CurlLibrary& p_table) {
    return resolveSymbol(p_library, "curl_global_init", p_table.global_init) &&
           resolveSymbol(p_library, "curl_easy_init", p_table.easy_init) &&
           resolveSymbol(p_library, "curl_easy_setopt", p_table.easy_setopt) &&
           resolveSymbol(p_library, "curl_easy_getinfo", p_table.easy_getinfo) &&
           resolveSymbol(p_library, "curl_easy_strerror", p_table.easy_strerror) &&
           resolveSymbol(p_library, "curl_easy_cleanup", p_table.easy_cleanup) &&
           resolveSymbol(p_library, "curl_slist_append", p_table.slist_append) &&
           resolveSymbol(p_library, "curl_slist_free_all", p_table.slist_free_all) &&
           resolveSymbol(p_library, "curl_multi_init", p_table.multi_init) &&
           resolveSymbol(p_library, "curl_multi_add_handle", p_table.multi_add_handle) &&
           resolveSymbol(p_library, "curl_multi_remove_handle", p_table.multi_remove_handle) &&
           resolveSymbol(p_library, "curl_multi_perform", p_table.multi_perform) &&
           resolveSymbol(p_library, "curl_multi_info_read", p_table.multi_info_read) &&
           resolveSymbol(p_library, "curl_multi_cleanup", p_table.multi_cleanup);
}

std::optional<CurlLibrary> load() {
    std::optional<CurlLibrary> curl =
        openLibrary<CurlLibrary>(LIBRARY, "web library", "the game stays offline", resolve);
    // Its start-up is global, once for the program's life.
    if (curl) curl->global_init(CURL_GLOBAL_DEFAULT);
    return curl;
}

}  // namespace

const CurlLibrary* CurlLibrary::get() { return loadedOnce<CurlLibrary, load>(); }

}  // namespace runtime::desktop
