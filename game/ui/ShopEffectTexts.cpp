#include "ui/ShopEffectTexts.h"

#include "cocos2d.h"

USING_NS_CC;

// The numbers are formed in single precision, the ×100 of a percentage
// included, so that what the row shows is what the effect uses. The text of
// level n is also the "next" text of level n - 1.
namespace {

enum class MagicForm { Count, Floor, PlusPercent, Percent, TenthPercent };

struct MagicEffect {
    MagicForm form;
    float step;  // growth per level
    float base;  // value at level 1
    const char* zeroText; // the current text at level 0, or null to use the formula
};

const MagicEffect magicEffects[] = {
    {MagicForm::Count, 2, 7, nullptr},          // hero cap: 2L + 5
    {MagicForm::Floor, 10, 11, nullptr},        // save point: 10L + 1
    {MagicForm::PlusPercent, 1, 3, "0%"},       // L + 2
    {MagicForm::Percent, 0.02f, 0.1f, "0%"},
    {MagicForm::TenthPercent, 0.5f, 4, "2.0%"},
    {MagicForm::PlusPercent, 1, 3, "0%"},       // L + 2
    {MagicForm::Percent, 0.02f, 1.35f, "130%"},
    {MagicForm::Percent, 0.01f, 0.03f, "0%"},
    {MagicForm::Percent, 0.02f, 0.1f, "0%"},
    {MagicForm::Percent, 0.05f, 0.1f, "0%"},
    {MagicForm::Percent, 0.5f, 0.1f, "2%"},
    {MagicForm::Percent, 0.01f, 0.02f, "0%"},
};

// The value at level n (n >= 1): base + step (n - 1).
float magicValue(const MagicEffect& effect, int n)
{
    return effect.step * static_cast<float>(n - 1) + effect.base;
}

std::string magicText(const MagicEffect& effect, int n)
{
    const float value = magicValue(effect, n);
    switch (effect.form) {
    case MagicForm::Count:
        return StringUtils::format("%d", static_cast<int>(value));
    case MagicForm::Floor:
        return StringUtils::format("%d层", static_cast<int>(value));
    case MagicForm::PlusPercent:
        return StringUtils::format("%d%s", static_cast<int>(value), "%");
    case MagicForm::Percent:
        return StringUtils::format("%.0f%s", value * 100.0f, "%");
    case MagicForm::TenthPercent:
        break;
    }
    return StringUtils::format("%.1f%s", value, "%");
}

struct SummonEffect {
    float itemStep; // the item factor is 1 + itemStep × item level
    // Two values at level n: step (n - 1) + base, the first or both shown.
    float step[2];
    float base[2];
    float scale; // 100 for percentages
    int values;
};

const SummonEffect summonEffects[] = {
    {0.05f, {0.03f, 0.1f}, {0.3f, 0.5f}, 100, 2},
    {0.1f, {0.1f, 0}, {1, 0}, 100, 1},
    {0.05f, {3, 0}, {40, 0}, 1, 1},
    {0.05f, {1, 1}, {50, 10}, 1, 2},
    {0.05f, {0.05f, 0}, {0.2f, 0}, 100, 1},
};

constexpr int heroSummon = 3; // two plain numbers: heroes and heroes a second

std::string summonText(int summon, int n, float factor)
{
    const SummonEffect& effect = summonEffects[summon];
    float value[2] = {};
    for (int i = 0; i < effect.values && n > 0; ++i)
        value[i] = factor * (effect.step[i] * static_cast<float>(n - 1) + effect.base[i]) * effect.scale;
    if (summon == heroSummon)
        return StringUtils::format("%.0f\n%.0f/秒", value[0], value[1]);
    if (effect.values == 2)
        return StringUtils::format("%.0f%s\n%.0f%s", value[0], "%", value[1], "%");
    return StringUtils::format("%.0f%s", value[0], "%");
}

} // namespace

EffectTexts magicEffectTexts(int magic, int level)
{
    const MagicEffect& effect = magicEffects[magic];
    EffectTexts texts;
    texts.current = level == 0 && effect.zeroText ? effect.zeroText : magicText(effect, level);
    texts.next = magicText(effect, level + 1);
    return texts;
}

EffectTexts summonEffectTexts(int summon, int level, int itemLevel)
{
    const SummonEffect& effect = summonEffects[summon];
    const float factor = itemLevel > 0 ? 1.0f + effect.itemStep * static_cast<float>(itemLevel) : 1.0f;
    return EffectTexts{summonText(summon, level, factor), summonText(summon, level + 1, factor)};
}
