/*
 * Draws a byte string as cells cut from one texture. setString only stores the text and sets the
 * content size, and draw maps each byte to a cell, counted row by row, and draws it one cell width
 * to the right of the one before. The texture comes from the director's texture cache and is
 * retained until the label is destroyed.
 */
#include "engine/label/LabelAtlas.h"

#include "engine/platform/Director.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace cocos2d {

LabelAtlas* LabelAtlas::create(const std::string& string, const std::string& charMapFile, int itemWidth, int itemHeight,
                               int startCharMap)
{
    LabelAtlas* label = new LabelAtlas();
    if (label->initWithString(string, charMapFile, itemWidth, itemHeight, startCharMap)) {
        label->autorelease();
        return label;
    }
    delete label;
    return nullptr;
}

bool LabelAtlas::initWithString(const std::string& string, const std::string& charMapFile, int itemWidth,
                                int itemHeight, int startCharMap)
{
    // Zero or negative cell sizes are refused here because draw divides the texture's size by
    // them.
    if (!Node::init() || itemWidth <= 0 || itemHeight <= 0)
        return false;
    _texture = Director::getInstance()->getTextureCache()->addImage(charMapFile);
    if (_texture)
        _texture->retain();
    _itemWidth = itemWidth;
    _itemHeight = itemHeight;
    _startChar = startCharMap;
    setString(string);
    return true;
}

LabelAtlas::~LabelAtlas()
{
    if (_texture)
        _texture->release();
}

void LabelAtlas::setString(const std::string& label)
{
    _string = label;
    // The width counts bytes, not characters: "12:30" with 16-pixel cells is 80 by 16, and a
    // two-byte UTF-8 character takes two cells.
    setContentSize(Size(static_cast<float>(_string.size() * _itemWidth), static_cast<float>(_itemHeight)));
}

void LabelAtlas::draw(Renderer* renderer, const AffineTransform& transform, uint32_t /*flags*/)
{
    if (!_texture)
        return;
    // Integer division drops a partial cell: a 170-pixel-wide picture with 16-pixel cells has 10
    // columns.
    const int columns = _texture->getPixelsWide() / _itemWidth;
    const int rows = _texture->getPixelsHigh() / _itemHeight;
    if (columns <= 0 || rows <= 0)
        return;
    const Color4B color(getDisplayedColor(), getDisplayedOpacity());
    const Size cell(static_cast<float>(_itemWidth), static_cast<float>(_itemHeight));
    for (size_t i = 0; i < _string.size(); ++i) {
        // The unsigned cast keeps bytes from 0x80 up positive. With startChar 32 and 10 columns,
        // byte 45 gives index 13, which is column 3 and row 1, so the source rect starts at (48,
        // 16).
        const int index = static_cast<unsigned char>(_string[i]) - _startChar;
        // A character the strip has no cell for leaves its place empty.
        if (index < 0 || index >= columns * rows)
            continue;
        const Rect source(static_cast<float>((index % columns) * _itemWidth),
                          static_cast<float>((index / columns) * _itemHeight), cell.width, cell.height);
        const AffineTransform at = AffineTransformConcat(
            AffineTransformMake(1.0f, 0.0f, 0.0f, 1.0f, static_cast<float>(i) * cell.width, 0.0f), transform);
        renderer->drawTexture(_texture, source, cell, at, color);
    }
}

}  // namespace cocos2d
