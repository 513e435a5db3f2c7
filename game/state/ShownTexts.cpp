/*
 * Gathers into one list the texts the screens build in code, so that the font can draw their
 * characters ahead. shownTexts copies the twelve standalone strings first, then appends every
 * entry of each table through addAll. A new standalone text needs its own entry in that first
 * list, and a new table needs its own addAll call, or its glyphs are not drawn ahead.
 */
#include "game/state/ShownTexts.h"

const char floorCountFormat[] = "%d层";
const char secondsFormat[] = "%.2f秒";
const char heroesPerSecondFormat[] = "%.0f\n%.0f/秒";
const char savePointRequirementFormat[] = "＊最上层%d以上";
const char secondsUnit[] = "秒";
const char heroesUnit[] = "人";
// One format per item, indexed by item: %d takes the effect's value and %s the unit text written
// right after it, the percent sign or one of the two units above.
const char* const itemEffectFormats[itemCount] = {
    "勇者和战士的攻击力增加 %d%s",
    "勇者和战士的HP增加 %d%s",
    "强化勇者的召唤率增加 %d%s",
    "战士的出现速度增加 %d%s",
    "勇者和战士的移动速度增加 %d%s",
    "召唤兽的恢复速度增加 %d%s",
    "强化勇者的HP增加 %d%s",
    "怪物攻击力减少 %d%s",
    "金鲤鱼出现频率增加 %d%s",
    "狮鹫时间增加 %d%s",
    "魔狼时间增加 %d%s",
    "海怪时间增加 %d%s",
    "飞龙时间增加 %d%s",
    "奥丁时间增加 %d%s",
    "怪物HP减少 %d%s",
    "放置时金币获得量增加 %d%s",
    "点击时勇者召唤数增加 %d%s",
    "怪物恢复速度降低 %d%s",
    "强化召唤狮鹫 %d%s",
    "强化召唤魔狼 %d%s",
    "强化召唤海怪 %d%s",
    "强化召唤飞龙 %d%s",
    "强化召唤奥丁 %d%s",
    "召唤战士时所需的金币减少 %d%s",
};

const char* const partyStatCaptions[3] = {"HP", "攻击力", "移动速度"};
const char statusTotalsTitle[] = "总计";
const char* const statusTowerCaptions[3] = {"获得G", "游戏时间", "攻略层"};
const char* const statusTotalCaptions[5] = {"总获得G", "总游戏时间", "勇者召唤数", "最上层", "通关的塔"};
const char* const clearResultCaptions[3] = {"总获得G", "时间", "最上层"};

const char tutorialFirstTapLine[] = "首先点击一下1层";
const char tutorialLevelUpLine[] = "提升勇者的等级吧。";
const char treasureFoundFormat[] = "发现宝箱了！\n获得了[%s]！";
const char movieOfferFormat[] = "这游戏真有趣！\n%s也一起来玩吧！";
const char clearShareFormat[] = "通关%s，成功改名了！\n刚才在%s战斗的\nZephyrgap";
const char* const dailyReminderTexts[2] = {"帮Zephyrgap吧。", "勇者「快点改名吧。」"};

namespace {

// N comes from the array's type, so a table that grows or shrinks is still copied whole, with no
// separate count to keep in step.
template <size_t N>
void addAll(std::vector<std::string>& texts, const char* const (&table)[N])
{
    // Each const char* becomes a std::string, and the table's entries keep their order.
    texts.insert(texts.end(), table, table + N);
}

}  // namespace

std::vector<std::string> shownTexts()
{
    // The standalone strings. Format directives such as %d are copied along with the text, so
    // their characters are drawn too.
    std::vector<std::string> texts{
        floorCountFormat,    secondsFormat,       heroesPerSecondFormat, savePointRequirementFormat,
        secondsUnit,         heroesUnit,          statusTotalsTitle,     tutorialFirstTapLine,
        tutorialLevelUpLine, treasureFoundFormat, movieOfferFormat,      clearShareFormat,
    };
    addAll(texts, itemEffectFormats);
    addAll(texts, partyStatCaptions);
    addAll(texts, statusTowerCaptions);
    addAll(texts, statusTotalCaptions);
    addAll(texts, clearResultCaptions);
    addAll(texts, dailyReminderTexts);
    return texts;
}
