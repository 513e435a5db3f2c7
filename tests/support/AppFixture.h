#pragma once
// Fixture for tests of the game application: a headless engine, a recording
// bridge in place of the platform, cleared platform settings, and the headless
// game (a throw-away store and data folder, a fixed wall clock, the seeded random
// sequence) with its application made and not yet launched: the test drives
// the launch.
#include <gtest/gtest.h>

#include <string>

#include "game/app/AppDelegate.h"
#include "game/app/HeadlessGame.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/RecordingBridge.h"
#include "tests/support/TempStore.h"

class GameData;

namespace zgtest {

/** Sets an environment variable while it lives. */
class ScopedEnvironment
{
public:
    ScopedEnvironment(const char* name, const std::string& value);
    ~ScopedEnvironment();
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    std::string _name;
    bool _had;
    std::string _previous;
};

/** A throw-away folder that holds the store and the writable files while it lives. */
class TempGameFolder
{
public:
    TempGameFolder();

    const std::string& path() const { return _store.folder(); }
    const TempStore& store() const { return _store; }

private:
    TempStore _store;
    ScopedEnvironment _dataHome;
};

/** The platform settings empty while it lives, and emptied again when it goes. */
class ClearedPlatformConfig
{
public:
    ClearedPlatformConfig();
    ~ClearedPlatformConfig();
    ClearedPlatformConfig(const ClearedPlatformConfig&) = delete;
    ClearedPlatformConfig& operator=(const ClearedPlatformConfig&) = delete;
};

class AppFixture : public ::testing::Test
{
protected:
    static constexpr long kStartTime = HeadlessGame::startTime;

    GameData& game() { return headless.data(); }

    HeadlessEngine engine;
    ScopedRecordingBridge recording;
    RecordingBridge& bridge = recording.bridge;
    ClearedPlatformConfig settings;
    HeadlessGame headless{madeOnly()};
    AppDelegate* const app = &headless.app();

private:
    static HeadlessGame::Options madeOnly();
};

}  // namespace zgtest
