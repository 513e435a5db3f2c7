#pragma once
// The process's frame loops. Both advance game time in fixed steps of the
// Director's animation interval and play a replay script by that time.
//  - Window: steps follow a monotonic clock; when more than 4 steps behind,
//    the excess is dropped; between steps the loop sleeps in the event wait;
//    stopped or minimised, it only waits for events.
//  - Headless: runs --frames N (or --seconds S, or until the script is over)
//    steps back to back, then writes --screenshot.
namespace cocos2d {

class Application;
struct LaunchOptions;

/** Launches the application and runs its frames; the process exit status. */
int runApplicationLoop(Application& app, const LaunchOptions& options);

}  // namespace cocos2d
