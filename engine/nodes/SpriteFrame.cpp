/*
 * Makes frames that pair a texture, retained for the frame's life, with a rectangle, and hands
 * them out autoreleased.
 */
#include "engine/nodes/SpriteFrame.h"

#include "engine/platform/Director.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace cocos2d {

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect)
{
    SpriteFrame* frame = new SpriteFrame();
    frame->_texture = texture;
    CC_SAFE_RETAIN(texture);
    // An animation's frames show one after another.
    if (texture != nullptr)
        texture->markWantedSoon();
    frame->_rect = rect;
    frame->autorelease();
    return frame;
}

SpriteFrame* SpriteFrame::create(const std::string& filename, const Rect& rect)
{
    // The texture comes from the cache's addImage for the file; the rectangle is used as given.
    return createWithTexture(Director::getInstance()->getTextureCache()->addImage(filename), rect);
}

SpriteFrame::~SpriteFrame()
{
    CC_SAFE_RELEASE(_texture);
}

}  // namespace cocos2d
