#pragma once
// Fixture for tests of the game application: a fresh store and writable
// folder, a headless engine, a recording bridge in place of the platform, a
// fixed wall clock, and the game application with its game state.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/app/AppDelegate.h"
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

class AppFixture : public ::testing::Test
{
protected:
    // 2026-12-13 11:00:00 UTC, 20:00 in Japan.
    static constexpr long kStartTime = 1797159600;

    AppFixture();
    ~AppFixture() override;

    GameData& game() { return *app->gameData; }

    TempGameFolder folder;
    HeadlessEngine engine;
    ScopedRecordingBridge recording;
    RecordingBridge& bridge = recording.bridge;
    std::unique_ptr<AppDelegate> app;
};

}  // namespace zgtest
