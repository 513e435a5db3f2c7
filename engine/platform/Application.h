#pragma once
// The program's application object: the game derives from it and the engine
// drives it. run() calls applicationDidFinishLaunching once, then runs the
// frames (in a window, or headless as the launch options say). Minimising the
// window (or a script's "background") calls applicationDidEnterBackground;
// restoring it (or "foreground") calls applicationWillEnterForeground.
#include <string>

namespace cocos2d {

enum class LanguageType {
    ENGLISH,
    CHINESE,
    FRENCH,
    ITALIAN,
    GERMAN,
    SPANISH,
    DUTCH,
    RUSSIAN,
    KOREAN,
    JAPANESE,
    HUNGARIAN,
    PORTUGUESE,
    ARABIC,
    NORWEGIAN,
    POLISH,
};

class Application
{
public:
    Application();
    virtual ~Application();

    /** The one application object; null before it is made. */
    static Application* getInstance();

    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
    /** The window was closed or a quit was asked for: the last call before the frame loop ends. */
    virtual void applicationWillQuit() {}

    /** Asks the frame loop to end as closing the window does. Safe from a signal handler or any thread. */
    static void requestQuit();
    static bool isQuitRequested();

    /** Runs until the window closes, the Director ends, or the headless run is over; the exit status. */
    int run();

    /** From LC_ALL, then LC_MESSAGES, then LANG (the first that is set); English when none names another. */
    LanguageType getCurrentLanguage() const;
    void setAnimationInterval(double interval);

    /** The move to the background: cancels a held touch, then tells the game. Repeats are ignored. */
    void enterBackground();
    void enterForeground();
    bool isInBackground() const { return _inBackground; }

private:
    bool _inBackground = false;
};

/** The language a locale name ("ja_JP.UTF-8", "zh_CN", "C") stands for. */
LanguageType languageFromLocale(const std::string& locale);

}  // namespace cocos2d
