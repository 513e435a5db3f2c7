#include "platform/desktop/AppController.h"

#include "game/scenes/GameScene.h"
#include "game/scenes/MovieAdsDialog.h"
#include "game/state/GameData.h"
#include "game/support/GameLanguage.h"
#include "platform/bridge/CommonFunction.h"
#include "platform/desktop/ChildProgram.h"
#include "platform/desktop/ConversionTracker.h"
#include "platform/desktop/PlatformConfig.h"
#include "platform/desktop/RatingPrompt.h"
#include "platform/desktop/RatingQuestion.h"
#include "platform/desktop/RepeatedLog.h"
#include "platform/desktop/SaveProblemAlert.h"
#include "platform/desktop/SystemLog.h"
#include "platform/reminders/SystemReminders.h"

#include "engine/cocos2d.h"
#include "engine/platform/EngineShutdown.h"
#include "engine/platform/EventScript.h"

USING_NS_CC;

namespace {

AppController* launchedController = nullptr;

const char kConversionServiceId[] = "120";
const char kDefaultConversionKey[] = "qTzRkWmPxHsaaF3J";

RatingPromptSettings ratingSettings()
{
    RatingPromptSettings settings;
    settings.storeId = PlatformConfig::getInstance().text("store-id");
    settings.daysUntilPrompt = 0;
    settings.usesUntilPrompt = 10;
    settings.eventsUntilPrompt = -1;
    settings.daysBeforeReminding = 1;
    settings.debug = false;
    return settings;
}

void sendConversionEvent()
{
    ConversionTracker tracker(FileUtils::getInstance()->getWritablePath() + "conversion.json");
    // The service key is a setting; it is never printed.
    tracker.configure(kConversionServiceId,
                      PlatformConfig::getInstance().text("conversion-key", kDefaultConversionKey));
    tracker.sendConversion();
}

// The movie offer's dialog of the running play scene, if any.
const MovieAdsDialog* movieDialog()
{
    Scene* scene = Director::getInstance()->getRunningScene();
    if (!scene)
        return nullptr;
    for (Node* child : scene->getChildren())
        if (auto* play = dynamic_cast<GameScene*>(child))
            return play->movieAdsDialog;
    return nullptr;
}

}  // namespace

AppController::AppController()
{
    // What a replay script can wait for before it taps or takes a screenshot.
    addScriptCondition("web-frames-loaded", [] { return !CommonFunction::getInstance()->isLoadingWebViewAds(); });
    addScriptCondition("roulette-spinning", [] { return movieDialog() && movieDialog()->isRouletteSpinning(); });
    addScriptCondition("roulette-stopped", [] { return movieDialog() && movieDialog()->isRouletteStopped(); });
}

AppController::~AppController()
{
    if (launchedController == this)
        launchedController = nullptr;
}

AppController* AppController::getInstance()
{
    return launchedController;
}

bool AppController::applicationDidFinishLaunching()
{
    launchedController = this;

    Director* director = Director::getInstance();
    if (!director->getOpenGLView())
        director->setOpenGLView(GLView::create("Zephyrgap"));

    RatingPrompt::getInstance().configure(ratingSettings());
    // The prompt is asked at once, before the game has found its resources;
    // the question goes up on the first frame, when its texts can be read.
    RatingPrompt::getInstance().showPrompt = [] {
        Director::getInstance()->getScheduler()->performFunctionInCocosThread(
            [] { showRatingQuestion(ratingTexts()); });
    };
    RatingPrompt::getInstance().appLaunched(true);

    if (isJapaneseLanguage())
        sendConversionEvent();

    installSaveProblemAlert();

    // Reminders that came due while the game was closed are shown now; then
    // the badge starts again from 0, as at every launch.
    deliverDueReminders();
    systemReminderStore().setBadge(0);

    return AppDelegate::applicationDidFinishLaunching();
}

void AppController::applicationWillEnterForeground()
{
    AppDelegate::applicationWillEnterForeground();
    deliverDueReminders();
    RatingPrompt::getInstance().appEnteredForeground(true);
}

void AppController::applicationWillQuit()
{
    systemLog("shell", "the run ends; saving before exit");
    enterBackground();
}

void AppController::shutdown()
{
    // The programs the last moves handed over get a moment to finish; what
    // still runs then is stopped, so that no hanging program holds the end.
    endChildPrograms();
    // The scenes go with the game's state they point at; the state's objects
    // hold the platform's (banner plug-ins, ad layers), so it goes before them.
    deleteGameData();
    CommonFunction::releaseServices();
    // Lines counted rather than written again are told before the program ends.
    allRepeatsEnded();
    shutDownEngine();
}
