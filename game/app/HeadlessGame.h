#pragma once

#include <memory>
#include <string>

class AppDelegate;
class GameData;

// The one way a game is started without a window: by the tests, the benchmarks
// and the program's --headless run. What differs between them is an option;
// the order is always the same:
//   1. the store: a throw-away folder (store and data folder), or the player's;
//   2. the wall clock: standing still at startTime until moved, or the real one;
//   3. the game's random sequence seeded;
//   4. the resource search path, and the screen metrics of the view when the
//      engine has one already (a run's own launch makes it);
//   5. the game application (the game's own, or the program's);
//   6. its start: only made (the caller drives the launch, as run() does), or
//      its state loaded from the store with no scene and no platform service.
// Everything it changed is put back when it goes.
class HeadlessGame
{
public:
    // 2026-12-13 11:00:00 UTC, 20:00 in Japan.
    static constexpr long startTime = 1797159600;
    static constexpr unsigned defaultSeed = 20261213;

    enum class Store { ThrowAway, Players };
    enum class Clock { Fixed, Real };
    enum class Start { Made, Loaded };

    struct Options {
        Store store = Store::ThrowAway;
        Clock clock = Clock::Fixed;
        unsigned seed = defaultSeed;
        Start start = Start::Loaded;
    };

    /** The player's game as the program plays it: their store, the real clock, seeded from it, launched by run(). */
    static Options playersGame();

    /** With the game's own application, and the default options. */
    HeadlessGame();
    /** With the game's own application. */
    explicit HeadlessGame(const Options& options);
    /** With the program's application (which adds its launch-time services); it stays the program's. */
    HeadlessGame(AppDelegate& application, const Options& options);
    ~HeadlessGame();
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    AppDelegate& app() { return *_app; }
    GameData& data();

    /** The application's real launch and the frames the launch options ask for, by the engine's runner; the exit
     * status. */
    int run();

private:
    void prepare();
    void start();

    Options _options;
    std::string _folder;
    std::unique_ptr<AppDelegate> _ownApp;
    AppDelegate* _app = nullptr;
};
