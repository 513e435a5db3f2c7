#include "game/app/AppDelegate.h"

#include "engine/label/TrueTypeFont.h"
#include "game/app/DailyReminder.h"
#include "game/app/FirstScene.h"
#include "game/state/GameCharacters.h"
#include "game/state/GameData.h"
#include "game/support/AudioManager.h"
#include "game/support/Random.h"
#include "game/support/ScreenMetrics.h"
#include "platform/bridge/CommonFunction.h"
#include "platform/reminders/NotificationManager.h"

USING_NS_CC;

namespace {

AppDelegate* sharedApplication = nullptr;

}  // namespace

AppDelegate::AppDelegate() : gameData(new GameData())
{
    sharedApplication = this;
}

AppDelegate::~AppDelegate()
{
    deleteGameData();
    if (sharedApplication == this)
        sharedApplication = nullptr;
}

void AppDelegate::deleteGameData()
{
    // Once deleted there is nothing to end: the program's end has done it
    // before static destruction, which must not reach the engine.
    if (gameData == nullptr)
        return;
    Director::getInstance()->reset();
    delete gameData;
    gameData = nullptr;
}

AppDelegate* AppDelegate::getInstance()
{
    return sharedApplication;
}

bool AppDelegate::applicationDidFinishLaunching()
{
    Director* director = Director::getInstance();
    if (!director->getOpenGLView())
        director->setOpenGLView(GLView::create("Zephyrgap"));

    FileUtils::getInstance()->setSearchPaths({"hd"});
    // No video plays at launch: a setting left off by one that was cut short
    // (a crash, a kill, a power loss) must not keep the game silent.
    AudioManager::turnSoundBackOn();
    AudioManager::prepareSound();
    director->getOpenGLView()->setDesignResolutionSize(
        designWidth, designHeight,
        CommonFunction::getInstance()->isIPad() ? ResolutionPolicy::FIXED_HEIGHT : ResolutionPolicy::FIXED_WIDTH);
    director->setDisplayStats(false);
    director->setAnimationInterval(1.0 / 60);

    gameData->init();
    // Every character the game can show is drawn on an engine thread, size by
    // size as labels open them: a first purchase or a longer number never
    // draws glyphs in its frame.
    text::TrueTypeFont::prepareAhead(gameCharacters());

    Scene* first = createFirstScene(chooseFirstScene(gameData->opFinished, gameData->currTower));
    CommonFunction::getInstance()->onEnterForeground();
    director->runWithScene(first);
    return true;
}

void AppDelegate::applicationDidEnterBackground()
{
    Director::getInstance()->stopAnimation();
    AudioManager::pauseSound();
    CommonFunction::getInstance()->onEnterBackground();
    // Saved before any reminder is handed to a program outside the game.
    gameData->save();

    NotificationManager* reminders = NotificationManager::getInstance();
    reminders->cancelNotifications();

    const int minutes = minutesUntilDailyReminder(WallClock::now());
    reminders->schedule(dailyReminderText(gameRand()), kDailyReminderTag, minutes, 0, true, kDailyReminderRepeat);
}

void AppDelegate::applicationWillEnterForeground()
{
    Director::getInstance()->startAnimation();
    AudioManager::resumeSound();
    CommonFunction::getInstance()->onEnterForeground();
    gameData->load();
    gameData->recalculate();
    if (gameData->tuFinished && gameData->opFinished)
        gameData->calcOfflineCoins();
    gameData->showInterstitialAd();
}
