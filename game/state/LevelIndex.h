#pragma once

// What each element of the game state's level arrays does, named after the
// row's description in the shop and the item list: magicLv[Magic::CoinBonus]
// rather than magicLv[3]. The numbers are the arrays' indices and the saved
// keys' indices (MAGIC_LV_KEY_[3]), so they never change.

namespace Magic {
enum Index : int {
    HeroCap,             // 勇者之魂: more heroes out at once
    SavePoint,           // 记录点: the save point moves up
    SuperHeroChance,     // 托兰斯: super heroes appear more often
    CoinBonus,           // 卡涅菲尔: more coins for every kill
    CoinMonsterChance,   // 阿拉菲尔: coin monsters appear more often
    CriticalChance,      // 暴击狙击手: critical hits more often
    CriticalDamage,      // 暴击风暴: critical hits harder
    CompanionFrequency,  // 龙之信条: companions appear more often
    Speed,               // B冲刺: heroes and companions walk faster
    HitPoints,           // 欧布利维奥: heroes and companions have more hit points
    Attack,              // 拜西利姆: heroes and companions hit harder
    CompanionBond,       // 同伴之绊: the companions' attack adds to the hero's
    TowerReset,          // 灵魂反转: the climb starts over
};
}  // namespace Magic

namespace Summon {
enum Index : int {
    CompanionRush,  // griffin: companions walk faster and wait longer between appearances
    CoinRush,       // wolf: more coins for every kill
    TopFloorLift,   // kraken: companions may start on the top floor
    HeroSwarm,      // wyvern: more heroes out, and a held finger summons them
    AttackShield,   // Odin: monsters' counter-attacks weaken
};
}  // namespace Summon

namespace Item {
enum Index : int {
    Attack,               // 恶魔的尾巴
    HitPoints,            // 生命戒指
    SuperHeroChance,      // 祈祷戒指
    CompanionFrequency,   // 珍珠手镯
    Speed,                // 天马之羽
    SummonRecovery,       // 绿之魔法书: summons come back sooner
    SuperHeroHitPoints,   // 熏制肉
    MonsterAttackCut,     // 发臭奶酪
    CoinMonsterChance,    // 黄金勾玉
    CompanionRushTime,    // 狮鹫之书: the five summons last longer, in summon order
    CoinRushTime,         // 魔狼之书
    TopFloorLiftTime,     // 海怪之书
    HeroSwarmTime,        // 飞龙之书
    AttackShieldTime,     // 奥丁之书
    MonsterHitPointsCut,  // 可疑液体
    IdleCoins,            // 黄金皇冠
    HeroesPerTap,         // 女神的果实
    MonsterRegenDelay,    // 诅咒的面具: monsters heal more slowly
    CompanionRushPower,   // 狮鹫的果实: the five summons grow stronger, in summon order
    CoinRushPower,        // 魔狼的果实
    TopFloorLiftPower,    // 海怪的果实
    HeroSwarmPower,       // 飞龙的果实
    AttackShieldPower,    // 奥丁的果实
    CompanionDiscount,    // 女神的皇冠: companions cost less
};

/** The item that lengthens a summon's running time. */
constexpr Index summonTime(int summon)
{
    return static_cast<Index>(CompanionRushTime + summon);
}
/** The item that strengthens a summon. */
constexpr Index summonPower(int summon)
{
    return static_cast<Index>(CompanionRushPower + summon);
}
}  // namespace Item
