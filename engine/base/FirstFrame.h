#pragma once
// From a run's launch until its first frame is over, work that no first frame
// needs waits (the decoding of pictures it does not show, the jobs for later,
// network transfers), so that the frame has the machine to itself. Outside a
// run nothing waits. Main thread only.
#include <functional>

namespace cocos2d {
namespace FirstFrame {

/** The run loop, before the launch: from now on, work waits for the first frame. */
void begin();
/** The director, once the first frame is drawn or passed by: what waits goes, in the order it came. */
void end();
/**
 * The run has stepped its last frame and no frame is coming: the work still
 * waiting is dropped, as are the engine's jobs for later, and nothing waits any more.
 */
void runEnded();
/** False from begin() to end() or runEnded(). */
bool isOver();
/** Runs the work at once when the first frame is over, else when it is. */
void whenOver(std::function<void()> work);

}  // namespace FirstFrame
}  // namespace cocos2d
