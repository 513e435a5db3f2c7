// The digit strips as the game shows them: drawn through LabelAtlas, every
// cell shows the character asked for. Each shown character is compared with
// the same characters drawn by the game's own font, and must look most like
// the right one.

#include "game/support/GameFont.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/tools/artgen/DigitStrips.h"

#include "engine/cocos2d.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

USING_NS_CC;
using artgen_test::kStrips;

constexpr int kGridW = 6, kGridH = 8;
// Strips are small; they are drawn enlarged (without smoothing) to give the
// comparison more pixels.
constexpr float kStripScale = 2;

using Shape = std::array<float, kGridW * kGridH>;

// The last frame, looked at in design points.
class Frame
{
public:
    explicit Frame(const zgtest::HeadlessEngine& engine)
    {
        _pixels = engine.framePixels(_width, _height);
        GLView* view = Director::getInstance()->getOpenGLView();
        _scaleX = view->getScaleX();
        _scaleY = view->getScaleY();
        _designHeight = view->getDesignResolutionSize().height;
    }

    // The ink of a character: bright pixels on the black clear colour.
    // Outlines of the strips are dark and stay out; the fill is the shape.
    Shape shapeIn(const Rect& area) const
    {
        int x0 = px(area.getMinX()), x1 = px(area.getMaxX()), y0 = py(area.getMaxY()), y1 = py(area.getMinY());
        int minX = x1, maxX = x0 - 1, minY = y1, maxY = y0 - 1;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (ink(x, y)) {
                    minX = std::min(minX, x), maxX = std::max(maxX, x);
                    minY = std::min(minY, y), maxY = std::max(maxY, y);
                }
        Shape shape{};
        if (maxX < minX)
            return shape;
        float w = maxX - minX + 1, h = maxY - minY + 1;
        std::array<int, kGridW * kGridH> count{};
        for (int y = minY; y <= maxY; ++y)
            for (int x = minX; x <= maxX; ++x) {
                int gx = std::min(kGridW - 1, int((x - minX) / w * kGridW));
                int gy = std::min(kGridH - 1, int((y - minY) / h * kGridH));
                ++count[gy * kGridW + gx];
                if (ink(x, y))
                    shape[gy * kGridW + gx] += 1;
            }
        for (int i = 0; i < kGridW * kGridH; ++i)
            shape[i] = count[i] ? shape[i] / count[i] : 0;
        return shape;
    }

private:
    int px(float x) const { return std::clamp(int(std::floor(x * _scaleX)), 0, _width); }
    int py(float y) const { return std::clamp(int(std::floor((_designHeight - y) * _scaleY)), 0, _height); }
    bool ink(int x, int y) const
    {
        const uint8_t* p = &_pixels[(size_t(y) * _width + x) * 4];
        return 0.3 * p[0] + 0.59 * p[1] + 0.11 * p[2] > 110;
    }

    std::vector<uint8_t> _pixels;
    int _width = 0, _height = 0;
    float _scaleX = 1, _scaleY = 1, _designHeight = 0;
};

float distance(const Shape& a, const Shape& b)
{
    float d = 0;
    for (size_t i = 0; i < a.size(); ++i)
        d += (a[i] - b[i]) * (a[i] - b[i]);
    return d;
}

class DigitStripsOnScreen : public zgtest::EngineTest
{
protected:
    void SetUp() override
    {
        _savedPaths = FileUtils::getInstance()->getSearchPaths();
        FileUtils::getInstance()->setSearchPaths({"hd"});
        _scene = Scene::create();
        engine.runScene(_scene);
    }
    void TearDown() override { FileUtils::getInstance()->setSearchPaths(_savedPaths); }

    Scene* _scene = nullptr;
    std::vector<std::string> _savedPaths;
};

TEST_F(DigitStripsOnScreen, EveryCellShowsItsCharacter)
{
    const std::string characters = "0123456789:";
    // The font's own characters, one label each along the top of the screen.
    std::vector<Rect> referenceAreas;
    for (size_t i = 0; i < characters.size(); ++i) {
        Label* label = Label::createWithTTF(characters.substr(i, 1), kGameFont, 44);
        ASSERT_NE(label, nullptr);
        label->setAnchorPoint(Vec2(0, 0));
        label->setPosition(Vec2(10 + 56 * i, 860));
        _scene->addChild(label);
        referenceAreas.push_back(Rect(label->getPosition(), label->getContentSize()));
    }
    // Each strip showing every character it is used for, one row each.
    struct Shown {
        const artgen_test::Strip* strip;
        LabelAtlas* atlas;
    };
    std::vector<Shown> shown;
    float y = 30;
    for (const auto& strip : kStrips) {
        LabelAtlas* atlas = LabelAtlas::create(strip.used, strip.path, strip.cellW, strip.cellH, strip.first);
        ASSERT_NE(atlas, nullptr) << strip.path;
        ASSERT_NE(atlas->getTexture(), nullptr) << strip.path;
        atlas->getTexture()->setAliasTexParameters();
        atlas->setScale(kStripScale);
        atlas->setPosition(Vec2(10, y));
        _scene->addChild(atlas);
        shown.push_back({&strip, atlas});
        y += strip.cellH * kStripScale + 12;
    }
    engine.step();
    Frame frame(engine);

    std::vector<Shape> references;
    for (const Rect& area : referenceAreas)
        references.push_back(frame.shapeIn(area));
    for (const Shown& s : shown) {
        const std::string used = s.strip->used;
        for (size_t i = 0; i < used.size(); ++i) {
            const float cw = s.strip->cellW * kStripScale, ch = s.strip->cellH * kStripScale;
            Shape cell = frame.shapeIn(Rect(s.atlas->getPositionX() + i * cw, s.atlas->getPositionY(), cw, ch));
            size_t best = 0;
            for (size_t r = 1; r < characters.size(); ++r) {
                if (used.find(characters[r]) == std::string::npos)
                    continue;
                if (distance(cell, references[r]) < distance(cell, references[best]))
                    best = r;
            }
            EXPECT_EQ(characters[best], used[i]) << s.strip->path << ", cell for '" << used[i] << "'";
        }
    }
}

}  // namespace
