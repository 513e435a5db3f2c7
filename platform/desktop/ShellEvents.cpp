#include "platform/desktop/ShellEvents.h"

#include "platform/desktop/AppController.h"
#include "platform/desktop/SystemLog.h"

#include <SDL.h>

#include <csignal>
#include <pthread.h>
#include <thread>

namespace {

SDL_threadID mainThread = 0;

// Runs where an event is queued; only events queued by the main thread (the
// window system's, as SDL reads them) reach the game from here.
int watchEvent(void*, SDL_Event* event)
{
    AppController* controller = AppController::getInstance();
    if (!controller || SDL_ThreadID() != mainThread)
        return 1;
    if (event->type == SDL_KEYDOWN && event->key.repeat == 0) {
        if (event->key.keysym.sym == SDLK_F9)
            controller->enterBackground();
        else if (event->key.keysym.sym == SDLK_F10)
            controller->enterForeground();
    }
    return 1;
}

// The signals arrive on a thread of their own, which hands them to the main
// loop as the window events a minimise or a restore would make; SIGTERM,
// SIGINT and SIGHUP (a closed terminal, a logout) end the run as closing the
// window does, saving first, in a window or headless.
void waitForSignals(sigset_t signals)
{
    for (;;) {
        int received = 0;
        if (sigwait(&signals, &received) != 0)
            continue;
        if (received == SIGTERM || received == SIGINT || received == SIGHUP) {
            systemLog("shell", "SIG%s: ending the run", sigabbrev_np(received));
            cocos2d::Application::requestQuit();
            continue;
        }
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = received == SIGUSR1 ? SDL_WINDOWEVENT_MINIMIZED : SDL_WINDOWEVENT_RESTORED;
        systemLog("shell", "%s by signal", received == SIGUSR1 ? "background" : "foreground");
        SDL_PushEvent(&event);
    }
}

sigset_t shellSignals()
{
    sigset_t signals;
    sigemptyset(&signals);
    for (int signal : {SIGUSR1, SIGUSR2, SIGTERM, SIGINT, SIGHUP})
        sigaddset(&signals, signal);
    return signals;
}

}  // namespace

void blockShellSignals()
{
    const sigset_t signals = shellSignals();
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

void installShellEvents()
{
    mainThread = SDL_ThreadID();
    SDL_AddEventWatch(watchEvent, nullptr);
    // main has held the signals back from every thread already (blockShellSignals).
    std::thread(waitForSignals, shellSignals()).detach();
}
