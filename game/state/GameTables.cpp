/*
 * Defines the constant data declared in GameTables.h, each array sized by its count there. The
 * per-magic, per-summon and per-item arrays follow the order of Magic::, Summon:: and Item:: in
 * LevelIndex.h, and all per-job arrays share one job order, so a new row must go at the same
 * position in each. The strings are built during static initialisation, whose order across files
 * is unspecified, so another file's static initialisers cannot rely on them; the int and float
 * arrays are constant-initialised.
 */
#include "game/state/GameTables.h"

// The game's fixed texts and numbers. The texts are built before main runs and
// never change; the numbers are initialised data.

const std::string towerNames[towerCount] = {
    "团地之塔", "粗点心店之塔", "教室之塔", "秘密基地之塔", "神社之塔",
};

const std::string bossNames[towerCount] = {
    "竹笋之王", "不良胡渣兄弟", "不发光源氏", "灵巧的弥诺陶洛斯", "大魔王诺斯特拉",
};

const std::string soldierNames[jobCount] = {
    "战士", "黑魔导士", "格斗家", "舞者", "猎人", "魔物使", "侍", "贤者", "传说的勇者",
};

// Kept as decimal text because the later values pass a 32-bit int: the ninth job's HP is
// 10179000000.
const std::string soldierBaseHP[jobCount] = {
    "39", "151", "1093", "9011", "87328", "1182000", "17833000", "389921000", "10179000000",
};

const std::string soldierBaseAttack[jobCount] = {
    "25", "98", "660", "5328", "51620", "698927", "10540000", "225772000", "5894000000",
};

const std::string soldierBaseCost[jobCount] = {
    "13", "45", "501", "5901", "62667", "1062196", "19698878", "434550000", "15058400000",
};

const std::string heroNames[heroNameCount] = {
    "勇者米●共", "勇者喜欢", "勇者啊啊啊啊", "勇者？", "勇者恭喜", "勇者和食蚁兽",
};

// calcHeroLvUpCost reads index level - 1 for hero levels 1 to 9; from level 10 on the cost comes
// from the hero cost chain.
const std::string heroBaseCost[tableLevelCount] = {
    "3", "8", "14", "20", "28", "37", "47", "58", "76", "92",
};

// Indexed by Magic::Index, so magicNames[Magic::CoinBonus] is the fourth name; magicDescriptions
// and magicBasePrice keep the same order.
const std::string magicNames[magicCount] = {
    "勇者之魂", "记录点", "托兰斯",     "卡涅菲尔", "阿拉菲尔", "暴击狙击手", "暴击风暴",
    "龙之信条", "B冲刺",  "欧布利维奥", "拜西利姆", "同伴之绊", "灵魂反转",
};

const std::string magicDescriptions[magicCount] = {
    "增加勇者的召唤数",
    "把存档点放到上层",
    "强化勇者的出现率增加",
    "金币获得量增加",
    "金鲤鱼出现频率増加",
    "会心一击发生率上升",
    "会心一击伤害上升",
    "同伴的出现频率增加",
    "勇者/同伴的速度增加",
    "勇者/同伴的HP増加",
    "勇者/同伴的攻击力增加",
    "用全攻击力增加勇者攻击力",
    "重置塔",
};

const std::string magicBasePrice[magicCount] = {
    "300",    "23000",  "400000", "50000",  "80000",  "110000",      "130000",
    "150000", "180000", "200000", "230000", "250000", "20000000000",
};

// Every one of the 13 elements is default-constructed.
const std::string magicRequirements[magicCount] = {};

// Indexed by Summon::Index; summonDescriptions, summonBasePrice, summonRequirements and
// summonTimes keep this order.
const std::string summonNames[summonCount] = {
    "召唤狮鹫", "召唤魔狼", "召唤海怪", "召唤翼龙", "召唤奥丁",
};

const std::string summonDescriptions[summonCount] = {
    "同伴的出现率和速度增加", "获得金币增加", "将同伴移动到最上层", "勇者增加，长按召唤", "怪物的攻击无效化",
};

const std::string summonBasePrice[summonCount] = {
    "20000", "1000000", "600000000", "400000000000", "300000000000000",
};

const std::string summonRequirements[summonCount] = {
    "＊勇者 lv30以上", "＊勇者 lv70以上", "＊勇者 lv100以上", "＊勇者 lv200以上", "＊勇者 lv300以上",
};

// Paired line by line with openingTalkSpeakers, which has the same 12 entries.
const std::string openingTalkLines[12] = {
    "[勇者米＊共]打倒了魔王！",
    "[勇者米＊共]打倒了魔王！\n世界恢复了和平！",
    "总算打倒魔王了･･････",
    "多亏了[勇者米＊共]世界恢复了和平",
    "多亏了[勇者米＊共]世界恢复了和平\n[勇者米＊共]！干得好！",
    "烦死了！",
    "现在！现在总算能说出来了！\n我一直想说的话！",
    "[米＊共]这名字什么鬼啦！喂！",
    "绝对是嫌麻烦随便取的吧！喂！",
    "･･････",
    "僕はゲームの外に旅に出る！\nこのふざけた名前をつけた命名神ペクに会いにいく！",
    "下次一定要让他\n取个最帅气的名字！",
};

const std::string openingNarrationLines[5] = {
    "[勇者米＊共]为了见命名神，\n飞到了游戏外的世界。",
    "但是，游戏世界里的怪物也一起\n飞出来了！",
    "命名神住在1980年代后半的一个小岛国。",
    "首先到命名神居住的住宅区找找看吧！",
    "[因为怪物的影响，住宅区已经迷宫化了，]\n[请组队进行挑战。]",
};

// The five clear talks, one per tower in order, each paired with the clearTalkSpeakers array of
// the same number and length.
const std::string clearTalkLines0[13] = {
    "可恶，命名神不在这里！\n这、这是带有麦克风的2p手柄！\n用这个的话我的声音就能传给他了！」",
    "啊、啊啊、喂喂！！",
    "诶，什么？你是……勇者？打倒魔王\n之后还有后续？",
    "当然有了！怎么能在名字还是[米＊共]的情况下结束！\n这样的结局完全没法感动啊！！",
    "那啥，我没想到到最后\n都不能再改名字呢。\n[米＊共]对不起。",
    "所以为了改名我才到这里来的！",
    "诶，就为了这个？跑来这里了？\n真拿你没办法。",
    "请输入名字",
    "[喜欢]",
    "[勇者喜欢]啊！多亏了有你世界又恢复和平了！\n ",
    "[勇者喜欢]よ！多亏了有你世界又恢复和平了！\n[勇者喜欢]！干得好！",
    "我讨厌你！！我讨厌你！！",
    "重新取一个！！",
};

const std::string clearTalkLines1[9] = {
    "嘁，也不在这里！喂喂！！",
    "诶，什么，你又来了？",
    "来吧！来吧！取个新名字吧！!\n先慢慢想好！我不急！",
    "啊，我刚才灵光一闪了",
    "请输入名字",
    "[啊啊啊啊]",
    "[勇者啊啊啊啊]！多亏了有你世界又恢复和平了！\n ",
    "[勇者啊啊啊啊]！多亏了有你世界又恢复和平了！\n[勇者啊啊啊啊]！干得好！",
    "[啊啊啊啊啊啊啊啊啊啊啊啊！！]",
};

const std::string clearTalkLines2[9] = {
    "嘁，也不在这里！喂喂！！",
    "今天又不用上学，\n今天可是星期天，你傻吗。",
    "总之快给我改个名字！\n你把为了生活而拼命的人当什么了！！",
    "别哭啊，搞得好像是\n我错了一样。",
    "请输入名字",
    "[？]",
    "[勇者？]啊！多亏了有你世界又\n恢复和平了！\n ",
    "[勇者？]啊！多亏了有你世界又\n恢复和平了！[勇者？]啊！干得好！",
    "为什么要搞得连是不是勇者都不确定了啊！！",
};

const std::string clearTalkLines3[9] = {
    "嘁，也不在这里！喂喂！！",
    "啊啊这里可是秘密啊……\n千万别告诉我老妈啊……",
    "所以给我取个名字啊！就算不帅气也行啊！\n普通的就行了！",
    "你怎么这么难缠啊，明明\n在游戏里一下就死了。",
    "请输入名字",
    "[恭喜]",
    "[勇者恭喜]啊！多亏了有你世界又恢复和平了！\n ",
    "[勇者おめでた]よ！多亏了有你世界又恢复和平了！\n[勇者恭喜]啊！干得好！",
    "有什么好恭喜的！又不是怀孕了！！",
};

const std::string clearTalkLines4[11] = {
    "嘁，也不在这里！喂喂！！",
    "你真是烦人啊。",
    "你也差不多该给我取个靠谱的名字了吧，\n我求你了。",
    "诶，怎么搞得好像我是坏人一样。",
    "请输入名字",
    "[和食蚁兽]",
    "[勇者和食蚁兽]！多亏了有你世界又恢复和平了！\n ",
    "[勇者和食蚁兽]！多亏了有你世界又恢复和平了！\n[勇者和食蚁兽]！干得好！",
    "[食蚁兽]是从哪里冒出来的啊！我没这名字的同伴好吗！",
    "而且听上去功劳全是[食蚁兽]\n一个人的啊！！",
    "我没办法接受啊！！",
};

const std::string finalTalkLines[3] = {
    "Zephyrgap的旅途就这样迎来了终点。",
    "不，我还没接受呢！还没取得平和呢。",
    "待续(请期待后续更新)",
};

// Indexed by Item::Index, as is itemDescriptions; from the tenth item the five summons run twice,
// in summon order, as Item::summonTime and Item::summonPower count from CompanionRushTime and
// CompanionRushPower.
const std::string itemNames[itemCount] = {
    "恶魔的尾巴", "生命戒指",   "祈祷戒指",   "珍珠手镯",   "天马之羽",   "绿之魔法书", "熏制肉",     "发臭奶酪",
    "黄金勾玉",   "狮鹫之书",   "魔狼之书",   "海怪之书",   "飞龙之书",   "奥丁之书",   "可疑液体",   "黄金皇冠",
    "女神的果实", "诅咒的面具", "狮鹫的果实", "魔狼的果实", "海怪的果实", "飞龙的果实", "奥丁的果实", "女神的皇冠",
};

const std::string itemDescriptions[itemCount] = {
    "勇者和同伴的攻击力增加",
    "勇者和同伴的HP增加",
    "强化勇者的召唤率增加",
    "同伴的出现速度增加",
    "勇者和同伴的移动速度增加",
    "召唤兽的恢复速度增加",
    "强化勇者的HP增加",
    "怪物攻击力减少",
    "金怪物的出现率增加",
    "召唤狮鹫的持续时间增加",
    "召唤魔狼的持续时间增加",
    "召唤海怪的持续时间增加",
    "召唤飞龙的持续时间增加",
    "召唤奥丁的持续时间增加",
    "减少怪物的HP",
    "放置时金币获得量增加",
    "点击时勇者召唤数增加",
    "怪物复活速度降低",
    "强化召唤狮鹫",
    "强化召唤魔狼",
    "强化召唤海怪",
    "强化召唤飞龙",
    "强化召唤奥丁",
    "召唤同伴时所需的金币减少",
};

// One sound per job, in soldierNames order.
const std::string soldierSounds[jobCount] = {
    "sounds/S282-39.mp3",   "sounds/S282-44.mp3", "sounds/S101-0505.mp3", "sounds/S391-014.mp3", "sounds/S321-0826.mp3",
    "sounds/S321-1006.mp3", "sounds/S172-59.mp3", "sounds/S282-46.mp3",   "sounds/S282-38.mp3",
};

// Each tower has 30 floors more than the one before.
const int towerFloors[towerCount] = {50, 80, 110, 140, 170};
// These and coinTable hold one value per table level, index 0 for the first.
const int monsterHPTable[tableLevelCount] = {4, 12, 46, 116, 580, 600, 740, 900, 1200, 2600};
const int monsterAttackTable[tableLevelCount] = {2, 3, 8, 28, 86, 110, 130, 159, 197, 430};
const int coinTable[tableLevelCount] = {3, 5, 8, 20, 40, 65, 84, 118, 160, 280};
// One row per tower, one value per monster picture; the five rows are the same.
const int monsterContactOffsets[towerCount][monsterPictureCount] = {
    {90, 55, 45, 105, 70, 70, 60, 80, 80, 65, 65, 85, 70, 75, 95, 90, 85, 65,
     80, 75, 85, 60,  80, 75, 40, 75, 70, 70, 65, 60, 40, 65, 60, 60, 80},
    {90, 55, 45, 105, 70, 70, 60, 80, 80, 65, 65, 85, 70, 75, 95, 90, 85, 65,
     80, 75, 85, 60,  80, 75, 40, 75, 70, 70, 65, 60, 40, 65, 60, 60, 80},
    {90, 55, 45, 105, 70, 70, 60, 80, 80, 65, 65, 85, 70, 75, 95, 90, 85, 65,
     80, 75, 85, 60,  80, 75, 40, 75, 70, 70, 65, 60, 40, 65, 60, 60, 80},
    {90, 55, 45, 105, 70, 70, 60, 80, 80, 65, 65, 85, 70, 75, 95, 90, 85, 65,
     80, 75, 85, 60,  80, 75, 40, 75, 70, 70, 65, 60, 40, 65, 60, 60, 80},
    {90, 55, 45, 105, 70, 70, 60, 80, 80, 65, 65, 85, 70, 75, 95, 90, 85, 65,
     80, 75, 85, 60,  80, 75, 40, 75, 70, 70, 65, 60, 40, 65, 60, 60, 80},
};
const int bossContactOffsets[towerCount] = {90, 40, 40, 35, 10};
const int soldierEffectFrames[jobCount] = {7, 8, 6, 12, 8, 11, 6, 14, 10};
const int soldierRangeTable[jobCount] = {20, 60, 30, 130, 160, 130, 30, 50, 35};
// calcHeroHP and calcHeroAttack read index level - 1 for hero levels 1 to 9, so level 9 gets 60 HP
// and 29 attack.
const int heroHPTable[tableLevelCount] = {6, 12, 16, 24, 32, 39, 46, 52, 60, 65};
const int heroAttackTable[tableLevelCount] = {2, 4, 7, 11, 15, 18, 21, 25, 29, 33};
// The opening uses speakers 0 and 2 only.
const int openingTalkSpeakers[12] = {2, 2, 0, 2, 2, 0, 0, 0, 0, 2, 0, 0};
// One line index per tower into that tower's clear talk: 8 lies within the 13 lines of
// clearTalkLines0, 5 within the 9 or 11 of the others.
const int clearNameRevealLine[towerCount] = {8, 5, 5, 5, 5};
// Each has one entry per line of the clear talk with the same number; the second to fourth are
// identical, and the fifth begins with those nine entries.
const int clearTalkSpeakers0[13] = {0, 0, 1, 0, 1, 0, 1, 2, 1, 2, 2, 0, 0};
const int clearTalkSpeakers1[9] = {0, 1, 0, 1, 2, 1, 2, 2, 0};
const int clearTalkSpeakers2[9] = {0, 1, 0, 1, 2, 1, 2, 2, 0};
const int clearTalkSpeakers3[9] = {0, 1, 0, 1, 2, 1, 2, 2, 0};
const int clearTalkSpeakers4[11] = {0, 1, 0, 1, 2, 1, 2, 2, 0, 0, 0};
const int finalTalkSpeakers[3] = {1, 0, 1};
// calcSoldierInterval subtracts the level's shortening from these and divides by the frequency
// factor; calcSoldierSpeed adds its level step to soldierBaseSpeed.
const float soldierBaseInterval[jobCount] = {5.9f, 7.0f, 8.0f, 8.5f, 9.0f, 9.5f, 10.0f, 11.0f, 12.0f};
const float soldierBaseSpeed[jobCount] = {1.0f, 1.25f, 1.55f, 1.1f, 1.1f, 0.9f, 0.8f, 1.15f, 0.9f};
// The HP and attack growth tables hold the same ten values; the cost table differs.
const float soldierHPGrowth[tableLevelCount] = {1.0f, 1.3f, 1.28f, 1.22f, 1.19f, 1.16f, 1.14f, 1.12f, 1.11f, 1.16f};
const float soldierAttackGrowth[tableLevelCount] = {1.0f, 1.3f, 1.28f, 1.22f, 1.19f, 1.16f, 1.14f, 1.12f, 1.11f, 1.16f};
const float soldierCostGrowth[tableLevelCount] = {1.6f, 1.42f, 1.33f, 1.25f, 1.22f, 1.18f, 1.16f, 1.26f, 1.17f, 1.15f};
// One value per summon, in Summon::Index order.
const float summonTimes[summonCount] = {600.0f, 900.0f, 1800.0f, 2400.0f, 3000.0f};
