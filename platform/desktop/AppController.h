#pragma once

#include "game/app/AppDelegate.h"

// The desktop's application delegate: it makes the window, starts the
// launch-time services (rating prompt, conversion event, reminder badge) and
// then hands over to the game's launch; it forwards the moves to the
// background and back, and shuts the game down before the process ends.
class AppController : public AppDelegate
{
public:
    AppController();
    ~AppController() override;

    // The delegate, once launching has started; null before.
    static AppController* getInstance();

    bool applicationDidFinishLaunching() override;
    void applicationWillEnterForeground() override;

    // Closing the window or a quit signal: the background path (save,
    // reminder), unless the game is there already.
    void applicationWillQuit() override;

    // The program's one way out, on every path main takes (window, headless,
    // quit signal, refused start): the scenes, then the game's state they
    // point at, then the platform's views and services, then the rest of the
    // engine with its threads, in that order, so that nothing is left for
    // static destruction.
    void shutdown();
};
