// The ads drawn as cards over the game (the interstitial's and the 300 x 250
// rectangle) have rounded borders: at their corners what lies behind shows,
// not a square of the card's ground reaching past the border.
#include "platform/ads/InterstitialCard.h"
#include "platform/ads/MraidBanner.h"

#include "tests/support/HeadlessEngine.h"
#include "tests/support/RecordingBridge.h"

#include <functional>

USING_NS_CC;

namespace {

struct CardCase {
    const char* name;
    // Puts the card on the scene; the box it is drawn in, in design points.
    std::function<Rect(Scene*)> show;
};

void PrintTo(const CardCase& c, std::ostream* os)
{
    *os << c.name;
}

class AdCardCorners : public ::testing::TestWithParam<CardCase>
{
protected:
    // The game's own pictures, as the program draws them.
    void SetUp() override { FileUtils::getInstance()->setSearchPaths({std::string(ZG_RESOURCE_ROOT) + "/hd"}); }
    void TearDown() override { MraidBanner::destroyInstance(); }

    zgtest::HeadlessEngine engine{"phone"};
    zgtest::ScopedRecordingBridge recording;
};

bool sameColour(const Color4B& a, const Color4B& b)
{
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

TEST_P(AdCardCorners, BehindShowsAtEveryCorner)
{
    Scene* scene = Scene::create();
    scene->addChild(LayerColor::create(Color4B::WHITE));
    engine.runScene(scene);
    const Rect box = GetParam().show(scene);
    engine.step();
    // A point just inside each corner, and one level with it just beside the
    // box (the cards stand clear of the screen's sides, not of its bottom).
    const float in = 1.5f, out = 1.5f;
    for (const Vec2 corner : {Vec2(box.getMinX(), box.getMinY()), Vec2(box.getMaxX(), box.getMinY()),
                              Vec2(box.getMinX(), box.getMaxY()), Vec2(box.getMaxX(), box.getMaxY())}) {
        const Vec2 inward(corner.x == box.getMinX() ? 1 : -1, corner.y == box.getMinY() ? 1 : -1);
        const Color4B inside = engine.pixelAt(corner.x + inward.x * in, corner.y + inward.y * in);
        const Color4B outside = engine.pixelAt(corner.x - inward.x * out, corner.y + inward.y * in);
        EXPECT_TRUE(sameColour(inside, outside))
            << "corner at (" << corner.x << ", " << corner.y << ") shows (" << int(inside.r) << ", " << int(inside.g)
            << ", " << int(inside.b) << ") where behind is (" << int(outside.r) << ", " << int(outside.g) << ", "
            << int(outside.b) << ")";
    }
}

const CardCase kCards[] = {
    {"Interstitial",
     [](Scene* scene) {
         InterstitialCard* card = InterstitialCard::create("spot 1", nullptr);
         scene->addChild(card);
         // The picture is the card's first child, on a card at the screen's origin.
         return card->getChildren().front()->getBoundingBox();
     }},
    {"MraidRectangle",
     [](Scene*) {
         MraidBanner::create()->showAds("MEDIA-7cd2b3f6", "2", "bottom", 0);
         return MraidBanner::getInstance()->getView()->getBoundingBox();
     }},
};

INSTANTIATE_TEST_SUITE_P(Cards, AdCardCorners, ::testing::ValuesIn(kCards),
                         [](const ::testing::TestParamInfo<CardCase>& info) { return std::string(info.param.name); });

}  // namespace
