#pragma once

#include <string>

// The effect of a magic or summon row at its current level and at the next,
// as the shop shows them side by side.
struct EffectTexts {
    std::string current;
    std::string next;
};

// magic 0..11; the tower reset (12) has no effect text.
EffectTexts magicEffectTexts(int magic, int level);
// itemLevel: the level of the item that strengthens this summon.
EffectTexts summonEffectTexts(int summon, int level, int itemLevel);
