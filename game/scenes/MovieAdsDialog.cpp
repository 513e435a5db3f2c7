/*
 * Runs the popup that offers a prize for watching a video. open() shows the offer panel with the
 * current coin prize, and the watch button starts the video through the platform bridge, setting
 * gameData->moviePlaying. The scene polls checkReward() every frame while the popup is visible and
 * releaseUnclaimedVideo() while it is hidden. Both read the bridge's shown and playing flags to
 * tell a closed video from a failed one. A closed video brings up the roulette, where a light
 * steps every 0.05 s until the stop button shows the drawn prize, pays it and closes the popup 2 s
 * later.
 */
#include "game/scenes/MovieAdsDialog.h"

#include "game/app/AppDelegate.h"
#include "game/scenes/GameScene.h"
#include "game/state/GameData.h"
#include "game/state/GameTables.h"
#include "game/state/SaveKeys.h"
#include "game/state/ShownTexts.h"
#include "game/support/AudioManager.h"
#include "game/support/DataManager.h"
#include "game/support/DigitLabel.h"
#include "game/support/GameFont.h"
#include "game/support/Random.h"
#include "game/support/ScreenMetrics.h"
#include "game/ui/AddSprite.h"
#include "platform/bridge/CommonFunction.h"

#include <algorithm>

USING_NS_CC;

namespace {

// Seconds between roulette light steps; each step also draws a new prize.
constexpr float spinStep = 0.05f;
// Seconds the stopped roulette stays up after paying before close() runs.
constexpr float closeDelay = 2;
// Slot i sits at (i - 1) * 135 from the popup centre, so the three prizes are at -135, 0 and +135.
// The coin prize is slot 0, so its digits are centred on -135.
constexpr float prizeSpacing = 135;
// How much the lowest possible prize pays when no companion is recruited.
constexpr long fallbackCoinPrize = 50;
// The coin prize is the highest unlocked job's soldier cost times this factor.
constexpr float coinPrizeFactor = 9;

MenuItemImage* makeButton(const std::string& offImage, const std::string& onImage, const ccMenuCallback& callback,
                          const Vec2& position)
{
    MenuItemImage* item = MenuItemImage::create(offImage, onImage, callback);
    item->setPosition(position);
    return item;
}

}  // namespace

// Node::init runs first, and a failure deletes the object before anything else touches it. The
// result of init(scene) is not checked because it only returns true.
MovieAdsDialog* MovieAdsDialog::create(GameScene* scene)
{
    auto* dialog = new MovieAdsDialog();
    if (!dialog->Node::init()) {
        delete dialog;
        return nullptr;
    }
    dialog->init(scene);
    dialog->autorelease();
    return dialog;
}

MovieAdsDialog::~MovieAdsDialog() = default;

// Builds the popup, both panels and the coin prize display, then hides itself until open().
bool MovieAdsDialog::init(GameScene* scene)
{
    gameData = AppDelegate::getInstance()->gameData;
    gameScene = scene;
    litPrize = 0;
    // Hidden until an offer: decoded after the first frame rather than before it.
    Director::getInstance()->getTextureCache()->prepareImage("MovieAds/frame_popup.png");
    popup = addSprite(this, "MovieAds/frame_popup.png", screenCenter, zOrderBackground);
    createOfferPanel();
    createRoulettePanel();

    // The digits, unit and suffix are added here but placed by updateCoinPrize, which recomputes
    // their positions on every open and when the roulette appears.
    digitPrefix = "UI/number/JP/number_shop_digit";
    coinDigits = createDigitLabel("0000", "UI/number/number_coin_shop.png", 16, 20);
    coinDigits->setAnchorPoint(Vec2::ZERO);
    coinDigits->setPosition(popup->getPosition() + Vec2(-prizeSpacing, -50));
    addChild(coinDigits, zOrderUI);
    // Starts on the _00 unit picture; updateCoinPrize swaps in the picture for the prize's
    // magnitude.
    coinUnit = Sprite::create(digitPrefix + "_00.png");
    coinUnit->setAnchorPoint(Vec2::ZERO);
    addChild(coinUnit, zOrderUI);
    coinSuffix = Sprite::create("UI/number/number_shop_g.png");
    coinSuffix->setAnchorPoint(Vec2::ZERO);
    addChild(coinSuffix, zOrderUI);
    setVisible(false);
    return true;
}

void MovieAdsDialog::createOfferPanel()
{
    const Vec2 center = popup->getPosition();
    offerPanel = Node::create();
    offerPanel->setVisible(false);
    addChild(offerPanel, zOrderObject);
    Sprite* title = addSprite(offerPanel, "MovieAds/txt_movie.png", center + Vec2(0, 140), zOrderBackground);
    // The hero name is taken from gameData->topTower once, when the panel is built; later changes
    // to topTower do not update this text.
    Label* text = Label::createWithTTF(StringUtils::format(movieOfferFormat, heroNames[gameData->topTower].c_str()),
                                       kGameFont, 20);
    text->setColor(Color3B::WHITE);
    text->setAnchorPoint(Vec2(0, 0.5f));
    text->setPosition(title->getPosition() + Vec2(-70, 5));
    offerPanel->addChild(text, zOrderObject);
    // Prize pictures named prize_00 to prize_02, placed at the three slot positions 50 below the
    // centre.
    for (int i = 0; i < prizeCount; ++i)
        addSprite(offerPanel, StringUtils::format("MovieAds/prize_%02d.png", i),
                  center + Vec2(prizeSpacing * static_cast<float>(i - 1), -50), zOrderObject);
    Menu* menu = Menu::create(makeButton("MovieAds/btn_movie_off.png", "MovieAds/btn_movie_on.png",
                                         CC_CALLBACK_1(MovieAdsDialog::onWatchButton, this), center + Vec2(0, -160)),
                              makeButton("UI/btn_close_off.png", "UI/btn_close_on.png",
                                         CC_CALLBACK_1(MovieAdsDialog::onCloseButton, this), center + Vec2(160, 230)),
                              nullptr);
    menu->setPosition(Vec2::ZERO);
    offerPanel->addChild(menu, zOrderUI);
}

void MovieAdsDialog::createRoulettePanel()
{
    const Vec2 center = popup->getPosition();
    roulettePanel = Node::create();
    roulettePanel->setVisible(false);
    addChild(roulettePanel, zOrderObject);
    addSprite(roulettePanel, "MovieAds/txt_movie_prize.png", center + Vec2(0, 140), zOrderBackground);
    // Each slot has a dark picture with a lit copy five z-levels above it. Showing a lit sprite
    // covers its dark one, so the roulette only toggles lit sprites.
    for (int i = 0; i < prizeCount; ++i) {
        const Vec2 place = center + Vec2(prizeSpacing * static_cast<float>(i - 1), 0);
        litImages[i] =
            addSprite(roulettePanel, StringUtils::format("MovieAds/prize_%02d_light.png", i), place, zOrderObject + 5);
        darkImages[i] =
            addSprite(roulettePanel, StringUtils::format("MovieAds/prize_%02d_dark.png", i), place, zOrderObject);
    }
    Menu* menu = Menu::create(makeButton("MovieAds/btn_stop_off.png", "MovieAds/btn_stop_on.png",
                                         CC_CALLBACK_1(MovieAdsDialog::onStopButton, this), center + Vec2(0, -140)),
                              nullptr);
    menu->setPosition(Vec2::ZERO);
    roulettePanel->addChild(menu, zOrderUI);
}

// Scans jobs from the highest index down and uses the first one with level 1 or more. For example,
// if jobs 0 and 2 are unlocked, the prize is soldierCost[2] * 9. With no job unlocked it falls
// back to 50.
void MovieAdsDialog::calcCoinPrize()
{
    for (int job = jobCount - 1; job >= 0; --job) {
        if (gameData->soldierLv[job] >= 1) {
            coinPrize = gameData->soldierCost[job] * coinPrizeFactor;
            return;
        }
    }
    coinPrize = HugeNumber(fallbackCoinPrize);
}

// Shows only the prize's top limb as digits, followed by a unit picture for that limb's magnitude.
// For example, with top limb index 2 holding 345, it shows "345" and unit picture _01. The group's
// width (digits + unit + suffix) is measured so the digits start half that width left of the slot,
// centring the group. The y offset is -40 on the roulette and -90 on the offer.
void MovieAdsDialog::updateCoinPrize(bool onRoulette)
{
    calcCoinPrize();
    const int top = coinPrize.topLimbIndex();
    const long limb = static_cast<long>(coinPrize.limbAt(top));
    coinDigits->setString(StringUtils::format("%ld", limb));
    // No unit picture is shown for a prize below the first limb or for a zero limb.
    const bool unitShown = limb > 0 && top > 0;
    coinUnit->setVisible(unitShown);
    if (unitShown)
        coinUnit->setTexture(StringUtils::format("%s_%02d.png", digitPrefix.c_str(), top - 1));
    float width = coinDigits->getContentSize().width + coinSuffix->getContentSize().width;
    if (unitShown)
        width += coinUnit->getContentSize().width;
    coinDigits->setPosition(popup->getPosition() + Vec2(-width / 2 - prizeSpacing, onRoulette ? -40 : -90));
    const Vec2 afterDigits = coinDigits->getPosition() + Vec2(coinDigits->getContentSize().width, 0);
    coinUnit->setPosition(afterDigits);
    coinSuffix->setPosition(unitShown ? afterDigits + Vec2(coinUnit->getContentSize().width, 0) : afterDigits);
}

// The prize is recomputed on every open, so it follows job unlocks made since the last offer.
// Scene input stays off until close().
void MovieAdsDialog::open()
{
    updateCoinPrize(false);
    gameScene->setInputEnabled(false);
    setVisible(true);
    offerPanel->setVisible(true);
}

void MovieAdsDialog::close()
{
    // Once the tower is cleared the clear sequence owns the scene's input.
    if (!gameData->towerCleared)
        gameScene->setInputEnabled(true);
    // Both panels are hidden, so the next open() starts from the offer panel again.
    setVisible(false);
    offerPanel->setVisible(false);
    roulettePanel->setVisible(false);
}

bool MovieAdsDialog::isRouletteSpinning() const
{
    return isVisible() && roulettePanel->isVisible() && !stopped;
}

bool MovieAdsDialog::isRouletteStopped() const
{
    return isVisible() && roulettePanel->isVisible() && stopped;
}

void MovieAdsDialog::onCloseButton(Ref*)
{
    close();
}

// Taps are ignored until the bridge reports a loaded video, and while one started here is still
// running. The sound is stopped and its setting saved off before playback; endVideo restores it.
void MovieAdsDialog::onWatchButton(Ref*)
{
    CommonFunction* bridge = CommonFunction::getInstance();
    if (!bridge->isMovieLoaded() || gameData->moviePlaying)
        return;
    AudioManager::stopAllSounds();
    AudioManager::saveSoundSettings(false);
    bridge->playMovie();
    gameData->moviePlaying = true;
}

// There are three outcomes. If the video closed after being started here, the roulette appears and
// the bridge's shown flag is reset so it is not counted again. If the play failed, the video is
// only ended and the offer stays. If the video is still playing, nothing happens this frame. The
// music restarts in both of the first two cases.
void MovieAdsDialog::checkReward()
{
    CommonFunction* bridge = CommonFunction::getInstance();
    const bool closed = bridge->isMovieShown() && gameData->moviePlaying;
    // A play that failed pays nothing: the offer stays, for a video ready later.
    if (!closed && !playFailed())
        return;
    if (closed) {
        showRoulette();
        bridge->resetMovieShown();
    }
    endVideo();
    AudioManager::playBGM("sounds/378-14.mp3");
}

// Acts only while a video started from the offer is pending. A shown video has its flag reset
// without a roulette, a failed one is ended, and one still playing is waited on.
void MovieAdsDialog::releaseUnclaimedVideo()
{
    if (!gameData->moviePlaying)
        return;
    CommonFunction* bridge = CommonFunction::getInstance();
    if (bridge->isMovieShown())
        bridge->resetMovieShown();
    else if (!playFailed())
        return;
    endVideo();
}

bool MovieAdsDialog::playFailed() const
{
    CommonFunction* bridge = CommonFunction::getInstance();
    // True when a video was started here but the bridge reports it neither shown nor still
    // playing.
    return gameData->moviePlaying && !bridge->isMovieShown() && !bridge->isMoviePlaying();
}

void MovieAdsDialog::endVideo()
{
    gameData->moviePlaying = false;
    AudioManager::saveSoundSettings(true);
}

void MovieAdsDialog::showRoulette()
{
    offerPanel->setVisible(false);
    roulettePanel->setVisible(true);
    updateCoinPrize(true);
    // Clears stopped before the first spin step, so the stop button and isRouletteSpinning work
    // again on a second roulette.
    stopped = false;
    spinRoulette();
}

void MovieAdsDialog::spinRoulette()
{
    // The prize is redrawn on every step independently of the light, so the payout is the draw of
    // the last step before the stop. The light jumps to that prize when the player stops.
    drawnPrize = gameRand() % prizeCount;
    for (Sprite* lit : litImages)
        lit->setVisible(false);
    litImages[litPrize]->setVisible(true);
    // The light cycles 0, 1, 2, 0 regardless of the draw.
    litPrize = litPrize == prizeCount - 1 ? 0 : litPrize + 1;
    // The spin reschedules itself on this node and runs until onStopButton calls stopAllActions.
    runAction(Sequence::create(DelayTime::create(spinStep), CallFunc::create([this] { spinRoulette(); }), nullptr));
}

void MovieAdsDialog::onStopButton(Ref*)
{
    // Stops repeated taps during the 2 s before closing from paying the prize twice.
    if (stopped)
        return;
    stopped = true;
    // Ends the self-rescheduling spin before the closing action is queued on the same node.
    stopAllActions();
    for (Sprite* lit : litImages)
        lit->setVisible(false);
    litImages[drawnPrize]->setVisible(true);
    payPrize();
    runAction(Sequence::create(DelayTime::create(closeDelay), CallFunc::create([this] { close(); }), nullptr));
}

// Prize 0 adds the coin prize to current coins and to all three coin totals, then saves. Prize 1
// raises movieAdsHeroLv by one, held at GameData::levelLimit, and saves only that key. Any other
// draw ends the cooldown of every summon that is cooling down and not active.
void MovieAdsDialog::payPrize()
{
    switch (drawnPrize) {
    case 0:
        gameData->currCoin += coinPrize;
        gameData->allRdTotalCoin += coinPrize;
        gameData->currRdTotalCoin += coinPrize;
        gameData->towerTotalCoin += coinPrize;
        gameData->save();
        break;
    case 1:
        gameData->movieAdsHeroLv = std::min(gameData->movieAdsHeroLv + 1, GameData::levelLimit);
        DataManager::saveData(MOVIE_ADS_HERO_LV_KEY, gameData->movieAdsHeroLv);
        break;
    default:
        for (int i = 0; i < summonCount; ++i) {
            if (gameData->summonCooldown[i] > 0 && !(gameData->summonActive[i] > 0))
                gameData->summonCooldown[i] = 0;
        }
        break;
    }
}
