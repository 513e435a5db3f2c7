#pragma once
// A headless engine with the overlay, a throw-away data folder, fresh
// platform settings and recorded browser addresses; the game service,
// purchase service and social network are ended with the test, and a
// restart ends them without ending the data folder.
#include "platform/desktop/OverlayLayer.h"
#include "platform/desktop/PlatformConfig.h"
#include "platform/desktop/ServiceSheet.h"
#include "platform/desktop/SystemBrowser.h"
#include "platform/gamecenter/GameCenter.h"
#include "platform/purchase/InGamePurchase.h"
#include "platform/social/MyFacebook.h"
#include "tests/support/AppFixture.h"
#include "tests/support/HeadlessEngine.h"

#include "platform/bridge/CommonFunction.h"

#include <string>

class ServiceTest : public zgtest::EngineTest
{
protected:
    ServiceTest()
    {
        PlatformConfig::getInstance().clear();
        SystemBrowser::setRecording(true);
        SystemBrowser::clearRecorded();
        engine.runScene(cocos2d::Scene::create());
    }
    ~ServiceTest() override
    {
        restart();
        PlatformConfig::getInstance().clear();
    }

    CommonFunction* bridge() { return CommonFunction::getInstance(); }

    // As the process ending: every service goes, what they stored stays.
    void restart()
    {
        GameCenter::destroy();
        InGamePurchase::destroy();
        MyFacebook::destroy();
        SocialSdk::reset();
        engine.step();
    }

    // The service sheet drawn last on the overlay, or null.
    ServiceSheet* topSheet()
    {
        ServiceSheet* top = nullptr;
        for (cocos2d::Node* child : OverlayLayer::getInstance()->getChildren())
            if (auto* sheet = dynamic_cast<ServiceSheet*>(child))
                top = sheet;
        return top;
    }

    // Taps the middle of the top sheet's button with this title, as a finger would.
    void tapButton(const std::string& title)
    {
        ServiceSheet* sheet = topSheet();
        ASSERT_NE(sheet, nullptr) << "no sheet for " << title;
        const auto& buttons = sheet->content().buttons;
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            if (buttons[i] != title)
                continue;
            cocos2d::Node* button = sheet->button(static_cast<int>(i));
            const cocos2d::Size size = button->getContentSize();
            const cocos2d::Vec2 middle = button->convertToWorldSpace(cocos2d::Vec2(size.width / 2, size.height / 2));
            engine.tap(middle.x, middle.y);
            return;
        }
        FAIL() << "no button " << title;
    }

    zgtest::TempGameFolder folder;
};
