/*
 * Holds a flag set by begin and two queues of main-thread work; end releases the background jobs
 * for later, then runs owed work before waiting work, while runEnded drops only the waiting queue.
 */
#include "engine/base/FirstFrame.h"

#include <vector>

#include "engine/base/BackgroundWork.h"

namespace cocos2d {
namespace FirstFrame {
namespace {

bool waiting = false;

std::vector<std::function<void()>>& waitingWork()
{
    static std::vector<std::function<void()>> work;
    return work;
}

std::vector<std::function<void()>>& owedWork()
{
    static std::vector<std::function<void()>> work;
    return work;
}

void runAll(std::vector<std::function<void()>>& list)
{
    // Swapping empties the list before any job runs, so a job that touches the list does not
    // disturb this loop.
    std::vector<std::function<void()>> work;
    work.swap(list);
    for (std::function<void()>& job : work)
        job();
}

}  // namespace

void begin()
{
    waiting = true;
    BackgroundWork::shared().holdLaterJobs();
}

void end()
{
    if (!waiting)
        return;
    // Cleared before the jobs run, so any whenOver they call runs at once.
    waiting = false;
    BackgroundWork::shared().releaseLaterJobs();
    runAll(owedWork());
    runAll(waitingWork());
}

void runEnded()
{
    waiting = false;
    waitingWork().clear();
    BackgroundWork::shared().giveUpLaterJobs();
}

bool isOver()
{
    return !waiting;
}

void whenOver(std::function<void()> work)
{
    if (waiting)
        waitingWork().push_back(std::move(work));
    else
        work();
}

void whenOverOrAtTheEnd(std::function<void()> work)
{
    if (waiting)
        owedWork().push_back(std::move(work));
    else
        work();
}

void afterLastFrame()
{
    runAll(owedWork());
}

}  // namespace FirstFrame
}  // namespace cocos2d
