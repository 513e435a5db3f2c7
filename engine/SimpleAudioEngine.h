#pragma once
// Sound effects and one background music track on SDL2_mixer, which is
// loaded when the device is first opened. File names are resolved through the
// engine's file utilities. Without an audio device or the mixer library, or
// for a file that is missing or cannot be decoded, the call is silent and
// logs one line (once per file); it never fails the caller. Every call may
// come from any thread; the mixer is used by one at a time.
#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace CocosDenshion {

struct MixerLibrary;
class StartSignal;

class SimpleAudioEngine
{
public:
    static SimpleAudioEngine* getInstance();
    // Stops every sound, frees them and closes the device.
    static void end();

    void playBackgroundMusic(const char* filePath, bool loop = false);
    // releaseData also frees the decoded track.
    void stopBackgroundMusic(bool releaseData = false);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    // True while a track plays and is not paused.
    bool isBackgroundMusicPlaying() const;

    // Returns an id for the started effect, 0 when nothing could play.
    // Pitch and pan are accepted for the familiar call shape; the game plays
    // every effect at pitch 1 and pan 0, which is what is heard.
    unsigned int playEffect(const char* filePath, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                            float gain = 1.0f);
    // Decodes an effect now, so that its first play does not wait for the file.
    void preloadEffect(const char* filePath);
    void pauseAllEffects();
    void resumeAllEffects();
    void stopAllEffects();

    // Volumes from 0 to 1 (clamped); kept even while there is no device.
    float getBackgroundMusicVolume() const
    {
        std::lock_guard<std::mutex> lock(_mutex);
        return _musicVolume;
    }
    void setBackgroundMusicVolume(float volume);
    float getEffectsVolume() const
    {
        std::lock_guard<std::mutex> lock(_mutex);
        return _effectsVolume;
    }
    void setEffectsVolume(float volume);

    // Seam for tests: every play, stop, pause and resume call is reported
    // here first, in order, as one text: the operation's name, then the file as
    // given when there is one, then "loop" for a looping play; for example
    // "playEffect sounds/hit.mp3", "playBackgroundMusic sounds/bgm.mp3 loop",
    // "stopAllEffects". An empty function stops the reports.
    using CallObserver = std::function<void(const std::string& call)>;
    void setCallObserver(CallObserver observer) { _observer = std::move(observer); }

    // Opens the device (loading the mixer, starting SDL's audio) on a thread
    // of its own once the engine's first frame is drawn, so that neither the
    // caller nor that frame waits for it. Calls made meanwhile are reported at
    // once and carried out, in order, when the device is open: music asked for
    // early starts then, effects asked to be preloaded are loaded then.
    // Without it, the first call opens the device.
    void openDeviceAhead();

    // True once the audio device is open (opens it now if it was waiting to).
    bool hasDevice();

    ~SimpleAudioEngine();

private:
    SimpleAudioEngine() = default;

    void report(const char* operation, const char* file = nullptr, bool loop = false);
    // The members below, from openDevice() on, expect _mutex to be held.
    bool openDevice();
    void finishOpening(const MixerLibrary* mixer);
    template <typename Work>
    void withMixer(Work work);
    Mix_Chunk* effectFor(const std::string& name);
    Mix_Chunk* loadEffect(const std::string& name, const std::string& fullPath);
    unsigned int startEffect(const std::string& name, bool loop, float gain);
    void startMusic(const std::string& name, const std::string& fullPath, bool loop);
    void releaseAll();

    mutable std::mutex _mutex;
    enum class Device { Untried, Opening, Open, Missing };
    Device _device = Device::Untried;
    const MixerLibrary* _mix = nullptr;
    std::thread _opener;
    std::shared_ptr<StartSignal> _openerMayStart;
    std::atomic<bool> _ending{false};
    std::condition_variable _opened;
    // Work asked for while the device was opening, done in order once it is open.
    std::vector<std::function<void()>> _deferred;
    // Keyed by the names as the game gives them, so that a sound played
    // again needs no file search.
    std::map<std::string, Mix_Chunk*> _effects;
    Mix_Music* _music = nullptr;
    std::string _musicName;
    std::set<std::string> _unplayable;  // names already logged as unusable
    float _musicVolume = 1.0f;
    float _effectsVolume = 1.0f;
    unsigned int _lastEffectId = 0;
    CallObserver _observer;
};

}  // namespace CocosDenshion
