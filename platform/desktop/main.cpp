// The desktop program: reads the platform configuration, then runs the game in
// a window (or headless, as the engine's runner options say).
//
//   zephyrgap --help   lists every option and setting
#include "game/app/GameEngineConfig.h"
#include "game/app/HeadlessGame.h"
#include "platform/bridge/CommonFunction.h"
#include "platform/desktop/AppController.h"
#include "platform/desktop/PlatformConfig.h"
#include "platform/desktop/ProgramHelp.h"
#include "platform/desktop/ShellEvents.h"
#include "platform/desktop/SystemBrowser.h"
#include "platform/desktop/SystemLanguage.h"
#include "platform/reminders/ReminderTimers.h"

#include "engine/base/StoreLock.h"
#include "engine/cocos2d.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/platform/Launcher.h"
#include "engine/platform/TemporaryFiles.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

namespace {

// The game application, made before the entry point runs.
AppController application;

bool hasArgument(const std::vector<std::string>& arguments, const char* wanted)
{
    return std::find(arguments.begin(), arguments.end(), wanted) != arguments.end();
}

// The runner's arguments with the configured device profile, wherever it was set
// (a name the settings refuse stands as the phone until the refusal). The listing
// of reminders is the program's.
std::vector<std::string> runnerArguments(const std::vector<std::string>& passOn, const PlatformConfig& config)
{
    std::vector<std::string> arguments;
    for (std::size_t i = 0; i < passOn.size(); ++i) {
        if (passOn[i] == "--profile") {
            ++i;
            continue;
        }
        if (passOn[i] != "--list-reminders")
            arguments.push_back(passOn[i]);
    }
    arguments.push_back("--profile");
    arguments.push_back(config.device().name);
    return arguments;
}

// A window, or the player's game played headless by the one runner the tests
// and benchmarks use too; the exit status.
int play()
{
    if (!cocos2d::LaunchOptions::current().headless)
        return application.run();
    HeadlessGame game(application, HeadlessGame::playersGame());
    return game.run();
}

// The command line read into the runner's options: help and refusals are
// answered here, before anything of the player's is touched.
cocos2d::LaunchRequest readCommandLine(char* programName, std::vector<std::string>& arguments)
{
    std::vector<char*> runnerArgv{programName};
    for (std::string& argument : arguments)
        runnerArgv.push_back(argument.data());
    runnerArgv.push_back(nullptr);
    return cocos2d::readLaunchOptions(static_cast<int>(runnerArgv.size()) - 1, runnerArgv.data());
}

// Everything the program does before its shutdown; the exit status.
int runProgram(int argc, char** argv)
{
    cocos2d::EngineConfig engineConfig = gameEngineConfig();
    engineConfig.applicationOptions = programOptions();
    engineConfig.helpNotes = settingsHelp();
    cocos2d::configureEngine(engineConfig);
    PlatformConfig& config = PlatformConfig::getInstance();
    const std::vector<std::string> passOn = config.load(argc, argv);
    std::vector<std::string> arguments = runnerArguments(passOn, config);
    const cocos2d::LaunchRequest request = readCommandLine(argv[0], arguments);
    if (request != cocos2d::LaunchRequest::Run)
        return request == cocos2d::LaunchRequest::Help ? 0 : 2;
    // Help is given whatever the settings say; only a run needs them sound.
    const std::string problem = config.problem();
    if (!problem.empty()) {
        std::fprintf(stderr, "zephyrgap: %s\n", problem.c_str());
        return 2;
    }

    if (hasArgument(passOn, "--list-reminders")) {
        std::fputs(CommonFunction::getInstance()->getLocalNotificationsText().c_str(), stdout);
        return 0;
    }

    const std::string dataFolder = cocos2d::FileUtils::getInstance()->getWritablePath();
    const std::string store = cocos2d::UserDefault::getFilePath();
    // One copy of the game per data folder, the store's own.
    const cocos2d::StoreClaim claim = cocos2d::claimStore(store);
    if (claim != cocos2d::StoreClaim::Held) {
        const bool folderHeld = claim == cocos2d::StoreClaim::FolderTaken;
        std::fprintf(stderr,
                     "zephyrgap: another copy of the game is running with the %s %s; "
                     "this copy exits without touching the saved game\n",
                     folderHeld ? "data folder" : "saved game", folderHeld ? dataFolder.c_str() : store.c_str());
        return 3;
    }
    // Held by this copy alone now: what a killed write left there is nobody's.
    cocos2d::removeStaleTemporaries(dataFolder, std::time(nullptr));

    applyLanguageOverride(config.languageOverride());
    const bool headless = cocos2d::LaunchOptions::current().headless;
    SystemBrowser::setRecording(headless || config.text("open-urls") == "record");
    // A headless run is a test's or a script's: its reminders must not reach the player's desktop.
    ReminderTimers::setHanding(!headless && config.flag("desktop-notifications", true));
    installShellEvents();
    return play();
}

}  // namespace

int main(int argc, char** argv)
{
    blockShellSignals();
    const int status = runProgram(argc, argv);
    application.shutdown();
    return status;
}
