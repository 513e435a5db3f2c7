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
/**
 * As whenOver, for work the run owes however it ends (a file the launch must
 * write): a run that ends before its first frame is over keeps it until
 * afterLastFrame().
 */
void whenOverOrAtTheEnd(std::function<void()> work);
/** The run loop, once the run's last frame (a screenshot's too) is drawn: the work still owed is done now. */
void afterLastFrame();

}  // namespace FirstFrame
}  // namespace cocos2d
