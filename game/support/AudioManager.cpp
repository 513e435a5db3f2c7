/*
 * Wraps the engine's audio engine for effects and looping music. Every play, preload, stop, pause
 * and resume first reads the stored sound setting and does nothing while it is off. Only
 * saveSoundSettings and turnSoundBackOn write that setting.
 */
#include "game/support/AudioManager.h"

#include "engine/SimpleAudioEngine.h"
#include "engine/base/UserDefault.h"
#include "engine/cocos2d.h"

using CocosDenshion::SimpleAudioEngine;

namespace {

// Stored plain in UserDefault. It neither ends in _KEY nor holds _KEY_[, so DataManager's check of
// game values passes over it.
const char kSoundKey[] = "KEY_SOUND";

// Read anew for every operation, so a change takes effect at once.
bool soundOn()
{
    // The default is true, so a store that never held the setting plays sound.
    return cocos2d::UserDefault::getInstance()->getBoolForKey(kSoundKey, true);
}

}  // namespace

void AudioManager::prepareSound()
{
    if (soundOn())
        SimpleAudioEngine::getInstance()->openDeviceAhead();
}

void AudioManager::playEff(const std::string& path)
{
    // Not looped, at pitch 1, pan 0 and gain 1.
    if (soundOn())
        SimpleAudioEngine::getInstance()->playEffect(path.c_str(), false, 1.0f, 0.0f, 1.0f);
}

void AudioManager::preloadEff(const std::string& path)
{
    if (soundOn())
        SimpleAudioEngine::getInstance()->preloadEffect(path.c_str());
}

void AudioManager::playBGM(const std::string& path)
{
    // true loops the music until it is stopped.
    if (soundOn())
        SimpleAudioEngine::getInstance()->playBackgroundMusic(path.c_str(), true);
}

void AudioManager::stopAllSounds()
{
    if (!soundOn())
        return;
    SimpleAudioEngine::getInstance()->stopAllEffects();
    // false keeps the music's data loaded after stopping.
    SimpleAudioEngine::getInstance()->stopBackgroundMusic(false);
}

void AudioManager::pauseSound()
{
    if (!soundOn())
        return;
    SimpleAudioEngine::getInstance()->pauseAllEffects();
    SimpleAudioEngine::getInstance()->pauseBackgroundMusic();
}

void AudioManager::resumeSound()
{
    if (!soundOn())
        return;
    SimpleAudioEngine::getInstance()->resumeAllEffects();
    SimpleAudioEngine::getInstance()->resumeBackgroundMusic();
}

void AudioManager::saveSoundSettings(bool on)
{
    cocos2d::UserDefault::getInstance()->setBoolForKey(kSoundKey, on);
    // Flushed at once so that the setting survives a kill right after it is changed.
    cocos2d::UserDefault::getInstance()->flush();
}

void AudioManager::turnSoundBackOn()
{
    // Reading first means a setting that is already on costs no write and no flush.
    if (!soundOn())
        saveSoundSettings(true);
}
