#include "desktop/LaterFrame.h"

#include "cocos2d.h"

void runOnLaterFrame(const std::shared_ptr<int>& owner, std::function<void()> task)
{
    std::weak_ptr<int> alive = owner;
    cocos2d::Director::getInstance()->getScheduler()->performFunctionInCocosThread([alive, task]() {
        if (alive.lock())
            task();
    });
}
