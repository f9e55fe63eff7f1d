#pragma once
// A library the game loads from disk itself, on first use rather than with the
// program, and the table of its functions that the game calls through.

#include <dlfcn.h>

#include <cstdio>
#include <mutex>
#include <optional>

namespace runtime::desktop {

// False, and p_function none, when the library has no such function.
template <class Function>
bool resolveSymbol(void* p_library, const char* p_name, Function& p_function) {
    p_function = reinterpret_cast<Function>(dlsym(p_library, p_name));
    return p_function != nullptr;
}

// The library p_file with its table filled by p_resolve. None when the library
// is not on this machine or lacks a function the game uses; standard error then
// names it (p_what) and says what the game does without it (p_without). A
// library opened stays loaded for the program's life.
template <class Table>
std::optional<Table> openLibrary(const char* p_file, const char* p_what, const char* p_without,
                                 bool (*p_resolve)(void* p_library, Table& p_table)) {
    void* library = dlopen(p_file, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        std::fprintf(stderr, "No %s (%s): %s\n", p_what, dlerror(), p_without);
        return std::nullopt;
    }
    Table table;
    if (!p_resolve(library, table)) {
        std::fprintf(stderr, "The %s %s lacks a function the game uses: %s\n", p_what, p_file, p_without);
        dlclose(library);
        return std::nullopt;
    }
    return table;
}

// The table p_load gives, made on the first call from any thread (a second
// caller waits for the first); none when it gave none.
template <class Table, std::optional<Table> (*p_load)()>
const Table* loadedOnce() {
    static std::once_flag s_once;
    static std::optional<Table> s_table;
    std::call_once(s_once, [] { s_table = p_load(); });
    return s_table ? &*s_table : nullptr;
}

}  // namespace runtime::desktop
