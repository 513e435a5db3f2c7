// A headless engine and the headless game (a fresh game state in a throw-away
// store), shared by the benchmarks that measure whole scenes. Header-only: each
// *_bench.cpp is a program of its own.
#pragma once

#include "engine/cocos2d.h"
#include "game/app/HeadlessGame.h"
#include "game/scenes/GameScene.h"
#include "game/state/GameData.h"
#include "game/state/GameTables.h"
#include "game/support/ScreenMetrics.h"
#include "game/ui/PartyContent.h"
#include "game/world/Floor.h"
#include "game/world/Tower.h"
#include "platform/ads/AdvertisementManager.h"

// The engine's view, made before the game that reads its size: the given one
// (a window), or a headless one of the design size.
struct BenchView {
    explicit BenchView(cocos2d::GLView* view)
    {
        cocos2d::Director* director = cocos2d::Director::getInstance();
        director->setOpenGLView(view != nullptr ? view : cocos2d::GLView::createHeadless(designWidth, designHeight));
        director->getOpenGLView()->setDesignResolutionSize(designWidth, designHeight,
                                                           cocos2d::ResolutionPolicy::FIXED_WIDTH);
    }
};

class BenchGame
{
public:
    explicit BenchGame(cocos2d::GLView* view = nullptr, unsigned seed = HeadlessGame::defaultSeed)
        : _view(view), _game(seeded(seed)), data(&_game.data())
    {}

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

    /** The play scene running one frame in, its party panel open. */
    GameScene* playWithPartyOpen()
    {
        cocos2d::Scene* root = GameScene::createScene();
        GameScene* scene = static_cast<GameScene*>(root->getChildren().front());
        cocos2d::Director::getInstance()->runWithScene(root);
        cocos2d::Director::getInstance()->mainLoop();
        scene->onPartyButton(nullptr);
        return scene;
    }

    BenchGame(const BenchGame&) = delete;
    BenchGame& operator=(const BenchGame&) = delete;

private:
    static HeadlessGame::Options seeded(unsigned seed)
    {
        HeadlessGame::Options options;
        options.seed = seed;
        return options;
    }

    // Declared before data, which points into the game.
    BenchView _view;
    HeadlessGame _game;

public:
    GameData* data = nullptr;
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

/** The middle of the top floor's room, in scene points, as the view shows it. */
inline cocos2d::Vec2 topFloorRoom(const GameScene* scene)
{
    const Floor* top = scene->tower->floors[scene->gameData->currTopFloor - 1];
    const cocos2d::Vec2 room =
        top->getPosition() + cocos2d::Vec2(top->getContentSize().width / 2, top->getContentSize().height / 2);
    return scene->tower->convertToWorldSpace(room);
}

/** A tap at the point every `every` seconds from half a second on, in script form. */
inline std::string tapScript(const cocos2d::Vec2& at, double seconds, double every)
{
    std::string script;
    for (double time = 0.5; time < seconds; time += every)
        script += cocos2d::StringUtils::format("%.2f tap %.0f %.0f\n", time, at.x, at.y);
    return script;
}
