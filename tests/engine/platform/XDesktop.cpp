/*
 * Starts openbox as a child process with its output discarded and a start-up command that creates
 * a marker file in a fresh temporary folder, then opens its own Xlib connection and checks that
 * the server has XTest, recording the first missing piece as the problem text. Callers poll
 * waitForWindowManager until that marker exists, then open the other window, ask for it to be
 * activated with a _NET_ACTIVE_WINDOW client message, or fake a click through XTest. The
 * destructor closes the connection, stops and reaps openbox, and removes the marker and its
 * folder.
 */
#include "tests/engine/platform/XDesktop.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace zgtest {

namespace {

// Side in pixels of the other window, used both when it is created and in the size hints given to
// the window manager.
const int kOtherWindowSize = 200;

}  // namespace

XDesktop::XDesktop()
{
    // openbox's own messages stay out of the test's output.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // openbox runs its start-up command once it is ready: before that, it may
    // drop a window's request to be shown.
    char folder[] = "/tmp/zg-desktop-XXXXXX";
    // mkdtemp fills in the XXXXXX in place and creates the folder; the marker path is set only
    // when that succeeds.
    if (mkdtemp(folder) != nullptr)
        _startedMark = std::string(folder) + "/started";
    const std::string startup = "touch " + _startedMark;
    const char* argv[] = {"openbox", "--sm-disable", "--startup", startup.c_str(), nullptr};
    // posix_spawnp looks openbox up on PATH, and a nonzero result means it never started;
    // _windowManager is then reset to 0, which the rest of the class reads as "no window manager".
    if (posix_spawnp(&_windowManager, "openbox", &quiet, nullptr, const_cast<char**>(argv), environ) != 0) {
        _windowManager = 0;
        _problem = "openbox is not installed (scripts/setup installs it)";
    }
    posix_spawn_file_actions_destroy(&quiet);
    // Without openbox there is no desktop to connect to, so _x stays null.
    if (_windowManager == 0)
        return;
    _x = XOpenDisplay(nullptr);
    int event = 0, error = 0, major = 0, minor = 0;
    if (_x == nullptr)
        _problem = "cannot reach the X server";
    else if (!XTestQueryExtension(_x, &event, &error, &major, &minor))
        _problem = "the X server has no XTest extension";
}

XDesktop::~XDesktop()
{
    if (_x != nullptr)
        XCloseDisplay(_x);
    if (_windowManager != 0) {
        // SIGTERM asks openbox to quit, and waitpid then reaps it so the child does not outlive
        // the fixture.
        kill(_windowManager, SIGTERM);
        int status = 0;
        waitpid(_windowManager, &status, 0);
    }
    if (!_startedMark.empty()) {
        unlink(_startedMark.c_str());
        // Cuts the marker path back to its folder, e.g. "/tmp/zg-desktop-ab12cd/started" becomes
        // "/tmp/zg-desktop-ab12cd"; rmdir only succeeds because the unlink above has emptied it.
        rmdir(_startedMark.substr(0, _startedMark.rfind('/')).c_str());
    }
}

bool XDesktop::waitForWindowManager(Deadline deadline)
{
    // Polls every 20 ms and returns true as soon as the marker exists, even when the deadline is
    // still far off.
    while (access(_startedMark.c_str(), F_OK) != 0) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

void XDesktop::openOtherWindow()
{
    _other = XCreateSimpleWindow(_x, DefaultRootWindow(_x), 0, 0, kOtherWindowSize, kOtherWindowSize, 0, 0, 0);
    XSizeHints place{};
    // Marks the top-left position and the size as the user's choice, so the window manager is
    // asked to keep the window at 0,0 instead of placing it itself.
    place.flags = USPosition | USSize;
    place.width = place.height = kOtherWindowSize;
    XSetWMNormalHints(_x, _other, &place);
    XMapWindow(_x, _other);
    XFlush(_x);
}

bool XDesktop::otherWindowShown() const
{
    XWindowAttributes attributes{};
    // IsViewable only holds once the window and all its ancestors are mapped; _other is still 0 if
    // openOtherWindow never ran.
    return _other != 0 && XGetWindowAttributes(_x, _other, &attributes) != 0 && attributes.map_state == IsViewable;
}

void XDesktop::activateOtherWindow()
{
    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = _other;
    // The request goes to the root window with the substructure masks, because that is where the
    // window manager listens for such messages.
    request.xclient.message_type = XInternAtom(_x, "_NET_ACTIVE_WINDOW", False);
    request.xclient.format = 32;
    request.xclient.data.l[0] = 2;  // the request comes from a pager or a taskbar
    request.xclient.data.l[1] = CurrentTime;
    XSendEvent(_x, DefaultRootWindow(_x), False, SubstructureRedirectMask | SubstructureNotifyMask, &request);
    XFlush(_x);
}

void XDesktop::click(SDL_Window* window, int x, int y, int thenX, int thenY)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    // Acts only on X11 windows; under any other video driver the click does nothing.
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return;
    const Window root = DefaultRootWindow(_x);
    int rootX = 0, rootY = 0, thenRootX = 0, thenRootY = 0;
    Window child = 0;
    // The points are relative to the game's window, but XTest motion on screen -1 uses root
    // coordinates, so both points are translated first.
    XTranslateCoordinates(_x, info.info.x11.window, root, x, y, &rootX, &rootY, &child);
    XTranslateCoordinates(_x, info.info.x11.window, root, thenX, thenY, &thenRootX, &thenRootY, &child);
    XTestFakeMotionEvent(_x, -1, rootX, rootY, CurrentTime);
    // Press and release fall at the same point, and only then does the pointer move on to the
    // second point.
    XTestFakeButtonEvent(_x, Button1, True, CurrentTime);
    XTestFakeButtonEvent(_x, Button1, False, CurrentTime);
    XTestFakeMotionEvent(_x, -1, thenRootX, thenRootY, CurrentTime);
    // Xlib buffers requests, so without the flush the fake input might not reach the server yet.
    XFlush(_x);
}

}  // namespace zgtest
