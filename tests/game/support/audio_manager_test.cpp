/*
 * Checks that calls to the audio engine go through only while the sound setting is on, and that
 * turning sound off is kept in the store across a restart. The fixture records each engine call as
 * a string through the engine's call observer. Each parameter row runs one operation with sound
 * on, then off, then on again, and compares the recorded calls with the row's list.
 */
#include "game/support/AudioManager.h"

#include "engine/SimpleAudioEngine.h"
#include "engine/base/UserDefault.h"
#include "engine/cocos2d.h"
#include "tests/support/TempStore.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using CocosDenshion::SimpleAudioEngine;

// A store of its own and a record of every call that reaches the audio engine.
class AudioManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The observer appends the text of each engine call, so tests compare the exact calls and
        // their order. TearDown removes it because the lambda holds this fixture.
        SimpleAudioEngine::getInstance()->setCallObserver([this](const std::string& call) { calls.push_back(call); });
    }
    void TearDown() override { SimpleAudioEngine::getInstance()->setCallObserver(nullptr); }

    // Each test gets its own store, so the first run of a row sees sound at its default of on.
    TempStore store;
    std::vector<std::string> calls;
};

struct SoundCase {
    const char* name;
    std::function<void()> operation;
    // The engine calls expected, in order, when sound is on. With sound off, every row expects no
    // calls at all.
    std::vector<std::string> callsWhenOn;
};

class AudioManagerOperations : public AudioManagerTest, public ::testing::WithParamInterface<SoundCase>
{};

TEST_P(AudioManagerOperations, ReachTheEngineOnlyWhileSoundIsOn)
{
    GetParam().operation();
    EXPECT_EQ(calls, GetParam().callsWhenOn) << "sound on by default";

    // Cleared so the sound-off run is judged only by its own calls, not by the first run's.
    calls.clear();
    AudioManager::saveSoundSettings(false);
    GetParam().operation();
    EXPECT_TRUE(calls.empty()) << "sound off";

    AudioManager::saveSoundSettings(true);
    GetParam().operation();
    EXPECT_EQ(calls, GetParam().callsWhenOn) << "sound on again";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AudioManagerOperations,
    ::testing::Values(
        SoundCase{"playEff", [] { AudioManager::playEff("sounds/hit.mp3"); }, {"playEffect sounds/hit.mp3"}},
        SoundCase{
            "playBGM", [] { AudioManager::playBGM("sounds/bgm.mp3"); }, {"playBackgroundMusic sounds/bgm.mp3 loop"}},
        SoundCase{"stopAllSounds", [] { AudioManager::stopAllSounds(); }, {"stopAllEffects", "stopBackgroundMusic"}},
        SoundCase{"pauseSound", [] { AudioManager::pauseSound(); }, {"pauseAllEffects", "pauseBackgroundMusic"}},
        SoundCase{"resumeSound", [] { AudioManager::resumeSound(); }, {"resumeAllEffects", "resumeBackgroundMusic"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AudioManagerTest, SoundOffSurvivesARestart)
{
    AudioManager::saveSoundSettings(false);
    // A restart: the store is closed and opened again from its file.
    store.reopen();
    AudioManager::playBGM("sounds/bgm.mp3");
    AudioManager::playEff("sounds/hit.mp3");
    EXPECT_TRUE(calls.empty());
    // The setting is read straight from UserDefault with a default of true, so false here means
    // the off value was written under KEY_SOUND and survived the reopen.
    EXPECT_FALSE(cocos2d::UserDefault::getInstance()->getBoolForKey("KEY_SOUND", true));
}

}  // namespace
