#pragma once
// The process's frame loops. Both advance game time in fixed steps of the
// Director's animation interval and play a replay script by that time.
//  - Window: steps follow a monotonic clock; when more than 4 steps behind,
//    the excess is dropped; between steps the loop sleeps in the event wait;
//    stopped or minimised, it only waits for events.
//  - Headless: runs --frames N (or --seconds S) steps back to back, drawing
//    only the frames a screenshot reads, then writes --screenshot; sound goes
//    to SDL's dummy audio driver. While the script waits for a condition the
//    steps follow the wall clock, and the run lasts as much longer.
namespace cocos2d {

class Application;
struct LaunchOptions;

/** Launches the application and runs its frames; the process exit status. */
int runApplicationLoop(Application& app, const LaunchOptions& options);

}  // namespace cocos2d
