#pragma once

// The engine reports Japanese as the player's language.
bool isJapaneseLanguage();
