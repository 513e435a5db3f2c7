/*
 * Defers work until after the first frame, loads curl on a background thread, then hands the work
 * back to the main thread.
 */
#include "platform/webview/WebAddressesReady.h"

#include "engine/base/BackgroundWork.h"
#include "engine/base/FirstFrame.h"
#include "engine/base/Scheduler.h"
#include "engine/network/CurlLibrary.h"
#include "engine/platform/Director.h"

void whenWebAddressesReady(std::function<void()> work)
{
    cocos2d::FirstFrame::whenOver([work = std::move(work)] {
        cocos2d::BackgroundWork::shared().post([work] {
            // Called only to load curl; its result is dropped.
            cocos2d::network::curlLibrary();
            cocos2d::Director::getInstance()->getScheduler()->performFunctionInCocosThread(work);
        });
    });
}
