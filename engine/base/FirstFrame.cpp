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
    waiting = false;
    BackgroundWork::shared().releaseLaterJobs();
    std::vector<std::function<void()>> work;
    work.swap(waitingWork());
    for (std::function<void()>& job : work)
        job();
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

}  // namespace FirstFrame
}  // namespace cocos2d
