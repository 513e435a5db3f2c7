#include "game/ui/ItemEffectText.h"

#include "engine/cocos2d.h"
#include "game/state/Effects.h"
#include "game/state/GameTables.h"
#include "game/state/ShownTexts.h"

USING_NS_CC;

namespace {

enum class ItemValue {
    Percent,      // level × rate × 100, truncated toward zero
    FivePercent,  // percentage points, 5 per level
    Seconds,      // the level, in seconds
    Heroes,       // the level, in heroes
};

// How each item's effect text counts its level (its words are itemEffectFormats).
struct ItemEffect {
    ItemValue value;
    // The share a level reads as, when it is not the effect's own (itemRate).
    double shownRate;
};

const ItemEffect itemEffects[itemCount] = {
    {ItemValue::Percent, 0},      // 0: attack of heroes and companions
    {ItemValue::Percent, 0},      // 1: their HP
    {ItemValue::FivePercent, 0},  // 2: chance of a strong hero
    {ItemValue::Percent, 0},      // 3: companions come faster
    {ItemValue::Percent, 0},      // 4: units walk faster
    {ItemValue::Percent, 0},      // 5: summons recover faster
    {ItemValue::Percent, 0},      // 6: strong hero HP
    {ItemValue::Percent, 0},      // 7: monster attack down
    {ItemValue::Percent, 0},      // 8: golden carp more often
    {ItemValue::Seconds, 0},      // 9: griffin time
    {ItemValue::Seconds, 0},      // 10: wolf time
    {ItemValue::Seconds, 0},      // 11: sea monster time
    {ItemValue::Seconds, 0},      // 12: wyvern time
    {ItemValue::Seconds, 0},      // 13: Odin time
    {ItemValue::Percent, 0},      // 14: monster HP down
    {ItemValue::Percent, 0},      // 15: coins while away
    {ItemValue::Heroes, 0},       // 16: heroes a tap
    // 17: monster healing slower; the list reads 10 percent a level, though the
    // wait between heals grows by 5.
    {ItemValue::Percent, 0.1},
    {ItemValue::Percent, 0},  // 18: stronger griffin
    {ItemValue::Percent, 0},  // 19: stronger wolf
    {ItemValue::Percent, 0},  // 20: stronger sea monster
    {ItemValue::Percent, 0},  // 21: stronger wyvern
    {ItemValue::Percent, 0},  // 22: stronger Odin
    {ItemValue::Percent, 0},  // 23: companions cost less
};

}  // namespace

std::string itemEffectText(int item, int level)
{
    const ItemEffect& effect = itemEffects[item];
    const char* format = itemEffectFormats[item];
    switch (effect.value) {
    case ItemValue::Percent: {
        // In double precision, in this order, truncated: 3 × 0.3 × 100 reads 89.
        const double rate = effect.shownRate != 0 ? effect.shownRate : itemRate(item);
        const double percent = level * rate * 100;
        return StringUtils::format(format, static_cast<int>(percent), "%");
    }
    case ItemValue::FivePercent: return StringUtils::format(format, superHeroChance(0, level), "%");
    case ItemValue::Seconds: return StringUtils::format(format, level, secondsUnit);
    case ItemValue::Heroes: break;
    }
    return StringUtils::format(format, level, heroesUnit);
}
