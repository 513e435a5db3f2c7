#pragma once

#include "game/support/AudioManager.h"

// The two sounds of the buying panels.
constexpr const char* purchaseSound = "sounds/S391-020.mp3";
constexpr const char* lockedSound = "sounds/S391-026.mp3";

// Decoded when a panel is built, so that the first press of a hold plays at once
// instead of waiting for the file in the frame that buys.
inline void preloadPurchaseSounds()
{
    AudioManager::preloadEff(purchaseSound);
    AudioManager::preloadEff(lockedSound);
}
