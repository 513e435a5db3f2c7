#include "game/world/Treasure.h"

#include "game/app/AppDelegate.h"
#include "game/state/GameData.h"
#include "game/state/SaveKeys.h"
#include "game/support/AudioManager.h"
#include "game/support/DataManager.h"
#include "game/support/Random.h"
#include "game/support/ScreenMetrics.h"

#include <algorithm>

USING_NS_CC;

namespace {
// The closed box, then its opening.
constexpr const char* boxFrames = "Game/box_%02d.png";
constexpr int boxFrameCount = 7;
}  // namespace

Treasure* Treasure::create()
{
    auto* created = new (std::nothrow) Treasure();
    if (created && created->Node::init()) {
        created->setup();
        created->autorelease();
        return created;
    }
    delete created;
    return nullptr;
}

void Treasure::preparePictures()
{
    for (int frame = 0; frame < boxFrameCount; ++frame)
        Director::getInstance()->getTextureCache()->prepareImage(StringUtils::format(boxFrames, frame));
}

Treasure::~Treasure()
{
    CC_SAFE_RELEASE(openAnimation);
}

void Treasure::setup()
{
    gameData = AppDelegate::getInstance()->gameData;
    box = Sprite::create(StringUtils::format(boxFrames, 0));
    // The box's bottom-right corner sits on the node's origin.
    box->setAnchorPoint(Vec2(1, 0));
    addChild(box, zOrderBackground);
    openAnimation = Animation::create();
    for (int frame = 0; frame < boxFrameCount; ++frame)
        openAnimation->addSpriteFrameWithFile(StringUtils::format(boxFrames, frame));
    openAnimation->setDelayPerUnit(0.1f);
    openAnimation->retain();
    setContentSize(box->getContentSize());
    opened = false;
}

int Treasure::open()
{
    AudioManager::playEff("sounds/S391-046.mp3");
    // The box goes and the item rises together, or neither after a kill.
    DataManager::Transaction treasure;
    gameData->treasureFloor = 0;
    gameData->saveTreasureFloor();
    opened = true;
    box->runAction(Sequence::create(Animate::create(openAnimation), Hide::create(), nullptr));
    // Item 0 comes up 30 percent of the time; the other 23 share the rest equally.
    const int item = gameRand() % 10 < 3 ? 0 : gameRand() % 23 + 1;
    gameData->itemLv[item] = std::min(gameData->itemLv[item] + 1, GameData::levelLimit);
    DataManager::saveData(indexedSaveKey(ITEM_LV_KEY, item), gameData->itemLv[item]);
    gameData->recalculate();
    return item;
}
