/*
 * Tests SimpleAudioEngine on SDL's dummy audio driver, so no sound hardware is needed. Each test
 * ends any previous engine, gets a fresh one and records every call it reports through the call
 * observer. Sounds come from three sources: WAV files written into ZG_BINARY_DIR, garbage files,
 * and the game's own resources found through the "hd" search path. The checks cover playing,
 * pausing, resuming and stopping effects and music. They also check for silence and a single log
 * line on unplayable files or a missing device, for calls queued while the device opens ahead, and
 * for volume clamping.
 */
#include "engine/SimpleAudioEngine.h"
#include "engine/base/BackgroundWork.h"
#include "engine/platform/FileUtils.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

using CocosDenshion::SimpleAudioEngine;

// A short mono 16-bit WAV of silence, written where the test can find it.
std::string writeWav(const std::string& name)
{
    const std::string path = std::string(ZG_BINARY_DIR) + "/" + name;
    const uint32_t rate = 22050;
    // 0.1 s at 22050 Hz is 2205 samples, and at 2 bytes each the data is 4410 bytes.
    const uint32_t samples = rate / 10;
    const uint32_t dataBytes = samples * 2;
    std::ofstream out(path, std::ios::binary);
    // Each lambda writes the raw bytes of its value straight into the file.
    const auto u32 = [&out](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    const auto u16 = [&out](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size counts everything after these 8 bytes: 36 header bytes plus the data, 4446
    // here.
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(rate);
    // Byte rate: 22050 samples a second times 2 bytes is 44100.
    u32(rate * 2);
    // Block align of 2 bytes per sample frame, followed by 16 bits per sample.
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    // All-zero samples, which are silence in 16-bit PCM.
    out.write(std::string(dataBytes, '\0').data(), dataBytes);
    return path;
}

std::string writeGarbage(const std::string& name)
{
    const std::string path = std::string(ZG_BINARY_DIR) + "/" + name;
    // Plain text in no sound format, used for the "not a sound" case.
    std::ofstream(path, std::ios::binary) << "this is not a sound at all";
    return path;
}

class AudioTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The dummy driver lets the device open without sound hardware.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        cocos2d::FileUtils::getInstance()->setSearchPaths({"hd"});
        // Ends any engine left from before, so getInstance makes a fresh one that reads the driver
        // setting above.
        SimpleAudioEngine::end();
        _audio = SimpleAudioEngine::getInstance();
        // Each reported call is kept in _calls for the tests that check call order.
        _audio->setCallObserver([this](const std::string& call) { _calls.push_back(call); });
    }
    void TearDown() override { SimpleAudioEngine::end(); }

    SimpleAudioEngine* _audio = nullptr;
    std::vector<std::string> _calls;
};

TEST_F(AudioTest, EffectsPlayPauseAndStopOnTheDummyDevice)
{
    ASSERT_TRUE(_audio->hasDevice());
    const std::string wav = writeWav("audio_effect.wav");
    const unsigned first = _audio->playEffect(wav.c_str(), true);
    const unsigned second = _audio->playEffect(wav.c_str(), true);
    EXPECT_NE(first, 0u);
    EXPECT_NE(second, 0u);
    // Two looping effects get two distinct nonzero ids, and Mix_Playing(-1) counts both channels.
    EXPECT_NE(first, second);
    EXPECT_EQ(Mix_Playing(-1), 2);
    // SDL_mixer marks a paused channel with SDL's clock, so a pause in the
    // clock's first millisecond would read as no pause at all.
    while (SDL_GetTicks() == 0)
        SDL_Delay(1);
    _audio->pauseAllEffects();
    EXPECT_EQ(Mix_Paused(-1), 2);
    _audio->resumeAllEffects();
    EXPECT_EQ(Mix_Paused(-1), 0);
    _audio->stopAllEffects();
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(AudioTest, TheGamesOwnMp3FilesPlayByTheirResourceNames)
{
    // These resource names resolve through the "hd" search path set in SetUp.
    EXPECT_NE(_audio->playEffect("sounds/S282-18.mp3"), 0u);
    _audio->playBackgroundMusic("sounds/258-56.mp3", true);
    EXPECT_TRUE(_audio->isBackgroundMusicPlaying());
}

TEST_F(AudioTest, BackgroundMusicLoopsPausesResumesAndStops)
{
    const std::string wav = writeWav("audio_music.wav");
    _audio->playBackgroundMusic(wav.c_str(), true);
    EXPECT_TRUE(_audio->isBackgroundMusicPlaying());
    _audio->pauseBackgroundMusic();
    EXPECT_FALSE(_audio->isBackgroundMusicPlaying());
    _audio->resumeBackgroundMusic();
    EXPECT_TRUE(_audio->isBackgroundMusicPlaying());
    _audio->stopBackgroundMusic(false);
    EXPECT_FALSE(_audio->isBackgroundMusicPlaying());
    // Playing the same track again after a stop works without reloading.
    _audio->playBackgroundMusic(wav.c_str(), true);
    EXPECT_TRUE(_audio->isBackgroundMusicPlaying());
    _audio->stopBackgroundMusic(true);
    EXPECT_FALSE(_audio->isBackgroundMusicPlaying());
}

TEST_F(AudioTest, UnplayableFilesAreSilentAndLoggedOnce)
{
    const struct {
        const char* what;
        std::string path;
    } cases[] = {
        {"missing", std::string(ZG_BINARY_DIR) + "/no_such_sound.mp3"},
        {"not a sound", writeGarbage("audio_garbage.mp3")},
        {"a folder", std::string(ZG_BINARY_DIR)},
        {"missing relative name", "sounds/no_such_sound.mp3"},
    };
    for (const auto& c : cases) {
        testing::internal::CaptureStderr();
        // Each bad path is tried twice as an effect and twice as music; a failed effect returns id
        // 0.
        EXPECT_EQ(_audio->playEffect(c.path.c_str()), 0u) << c.what;
        EXPECT_EQ(_audio->playEffect(c.path.c_str()), 0u) << c.what;
        _audio->playBackgroundMusic(c.path.c_str(), true);
        _audio->playBackgroundMusic(c.path.c_str(), true);
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(_audio->isBackgroundMusicPlaying()) << c.what;
        size_t lines = 0;
        // Counts newline characters, and the whole case must write exactly one line to stderr.
        for (size_t at = log.find('\n'); at != std::string::npos; at = log.find('\n', at + 1))
            ++lines;
        EXPECT_EQ(lines, 1u) << c.what << ":\n" << log;
    }
}

TEST_F(AudioTest, WithoutADeviceEveryCallIsSilent)
{
    // Ended before changing the driver, so the next getInstance tries to open with that driver and
    // fails.
    SimpleAudioEngine::end();
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    _audio = SimpleAudioEngine::getInstance();
    const std::string wav = writeWav("audio_nodevice.wav");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(_audio->hasDevice());
    EXPECT_EQ(_audio->playEffect(wav.c_str()), 0u);
    _audio->playBackgroundMusic(wav.c_str(), true);
    EXPECT_FALSE(_audio->isBackgroundMusicPlaying());
    _audio->pauseAllEffects();
    _audio->pauseBackgroundMusic();
    _audio->resumeAllEffects();
    _audio->resumeBackgroundMusic();
    _audio->stopAllEffects();
    _audio->stopBackgroundMusic(true);
    // The volume is still stored even without a device.
    _audio->setEffectsVolume(0.5f);
    EXPECT_FLOAT_EQ(_audio->getEffectsVolume(), 0.5f);
    const std::string log = testing::internal::GetCapturedStderr();
    // All of these calls together write only one stderr line.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    SimpleAudioEngine::end();
}

TEST_F(AudioTest, TheObserverSeesEveryCallInOrderWithOrWithoutSound)
{
    const std::string missing = "sounds/absent.mp3";
    _audio->playEffect(missing.c_str());
    // A looping call is recorded with a " loop" suffix, and it is recorded even though the file is
    // absent.
    _audio->playEffect(missing.c_str(), true);
    _audio->playBackgroundMusic(missing.c_str(), true);
    _audio->playBackgroundMusic(missing.c_str());
    _audio->pauseAllEffects();
    _audio->pauseBackgroundMusic();
    _audio->resumeAllEffects();
    _audio->resumeBackgroundMusic();
    _audio->stopAllEffects();
    _audio->stopBackgroundMusic(false);
    const std::vector<std::string> expected = {
        "playEffect sounds/absent.mp3",
        "playEffect sounds/absent.mp3 loop",
        "playBackgroundMusic sounds/absent.mp3 loop",
        "playBackgroundMusic sounds/absent.mp3",
        "pauseAllEffects",
        "pauseBackgroundMusic",
        "resumeAllEffects",
        "resumeBackgroundMusic",
        "stopAllEffects",
        "stopBackgroundMusic",
    };
    EXPECT_EQ(_calls, expected);
}

// Holds the engine's later work for a test's length.
struct LaterWorkHeld {
    // Holds BackgroundWork's later jobs while it lives and lets them go when destroyed. It cannot
    // be copied, so each hold pairs with exactly one release.
    LaterWorkHeld() { cocos2d::BackgroundWork::shared().holdLaterJobs(); }
    ~LaterWorkHeld() { cocos2d::BackgroundWork::shared().releaseLaterJobs(); }
    LaterWorkHeld(const LaterWorkHeld&) = delete;
    LaterWorkHeld& operator=(const LaterWorkHeld&) = delete;
};

// The opening waits for the engine's later work, held here until hasDevice
// lets it go: every call below is made while the device opens, and must wait
// for it and keep its order.
TEST_F(AudioTest, CallsMadeWhileTheDeviceOpensAheadAreCarriedOutOnceItIsOpen)
{
    const std::string wav = writeWav("audio_early.wav");
    const LaterWorkHeld held;
    // Starts opening the device. With later work held, the opening cannot finish until hasDevice.
    _audio->openDeviceAhead();
    // preloadEffect does not appear among the observed calls expected below.
    _audio->preloadEffect(wav.c_str());
    _audio->playBackgroundMusic(wav.c_str(), true);
    _audio->pauseBackgroundMusic();
    _audio->resumeBackgroundMusic();
    _audio->playEffect(wav.c_str(), true);
    ASSERT_TRUE(_audio->hasDevice());
    EXPECT_TRUE(_audio->isBackgroundMusicPlaying());
    // Only the looping effect is on a channel, because SDL_mixer plays music outside the channel
    // count.
    EXPECT_EQ(Mix_Playing(-1), 1);
    const std::string name = wav;
    const std::vector<std::string> expected = {
        "playBackgroundMusic " + name + " loop",
        "pauseBackgroundMusic",
        "resumeBackgroundMusic",
        "playEffect " + name + " loop",
    };
    EXPECT_EQ(_calls, expected);
}

TEST_F(AudioTest, MusicStoppedWhileTheDeviceOpensAheadStaysStopped)
{
    const std::string wav = writeWav("audio_stopped_early.wav");
    const LaterWorkHeld held;
    _audio->openDeviceAhead();
    _audio->playBackgroundMusic(wav.c_str(), true);
    // Stopped before the device opens, so once it is open the earlier play must not start the
    // music.
    _audio->stopBackgroundMusic(true);
    ASSERT_TRUE(_audio->hasDevice());
    EXPECT_FALSE(_audio->isBackgroundMusicPlaying());
}

TEST_F(AudioTest, VolumesAreClampedToTheUnitRange)
{
    const struct {
        float given;
        float kept;
    } cases[] = {{0.25f, 0.25f}, {1.5f, 1.0f}, {-0.5f, 0.0f}, {0.0f, 0.0f}, {1.0f, 1.0f}};
    for (const auto& c : cases) {
        _audio->setEffectsVolume(c.given);
        _audio->setBackgroundMusicVolume(c.given);
        EXPECT_FLOAT_EQ(_audio->getEffectsVolume(), c.kept) << c.given;
        EXPECT_FLOAT_EQ(_audio->getBackgroundMusicVolume(), c.kept) << c.given;
    }
}

}  // namespace
