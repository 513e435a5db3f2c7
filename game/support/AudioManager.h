#pragma once

#include <string>

// Effects and looping background music. Every operation but the two that
// write it does nothing at all while the sound setting "KEY_SOUND" (default
// on) is off. Only a rewarded video turns it off, for as long as it plays.
class AudioManager
{
public:
    // Starts opening the sound device off the caller's thread, so that the
    // first screen does not wait for it; sounds asked for meanwhile play once
    // it is open.
    static void prepareSound();
    static void playEff(const std::string& path);
    // Decodes an effect ahead of its first play.
    static void preloadEff(const std::string& path);
    static void playBGM(const std::string& path);
    static void stopAllSounds();
    static void pauseSound();
    static void resumeSound();
    // Stores the setting (plain, not enciphered) and flushes the store.
    static void saveSoundSettings(bool on);
    // Stores the setting on again when it is off; writes nothing when it is on.
    static void turnSoundBackOn();
};
