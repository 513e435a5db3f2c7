#pragma once

#include <memory>
#include <string>

class AppDelegate;
class GameData;

// The game with nothing kept and nothing left to chance, for the tests, the
// benchmarks and any other run without a player: a throw-away store, a wall
// clock that stands still until moved, the game's random sequence seeded, the
// resource search path, the screen metrics of the running view, and the game
// application with its state loaded. Made after the engine has its view;
// everything is put back when it goes.
class HeadlessGame
{
public:
    // 2026-12-13 11:00:00 UTC, 20:00 in Japan.
    static constexpr long startTime = 1797159600;
    static constexpr unsigned defaultSeed = 20261213;

    explicit HeadlessGame(unsigned seed = defaultSeed);
    ~HeadlessGame();
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    AppDelegate& app() { return *_app; }
    GameData& data();
    /** The folder that holds the store while the game lives. */
    const std::string& folder() const { return _folder; }

private:
    std::string _folder;
    std::unique_ptr<AppDelegate> _app;
};
