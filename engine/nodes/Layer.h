#pragma once
// A window-sized node placed by its bottom-left corner (the anchor plays no
// part in its position), and a layer filled with one colour.
#include "engine/events/EventKeyboard.h"
#include "engine/nodes/Node.h"

namespace cocos2d {

class Event;
class EventListenerKeyboard;

class Layer : public Node
{
public:
    Layer() = default;
    ~Layer() override;
    static Layer* create();
    bool init() override;

    /** On: key releases reach onKeyReleased (Escape is the back key). */
    virtual void setKeypadEnabled(bool enabled);
    virtual bool isKeypadEnabled() const { return _keyboardListener != nullptr; }
    virtual void onKeyPressed(EventKeyboard::KeyCode keyCode, Event* event);
    virtual void onKeyReleased(EventKeyboard::KeyCode keyCode, Event* event);

protected:
    EventListenerKeyboard* _keyboardListener = nullptr;
};

class LayerColor : public Layer
{
public:
    LayerColor() = default;
    static LayerColor* create();
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);
    bool init() override;
    virtual bool initWithColor(const Color4B& color, float width, float height);

    void draw(Renderer* renderer, const AffineTransform& transform, uint32_t flags) override;
};

}  // namespace cocos2d
