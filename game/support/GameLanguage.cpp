/*
 * True when an Application instance exists and the engine's current language is Japanese; false
 * when there is no Application instance.
 */
#include "game/support/GameLanguage.h"

#include "engine/cocos2d.h"

bool isJapaneseLanguage()
{
    cocos2d::Application* application = cocos2d::Application::getInstance();
    return application && application->getCurrentLanguage() == cocos2d::LanguageType::JAPANESE;
}
