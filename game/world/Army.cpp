#include "game/world/Army.h"

#include "game/app/AppDelegate.h"
#include "game/state/Effects.h"
#include "game/state/GameData.h"
#include "game/state/GameTables.h"
#include "game/support/ScreenMetrics.h"
#include "game/world/Floor.h"

#include <map>
#include <tuple>

USING_NS_CC;

namespace {
// Units walk 350 points per second at speed 1 and leave a floor at its left end.
constexpr float pointsPerSecond = 350;
constexpr float leftEndFromCenter = 250;

// The frames of a unit's pictures, by the unit's name (or its effect set) and the frame number.
constexpr const char* birthFrames = "Game/char/%s_birth_%02d.png";
constexpr const char* walkFrames = "Game/char/%s_left_%02d.png";
constexpr const char* attackFrames = "Game/char/%s_attack_%02d.png";
constexpr const char* glowFrames = "Game/char/%s_%02d.png";
constexpr const char* hitFrames = "Game/effect/effect_%s_%02d.png";

/** What tells one kind of unit's pictures from another's. */
struct UnitKind {
    bool hero;
    bool super;
    int job;

    std::string name() const { return hero ? (super ? "00super" : "00") : StringUtils::format("%02d", job + 1); }
    int effectSet() const { return hero ? 0 : job + 1; }
    int effectFrames() const { return hero ? 5 : soldierEffectFrames[job]; }
    std::string effectName() const { return StringUtils::format("%02d", effectSet()); }
    std::string deadPicture() const { return "Game/char/" + name() + "_dead.png"; }
};

void prepareFrames(const char* pattern, const std::string& name, int first, int last)
{
    TextureCache* pictures = Director::getInstance()->getTextureCache();
    for (int frame = first; frame <= last; ++frame)
        pictures->prepareImage(StringUtils::format(pattern, name.c_str(), frame));
}

/** Frames named by a pattern with the unit's name and the frame number, first to last. */
Animation* framesAnimation(const char* pattern, const std::string& name, int first, int last, float delay)
{
    auto* animation = Animation::create();
    for (int frame = first; frame <= last; ++frame)
        animation->addSpriteFrameWithFile(StringUtils::format(pattern, name.c_str(), frame));
    animation->setDelayPerUnit(delay);
    return animation;
}

/**
 * The same animation for every unit that asks for it: a unit born in a busy
 * tower then costs no file-name formatting and no frame building. Animations
 * are never changed once made, so sharing them is safe; they live as long as
 * the process, like the pictures they show.
 */
Animation* sharedAnimation(const char* pattern, const std::string& name, int first, int last, float delay)
{
    using Key = std::tuple<const char*, std::string, int, int, float>;
    static std::map<Key, Animation*> made;
    const Key key(pattern, name, first, last, delay);
    auto found = made.find(key);
    if (found != made.end())
        return found->second;
    Animation* animation = framesAnimation(pattern, name, first, last, delay);
    animation->retain();
    made.emplace(key, animation);
    return animation;
}

/** The unit keeps one reference to each of its four animations. */
Animation* kept(Animation* animation)
{
    animation->retain();
    return animation;
}
}

Army::~Army()
{
    CC_SAFE_RELEASE(birthAnimation);
    CC_SAFE_RELEASE(walkAnimation);
    CC_SAFE_RELEASE(attackAnimation);
    CC_SAFE_RELEASE(effectAnimation);
}

void Army::initArmy()
{
    gameData = AppDelegate::getInstance()->gameData;
    // Speed first: the walk animation's pace depends on it.
    initSpeed();
    initAttack();
    initHP();
    initRange();
    initAttackInterval();
    initSprites();
    initAnimations();
    born = false;
    walking = false;
    fighting = false;
}

void Army::preparePictures()
{
    std::vector<UnitKind> kinds{{true, false, 0}, {true, true, 0}};
    for (int job = 0; job < jobCount; ++job)
        kinds.push_back({false, false, job});
    for (const UnitKind& kind : kinds) {
        prepareFrames(birthFrames, kind.name(), 1, 6);
        prepareFrames(walkFrames, kind.name(), 0, 2);
        prepareFrames(attackFrames, kind.name(), 0, 1);
        prepareFrames(hitFrames, kind.effectName(), 0, kind.effectFrames() - 1);
        Director::getInstance()->getTextureCache()->prepareImage(kind.deadPicture());
    }
    prepareFrames(glowFrames, "00super_ef", 0, 1);
    prepareFrames(glowFrames, "09_ef", 1, 3);
}

std::string Army::characterName() const
{
    return UnitKind{isHero, isSuper, job}.name();
}

int Army::effectSet() const
{
    return UnitKind{isHero, isSuper, job}.effectSet();
}

int Army::effectFrames() const
{
    return UnitKind{isHero, isSuper, job}.effectFrames();
}

std::string Army::deadPicture() const
{
    return UnitKind{isHero, isSuper, job}.deadPicture();
}

void Army::initSprites()
{
    body = Sprite::create("Game/char/" + characterName() + "_attack_00.png");
    body->setAnchorPoint(Vec2(0.5f, 0));
    body->setPosition(Vec2::ZERO);
    addChild(body, zOrderBackground + 5);

    Animation* glow = nullptr;
    if (isHero && isSuper) {
        aura = Sprite::create("Game/char/00super_ef_00.png");
        glow = sharedAnimation(glowFrames, "00super_ef", 0, 1, 0.1f);
    } else if (!isHero && job == 8) {
        aura = Sprite::create("Game/char/09_ef_01.png");
        glow = sharedAnimation(glowFrames, "09_ef", 1, 3, 0.1f);
    }
    if (aura) {
        aura->setAnchorPoint(Vec2(0.5f, 0));
        aura->setPosition(body->getPosition());
        addChild(aura, zOrderBackground);
        aura->runAction(RepeatForever::create(Animate::create(glow)));
    }

    attackEffect = Sprite::create(StringUtils::format("Game/effect/effect_%02d_00.png", effectSet()));
    attackEffect->setAnchorPoint(Vec2(0.5f, 0));
    attackEffect->setPosition(body->getPosition() + Vec2(-70, -50));
    addChild(attackEffect, zOrderObject);
    attackEffect->setVisible(false);
}

void Army::initAnimations()
{
    const std::string who = characterName();
    birthAnimation = kept(sharedAnimation(birthFrames, who, 1, 6, 0.07f));
    walkAnimation = kept(sharedAnimation(walkFrames, who, 0, 2, 0.2f / speed));
    attackAnimation = kept(sharedAnimation(attackFrames, who, 0, 1, 0.2f));
    effectAnimation = kept(sharedAnimation(hitFrames, StringUtils::format("%02d", effectSet()), 0, effectFrames() - 1,
                                           0.05f));
}

void Army::moveToFloor(int floorNumber)
{
    // A floor past the top (or below the first) has nowhere to stand: the unit leaves.
    if (floorNumber < 1 || floorNumber > static_cast<int>(route.size())) {
        floor = std::max(1, std::min(floorNumber, static_cast<int>(route.size())));
        leaveTower();
        return;
    }
    floor = floorNumber;
    setPosition(route[floorNumber - 1]->getEntrancePosition());
    if (born)
        startWalking();
    else
        playBirth();
    born = true;
}

void Army::playBirth()
{
    body->runAction(Sequence::create(Animate::create(birthAnimation),
                                     CallFunc::create(CC_CALLBACK_0(Army::startWalking, this)), nullptr));
}

void Army::startWalking()
{
    walking = true;
    body->stopAllActions();
    body->runAction(RepeatForever::create(Animate::create(walkAnimation)));
}

void Army::leaveTower()
{
    walking = false;
    body->setVisible(false);
    setVisible(false);
    setScale(0);
}

void Army::update(float dt)
{
    attackTimer -= dt;
    if (isDead || !walking || fighting)
        return;
    // A walking unit is always ready to strike at its next contact.
    attackTimer = 0;

    float pace = 1;
    if (!isHero && gameData->summonActive[Summon::CompanionRush] > 0)
        pace = companionRushPace(gameData->summonLv[Summon::CompanionRush], gameData->itemLv[Item::CompanionRushPower]);
    if (floor < gameData->savePointFloor)
        pace += 2;  // units below the save point hurry up
    setPositionX(getPositionX() - pace * (speed * pointsPerSecond * dt));

    if (getPositionX() < screenCenter.x - leftEndFromCenter) {
        walking = false;
        if (gameData->towerCleared)
            leaveTower();
        else
            moveToFloor(floor + 1);
    }
}
