#pragma once

#include <string>

// Effects and looping background music. Every operation but
// saveSoundSettings does nothing at all while the player's sound setting
// "KEY_SOUND" (default on) is off.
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
};
