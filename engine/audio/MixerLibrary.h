#pragma once
// SDL2_mixer, loaded when sound is first needed rather than linked: with its
// decoders and sound servers it is the heaviest library the program maps.
#include <SDL_mixer.h>

#include "engine/base/SharedLibrary.h"

#define ZG_MIXER_FUNCTIONS(X) \
    X(Mix_Init)               \
    X(Mix_Quit)               \
    X(Mix_OpenAudio)          \
    X(Mix_CloseAudio)         \
    X(Mix_AllocateChannels)   \
    X(Mix_LoadWAV)            \
    X(Mix_FreeChunk)          \
    X(Mix_PlayChannel)        \
    X(Mix_Volume)             \
    X(Mix_Pause)              \
    X(Mix_Resume)             \
    X(Mix_HaltChannel)        \
    X(Mix_LoadMUS_RW)         \
    X(Mix_FreeMusic)          \
    X(Mix_PlayMusic)          \
    X(Mix_VolumeMusic)        \
    X(Mix_PauseMusic)         \
    X(Mix_ResumeMusic)        \
    X(Mix_HaltMusic)          \
    X(Mix_PlayingMusic)       \
    X(Mix_PausedMusic)

namespace CocosDenshion {

struct MixerLibrary {
    ZG_LIBRARY_BINDING(ZG_MIXER_FUNCTIONS)

    static constexpr const char* kSoname = "libSDL2_mixer-2.0.so.0";
};

// Loaded on the first call (from any thread); nullptr when it cannot be.
const MixerLibrary* mixerLibrary();

}  // namespace CocosDenshion
