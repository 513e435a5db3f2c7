#include "game/ui/ItemEffectText.h"

#include "engine/cocos2d.h"
#include "game/state/Effects.h"
#include "game/state/GameTables.h"

USING_NS_CC;

namespace {

enum class ItemValue {
    Percent,     // level × rate × 100, truncated toward zero
    FivePercent, // percentage points, 5 per level
    Seconds,     // the level, in seconds
    Heroes,      // the level, in heroes
};

struct ItemEffect {
    const char* format;
    ItemValue value;
    // The share a level reads as, when it is not the effect's own (itemRate).
    double shownRate;
};

const ItemEffect itemEffects[itemCount] = {
    {"勇者和战士的攻击力增加 %d%s", ItemValue::Percent, 0},
    {"勇者和战士的HP增加 %d%s", ItemValue::Percent, 0},
    {"强化勇者的召唤率增加 %d%s", ItemValue::FivePercent, 0},
    {"战士的出现速度增加 %d%s", ItemValue::Percent, 0},
    {"勇者和战士的移动速度增加 %d%s", ItemValue::Percent, 0},
    {"召唤兽的恢复速度增加 %d%s", ItemValue::Percent, 0},
    {"强化勇者的HP增加 %d%s", ItemValue::Percent, 0},
    {"怪物攻击力减少 %d%s", ItemValue::Percent, 0},
    {"金鲤鱼出现频率增加 %d%s", ItemValue::Percent, 0},
    {"狮鹫时间增加 %d%s", ItemValue::Seconds, 0},
    {"魔狼时间增加 %d%s", ItemValue::Seconds, 0},
    {"海怪时间增加 %d%s", ItemValue::Seconds, 0},
    {"飞龙时间增加 %d%s", ItemValue::Seconds, 0},
    {"奥丁时间增加 %d%s", ItemValue::Seconds, 0},
    {"怪物HP减少 %d%s", ItemValue::Percent, 0},
    {"放置时金币获得量增加 %d%s", ItemValue::Percent, 0},
    {"点击时勇者召唤数增加 %d%s", ItemValue::Heroes, 0},
    // The list reads 10 percent a level, though the wait between heals grows by 5.
    {"怪物恢复速度降低 %d%s", ItemValue::Percent, 0.1},
    {"强化召唤狮鹫 %d%s", ItemValue::Percent, 0},
    {"强化召唤魔狼 %d%s", ItemValue::Percent, 0},
    {"强化召唤海怪 %d%s", ItemValue::Percent, 0},
    {"强化召唤飞龙 %d%s", ItemValue::Percent, 0},
    {"强化召唤奥丁 %d%s", ItemValue::Percent, 0},
    {"召唤战士时所需的金币减少 %d%s", ItemValue::Percent, 0},
};

} // namespace

std::string itemEffectText(int item, int level)
{
    const ItemEffect& effect = itemEffects[item];
    switch (effect.value) {
    case ItemValue::Percent: {
        // In double precision, in this order, truncated: 3 × 0.3 × 100 reads 89.
        const double rate = effect.shownRate != 0 ? effect.shownRate : itemRate(item);
        const double percent = level * rate * 100;
        return StringUtils::format(effect.format, static_cast<int>(percent), "%");
    }
    case ItemValue::FivePercent:
        return StringUtils::format(effect.format, superHeroChance(0, level), "%");
    case ItemValue::Seconds:
        return StringUtils::format(effect.format, level, "秒");
    case ItemValue::Heroes:
        break;
    }
    return StringUtils::format(effect.format, level, "人");
}
