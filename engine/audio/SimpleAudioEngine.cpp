#include "engine/SimpleAudioEngine.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>

#include "engine/audio/MixerLibrary.h"
#include "engine/base/BackgroundWork.h"
#include "engine/base/Log.h"
#include "engine/base/OwnedInstance.h"
#include "engine/platform/FileUtils.h"

namespace CocosDenshion {
namespace {

cocos2d::OwnedInstance<SimpleAudioEngine> instance;

int mixerVolume(float volume)
{
    return static_cast<int>(volume * MIX_MAX_VOLUME + 0.5f);
}

float clampVolume(float volume)
{
    return std::min(1.0f, std::max(0.0f, volume));
}

std::string fullPathOf(const std::string& name)
{
    return cocos2d::FileUtils::getInstance()->fullPathForFilename(name);
}

// Music streams from its file while it plays: the file is opened close-on-exec
// (which the mixer's own opening is not), so no program the game starts holds it.
Mix_Music* loadMusic(const MixerLibrary* mix, const std::string& fullPath)
{
    FILE* file = std::fopen(fullPath.c_str(), "rbe");
    SDL_RWops* stream = file ? SDL_RWFromFP(file, SDL_TRUE) : nullptr;
    if (stream == nullptr) {
        if (file)
            std::fclose(file);
        return nullptr;
    }
    return mix->Mix_LoadMUS_RW(stream, 1);
}

// The slow part of opening the device, which touches no state of the engine:
// loading the mixer library, starting SDL's audio and opening the device.
const MixerLibrary* openMixer()
{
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
class StartSignal
{
public:
    void give()
    {
        {
            std::lock_guard<std::mutex> lock(_mutex);
            _given = true;
        }
        _changed.notify_all();
    }
    void wait()
    {
        std::unique_lock<std::mutex> lock(_mutex);
        _changed.wait(lock, [this] { return _given; });
    }

private:
    std::mutex _mutex;
    std::condition_variable _changed;
    bool _given = false;
};

SimpleAudioEngine* SimpleAudioEngine::getInstance()
{
    return instance.get([] { return new SimpleAudioEngine(); });
}

void SimpleAudioEngine::end()
{
    instance.reset();
}

SimpleAudioEngine::~SimpleAudioEngine()
{
    if (_opener.joinable()) {
        // An opening still waiting for the first frame is given up, and one
        // under way loads no more of the sounds asked for meanwhile: the
        // program is ending, and they would only be freed again.
        _ending = true;
        _openerMayStart->give();
        _opener.join();
    }
    if (_device != Device::Open)
        return;
    releaseAll();
    _mix->Mix_CloseAudio();
    _mix->Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SimpleAudioEngine::releaseAll()
{
    _mix->Mix_HaltChannel(-1);
    _mix->Mix_HaltMusic();
    for (auto& entry : _effects)
        _mix->Mix_FreeChunk(entry.second);
    _effects.clear();
    if (_music != nullptr)
        _mix->Mix_FreeMusic(_music);
    _music = nullptr;
    _musicName.clear();
}

void SimpleAudioEngine::report(const char* operation, const char* file, bool loop)
{
    if (!_observer)
        return;
    std::string call = operation;
    if (file != nullptr)
        call += std::string(" ") + file;
    if (loop)
        call += " loop";
    _observer(call);
}

void SimpleAudioEngine::openDeviceAhead()
{
    std::lock_guard<std::mutex> lock(_mutex);
    if (_device != Device::Untried)
        return;
    _device = Device::Opening;
    // SDL's own shared start-up (clock, system bus) happens here, on the
    // caller's thread, so that the opening thread starts only the audio part.
    SDL_InitSubSystem(0);
    // Loading the mixer and its sound libraries maps dozens of files: run
    // beside the first frame it slowed that frame (on a busy machine, by more
    // than it saved), so it waits until the engine lets later work go.
    _openerMayStart = std::make_shared<StartSignal>();
    cocos2d::BackgroundWork::shared().postForLater([signal = _openerMayStart] { signal->give(); });
    _opener = std::thread([this, signal = _openerMayStart] {
        signal->wait();
        const MixerLibrary* mixer = _ending ? nullptr : openMixer();
        std::unique_lock<std::mutex> lock(_mutex);
        if (mixer != nullptr) {
            // One call at a time under the lock, in order, the device still
            // "opening" so that later calls queue behind them: a call from the
            // main thread meanwhile waits for one file's loading at most.
            _mix = mixer;
            for (size_t next = 0; next < _deferred.size() && !_ending; ++next) {
                const std::function<void()> work = std::move(_deferred[next]);
                work();
                lock.unlock();
                lock.lock();
            }
        }
        finishOpening(mixer);
        _deferred.clear();
        _opened.notify_all();
        // SDL keeps data of its own for every thread that calls it (the error
        // text) and frees it by itself only for the threads it started.
        SDL_TLSCleanup();
    });
}

bool SimpleAudioEngine::hasDevice()
{
    std::unique_lock<std::mutex> lock(_mutex);
    if (_openerMayStart)
        _openerMayStart->give();
    _opened.wait(lock, [this] { return _device != Device::Opening; });
    return openDevice();
}

bool SimpleAudioEngine::openDevice()
{
    if (_device == Device::Untried)
        finishOpening(openMixer());
    return _device == Device::Open;
}

void SimpleAudioEngine::finishOpening(const MixerLibrary* mixer)
{
    _mix = mixer;
    _device = mixer != nullptr ? Device::Open : Device::Missing;
    if (mixer != nullptr)
        _mix->Mix_VolumeMusic(mixerVolume(_musicVolume));
}

// Runs the work on the mixer now, or keeps it for when the opening under way
// is over. A device never tried stays so: stopping or pausing needs no device.
template <typename Work>
void SimpleAudioEngine::withMixer(Work work)
{
    std::lock_guard<std::mutex> lock(_mutex);
    if (_device == Device::Opening) {
        _deferred.emplace_back(std::move(work));
    } else if (_device == Device::Open) {
        work();
    }
}

Mix_Chunk* SimpleAudioEngine::effectFor(const std::string& name)
{
    // A sound already loaded or refused needs no file search.
    const bool known = _effects.count(name) != 0 || _unplayable.count(name) != 0;
    return loadEffect(name, known ? std::string() : fullPathOf(name));
}

Mix_Chunk* SimpleAudioEngine::loadEffect(const std::string& name, const std::string& fullPath)
{
    const auto cached = _effects.find(name);
    if (cached != _effects.end())
        return cached->second;
    if (_unplayable.count(name) != 0)
        return nullptr;
    Mix_Chunk* chunk = fullPath.empty() ? nullptr : _mix->Mix_LoadWAV(fullPath.c_str());
    if (chunk == nullptr) {
        cocos2d::log("audio: cannot play %s", name.c_str());
        _unplayable.insert(name);
        return nullptr;
    }
    _effects[name] = chunk;
    return chunk;
}

unsigned int SimpleAudioEngine::startEffect(const std::string& name, bool loop, float gain)
{
    Mix_Chunk* chunk = effectFor(name);
    if (chunk == nullptr)
        return 0;
    const int channel = _mix->Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0)
        return 0;  // every channel busy: this one is skipped
    _mix->Mix_Volume(channel, mixerVolume(_effectsVolume * clampVolume(gain)));
    return ++_lastEffectId;
}

void SimpleAudioEngine::startMusic(const std::string& name, const std::string& fullPath, bool loop)
{
    _mix->Mix_HaltMusic();
    if (name != _musicName) {
        if (_music != nullptr)
            _mix->Mix_FreeMusic(_music);
        _music = nullptr;
        _musicName.clear();
        if (_unplayable.count(name) != 0)
            return;
        _music = fullPath.empty() ? nullptr : loadMusic(_mix, fullPath);
        if (_music == nullptr) {
            cocos2d::log("audio: cannot play %s", name.c_str());
            _unplayable.insert(name);
            return;
        }
        _musicName = name;
    }
    // -1 repeats for ever; 1 plays the track once.
    _mix->Mix_PlayMusic(_music, loop ? -1 : 1);
}

void SimpleAudioEngine::playBackgroundMusic(const char* filePath, bool loop)
{
    if (filePath == nullptr)
        return;
    report("playBackgroundMusic", filePath, loop);
    const std::string name = filePath;
    std::lock_guard<std::mutex> lock(_mutex);
    if (_device == Device::Opening) {
        // Resolved here: the file utilities belong to the caller's thread.
        _deferred.emplace_back([this, name, path = fullPathOf(name), loop] { startMusic(name, path, loop); });
    } else if (openDevice()) {
        startMusic(name, name == _musicName ? std::string() : fullPathOf(name), loop);
    }
}

void SimpleAudioEngine::stopBackgroundMusic(bool releaseData)
{
    report("stopBackgroundMusic");
    withMixer([this, releaseData] {
        _mix->Mix_HaltMusic();
        if (releaseData && _music != nullptr) {
            _mix->Mix_FreeMusic(_music);
            _music = nullptr;
            _musicName.clear();
        }
    });
}

void SimpleAudioEngine::pauseBackgroundMusic()
{
    report("pauseBackgroundMusic");
    withMixer([this] { _mix->Mix_PauseMusic(); });
}

void SimpleAudioEngine::resumeBackgroundMusic()
{
    report("resumeBackgroundMusic");
    withMixer([this] { _mix->Mix_ResumeMusic(); });
}

bool SimpleAudioEngine::isBackgroundMusicPlaying() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _device == Device::Open && _mix->Mix_PlayingMusic() != 0 && _mix->Mix_PausedMusic() == 0;
}

unsigned int SimpleAudioEngine::playEffect(const char* filePath, bool loop, float /*pitch*/, float /*pan*/, float gain)
{
    if (filePath == nullptr)
        return 0;
    report("playEffect", filePath, loop);
    const std::string name = filePath;
    std::lock_guard<std::mutex> lock(_mutex);
    if (_device == Device::Opening) {
        _deferred.emplace_back([this, name, path = fullPathOf(name), loop, gain] {
            if (loadEffect(name, path) != nullptr)
                startEffect(name, loop, gain);
        });
        return 0;  // not started yet
    }
    return openDevice() ? startEffect(name, loop, gain) : 0;
}

void SimpleAudioEngine::preloadEffect(const char* filePath)
{
    if (filePath == nullptr)
        return;
    const std::string name = filePath;
    std::lock_guard<std::mutex> lock(_mutex);
    if (_device == Device::Opening) {
        _deferred.emplace_back([this, name, path = fullPathOf(name)] { loadEffect(name, path); });
    } else if (openDevice()) {
        effectFor(name);
    }
}

void SimpleAudioEngine::pauseAllEffects()
{
    report("pauseAllEffects");
    withMixer([this] { _mix->Mix_Pause(-1); });
}

void SimpleAudioEngine::resumeAllEffects()
{
    report("resumeAllEffects");
    withMixer([this] { _mix->Mix_Resume(-1); });
}

void SimpleAudioEngine::stopAllEffects()
{
    report("stopAllEffects");
    withMixer([this] { _mix->Mix_HaltChannel(-1); });
}

void SimpleAudioEngine::setBackgroundMusicVolume(float volume)
{
    std::lock_guard<std::mutex> lock(_mutex);
    _musicVolume = clampVolume(volume);
    if (_device == Device::Open)
        _mix->Mix_VolumeMusic(mixerVolume(_musicVolume));
}

void SimpleAudioEngine::setEffectsVolume(float volume)
{
    std::lock_guard<std::mutex> lock(_mutex);
    _effectsVolume = clampVolume(volume);
    if (_device == Device::Open)
        _mix->Mix_Volume(-1, mixerVolume(_effectsVolume));
}

}  // namespace CocosDenshion
