#pragma once
// A desktop on the test's own X server, seen as another program sees it: a
// window manager (openbox), a window of another program, and a mouse that
// clicks through the X server's input (XTest). Kept apart from the tests' own
// headers: Xlib's macros (None, Bool) clash with GoogleTest's names.
#include <SDL.h>

#include <chrono>
#include <string>
#include <sys/types.h>

struct _XDisplay;

namespace zgtest {

class XDesktop
{
public:
    using Deadline = std::chrono::steady_clock::time_point;

    /** Starts openbox on $DISPLAY and connects to it; problem() says what is missing. */
    XDesktop();
    ~XDesktop();
    XDesktop(const XDesktop&) = delete;
    XDesktop& operator=(const XDesktop&) = delete;

    /** Why there is no managed desktop; empty when there is one. */
    const std::string& problem() const { return _problem; }
    /** Whether openbox has started and manages windows (waits for it until the deadline). */
    bool waitForWindowManager(Deadline deadline);

    /** Maps a small window of this connection at the screen's top left, clear of the game's. */
    void openOtherWindow();
    bool otherWindowShown() const;
    /** Asks the window manager to bring the other window to the front with the focus, as a taskbar does. */
    void activateOtherWindow();

    /**
     * Moves the pointer onto (x, y) of the window, clicks the left button
     * once, then moves it on to (thenX, thenY): seen there, the window has
     * had the press and the release before.
     */
    void click(SDL_Window* window, int x, int y, int thenX, int thenY);

private:
    pid_t _windowManager = 0;
    // The file openbox's start-up command makes.
    std::string _startedMark;
    _XDisplay* _x = nullptr;
    unsigned long _other = 0;
    std::string _problem;
};

}  // namespace zgtest
