#include "engine/SimpleAudioEngine.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/OwnedInstance.h"
#include "engine/platform/FileUtils.h"

namespace CocosDenshion {
namespace {

cocos2d::OwnedInstance<SimpleAudioEngine> instance;

int mixerVolume(float volume) { return static_cast<int>(volume * MIX_MAX_VOLUME + 0.5f); }

float clampVolume(float volume) { return std::min(1.0f, std::max(0.0f, volume)); }

}  // namespace

SimpleAudioEngine* SimpleAudioEngine::getInstance() {
    return instance.get([] { return new SimpleAudioEngine(); });
}

void SimpleAudioEngine::end() { instance.reset(); }

SimpleAudioEngine::~SimpleAudioEngine() {
    if (device_ != Device::Open) return;
    releaseAll();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SimpleAudioEngine::releaseAll() {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& entry : effects_) Mix_FreeChunk(entry.second);
    effects_.clear();
    if (music_ != nullptr) Mix_FreeMusic(music_);
    music_ = nullptr;
    musicName_.clear();
}

void SimpleAudioEngine::report(const char* operation, const char* file, bool loop) {
    if (!observer_) return;
    std::string call = operation;
    if (file != nullptr) call += std::string(" ") + file;
    if (loop) call += " loop";
    observer_(call);
}

bool SimpleAudioEngine::hasDevice() { return openDevice(); }

bool SimpleAudioEngine::openDevice() {
    if (device_ != Device::Untried) return device_ == Device::Open;
    device_ = Device::Missing;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        cocos2d::log("audio: no audio device (%s); sounds stay silent", SDL_GetError());
        return false;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        cocos2d::log("audio: cannot open the audio device (%s); sounds stay silent", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // Effects overlap a lot in battle; the default eight channels drop many.
    Mix_AllocateChannels(32);
    Mix_VolumeMusic(mixerVolume(musicVolume_));
    device_ = Device::Open;
    return true;
}

Mix_Chunk* SimpleAudioEngine::effectFor(const std::string& name) {
    const auto cached = effects_.find(name);
    if (cached != effects_.end()) return cached->second;
    if (unplayable_.count(name) != 0) return nullptr;
    const std::string fullPath = cocos2d::FileUtils::getInstance()->fullPathForFilename(name);
    Mix_Chunk* chunk = fullPath.empty() ? nullptr : Mix_LoadWAV(fullPath.c_str());
    if (chunk == nullptr) {
        cocos2d::log("audio: cannot play %s", name.c_str());
        unplayable_.insert(name);
        return nullptr;
    }
    effects_[name] = chunk;
    return chunk;
}

void SimpleAudioEngine::playBackgroundMusic(const char* filePath, bool loop) {
    if (filePath == nullptr) return;
    report("playBackgroundMusic", filePath, loop);
    if (!openDevice()) return;
    Mix_HaltMusic();
    if (filePath != musicName_) {
        if (music_ != nullptr) Mix_FreeMusic(music_);
        music_ = nullptr;
        musicName_.clear();
        if (unplayable_.count(filePath) != 0) return;
        const std::string fullPath = cocos2d::FileUtils::getInstance()->fullPathForFilename(filePath);
        music_ = fullPath.empty() ? nullptr : Mix_LoadMUS(fullPath.c_str());
        if (music_ == nullptr) {
            cocos2d::log("audio: cannot play %s", filePath);
            unplayable_.insert(filePath);
            return;
        }
        musicName_ = filePath;
    }
    // -1 repeats for ever; 1 plays the track once.
    Mix_PlayMusic(music_, loop ? -1 : 1);
}

void SimpleAudioEngine::stopBackgroundMusic(bool releaseData) {
    report("stopBackgroundMusic");
    if (device_ != Device::Open) return;
    Mix_HaltMusic();
    if (releaseData && music_ != nullptr) {
        Mix_FreeMusic(music_);
        music_ = nullptr;
        musicName_.clear();
    }
}

void SimpleAudioEngine::pauseBackgroundMusic() {
    report("pauseBackgroundMusic");
    if (device_ == Device::Open) Mix_PauseMusic();
}

void SimpleAudioEngine::resumeBackgroundMusic() {
    report("resumeBackgroundMusic");
    if (device_ == Device::Open) Mix_ResumeMusic();
}

bool SimpleAudioEngine::isBackgroundMusicPlaying() const {
    return device_ == Device::Open && Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0;
}

unsigned int SimpleAudioEngine::playEffect(const char* filePath, bool loop, float /*pitch*/,
                                           float /*pan*/, float gain) {
    if (filePath == nullptr) return 0;
    report("playEffect", filePath, loop);
    if (!openDevice()) return 0;
    Mix_Chunk* chunk = effectFor(filePath);
    if (chunk == nullptr) return 0;
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) return 0;  // every channel busy: this one is skipped
    Mix_Volume(channel, mixerVolume(effectsVolume_ * clampVolume(gain)));
    return ++lastEffectId_;
}

void SimpleAudioEngine::preloadEffect(const char* filePath) {
    if (filePath != nullptr && openDevice()) effectFor(filePath);
}

void SimpleAudioEngine::pauseAllEffects() {
    report("pauseAllEffects");
    if (device_ == Device::Open) Mix_Pause(-1);
}

void SimpleAudioEngine::resumeAllEffects() {
    report("resumeAllEffects");
    if (device_ == Device::Open) Mix_Resume(-1);
}

void SimpleAudioEngine::stopAllEffects() {
    report("stopAllEffects");
    if (device_ == Device::Open) Mix_HaltChannel(-1);
}

void SimpleAudioEngine::setBackgroundMusicVolume(float volume) {
    musicVolume_ = clampVolume(volume);
    if (device_ == Device::Open) Mix_VolumeMusic(mixerVolume(musicVolume_));
}

void SimpleAudioEngine::setEffectsVolume(float volume) {
    effectsVolume_ = clampVolume(volume);
    if (device_ == Device::Open) Mix_Volume(-1, mixerVolume(effectsVolume_));
}

}  // namespace CocosDenshion
