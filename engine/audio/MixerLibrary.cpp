#include "engine/audio/MixerLibrary.h"

#include "engine/base/SharedLibrary.h"

namespace CocosDenshion {

void MixerLibrary::bindAll(cocos2d::SharedLibrary& library) {
    library.bind(Init, "Mix_Init");
    library.bind(Quit, "Mix_Quit");
    library.bind(OpenAudio, "Mix_OpenAudio");
    library.bind(CloseAudio, "Mix_CloseAudio");
    library.bind(AllocateChannels, "Mix_AllocateChannels");
    library.bind(LoadWAV, "Mix_LoadWAV");
    library.bind(FreeChunk, "Mix_FreeChunk");
    library.bind(PlayChannel, "Mix_PlayChannel");
    library.bind(Volume, "Mix_Volume");
    library.bind(Pause, "Mix_Pause");
    library.bind(Resume, "Mix_Resume");
    library.bind(HaltChannel, "Mix_HaltChannel");
    library.bind(LoadMUS, "Mix_LoadMUS");
    library.bind(FreeMusic, "Mix_FreeMusic");
    library.bind(PlayMusic, "Mix_PlayMusic");
    library.bind(VolumeMusic, "Mix_VolumeMusic");
    library.bind(PauseMusic, "Mix_PauseMusic");
    library.bind(ResumeMusic, "Mix_ResumeMusic");
    library.bind(HaltMusic, "Mix_HaltMusic");
    library.bind(PlayingMusic, "Mix_PlayingMusic");
    library.bind(PausedMusic, "Mix_PausedMusic");
}

const MixerLibrary* mixerLibrary() {
    static const MixerLibrary* const loaded = cocos2d::loadBinding<MixerLibrary>(MixerLibrary::kSoname);
    return loaded;
}

}  // namespace CocosDenshion
