/*
 * Keeps the application object in a file-level pointer, set by its constructor and cleared only
 * when that same object is destroyed, and routes background and foreground moves to the game's
 * hooks. A quit flag that other threads may set through requestQuit is read by the frame loop. The
 * current language is read from locale environment variables.
 */
#include "engine/platform/Application.h"

#include <atomic>
#include <cstdlib>

#include "engine/events/TouchInput.h"
#include "engine/platform/Director.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/platform/RunLoop.h"

namespace cocos2d {

namespace {
Application* g_application = nullptr;
// Asked for by the signal thread while the main loop reads it.
std::atomic<bool> g_quitRequested{false};
}  // namespace

void Application::requestQuit()
{
    g_quitRequested = true;
}

bool Application::isQuitRequested()
{
    return g_quitRequested;
}

Application::Application()
{
    g_application = this;
}

Application::~Application()
{
    // A later application object may already have taken the slot; only the registered one clears
    // it.
    if (g_application == this)
        g_application = nullptr;
}

Application* Application::getInstance()
{
    return g_application;
}

int Application::run()
{
    return runApplicationLoop(*this, LaunchOptions::current());
}

void Application::setAnimationInterval(double interval)
{
    Director::getInstance()->setAnimationInterval(interval);
}

void Application::enterBackground()
{
    if (_inBackground)
        return;
    _inBackground = true;
    // A held touch is cancelled before the game hears of the move.
    TouchInput::shared().cancel();
    applicationDidEnterBackground();
}

void Application::enterForeground()
{
    if (!_inBackground)
        return;
    _inBackground = false;
    applicationWillEnterForeground();
}

LanguageType languageFromLocale(const std::string& locale)
{
    static const struct {
        const char* code;
        LanguageType language;
    } codes[] = {
        {"zh", LanguageType::CHINESE},   {"ja", LanguageType::JAPANESE},   {"fr", LanguageType::FRENCH},
        {"it", LanguageType::ITALIAN},   {"de", LanguageType::GERMAN},     {"es", LanguageType::SPANISH},
        {"nl", LanguageType::DUTCH},     {"ru", LanguageType::RUSSIAN},    {"ko", LanguageType::KOREAN},
        {"hu", LanguageType::HUNGARIAN}, {"pt", LanguageType::PORTUGUESE}, {"ar", LanguageType::ARABIC},
        {"nb", LanguageType::NORWEGIAN}, {"no", LanguageType::NORWEGIAN},  {"pl", LanguageType::POLISH},
    };
    // Only the first two letters are matched: "ja_JP.UTF-8" gives "ja" and so JAPANESE, while
    // "japanese" fails the separator check below and gives ENGLISH.
    const std::string code = locale.substr(0, 2);
    // A bare two-letter code or one followed by a territory, encoding or modifier.
    if (locale.size() > 2 && locale[2] != '_' && locale[2] != '.' && locale[2] != '@' && locale[2] != '-') {
        return LanguageType::ENGLISH;
    }
    for (const auto& entry : codes) {
        if (code == entry.code)
            return entry.language;
    }
    // No match, such as "C" or "en_US", means ENGLISH.
    return LanguageType::ENGLISH;
}

LanguageType Application::getCurrentLanguage() const
{
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // An empty variable is skipped, but the first non-empty one decides: LC_ALL=C gives
        // ENGLISH even when LANG names French.
        if (value != nullptr && *value != '\0')
            return languageFromLocale(value);
    }
    return LanguageType::ENGLISH;
}

}  // namespace cocos2d
