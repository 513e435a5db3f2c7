#include "engine/SimpleAudioEngine.h"

#include <SDL.h>

#include <algorithm>

#include "engine/audio/MixerLibrary.h"
#include "engine/base/BackgroundWork.h"
#include "engine/base/Log.h"
#include "engine/base/OwnedInstance.h"
#include "engine/platform/FileUtils.h"

namespace CocosDenshion {
namespace {

cocos2d::OwnedInstance<SimpleAudioEngine> instance;

int mixerVolume(float volume) { return static_cast<int>(volume * MIX_MAX_VOLUME + 0.5f); }

float clampVolume(float volume) { return std::min(1.0f, std::max(0.0f, volume)); }

std::string fullPathOf(const std::string& name) {
    return cocos2d::FileUtils::getInstance()->fullPathForFilename(name);
}

// The slow part of opening the device, which touches no state of the engine:
// loading the mixer library, starting SDL's audio and opening the device.
const MixerLibrary* openMixer() {
    const MixerLibrary* mix = mixerLibrary();
    if (mix == nullptr) {
        cocos2d::log("audio: no mixer library; sounds stay silent");
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        cocos2d::log("audio: no audio device (%s); sounds stay silent", SDL_GetError());
        return nullptr;
    }
    mix->Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (mix->Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        cocos2d::log("audio: cannot open the audio device (%s); sounds stay silent", Mix_GetError());
        mix->Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // Effects overlap a lot in battle; the default eight channels drop many.
    mix->Mix_AllocateChannels(32);
    return mix;
}

}  // namespace

// Lets the opening thread go: given by the engine's later work once the first
// frame is drawn, or sooner by whoever cannot wait (hasDevice, the end). Shared,
// since the later work may outlive the audio engine.
class StartSignal {
public:
    void give() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            given_ = true;
        }
        changed_.notify_all();
    }
    void wait() {
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait(lock, [this] { return given_; });
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool given_ = false;
};

SimpleAudioEngine* SimpleAudioEngine::getInstance() {
    return instance.get([] { return new SimpleAudioEngine(); });
}

void SimpleAudioEngine::end() { instance.reset(); }

SimpleAudioEngine::~SimpleAudioEngine() {
    if (opener_.joinable()) {
        // An opening still waiting for the first frame is given up, and one
        // under way loads no more of the sounds asked for meanwhile: the
        // program is ending, and they would only be freed again.
        ending_ = true;
        openerMayStart_->give();
        opener_.join();
    }
    if (device_ != Device::Open) return;
    releaseAll();
    mix_->Mix_CloseAudio();
    mix_->Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SimpleAudioEngine::releaseAll() {
    mix_->Mix_HaltChannel(-1);
    mix_->Mix_HaltMusic();
    for (auto& entry : effects_) mix_->Mix_FreeChunk(entry.second);
    effects_.clear();
    if (music_ != nullptr) mix_->Mix_FreeMusic(music_);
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

void SimpleAudioEngine::openDeviceAhead() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (device_ != Device::Untried) return;
    device_ = Device::Opening;
    // SDL's own shared start-up (clock, system bus) happens here, on the
    // caller's thread, so that the opening thread starts only the audio part.
    SDL_InitSubSystem(0);
    // Loading the mixer and its sound libraries maps dozens of files: run
    // beside the first frame it slowed that frame (on a busy machine, by more
    // than it saved), so it waits until the engine lets later work go.
    openerMayStart_ = std::make_shared<StartSignal>();
    cocos2d::BackgroundWork::shared().postForLater([signal = openerMayStart_] { signal->give(); });
    opener_ = std::thread([this, signal = openerMayStart_] {
        signal->wait();
        const MixerLibrary* mixer = ending_ ? nullptr : openMixer();
        std::unique_lock<std::mutex> lock(mutex_);
        if (mixer != nullptr) {
            // One call at a time under the lock, in order, the device still
            // "opening" so that later calls queue behind them: a call from the
            // main thread meanwhile waits for one file's loading at most.
            mix_ = mixer;
            for (size_t next = 0; next < deferred_.size() && !ending_; ++next) {
                const std::function<void()> work = std::move(deferred_[next]);
                work();
                lock.unlock();
                lock.lock();
            }
        }
        finishOpening(mixer);
        deferred_.clear();
        opened_.notify_all();
    });
}

bool SimpleAudioEngine::hasDevice() {
    std::unique_lock<std::mutex> lock(mutex_);
    if (openerMayStart_) openerMayStart_->give();
    opened_.wait(lock, [this] { return device_ != Device::Opening; });
    return openDevice();
}

bool SimpleAudioEngine::openDevice() {
    if (device_ == Device::Untried) finishOpening(openMixer());
    return device_ == Device::Open;
}

void SimpleAudioEngine::finishOpening(const MixerLibrary* mixer) {
    mix_ = mixer;
    device_ = mixer != nullptr ? Device::Open : Device::Missing;
    if (mixer != nullptr) mix_->Mix_VolumeMusic(mixerVolume(musicVolume_));
}

// Runs the work on the mixer now, or keeps it for when the opening under way
// is over. A device never tried stays so: stopping or pausing needs no device.
template <typename Work>
void SimpleAudioEngine::withMixer(Work work) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (device_ == Device::Opening) {
        deferred_.emplace_back(std::move(work));
    } else if (device_ == Device::Open) {
        work();
    }
}

Mix_Chunk* SimpleAudioEngine::effectFor(const std::string& name) {
    // A sound already loaded or refused needs no file search.
    const bool known = effects_.count(name) != 0 || unplayable_.count(name) != 0;
    return loadEffect(name, known ? std::string() : fullPathOf(name));
}

Mix_Chunk* SimpleAudioEngine::loadEffect(const std::string& name, const std::string& fullPath) {
    const auto cached = effects_.find(name);
    if (cached != effects_.end()) return cached->second;
    if (unplayable_.count(name) != 0) return nullptr;
    Mix_Chunk* chunk = fullPath.empty() ? nullptr : mix_->Mix_LoadWAV(fullPath.c_str());
    if (chunk == nullptr) {
        cocos2d::log("audio: cannot play %s", name.c_str());
        unplayable_.insert(name);
        return nullptr;
    }
    effects_[name] = chunk;
    return chunk;
}

unsigned int SimpleAudioEngine::startEffect(const std::string& name, bool loop, float gain) {
    Mix_Chunk* chunk = effectFor(name);
    if (chunk == nullptr) return 0;
    const int channel = mix_->Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) return 0;  // every channel busy: this one is skipped
    mix_->Mix_Volume(channel, mixerVolume(effectsVolume_ * clampVolume(gain)));
    return ++lastEffectId_;
}

void SimpleAudioEngine::startMusic(const std::string& name, const std::string& fullPath, bool loop) {
    mix_->Mix_HaltMusic();
    if (name != musicName_) {
        if (music_ != nullptr) mix_->Mix_FreeMusic(music_);
        music_ = nullptr;
        musicName_.clear();
        if (unplayable_.count(name) != 0) return;
        music_ = fullPath.empty() ? nullptr : mix_->Mix_LoadMUS(fullPath.c_str());
        if (music_ == nullptr) {
            cocos2d::log("audio: cannot play %s", name.c_str());
            unplayable_.insert(name);
            return;
        }
        musicName_ = name;
    }
    // -1 repeats for ever; 1 plays the track once.
    mix_->Mix_PlayMusic(music_, loop ? -1 : 1);
}

void SimpleAudioEngine::playBackgroundMusic(const char* filePath, bool loop) {
    if (filePath == nullptr) return;
    report("playBackgroundMusic", filePath, loop);
    const std::string name = filePath;
    std::lock_guard<std::mutex> lock(mutex_);
    if (device_ == Device::Opening) {
        // Resolved here: the file utilities belong to the caller's thread.
        deferred_.emplace_back([this, name, path = fullPathOf(name), loop] { startMusic(name, path, loop); });
    } else if (openDevice()) {
        startMusic(name, name == musicName_ ? std::string() : fullPathOf(name), loop);
    }
}

void SimpleAudioEngine::stopBackgroundMusic(bool releaseData) {
    report("stopBackgroundMusic");
    withMixer([this, releaseData] {
        mix_->Mix_HaltMusic();
        if (releaseData && music_ != nullptr) {
            mix_->Mix_FreeMusic(music_);
            music_ = nullptr;
            musicName_.clear();
        }
    });
}

void SimpleAudioEngine::pauseBackgroundMusic() {
    report("pauseBackgroundMusic");
    withMixer([this] { mix_->Mix_PauseMusic(); });
}

void SimpleAudioEngine::resumeBackgroundMusic() {
    report("resumeBackgroundMusic");
    withMixer([this] { mix_->Mix_ResumeMusic(); });
}

bool SimpleAudioEngine::isBackgroundMusicPlaying() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return device_ == Device::Open && mix_->Mix_PlayingMusic() != 0 && mix_->Mix_PausedMusic() == 0;
}

unsigned int SimpleAudioEngine::playEffect(const char* filePath, bool loop, float /*pitch*/,
                                           float /*pan*/, float gain) {
    if (filePath == nullptr) return 0;
    report("playEffect", filePath, loop);
    const std::string name = filePath;
    std::lock_guard<std::mutex> lock(mutex_);
    if (device_ == Device::Opening) {
        deferred_.emplace_back([this, name, path = fullPathOf(name), loop, gain] {
            if (loadEffect(name, path) != nullptr) startEffect(name, loop, gain);
        });
        return 0;  // not started yet
    }
    return openDevice() ? startEffect(name, loop, gain) : 0;
}

void SimpleAudioEngine::preloadEffect(const char* filePath) {
    if (filePath == nullptr) return;
    const std::string name = filePath;
    std::lock_guard<std::mutex> lock(mutex_);
    if (device_ == Device::Opening) {
        deferred_.emplace_back([this, name, path = fullPathOf(name)] { loadEffect(name, path); });
    } else if (openDevice()) {
        effectFor(name);
    }
}

void SimpleAudioEngine::pauseAllEffects() {
    report("pauseAllEffects");
    withMixer([this] { mix_->Mix_Pause(-1); });
}

void SimpleAudioEngine::resumeAllEffects() {
    report("resumeAllEffects");
    withMixer([this] { mix_->Mix_Resume(-1); });
}

void SimpleAudioEngine::stopAllEffects() {
    report("stopAllEffects");
    withMixer([this] { mix_->Mix_HaltChannel(-1); });
}

void SimpleAudioEngine::setBackgroundMusicVolume(float volume) {
    std::lock_guard<std::mutex> lock(mutex_);
    musicVolume_ = clampVolume(volume);
    if (device_ == Device::Open) mix_->Mix_VolumeMusic(mixerVolume(musicVolume_));
}

void SimpleAudioEngine::setEffectsVolume(float volume) {
    std::lock_guard<std::mutex> lock(mutex_);
    effectsVolume_ = clampVolume(volume);
    if (device_ == Device::Open) mix_->Mix_Volume(-1, mixerVolume(effectsVolume_));
}

}  // namespace CocosDenshion
