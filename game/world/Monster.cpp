/*
 * Builds and runs the monster of one floor. init picks the picture (boss, coin monster or regular
 * monster) and turns the floor and tower into a level. It then takes hit points, attack and coin
 * reward from stat tables, extended by growth factors past level 10. updateStatus runs once per
 * frame: it forces the monster down below the save point, refreshes the gauge, heals a wounded
 * monster and revives a dead non-boss after reviveDelay. takeDamage shakes the body and either
 * kills the monster through die or leaves the boss down at 1 hit point. revive draws the kind
 * again through initSprites, which reuses the sprites from the first call because spritesBuilt is
 * then true.
 */
#include "game/world/Monster.h"

#include "game/app/AppDelegate.h"
#include "game/state/Effects.h"
#include "game/state/GameData.h"
#include "game/state/GameTables.h"
#include "game/support/AudioManager.h"
#include "game/support/Random.h"
#include "game/support/ScreenMetrics.h"

#include <algorithm>

USING_NS_CC;

namespace {
// Where the stat tables end and the growth steps take over.
constexpr int lastTableLevel = 10;
// The number of seconds, summed from dt in updateStatus, that a dead monster waits before it
// revives.
constexpr float reviveDelay = 3.0f;
}  // namespace

Monster* Monster::create(int floor, int towerIndex)
{
    auto* monster = new (std::nothrow) Monster();
    if (monster && monster->Node::init()) {
        monster->init(floor, towerIndex);
        monster->autorelease();
        return monster;
    }
    delete monster;
    return nullptr;
}

Monster::~Monster()
{
    // Both objects are retained because they are reused across deaths and revivals. A boss never
    // builds reviveAnimation, so that pointer can still be null here, and the safe-release macro
    // skips null.
    CC_SAFE_RELEASE(darken);
    CC_SAFE_RELEASE(reviveAnimation);
}

bool Monster::init(int floorNumber, int tower)
{
    gameData = AppDelegate::getInstance()->gameData;
    towerIndex = tower;
    floor = floorNumber;
    // This must be false before initSprites runs, so that the first call creates the body, the
    // revive effect and the gauge instead of reusing them.
    spritesBuilt = false;
    isDead = false;
    isDown = false;
    reviveTimer = 0;
    regenTimer = 0;
    initSprites(floor);
    // The level depends only on the floor and the tower, so it is computed once here; revive keeps
    // these stats.
    const int level = levelOf(floor, towerIndex);
    initHP(level);
    initAttack(level);
    initCoinReward(level);
    // One tint instance is shared: die runs it and playRevive runs its reverse. It is retained so
    // it outlives the autorelease pool between those calls.
    darken = TintBy::create(0.3f, -255, -255, -255);
    darken->retain();
    return true;
}

int Monster::levelOf(int floor, int towerIndex)
{
    // Each earlier tower adds its floor count less five. For example, with a first tower of 50
    // floors, floor 3 of tower index 1 is level 3 + 45 = 48.
    int level = floor;
    for (int k = 0; k < towerIndex; ++k)
        level += towerFloors[k] - 5;
    return level;
}

float Monster::growthFactor(int step) const
{
    // The tests run in order, so a step equal to the floor count wins even when it is a multiple
    // of 10. Otherwise step 20 gives 2.0, step 15 gives 1.4 and step 13 gives 1.2. The step is a
    // level, not a floor number.
    if (step == towerFloors[towerIndex])
        return 4.0f;
    if (step % 10 == 0)
        return 2.0f;
    if (step % 5 == 0)
        return 1.4f;
    return 1.2f;
}

namespace {
/** Levels 1 to 10 come from a table; every level above multiplies by the factor of its step. */
template <typename StepFactor>
HugeNumber tableThenGrowth(const int* table, int level, StepFactor factorOfStep)
{
    HugeNumber value;
    // Levels above 10 start from the tenth table entry. For example, level 12 gives table[9] ×
    // factor(11) × factor(12).
    value = static_cast<long>(table[std::min(level, lastTableLevel) - 1]);
    for (int step = lastTableLevel + 1; step <= level; ++step)
        value *= factorOfStep(step);
    return value;
}
}  // namespace

void Monster::initHP(int level)
{
    HugeNumber value = tableThenGrowth(monsterHPTable, level, [this](int step) { return growthFactor(step); });
    const int weakening = gameData->itemLv[Item::MonsterHitPointsCut];
    // The weakening item changes the value only from item level 1 upward.
    if (weakening >= 1)
        value *= monsterHitPointsFactor(weakening);
    maxHp = value;
    // A new monster starts at full health.
    hp = value;
}

void Monster::initAttack(int level)
{
    attack = tableThenGrowth(monsterAttackTable, level, [this](int step) { return growthFactor(step); });
}

void Monster::initCoinReward(int level)
{
    // The coin reward ignores growthFactor and grows a flat 8% per level past 10. For example,
    // level 12 pays coin[9] × 1.08 × 1.08.
    coinReward = tableThenGrowth(coinTable, level, [](int) { return 1.08f; });
}

namespace {
constexpr int bodyFolders = 3;
constexpr int reviveFrames = 7;
constexpr int appearFrames = 2;
constexpr const char* bossPicture = "Game/monster/boss_%02d.png";
constexpr const char* coinMonsterPicture = "Game/monster/monster_coin.png";
constexpr const char* coinAppearFrames = "Game/monster/monster_coin_%02d.png";
constexpr const char* bodyPicture = "Game/monster/tower%02d/monster_%02d.png";
constexpr const char* appearPictureFrames = "Game/monster/tower%02d/monster_%02d_%02d.png";
constexpr const char* revivePictureFrames = "Game/monster/monster_revive_%02d.png";
constexpr const char* gaugeFramePicture = "Game/gauge_monster_hp.png";
constexpr const char* gaugeBarPicture = "Game/gauge_monster_red.png";
}  // namespace

void Monster::preparePictures(int towerIndex)
{
    TextureCache* pictures = Director::getInstance()->getTextureCache();
    for (const char* picture : {coinMonsterPicture, gaugeFramePicture, gaugeBarPicture})
        pictures->prepareImage(picture);
    pictures->prepareImage(StringUtils::format(bossPicture, towerIndex));
    for (int frame = 0; frame < reviveFrames; ++frame)
        pictures->prepareImage(StringUtils::format(revivePictureFrames, frame));
    for (int frame = 0; frame < appearFrames; ++frame)
        pictures->prepareImage(StringUtils::format(coinAppearFrames, frame));
    for (int folder = 0; folder < bodyFolders; ++folder) {
        // Towers 0 to 2 prepare only their own folder. Later towers prepare all three folders,
        // because pictureFolder picks one of them at random.
        if (towerIndex < bodyFolders && folder != towerIndex)
            continue;
        for (int kind = 0; kind < monsterPictureCount; ++kind) {
            pictures->prepareImage(StringUtils::format(bodyPicture, folder, kind));
            for (int frame = 0; frame < appearFrames; ++frame)
                pictures->prepareImage(StringUtils::format(appearPictureFrames, folder, kind, frame));
        }
    }
}

int Monster::pictureFolder() const
{
    // For towerIndex 3 and above, the folder is drawn anew on every call.
    return towerIndex < bodyFolders ? towerIndex : gameRand() % bodyFolders;
}

void Monster::initSprites(int floorNumber)
{
    // Only the last floor holds the boss. The boss never builds the revive effect or the revive
    // animation, and updateStatus never revives a monster on that floor.
    if (floorNumber == towerFloors[towerIndex]) {
        isBoss = true;
        body = Sprite::create(StringUtils::format(bossPicture, towerIndex));
        body->setAnchorPoint(Vec2(1, 0));
        addChild(body, zOrderBackground);
        contactOffset = bossContactOffsets[towerIndex];
    } else {
        const float chance =
            coinMonsterChance(gameData->magicLv[Magic::CoinMonsterChance], gameData->itemLv[Item::CoinMonsterChance]);
        // The draw happens on every floor; the low floors simply never keep a coin monster.
        isCoinMonster = static_cast<float>(gameRand() % 100) < chance && floorNumber > 10;
        // A picture index is drawn even for a coin monster, but a coin monster uses its own
        // picture and a fixed contact offset of 35.
        spriteIndex = gameRand() % monsterPictureCount;
        const std::string picture = isCoinMonster ? std::string(coinMonsterPicture)
                                                  : StringUtils::format(bodyPicture, pictureFolder(), spriteIndex);
        // On a revival only the texture changes; the existing body sprite stays in place.
        if (spritesBuilt) {
            body->setTexture(picture);
        } else {
            body = Sprite::create(picture);
            body->setAnchorPoint(Vec2(1, 0));
            addChild(body, zOrderBackground);
            reviveEffect = Sprite::create(StringUtils::format(revivePictureFrames, 0));
            reviveEffect->setAnchorPoint(Vec2(1, 0));
            addChild(reviveEffect, zOrderObject);
            reviveEffect->setVisible(false);
            reviveAnimation = Animation::create();
            for (int frame = 0; frame < reviveFrames; ++frame)
                reviveAnimation->addSpriteFrameWithFile(StringUtils::format(revivePictureFrames, frame));
            reviveAnimation->setDelayPerUnit(0.1f);
            // The animation is retained because playRevive reuses it on every revival.
            reviveAnimation->retain();
        }
        contactOffset = isCoinMonster ? 35 : monsterContactOffsets[towerIndex][spriteIndex];
    }
    // placeGauge must run before spritesBuilt becomes true, so that the first pass creates the
    // gauge sprites.
    placeGauge();
    // The node takes its size from the body, whose anchor (1, 0) makes it extend to the left of
    // the origin.
    setContentSize(body->getContentSize());
    spritesBuilt = true;
}

void Monster::placeGauge()
{
    // Above the middle of the body, which hangs to the left of the monster's origin.
    const Vec2 gaugePosition = body->getPosition() + Vec2(-0.5f * body->getContentSize().width, 140);
    if (!spritesBuilt) {
        gaugeFrame = Sprite::create(gaugeFramePicture);
        addChild(gaugeFrame, zOrderUI);
        gauge = ProgressTimer::create(Sprite::create(gaugeBarPicture));
        gauge->setType(ProgressTimer::Type::BAR);
        gauge->setMidpoint(Vec2(0, 0.5f));
        gauge->setAnchorPoint(Vec2(0.5f, 0.5f));
        gauge->setBarChangeRate(Vec2(1, 0));
        addChild(gauge, zOrderUI + 5);
    }
    gaugeFrame->setPosition(gaugePosition);
    gauge->setPosition(gaugePosition);
    // The gauge is reset to full on every call, which covers a revival.
    gauge->setPercentage(100);
}

void Monster::updateStatus(bool gaugeVisible, float dt)
{
    // Below the save point and after the clear, monsters fall at once and stay down.
    if (floor < gameData->savePointFloor || gameData->towerCleared) {
        // The isDead guard stops this from shaking and killing the monster again on every frame. A
        // boss here only goes down at 1 hit point.
        if (!isDead)
            takeDamage(maxHp);
        return;
    }
    if (gaugeVisible)
        gauge->setPercentage(hp.ratio(maxHp) * 100);
    if (isDead) {
        reviveTimer += dt;
        // The floor < towerFloors test keeps the boss from ever reviving. The timer keeps counting
        // while the monster waits.
        if (reviveTimer > reviveDelay && floor < towerFloors[towerIndex])
            revive();
    } else if (hp < maxHp) {
        regenTimer += dt;
        // The regeneration timer runs only while the monster is wounded. Once it passes the
        // item-adjusted wait, one tenth of maxHp comes back.
        if (regenTimer > monsterRegenWait(gameData->itemLv[Item::MonsterRegenDelay])) {
            HugeNumber heal = maxHp * 0.1f;
            // A tiny maxHp whose tenth comes out as zero still heals at least 1 hit point.
            if (heal == 0)
                heal = 1L;
            hp += heal;
            // Healing is capped at maxHp.
            if (hp > maxHp)
                hp = maxHp;
            // The timer is reset so that each heal waits the full delay again.
            regenTimer = 0;
        }
    }
}

void Monster::takeDamage(const HugeNumber& damage)
{
    // The body is snapped back before each shake (+6, −12, +6, net 0), so hits that land during a
    // shake cannot make it drift.
    body->setPosition(Vec2::ZERO);
    body->stopAllActions();
    body->runAction(Sequence::create(MoveBy::create(0.03f, Vec2(6, 0)), MoveBy::create(0.06f, Vec2(-12, 0)),
                                     MoveBy::create(0.03f, Vec2(6, 0)), nullptr));
    hp -= damage;
    if (hp <= 0) {
        if (isBoss) {
            // The boss never dies from a hit: it waits at 1 hit point for the finishing tap.
            hp = 1L;
            // Tower reads isDown to let a tap finish the boss and to send away extra soldiers.
            isDown = true;
        } else {
            // isDead is set before die so that updateStatus starts the revive timer right away.
            isDead = true;
            die();
        }
    }
}

void Monster::die()
{
    body->setPosition(Vec2::ZERO);
    body->stopAllActions();
    // The body waits 0.4 s, darkens with the shared tint, then fades out over 0.5 s.
    body->runAction(Sequence::create(DelayTime::create(0.4f), darken, FadeOut::create(0.5f), nullptr));
    for (Node* part : {static_cast<Node*>(gaugeFrame), static_cast<Node*>(gauge)})
        part->runAction(Sequence::create(DelayTime::create(0.4f), FadeOut::create(0.5f), nullptr));
    // The sound plays 0.3 s in, just before the fade begins.
    runAction(Sequence::create(DelayTime::create(0.3f), CallFunc::create(CC_CALLBACK_0(Monster::playDeathSound, this)),
                               nullptr));
}

void Monster::playDeathSound()
{
    // Regular monsters die without a sound of their own.
    if (isCoinMonster)
        AudioManager::playEff("sounds/S302-63.mp3");
    else if (isBoss)
        AudioManager::playEff("sounds/S071-0101.mp3");
}

HugeNumber Monster::getAttack() const
{
    // The shield, while active, replaces the base divisor of 1, and the attack cut is added to it.
    // For example, a shield of 2 and a cut of 0.5 give 2.5, so the attack is multiplied by 0.4.
    float divisor = 1;
    if (gameData->summonActive[Summon::AttackShield] > 0)
        divisor =
            attackShieldDivisor(gameData->summonLv[Summon::AttackShield], gameData->itemLv[Item::AttackShieldPower]);
    divisor += monsterAttackCut(gameData->itemLv[Item::MonsterAttackCut]);
    return attack * (1 / divisor);
}

HugeNumber Monster::getCoinReward() const
{
    // The tripling is applied when the reward is read, so it follows the current isCoinMonster.
    return isCoinMonster ? coinReward * 3.0f : coinReward;
}

void Monster::revive()
{
    // isDead stays true until onRevived runs at the end of the appear animation.
    reviveTimer = 0;
    regenTimer = 0;
    // Only hit points are restored; maxHp, attack and coinReward keep their values.
    hp = maxHp;
    // The kind and the picture are drawn anew; stats and base reward stay.
    initSprites(floor);
    playRevive();
}

void Monster::playRevive()
{
    // The effect shows 7 frames at 0.1 s each, 0.7 s in all, and then hides again.
    reviveEffect->runAction(
        Sequence::create(Show::create(), Animate::create(reviveAnimation), Hide::create(), nullptr));
    auto* appear = Animation::create();
    for (int frame = 0; frame < appearFrames; ++frame) {
        appear->addSpriteFrameWithFile(
            isCoinMonster ? StringUtils::format(coinAppearFrames, frame)
                          : StringUtils::format(appearPictureFrames, pictureFolder(), spriteIndex, frame));
    }
    appear->setDelayPerUnit(0.1f);
    // When the animation ends, the body returns to the still picture set in initSprites.
    appear->setRestoreOriginalFrame(true);
    // The reversed tint undoes die's darkening, and FadeIn(0) restores the opacity that die's fade
    // removed, before the appear frames play.
    body->runAction(Sequence::create(DelayTime::create(0.2f), darken->reverse(), FadeIn::create(0),
                                     Animate::create(appear), CallFunc::create(CC_CALLBACK_0(Monster::onRevived, this)),
                                     nullptr));
    for (Node* part : {static_cast<Node*>(gaugeFrame), static_cast<Node*>(gauge)})
        part->runAction(Sequence::create(DelayTime::create(0.4f), FadeIn::create(0.5f), nullptr));
}

void Monster::onRevived()
{
    isDead = false;
}
