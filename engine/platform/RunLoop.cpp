#include "engine/platform/RunLoop.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <thread>
#include <vector>

#include "engine/base/FirstFrame.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventKeyboard.h"
#include "engine/events/TouchInput.h"
#include "engine/platform/Application.h"
#include "engine/platform/Director.h"
#include "engine/platform/EventScript.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/GLView.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/platform/Screenshot.h"

namespace cocos2d {

namespace {

const int kMaxCatchUpSteps = 4;

bool loadScript(const LaunchOptions& options, std::vector<ScriptEvent>& events)
{
    if (options.scriptFile.empty())
        return true;
    SDL_RWops* file = SDL_RWFromFile(options.scriptFile.c_str(), "rb");
    if (file == nullptr) {
        log("cannot read script '%s'", options.scriptFile.c_str());
        return false;
    }
    std::string text;
    char buffer[4096];
    size_t got = 0;
    while ((got = SDL_RWread(file, buffer, 1, sizeof buffer)) > 0)
        text.append(buffer, got);
    SDL_RWclose(file);
    std::string error;
    if (!parseEventScript(text, events, error)) {
        log("%s: %s", options.scriptFile.c_str(), error.c_str());
        return false;
    }
    return true;
}

void sendKey(SDL_Keycode key, bool pressed)
{
    EventKeyboard::KeyCode code = EventKeyboard::KeyCode::KEY_NONE;
    switch (key) {
    case SDLK_ESCAPE: code = EventKeyboard::KeyCode::KEY_ESCAPE; break;
    case SDLK_AC_BACK: code = EventKeyboard::KeyCode::KEY_BACK; break;
    case SDLK_MENU: code = EventKeyboard::KeyCode::KEY_MENU; break;
    case SDLK_SPACE: code = EventKeyboard::KeyCode::KEY_SPACE; break;
    case SDLK_RETURN: code = EventKeyboard::KeyCode::KEY_ENTER; break;
    case SDLK_LEFT: code = EventKeyboard::KeyCode::KEY_LEFT_ARROW; break;
    case SDLK_RIGHT: code = EventKeyboard::KeyCode::KEY_RIGHT_ARROW; break;
    case SDLK_UP: code = EventKeyboard::KeyCode::KEY_UP_ARROW; break;
    case SDLK_DOWN: code = EventKeyboard::KeyCode::KEY_DOWN_ARROW; break;
    default: return;
    }
    EventKeyboard event(code, pressed);
    Director::getInstance()->getEventDispatcher()->dispatchEvent(&event);
}

/** Design point (y up) under a window position. */
Vec2 pointerLocation(int x, int y)
{
    Director* director = Director::getInstance();
    GLView* view = director->getOpenGLView();
    return director->convertToGL(view != nullptr ? view->windowToView(x, y)
                                                 : Vec2(static_cast<float>(x), static_cast<float>(y)));
}

/** F11, or Alt with Enter, as players of desktop games expect; the game never sees these keys. */
bool isFullscreenKey(const SDL_Keysym& key)
{
    const bool enter = key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER;
    return key.sym == SDLK_F11 || (enter && (key.mod & KMOD_ALT) != 0);
}

// Closing the window and a quit asked for by a signal end the loop alike.
void quit(Application& app)
{
    app.applicationWillQuit();
    Director::getInstance()->end();
}

void handleEvent(const SDL_Event& e, Application& app)
{
    TouchInput& touch = TouchInput::shared();
    switch (e.type) {
    case SDL_QUIT: quit(app); break;
    case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT)
            touch.began(pointerLocation(e.button.x, e.button.y));
        break;
    case SDL_MOUSEMOTION:
        if ((e.motion.state & SDL_BUTTON_LMASK) != 0)
            touch.moved(pointerLocation(e.motion.x, e.motion.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT)
            touch.ended(pointerLocation(e.button.x, e.button.y));
        break;
    case SDL_KEYDOWN:
        if (isFullscreenKey(e.key.keysym)) {
            GLView* view = Director::getInstance()->getOpenGLView();
            if (e.key.repeat == 0 && view != nullptr)
                view->toggleFullscreen();
        } else if (e.key.repeat == 0) {
            sendKey(e.key.keysym.sym, true);
        }
        break;
    case SDL_KEYUP:
        if (!isFullscreenKey(e.key.keysym))
            sendKey(e.key.keysym.sym, false);
        break;
    case SDL_APP_WILLENTERBACKGROUND: app.enterBackground(); break;
    case SDL_APP_DIDENTERFOREGROUND: app.enterForeground(); break;
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        // A held touch must not stay stuck when the window stops getting the mouse.
        case SDL_WINDOWEVENT_FOCUS_LOST: touch.cancel(); break;
        case SDL_WINDOWEVENT_MINIMIZED: app.enterBackground(); break;
        case SDL_WINDOWEVENT_RESTORED: app.enterForeground(); break;
        default: break;
        }
        break;
    default: break;
    }
}

// Events queued by others: the window system's, and the shell's signals made
// into window events (minimise, restore), which a headless run takes too.
void handleQueuedEvents(Application& app)
{
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0)
        handleEvent(e, app);
}

int runHeadless(Application& app, const LaunchOptions& options, ScriptPlayer& script)
{
    Director* director = Director::getInstance();
    // Nobody looks at a headless frame: only the ones a screenshot reads are drawn.
    director->setDrawOnDemand(true);
    const double interval = director->getAnimationInterval();
    long frames = options.frames;
    if (frames == 0)
        frames = static_cast<long>(std::ceil(options.seconds / interval - 1e-9));
    bool ok = true;
    const auto stepLength =
        std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(interval));
    auto stepDue = std::chrono::steady_clock::now();
    // A script's waits lengthen the run by as long as they last.
    for (long step = 0; step < frames + std::lround(script.waited() / interval) && !director->isEndRequested();
         ++step) {
        handleQueuedEvents(app);
        if (Application::isQuitRequested()) {
            quit(app);
            break;
        }
        const double gameTime = step * interval;
        script.beforeStep(gameTime);
        director->mainLoop();
        ok = script.afterStep(gameTime) && ok;
        // What a script waits for (pages loading, pictures decoding) runs on
        // the wall clock: while it waits, the steps keep a player's pace.
        if (script.isWaiting()) {
            stepDue += stepLength;
            std::this_thread::sleep_until(stepDue);
        } else {
            stepDue = std::chrono::steady_clock::now();
        }
    }
    if (!script.done())
        log("the run ended before the script did (%ld steps)", frames);
    // The screenshot draws at most one more frame, and only with what it needs now.
    FirstFrame::runEnded();
    if (!options.screenshotFile.empty())
        ok = saveScreenshot(options.screenshotFile) && ok;
    return ok ? 0 : 1;
}

int runWindow(Application& app, ScriptPlayer& script)
{
    Director* director = Director::getInstance();
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    Uint64 last = SDL_GetPerformanceCounter();
    double behind = 0.0;
    long step = 0;
    while (!director->isEndRequested()) {
        const double interval = director->getAnimationInterval();
        // Stopped or minimised, the loop only waits for events, unless a replay script still
        // has events to play: its clock keeps running (frames are still neither updated nor drawn).
        const bool paused = director->isAnimationStopped() || app.isInBackground();
        const bool idle = paused && script.done();
        // Sleep in the event wait until the next step is due (or for a while when idle).
        const int waitMs = idle ? 100 : static_cast<int>(std::max(0.0, (interval - behind) * 1000.0));
        SDL_Event e;
        if (SDL_WaitEventTimeout(&e, waitMs) != 0) {
            handleEvent(e, app);
            handleQueuedEvents(app);
        }
        if (Application::isQuitRequested() && !director->isEndRequested()) {
            quit(app);
            continue;
        }
        const Uint64 now = SDL_GetPerformanceCounter();
        behind += static_cast<double>(now - last) / static_cast<double>(frequency);
        last = now;
        if (idle) {
            behind = 0.0;
            continue;
        }
        behind = std::min(behind, interval * kMaxCatchUpSteps);
        int steps = 0;
        while (behind >= interval) {
            behind -= interval;
            ++steps;
        }
        for (int i = 0; i < steps; ++i, ++step) {
            const double gameTime = step * interval;
            script.beforeStep(gameTime);
            if (!director->isAnimationStopped())
                director->drawScene(static_cast<float>(interval), i == steps - 1);
            script.afterStep(gameTime);
        }
        // Up to halfway to the next step: one texture made meanwhile may run
        // long, and the step must still start on time.
        if (steps > 0 && !director->isAnimationStopped()) {
            const double drawing =
                static_cast<double>(SDL_GetPerformanceCounter() - last) / static_cast<double>(frequency);
            const double untilHalfway = std::max(0.0, interval - behind - drawing) / 2.0;
            director->useIdleTime(std::chrono::steady_clock::now() +
                                  std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                      std::chrono::duration<double>(untilHalfway)));
        }
    }
    // No frame is coming: what was prepared ahead of them would only delay the exit.
    FirstFrame::runEnded();
    return 0;
}

}  // namespace

int runApplicationLoop(Application& app, const LaunchOptions& options)
{
    std::vector<ScriptEvent> events;
    if (!loadScript(options, events))
        return 2;
    ScriptPlayer script(std::move(events), TouchInput::shared());
    // A headless run has no listener, and a real device may be missing or busy.
    if (options.headless)
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    // A player clicks a game to play it: the click that brings the window to
    // the front under a window manager is a tap too, not only a focus change
    // (SDL drops it by default).
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Headless needs no video, but still the event queue the shell's signals arrive through.
    if (SDL_InitSubSystem(options.headless ? SDL_INIT_EVENTS : SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        log("cannot start the %s system: %s", options.headless ? "event" : "video", SDL_GetError());
        return 1;
    }
    // The first frame's pictures have the engine's threads to themselves; what
    // is prepared ahead of need (glyphs, the pictures of units not yet out,
    // pictures not shown yet, network transfers) starts once that frame is over.
    FirstFrame::begin();
    if (!app.applicationDidFinishLaunching())
        return 1;
    if (Director::getInstance()->getOpenGLView() == nullptr) {
        log("the application made no view");
        return 1;
    }
    const int status = options.headless ? runHeadless(app, options, script) : runWindow(app, script);
    FirstFrame::afterLastFrame();
    Director::getInstance()->reset();
    return status;
}

}  // namespace cocos2d
