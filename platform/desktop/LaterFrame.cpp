/*
 * Defers a task to the game loop's thread and skips it if the owner's shared_ptr has expired by
 * the time it runs.
 */
#include "platform/desktop/LaterFrame.h"

#include "engine/cocos2d.h"

void runOnLaterFrame(const std::shared_ptr<int>& owner, std::function<void()> task)
{
    std::weak_ptr<int> alive = owner;
    cocos2d::Director::getInstance()->getScheduler()->performFunctionInCocosThread([alive, task]() {
        if (alive.lock())
            task();
    });
}
