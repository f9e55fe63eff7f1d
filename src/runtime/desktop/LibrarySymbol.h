#pragma once
// A function of a library the game loads from disk itself (rather than with
// the program), found by its name.

#include <dlfcn.h>

namespace runtime::desktop {

// False, and p_function none, when the library has no such function.
template <class Function>
bool resolveSymbol(void* p_library, const char* p_name, Function& p_function) {
    p_function = reinterpret_cast<Function>(dlsym(p_library, p_name));
    return p_function != nullptr;
}

}  // namespace runtime::desktop
