#pragma once

#include "engine/cocos2d.h"
#include "game/support/HugeNumber.h"

#include <string>

class GameData;
class GameScene;

/**
 * The play scene's offer of a prize for watching a video: the offer panel
 * with the three prizes and a watch button, then, once the video has closed,
 * a roulette that the player stops to win one prize; it closes itself 2 s
 * after the payout.
 */
class MovieAdsDialog : public cocos2d::Node
{
public:
    static constexpr int prizeCount = 3;

    static MovieAdsDialog* create(GameScene* scene);
    ~MovieAdsDialog() override;

    void open();
    /**
     * Polled every frame while visible: a closed video turns the offer into
     * the roulette; a video that failed to play gives the sound back and
     * leaves the offer open.
     */
    void checkReward();
    /**
     * Polled every frame while hidden: a video that ends or fails after the
     * offer was closed (a tower clear closes it) pays nothing, but gives the
     * sound back and clears the flags, or the game would stay silent and blocked.
     */
    void releaseUnclaimedVideo();
    void close();
    /** The roulette is up and its light runs until the player stops it. */
    bool isRouletteSpinning() const;
    /** The roulette is up, stopped on the prize it paid. */
    bool isRouletteStopped() const;

    void onWatchButton(cocos2d::Ref* sender);
    void onCloseButton(cocos2d::Ref* sender);
    void onStopButton(cocos2d::Ref* sender);

    GameData* gameData = nullptr;
    GameScene* gameScene = nullptr;
    std::string digitPrefix;
    int litPrize = 0;
    int drawnPrize = 0;
    cocos2d::Sprite* popup = nullptr;
    cocos2d::Node* offerPanel = nullptr;
    cocos2d::Node* roulettePanel = nullptr;
    cocos2d::Sprite* litImages[prizeCount] = {};
    cocos2d::Sprite* darkImages[prizeCount] = {};
    HugeNumber coinPrize;
    cocos2d::LabelAtlas* coinDigits = nullptr;
    cocos2d::Sprite* coinUnit = nullptr;
    cocos2d::Sprite* coinSuffix = nullptr;
    bool stopped = false;

private:
    MovieAdsDialog() = default;
    bool init(GameScene* scene);
    void createOfferPanel();
    void createRoulettePanel();
    void showRoulette();
    void spinRoulette();
    void updateCoinPrize(bool onRoulette);
    void calcCoinPrize();
    void payPrize();
    // The video started from the offer ended without closing: it never played.
    bool playFailed() const;
    // Clears the video in progress and turns the sound it silenced back on.
    void endVideo();
};
