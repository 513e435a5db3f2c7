#include "game/world/Army.h"

#include "game/app/AppDelegate.h"
#include "game/state/Effects.h"
#include "game/state/GameData.h"
#include "game/state/GameTables.h"
#include "game/support/ScreenMetrics.h"
#include "game/world/Floor.h"

#include <cstdio>

USING_NS_CC;

namespace {
// Units walk 350 points per second at speed 1 and leave a floor at its left end.
constexpr float pointsPerSecond = 350;
constexpr float leftEndFromCenter = 250;

// The frames of a unit's pictures, by the unit's name (or its effect set) and
// the frame number; one range serves both the drawing and the preparing.
struct Frames {
    const char* pattern;
    int first;
    int last;

    std::string file(const std::string& name, int frame) const
    {
        return StringUtils::format(pattern, name.c_str(), frame);
    }
};
constexpr Frames birthFrames{"Game/char/%s_birth_%02d.png", 1, 6};
constexpr Frames walkFrames{"Game/char/%s_left_%02d.png", 0, 2};
constexpr Frames attackFrames{"Game/char/%s_attack_%02d.png", 0, 1};
// The glows around the super hero and job 9, by their own names.
constexpr Frames superGlowFrames{"Game/char/%s_%02d.png", 0, 1};
constexpr Frames jobNineGlowFrames{"Game/char/%s_%02d.png", 1, 3};
constexpr const char* superGlowName = "00super_ef";
constexpr const char* jobNineGlowName = "09_ef";
// A job's hit effect has as many frames as its set holds.
Frames hitFrames(int frameCount)
{
    return Frames{"Game/effect/effect_%s_%02d.png", 0, frameCount - 1};
}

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

void prepareFrames(const Frames& frames, const std::string& name)
{
    TextureCache* pictures = Director::getInstance()->getTextureCache();
    for (int frame = frames.first; frame <= frames.last; ++frame)
        pictures->prepareImage(frames.file(name, frame));
}

/** The frames with the unit's name, first to last. */
Animation* framesAnimation(const Frames& frames, const std::string& name, float delay)
{
    auto* animation = Animation::create();
    for (int frame = frames.first; frame <= frames.last; ++frame)
        animation->addSpriteFrameWithFile(frames.file(name, frame));
    animation->setDelayPerUnit(delay);
    return animation;
}

/**
 * The same animation for every unit that asks for it: a unit born in a busy
 * tower then costs no file-name formatting, no frame building and no
 * allocation. Animations are never changed once made, so sharing them is safe;
 * the engine's cache keeps them as long as the pictures they show.
 */
Animation* sharedAnimation(const Frames& frames, const std::string& name, float delay)
{
    char key[128];
    std::snprintf(key, sizeof key, "%s %s %d-%d %a", frames.pattern, name.c_str(), frames.first, frames.last,
                  static_cast<double>(delay));
    AnimationCache* cache = AnimationCache::getInstance();
    if (Animation* made = cache->getAnimation(key))
        return made;
    Animation* animation = framesAnimation(frames, name, delay);
    cache->addAnimation(animation, key);
    return animation;
}

/** The unit keeps one reference to each of its four animations. */
Animation* kept(Animation* animation)
{
    animation->retain();
    return animation;
}
}  // namespace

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
        prepareFrames(birthFrames, kind.name());
        prepareFrames(walkFrames, kind.name());
        prepareFrames(attackFrames, kind.name());
        prepareFrames(hitFrames(kind.effectFrames()), kind.effectName());
        Director::getInstance()->getTextureCache()->prepareImage(kind.deadPicture());
    }
    prepareFrames(superGlowFrames, superGlowName);
    prepareFrames(jobNineGlowFrames, jobNineGlowName);
}

std::string Army::characterName() const
{
    return UnitKind{isHero, isSuper, job}.name();
}

std::string Army::effectName() const
{
    return UnitKind{isHero, isSuper, job}.effectName();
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
    body = Sprite::create(attackFrames.file(characterName(), attackFrames.first));
    body->setAnchorPoint(Vec2(0.5f, 0));
    body->setPosition(Vec2::ZERO);
    addChild(body, zOrderBackground + 5);

    Animation* glow = nullptr;
    if (isHero && isSuper) {
        aura = Sprite::create(superGlowFrames.file(superGlowName, superGlowFrames.first));
        glow = sharedAnimation(superGlowFrames, superGlowName, 0.1f);
    } else if (!isHero && job == 8) {
        aura = Sprite::create(jobNineGlowFrames.file(jobNineGlowName, jobNineGlowFrames.first));
        glow = sharedAnimation(jobNineGlowFrames, jobNineGlowName, 0.1f);
    }
    if (aura) {
        aura->setAnchorPoint(Vec2(0.5f, 0));
        aura->setPosition(body->getPosition());
        addChild(aura, zOrderBackground);
        aura->runAction(RepeatForever::create(Animate::create(glow)));
    }

    attackEffect = Sprite::create(hitFrames(effectFrames()).file(effectName(), 0));
    attackEffect->setAnchorPoint(Vec2(0.5f, 0));
    attackEffect->setPosition(body->getPosition() + Vec2(-70, -50));
    addChild(attackEffect, zOrderObject);
    attackEffect->setVisible(false);
}

void Army::initAnimations()
{
    const std::string who = characterName();
    birthAnimation = kept(sharedAnimation(birthFrames, who, 0.07f));
    walkAnimation = kept(sharedAnimation(walkFrames, who, 0.2f / speed));
    attackAnimation = kept(sharedAnimation(attackFrames, who, 0.2f));
    effectAnimation = kept(sharedAnimation(hitFrames(effectFrames()), effectName(), 0.05f));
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
