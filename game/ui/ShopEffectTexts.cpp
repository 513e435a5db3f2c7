#include "game/ui/ShopEffectTexts.h"

#include "engine/cocos2d.h"
#include "game/state/Effects.h"
#include "game/state/ShownTexts.h"

USING_NS_CC;

// The numbers come from the effects the world uses (state/Effects.h), formed in
// single precision, the x100 of a percentage included, so that what the row
// shows is what the effect uses. The text of level n is also the "next" text of
// level n - 1.
namespace {

enum class MagicForm { Count, Floor, PlusPercent, Percent, TenthPercent };

// How each magic's value reads: the number of heroes, a floor, percentage points,
// a percentage from a share, a percentage with one decimal.
const MagicForm magicForms[] = {
    MagicForm::Count,        MagicForm::Floor,       MagicForm::PlusPercent, MagicForm::Percent,
    MagicForm::TenthPercent, MagicForm::PlusPercent, MagicForm::Percent,     MagicForm::Percent,
    MagicForm::Percent,      MagicForm::Percent,     MagicForm::Percent,     MagicForm::Percent,
};

std::string magicText(int magic, int n)
{
    const float value = magicShownValue(magic, n);
    switch (magicForms[magic]) {
    case MagicForm::Count: return StringUtils::format("%d", static_cast<int>(value));
    case MagicForm::Floor: return StringUtils::format(floorCountFormat, static_cast<int>(value));
    case MagicForm::PlusPercent: return StringUtils::format("%d%s", static_cast<int>(value), "%");
    case MagicForm::Percent: return StringUtils::format("%.0f%s", value * 100.0f, "%");
    case MagicForm::TenthPercent: break;
    }
    return StringUtils::format("%.1f%s", value, "%");
}

// The values a summon's row shows at level n >= 1, before the item factor, and
// the scale they are shown at (100 for percentages).
struct SummonShown {
    float value[2];
    int values;
    float scale;
};

SummonShown summonShown(int summon, int n)
{
    switch (summon) {
    case Summon::CompanionRush: return {{companionRushPaceShare(n), companionRushIntervalShare(n)}, 2, 100};
    case Summon::CoinRush: return {{coinRushShare(n), 0}, 1, 100};
    case Summon::TopFloorLift: return {{topFloorLiftChance(n, 0), 0}, 1, 1};
    case Summon::HeroSwarm: return {{heroSwarmShownHeroes(n), heroSwarmRate(n, 0)}, 2, 1};
    default: return {{attackShieldShare(n), 0}, 1, 100};
    }
}

std::string summonText(int summon, int n, float factor)
{
    const SummonShown shown = summonShown(summon, n);
    float value[2] = {};
    for (int i = 0; i < shown.values && n > 0; ++i)
        value[i] = factor * shown.value[i] * shown.scale;
    if (summon == Summon::HeroSwarm)  // two plain numbers: heroes and heroes a second
        return StringUtils::format(heroesPerSecondFormat, value[0], value[1]);
    if (shown.values == 2)
        return StringUtils::format("%.0f%s\n%.0f%s", value[0], "%", value[1], "%");
    return StringUtils::format("%.0f%s", value[0], "%");
}

}  // namespace

EffectTexts magicEffectTexts(int magic, int level)
{
    return EffectTexts{magicText(magic, level), magicText(magic, level + 1)};
}

EffectTexts summonEffectTexts(int summon, int level, int itemLevel)
{
    const float factor = summonPower(summon, itemLevel);
    return EffectTexts{summonText(summon, level, factor), summonText(summon, level + 1, factor)};
}
