#pragma once
// A rectangle of a texture: one frame of an animation.
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace cocos2d {

class Texture2D;

class SpriteFrame : public Ref
{
public:
    /** rect is in texture pixels, y down from the top-left corner. */
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect);
    static SpriteFrame* create(const std::string& filename, const Rect& rect);
    ~SpriteFrame() override;

    Texture2D* getTexture() const { return _texture; }
    const Rect& getRect() const { return _rect; }
    void setRect(const Rect& rect) { _rect = rect; }
    const Size& getOriginalSize() const { return _rect.size; }

private:
    Texture2D* _texture = nullptr;
    Rect _rect;
};

}  // namespace cocos2d
