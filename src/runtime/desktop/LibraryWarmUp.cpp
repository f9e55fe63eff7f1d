#include "runtime/desktop/LibraryWarmUp.h"

#include <dlfcn.h>
#include <link.h>

#include <cstdlib>
#include <string>

#include "runtime/desktop/CurlLibrary.h"
#include "runtime/desktop/MixerLibrary.h"

namespace runtime::desktop {

namespace {

// The EGL vendor library that SDL's EGL hands the window to on Mesa.
constexpr const char* MESA_EGL = "libEGL_mesa.so.0";
// One file under many names in Mesa's driver folder: loaded under this one, it
// is the same library the GL context opens under its own GPU's name.
constexpr const char* GALLIUM_DRIVER = "swrast_dri.so";
// Mesa's own setting for where its drivers lie (folders separated by ':').
constexpr const char* DRIVERS_PATH_SETTING = "LIBGL_DRIVERS_PATH";

// The folder Mesa looks in for its drivers: the setting's first, else "dri"
// beside its EGL library.
std::string driverFolder(void* p_mesaEgl) {
    if (const char* given = std::getenv(DRIVERS_PATH_SETTING); given != nullptr && *given != '\0') {
        const std::string folders = given;
        return folders.substr(0, folders.find(':'));
    }
    link_map* map = nullptr;
    if (dlinfo(p_mesaEgl, RTLD_DI_LINKMAP, &map) != 0 || map == nullptr || map->l_name == nullptr) return "";
    const std::string path = map->l_name;
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash) + "/dri";
}

}  // namespace

LibraryWarmUp::LibraryWarmUp() : m_driver(&LibraryWarmUp::loadGlDriver) {}

LibraryWarmUp::~LibraryWarmUp() {
    if (m_driver.joinable()) m_driver.join();
    if (m_later.joinable()) m_later.join();
}

void LibraryWarmUp::afterFirstPicture() {
    if (m_later.joinable()) return;
    m_later = std::thread([] {
        // The sound opens in the next frames: its mixer first.
        MixerLibrary::get();
        CurlLibrary::get();
    });
}

void LibraryWarmUp::loadGlDriver() {
    // The handles are kept: the context opened later takes the same libraries
    // from the loader, and they stay for as long as the program draws.
    void* egl = dlopen(MESA_EGL, RTLD_NOW | RTLD_LOCAL);
    if (egl == nullptr) return;
    const std::string folder = driverFolder(egl);
    if (!folder.empty()) dlopen((folder + "/" + GALLIUM_DRIVER).c_str(), RTLD_NOW | RTLD_LOCAL);
}

}  // namespace runtime::desktop
