#pragma once
// Text drawn from a strip of equal cells: character c shows cell c − startChar,
// cells counted row by row across the picture. The content size is the
// string's length times the cell width by the cell height, updated at once.
#include <string>

#include "engine/nodes/Node.h"

namespace cocos2d {

class Texture2D;

class LabelAtlas : public Node
{
public:
    static LabelAtlas* create(const std::string& string, const std::string& charMapFile, int itemWidth, int itemHeight,
                              int startCharMap);

    bool initWithString(const std::string& string, const std::string& charMapFile, int itemWidth, int itemHeight,
                        int startCharMap);

    virtual void setString(const std::string& label);
    virtual const std::string& getString() const { return _string; }
    Texture2D* getTexture() const { return _texture; }

    void draw(Renderer* renderer, const AffineTransform& transform, uint32_t flags) override;

protected:
    LabelAtlas() = default;
    ~LabelAtlas() override;

    std::string _string;
    Texture2D* _texture = nullptr;
    int _itemWidth = 0;
    int _itemHeight = 0;
    int _startChar = 0;
};

}  // namespace cocos2d
