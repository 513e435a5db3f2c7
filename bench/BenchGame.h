// A headless engine and a fresh game state in a throw-away store, shared by the
// benchmarks that measure whole scenes. Header-only: each *_bench.cpp is a
// program of its own.
#pragma once

#include "ads/AdvertisementManager.h"
#include "app/AppDelegate.h"
#include "base/UserDefault.h"
#include "cocos2d.h"
#include "state/GameData.h"
#include "state/GameTables.h"
#include "support/ScreenMetrics.h"
#include "ui/PartyContent.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

class BenchGame
{
public:
    BenchGame()
    {
        std::string folder = (std::filesystem::temp_directory_path() / "zg-bench-XXXXXX").string();
        if (mkdtemp(folder.data()) != nullptr) {
            _folder = folder;
            cocos2d::UserDefault::setFilePath(_folder + "/UserDefault.sqlite");
        }
        cocos2d::Director* director = cocos2d::Director::getInstance();
        director->setOpenGLView(cocos2d::GLView::createHeadless(designWidth, designHeight));
        director->getOpenGLView()->setDesignResolutionSize(designWidth, designHeight,
                                                           cocos2d::ResolutionPolicy::FIXED_WIDTH);
        cocos2d::FileUtils::getInstance()->setSearchPaths({"hd"});
        setScreenMetrics(director->getVisibleOrigin(), director->getVisibleSize());

        _app = std::make_unique<AppDelegate>();
        data = _app->gameData;
        data->load();
    }

    ~BenchGame()
    {
        cocos2d::Director::getInstance()->reset();
        _app.reset();
        cocos2d::UserDefault::setFilePath("");
        if (!_folder.empty()) {
            std::error_code ignored;
            std::filesystem::remove_all(_folder, ignored);
        }
    }

    /** Opening and tutorial seen, top floor 30, the hero at level 40 and all nine jobs at level 10. */
    void levelTheParty()
    {
        data->opFinished = true;
        data->tuFinished = true;
        data->currTopFloor = 30;
        data->heroLv = 40;
        for (int job = 0; job < jobCount; ++job)
            data->soldierLv[job] = 10;
        data->recalculate();
        data->advertisementManager = new AdvertisementManager();
    }

    BenchGame(const BenchGame&) = delete;
    BenchGame& operator=(const BenchGame&) = delete;

    GameData* data = nullptr;

private:
    std::string _folder;
    std::unique_ptr<AppDelegate> _app;
};

// A finger put down on the middle of a button of the party panel.
inline void pressPartyButton(PartyContent* party, const cocos2d::Sprite* button)
{
    const cocos2d::Size size = button->getContentSize();
    const cocos2d::Vec2 inView = cocos2d::Director::getInstance()->convertToUI(
        button->convertToWorldSpace(cocos2d::Vec2(size.width / 2, size.height / 2)));
    cocos2d::Touch* touch = new cocos2d::Touch();
    touch->setTouchInfo(0, inView.x, inView.y);
    party->touchBegan(touch);
    touch->release();
}
