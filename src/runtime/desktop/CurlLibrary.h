#pragma once
// The web library (libcurl), loaded from disk the first time the game goes to
// the web rather than with the program: the program's start and its first
// picture need none of it, and it brings some forty libraries of its own.
// Its functions are the library's own, reached through this table.

#include <curl/curl.h>

namespace runtime::desktop {

struct CurlLibrary {
    // The library, loaded on the first call from any thread (a second caller
    // waits for the first); none when it is not on this machine.
    static const CurlLibrary* get();

    decltype(&curl_global_init) global_init = nullptr;
    decltype(&curl_easy_init) easy_init = nullptr;
    decltype(&curl_easy_setopt) easy_setopt = nullptr;
    decltype(&curl_easy_getinfo) easy_getinfo = nullptr;
    decltype(&curl_easy_strerror) easy_strerror = nullptr;
    decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&curl_slist_append) slist_append = nullptr;
    decltype(&curl_slist_free_all) slist_free_all = nullptr;
    decltype(&curl_multi_init) multi_init = nullptr;
    decltype(&curl_multi_add_handle) multi_add_handle = nullptr;
    decltype(&curl_multi_remove_handle) multi_remove_handle = nullptr;
    decltype(&curl_multi_perform) multi_perform = nullptr;
    decltype(&curl_multi_info_read) multi_info_read = nullptr;
    decltype(&curl_multi_cleanup) multi_cleanup = nullptr;
};

}  // namespace runtime::desktop
