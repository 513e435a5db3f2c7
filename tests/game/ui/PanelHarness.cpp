/*
 * Builds the scene a panel test runs in. The constructor fixes the screen metrics to the design
 * size, freshGame loads and recalculates the game state, and makeList builds the scroll list.
 * runPanel then puts the list and a frame-calling node into one new scene, adds a touch listener
 * and hands the scene to the engine. Tests set the game state, build their content into the list,
 * then call runPanel. The static helpers read back what a panel shows: a node's centre on screen,
 * a sprite's picture, and values stored by DataManager.
 */
#include "tests/game/ui/PanelHarness.h"

#include "game/state/GameData.h"
#include "game/support/DataManager.h"
#include "game/support/ScreenMetrics.h"
#include "platform/ads/AdvertisementManager.h"

USING_NS_CC;

namespace zgtest {

namespace {

// The play scene's stand-in: calls the panel every frame.
class FrameDriver : public Node
{
public:
    static FrameDriver* create(const std::function<void(float)>& frame)
    {
        // The node is initialised and autoreleased like any engine create function, and frame is
        // stored before scheduleUpdate. From then on each engine step calls update, which passes
        // that step's dt to frame.
        auto* driver = new FrameDriver();
        driver->init();
        driver->autorelease();
        driver->frame = frame;
        driver->scheduleUpdate();
        return driver;
    }
    void update(float dt) override { frame(dt); }

    std::function<void(float)> frame;
};

}  // namespace

PanelFixture::PanelFixture()
{
    // Every fixture starts from the same screen origin and design size, so widths taken from
    // screenTopRight are the same in each test.
    setScreenMetrics(Vec2::ZERO, Size(designWidth, designHeight));
}

GameData& PanelFixture::freshGame()
{
    // Load reads whatever the store holds, and recalculate then derives the dependent values from
    // it; tests that change levels call recalculate again themselves.
    game().load();
    game().recalculate();
    // The tower reset leads to the map, whose entry sets the advertising up.
    if (!game().advertisementManager)
        game().advertisementManager = new AdvertisementManager();
    return game();
}

extension::ScrollView* PanelFixture::makeList(float viewHeight)
{
    // The view is screenTopRight.x wide and viewHeight tall, and its bottom edge is 100 above the
    // screen's bottom.
    auto* list = extension::ScrollView::create(Size(screenTopRight.x, viewHeight));
    list->setDirection(extension::ScrollView::Direction::VERTICAL);
    list->setPosition(Vec2(0, 100));
    return list;
}

void PanelFixture::runPanel(extension::ScrollView* list, const TouchHandlers& touches,
                            const std::function<void(float)>& frame)
{
    Scene* scene = Scene::create();
    scene->addChild(list);
    scene->addChild(FrameDriver::create(frame));
    auto* listener = EventListenerTouchOneByOne::create();
    // Returning true claims every touch, so the moved, ended and cancelled events of that touch
    // reach the handlers. The handlers are captured by value, so the argument need not outlive
    // this call.
    listener->onTouchBegan = [touches](Touch* touch, Event*) {
        touches.began(touch);
        return true;
    };
    listener->onTouchMoved = [touches](Touch* touch, Event*) { touches.moved(touch); };
    listener->onTouchEnded = [touches](Touch* touch, Event*) { touches.ended(touch); };
    // The play scene hands over a cancelled touch as an ended one.
    listener->onTouchCancelled = [touches](Touch* touch, Event*) { touches.ended(touch); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, scene);
    engine.runScene(scene);
}

Vec2 PanelFixture::screenPoint(const Node* node)
{
    const Size size = node->getContentSize();
    // Half the content size is the centre in node space, and convertToWorldSpace applies every
    // parent's transform, including the list's current scroll. Engine touches can be aimed at the
    // result directly.
    return node->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
}

bool PanelFixture::showsPicture(const Sprite* sprite, const std::string& file)
{
    // addImage returns the cached texture for a file already loaded, so the pointers are equal
    // only when the sprite draws that file.
    return sprite->getTexture() == Director::getInstance()->getTextureCache()->addImage(file);
}

int PanelFixture::storedInt(const std::string& key)
{
    // Tests compare against -12345, the fallback passed here, to tell that a key was never
    // written.
    return DataManager::loadData(key, -12345);
}

std::string PanelFixture::storedText(const std::string& key)
{
    return DataManager::loadAndDecrypt(key);
}

}  // namespace zgtest
