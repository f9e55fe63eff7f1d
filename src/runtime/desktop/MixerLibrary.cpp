/*
 * Fills one table of mixer functions and shares it between callers. The first get runs load
 * through loadedOnce; load opens the library with openLibrary, which calls resolve to look the
 * functions up by name. A failure at either step is remembered, so get then returns null for the
 * rest of the run and callers have to check for it.
 */
#include "runtime/desktop/MixerLibrary.h"

#include <optional>

#include "runtime/desktop/LibrarySymbol.h"

namespace runtime::desktop {

namespace {

// The name the library is installed under with its current interface.
constexpr const char* LIBRARY = "libSDL2_mixer-2.0.so.0";

// All or nothing: the first missing name stops the chain, and openLibrary then drops the
// half-filled table and closes the library. A function added to the table needs a lookup here too,
// or its pointer stays null.
bool resolve(void* p_library, MixerLibrary& p_table) {
    return resolveSymbol(p_library, "Mix_Init", p_table.init) && resolveSymbol(p_library, "Mix_Quit", p_table.quit) &&
           resolveSymbol(p_library, "Mix_OpenAudio", p_table.openAudio) &&
           resolveSymbol(p_library, "Mix_CloseAudio", p_table.closeAudio) &&
           resolveSymbol(p_library, "Mix_AllocateChannels", p_table.allocateChannels) &&
           resolveSymbol(p_library, "Mix_MasterVolume", p_table.masterVolume) &&
           resolveSymbol(p_library, "Mix_QuerySpec", p_table.querySpec) &&
           resolveSymbol(p_library, "Mix_ChannelFinished", p_table.channelFinished) &&
           resolveSymbol(p_library, "Mix_HookMusic", p_table.hookMusic) &&
           resolveSymbol(p_library, "Mix_LoadWAV_RW", p_table.loadWavRw) &&
           resolveSymbol(p_library, "Mix_LoadMUS_RW", p_table.loadMusRw) &&
           resolveSymbol(p_library, "Mix_FreeChunk", p_table.freeChunk) &&
           resolveSymbol(p_library, "Mix_FreeMusic", p_table.freeMusic) &&
           resolveSymbol(p_library, "Mix_PlayChannelTimed", p_table.playChannelTimed) &&
           resolveSymbol(p_library, "Mix_HaltChannel", p_table.haltChannel) &&
           resolveSymbol(p_library, "Mix_Volume", p_table.volume);
}

std::optional<MixerLibrary> load() {
    // The mixer's thread runs the library's code for the program's life.
    return openLibrary<MixerLibrary>(LIBRARY, "sound mixer", "playing silently", resolve);
}

}  // namespace

const MixerLibrary* MixerLibrary::get() { return loadedOnce<MixerLibrary, load>(); }

}  // namespace runtime::desktop
