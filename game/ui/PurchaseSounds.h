#pragma once

// The two sounds of the buying panels.
constexpr const char* purchaseSound = "sounds/S391-020.mp3";
constexpr const char* lockedSound = "sounds/S391-026.mp3";
