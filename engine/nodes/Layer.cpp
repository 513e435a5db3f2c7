/*
 * Builds window-sized layers and coloured layers through create functions that autorelease on
 * success and delete on a failed init, and turns keyboard delivery on and off by owning one
 * keyboard listener. A LayerColor's init runs Layer::init first, which sizes it to the window,
 * then applies its own size, colour and opacity. Its draw fills the content rectangle with the
 * displayed, possibly cascaded, colour and opacity.
 */
#include "engine/nodes/Layer.h"

#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/platform/Director.h"
#include "engine/render/Renderer.h"

namespace cocos2d {

Layer* Layer::create()
{
    Layer* layer = new Layer();
    if (layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

Layer::~Layer()
{
    // Removes and releases the listener, whose lambdas capture this, before the layer goes away.
    setKeypadEnabled(false);
}

bool Layer::init()
{
    if (!Node::init())
        return false;
    // With the anchor ignored for position and set to the middle, position names the bottom-left
    // corner while scaling and rotation pivot on the centre: at scale 2 on a 960-wide window, x
    // comes out as position.x - 480.
    ignoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

void Layer::setKeypadEnabled(bool enabled)
{
    if (enabled == isKeypadEnabled())
        return;
    if (enabled) {
        _keyboardListener = EventListenerKeyboard::create();
        // The layer keeps its own reference, given back when keypad input is turned off.
        _keyboardListener->retain();
        _keyboardListener->onKeyPressed = [this](EventKeyboard::KeyCode key, Event* event) {
            onKeyPressed(key, event);
        };
        _keyboardListener->onKeyReleased = [this](EventKeyboard::KeyCode key, Event* event) {
            onKeyReleased(key, event);
        };
        _eventDispatcher->addEventListenerWithSceneGraphPriority(_keyboardListener, this);
    } else {
        _eventDispatcher->removeEventListener(_keyboardListener);
        _keyboardListener->release();
        _keyboardListener = nullptr;
    }
}

void Layer::onKeyPressed(EventKeyboard::KeyCode, Event*) {}
void Layer::onKeyReleased(EventKeyboard::KeyCode, Event*) {}

LayerColor* LayerColor::create()
{
    LayerColor* layer = new LayerColor();
    if (layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

LayerColor* LayerColor::create(const Color4B& color)
{
    const Size size = Director::getInstance()->getWinSize();
    return create(color, size.width, size.height);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height)
{
    LayerColor* layer = new LayerColor();
    if (layer->initWithColor(color, width, height)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool LayerColor::init()
{
    const Size size = Director::getInstance()->getWinSize();
    return initWithColor(Color4B(0, 0, 0, 0), size.width, size.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height)
{
    if (!Layer::init())
        return false;
    // RGB goes to the colour and alpha to the opacity, so Color4B(255, 0, 0, 128) gives a
    // half-transparent red.
    setColor(Color3B(color));
    setOpacity(color.a);
    setContentSize(Size(width, height));
    return true;
}

void LayerColor::draw(Renderer* renderer, const AffineTransform& transform, uint32_t)
{
    renderer->drawSolidRect(Rect(0, 0, _contentSize.width, _contentSize.height), transform,
                            Color4B(_displayedColor, _displayedOpacity));
}

}  // namespace cocos2d
