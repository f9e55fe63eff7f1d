#include "runtime/desktop/MixerLibrary.h"

#include <dlfcn.h>

#include <cstdio>
#include <mutex>
#include <optional>

#include "runtime/desktop/LibrarySymbol.h"

namespace runtime::desktop {

namespace {

// The name the library is installed under with its current interface.
constexpr const char* LIBRARY = "libSDL2_mixer-2.0.so.0";

std::optional<MixerLibrary> load() {
    void* library = dlopen(LIBRARY, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        std::fprintf(stderr, "No sound mixer (%s): playing silently\n", dlerror());
        return std::nullopt;
    }
    MixerLibrary mixer;
    const bool whole = resolveSymbol(library, "Mix_Init", mixer.init) &&
                       resolveSymbol(library, "Mix_Quit", mixer.quit) &&
                       resolveSymbol(library, "Mix_OpenAudio", mixer.openAudio) &&
                       resolveSymbol(library, "Mix_CloseAudio", mixer.closeAudio) &&
                       resolveSymbol(library, "Mix_AllocateChannels", mixer.allocateChannels) &&
                       resolveSymbol(library, "Mix_MasterVolume", mixer.masterVolume) &&
                       resolveSymbol(library, "Mix_QuerySpec", mixer.querySpec) &&
                       resolveSymbol(library, "Mix_ChannelFinished", mixer.channelFinished) &&
                       resolveSymbol(library, "Mix_HookMusic", mixer.hookMusic) &&
                       resolveSymbol(library, "Mix_LoadWAV_RW", mixer.loadWavRw) &&
                       resolveSymbol(library, "Mix_LoadMUS_RW", mixer.loadMusRw) &&
                       resolveSymbol(library, "Mix_FreeChunk", mixer.freeChunk) &&
                       resolveSymbol(library, "Mix_FreeMusic", mixer.freeMusic) &&
                       resolveSymbol(library, "Mix_PlayChannelTimed", mixer.playChannelTimed) &&
                       resolveSymbol(library, "Mix_HaltChannel", mixer.haltChannel) &&
                       resolveSymbol(library, "Mix_Volume", mixer.volume);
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
