#pragma once
// A node that shows a rectangle of a picture. Anchor (0.5, 0.5); the content
// size is the rectangle's size.
#include <string>

#include "engine/nodes/Node.h"

namespace cocos2d {

class SpriteFrame;
class Texture2D;

class Sprite : public Node
{
public:
    Sprite() = default;
    ~Sprite() override;
    static Sprite* create();
    /** A missing picture shows the placeholder; the result is never null for a bad file. */
    static Sprite* create(const std::string& filename);
    static Sprite* create(const std::string& filename, const Rect& rect);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);

    bool init() override;
    virtual bool initWithFile(const std::string& filename);
    virtual bool initWithFile(const std::string& filename, const Rect& rect);
    virtual bool initWithTexture(Texture2D* texture);
    virtual bool initWithTexture(Texture2D* texture, const Rect& rect);
    virtual bool initWithSpriteFrame(SpriteFrame* frame);

    /** Swaps the picture; the rectangle and content size follow the new picture. */
    virtual void setTexture(const std::string& filename);
    /** Swaps the texture, keeping the current rectangle. */
    virtual void setTexture(Texture2D* texture);
    virtual Texture2D* getTexture() const { return _texture; }
    virtual void setTextureRect(const Rect& rect);
    virtual const Rect& getTextureRect() const { return _rect; }
    virtual void setSpriteFrame(SpriteFrame* frame);
    /** A new frame describing what is shown now. */
    virtual SpriteFrame* getSpriteFrame() const;
    virtual bool isFrameDisplayed(SpriteFrame* frame) const;

    virtual void setFlippedX(bool flipped) { _flippedX = flipped; }
    virtual void setFlippedY(bool flipped) { _flippedY = flipped; }
    virtual bool isFlippedX() const { return _flippedX; }
    virtual bool isFlippedY() const { return _flippedY; }

    void draw(Renderer* renderer, const AffineTransform& transform, uint32_t flags) override;

protected:
    Texture2D* _texture = nullptr;
    Rect _rect;
    bool _flippedX = false;
    bool _flippedY = false;
};

}  // namespace cocos2d
