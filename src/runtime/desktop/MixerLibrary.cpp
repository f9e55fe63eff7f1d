#include "runtime/desktop/MixerLibrary.h"

#include <dlfcn.h>

#include <cstdio>
#include <mutex>
#include <optional>

namespace runtime::desktop {

namespace {

// The name the library is installed under with its current interface.
constexpr const char* LIBRARY = "libSDL2_mixer-2.0.so.0";

template <class Function>
bool resolve(void* p_library, const char* p_name, Function& p_function) {
    p_function = reinterpret_cast<Function>(dlsym(p_library, p_name));
    return p_function != nullptr;
}

std::optional<MixerLibrary> load() {
    void* library = dlopen(LIBRARY, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        std::fprintf(stderr, "No sound mixer (%s): playing silently\n", dlerror());
        return std::nullopt;
    }
    MixerLibrary mixer;
    const bool whole =
        resolve(library, "Mix_Init", mixer.init) && resolve(library, "Mix_Quit", mixer.quit) &&
        resolve(library, "Mix_OpenAudio", mixer.openAudio) && resolve(library, "Mix_CloseAudio", mixer.closeAudio) &&
        resolve(library, "Mix_AllocateChannels", mixer.allocateChannels) &&
        resolve(library, "Mix_MasterVolume", mixer.masterVolume) &&
        resolve(library, "Mix_ChannelFinished", mixer.channelFinished) &&
        resolve(library, "Mix_LoadWAV_RW", mixer.loadWavRw) && resolve(library, "Mix_LoadMUS_RW", mixer.loadMusRw) &&
        resolve(library, "Mix_FreeChunk", mixer.freeChunk) && resolve(library, "Mix_FreeMusic", mixer.freeMusic) &&
        resolve(library, "Mix_PlayChannelTimed", mixer.playChannelTimed) &&
        resolve(library, "Mix_HaltChannel", mixer.haltChannel) && resolve(library, "Mix_Volume", mixer.volume);
    if (!whole) {
        std::fprintf(stderr, "The sound mixer %s lacks a function the game uses: playing silently\n", LIBRARY);
        dlclose(library);
        return std::nullopt;
    }
    // The library stays loaded for the program's life: the mixer's thread runs its code.
    return mixer;
}

}  // namespace

const MixerLibrary* MixerLibrary::get() {
    static std::once_flag s_once;
    static std::optional<MixerLibrary> s_library;
    std::call_once(s_once, [] { s_library = load(); });
    return s_library ? &*s_library : nullptr;
}

}  // namespace runtime::desktop
