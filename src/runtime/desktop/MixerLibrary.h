#pragma once
// The sound mixer's library (SDL_mixer), loaded from disk when the game first
// opens its sound rather than with the program: the program's start and its
// first picture play no sound, and the mixer comes with a music synthesiser
// and its own two dozen libraries (a toolkit's object system, a sound server's
// client, a database). Its functions are the library's own, reached through
// this table.

#include <SDL2/SDL_mixer.h>

namespace runtime::desktop {

struct MixerLibrary {
    // The library, loaded on the first call from any thread (a second caller
    // waits for the first); none when it is not on this machine.
    static const MixerLibrary* get();

    decltype(&Mix_Init) init = nullptr;
    decltype(&Mix_Quit) quit = nullptr;
    decltype(&Mix_OpenAudio) openAudio = nullptr;
    decltype(&Mix_CloseAudio) closeAudio = nullptr;
    decltype(&Mix_AllocateChannels) allocateChannels = nullptr;
    decltype(&Mix_MasterVolume) masterVolume = nullptr;
    decltype(&Mix_QuerySpec) querySpec = nullptr;
    decltype(&Mix_ChannelFinished) channelFinished = nullptr;
    decltype(&Mix_HookMusic) hookMusic = nullptr;
    decltype(&Mix_LoadWAV_RW) loadWavRw = nullptr;
    decltype(&Mix_LoadMUS_RW) loadMusRw = nullptr;
    decltype(&Mix_FreeChunk) freeChunk = nullptr;
    decltype(&Mix_FreeMusic) freeMusic = nullptr;
    decltype(&Mix_PlayChannelTimed) playChannelTimed = nullptr;
    decltype(&Mix_HaltChannel) haltChannel = nullptr;
    decltype(&Mix_Volume) volume = nullptr;
};

}  // namespace runtime::desktop
