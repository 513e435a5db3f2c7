// Where the banners go: the AdMob size codes, the MRAID banner's frame at the
// top and bottom edges on phone and tablet, and the boxes as drawn.
#include "platform/ads/AdsAdmob.h"
#include "platform/ads/AdsWrapper.h"
#include "platform/ads/MraidBanner.h"

#include "tests/support/HeadlessEngine.h"
#include "tests/support/RecordingBridge.h"

#include <gtest/gtest.h>

namespace {

// Screen sizes in points: a phone, a taller phone, and a tablet.
const cocos2d::Size kPhone(320, 480);
const cocos2d::Size kTall(320, 568);
const cocos2d::Size kTablet(768, 1024);

// code is given to bannerSize. isPad picks both the screen, tablet or phone, and the pad flag.
struct SizeCase {
    const char* name;
    int code;
    bool isPad;
    float width;
    float height;
};

// Codes 0, 1 and any unknown code give 320 by 50. Code 2 gives 728 by 90, codes 5 and 6 give 300
// by 250, and code 4 gives 320 by 32. For code 3, the width in these rows is the width of the
// screen passed in: 320 on the phone, 768 on the tablet.
const SizeCase kSizeCases[] = {
    {"Code1Banner", 1, false, 320, 50},
    {"Code2Leaderboard", 2, true, 728, 90},
    {"Code3SmartPortraitPhone", 3, false, 320, 50},
    {"Code3SmartPortraitTablet", 3, true, 768, 90},
    {"Code4SmartLandscapePhone", 4, false, 320, 32},
    {"Code5Rectangle", 5, false, 300, 250},
    {"Code6Rectangle", 6, false, 300, 250},
    {"UnknownCodeIsTheBanner", 9, false, 320, 50},
    {"ZeroIsTheBanner", 0, true, 320, 50},
};

class AdmobSizeCode : public ::testing::TestWithParam<SizeCase>
{};

TEST_P(AdmobSizeCode, GivesTheBannerSize)
{
    const SizeCase& row = GetParam();
    const cocos2d::Size size = AdsAdmob::bannerSize(row.code, row.isPad ? kTablet : kPhone, row.isPad);
    // Exact comparison of floats is used here, because every expected size is a whole number that
    // a float holds exactly.
    EXPECT_EQ(size.width, row.width);
    EXPECT_EQ(size.height, row.height);
}

INSTANTIATE_TEST_SUITE_P(Codes, AdmobSizeCode, ::testing::ValuesIn(kSizeCases),
                         [](const ::testing::TestParamInfo<SizeCase>& info) { return info.param.name; });

// frameY and both drawn edges are in points from the top of the screen. The frame is 300 wide, and
// the 250 that follows from PhoneTop is its height.
struct PlacementCase {
    const char* name;
    cocos2d::Size screen;
    bool isPad;
    const char* gravity;
    int offset;
    float frameY;
    float drawnTop;  // top edge of the drawn banner, points from the top
    float drawnBottom;
};

// At the bottom, frameY is the screen height minus 250: 480 - 250 = 230 and 568 - 250 = 318. The
// gravity match is case-sensitive, so Top counts as bottom. With an offset of 20, the top frame
// moves to 20 × 0.5 = 10 and the bottom one to 230 - 20 / 0.5 = 190. On the tablet, the frame at
// 125 has its centre at 250, so the doubled 500-high box runs 0 to 500. At the bottom, 1024 - 250
// - 125 = 649 puts the centre at 774, drawn 524 to 1024.
const PlacementCase kPlacementCases[] = {
    {"PhoneTop", kPhone, false, "top", 0, 0, 0, 250},
    {"PhoneBottom", kPhone, false, "bottom", 0, 230, 230, 480},
    {"TallBottom", kTall, false, "bottom", 0, 318, 318, 568},
    {"PhoneAnyOtherGravityIsBottom", kPhone, false, "Top", 0, 230, 230, 480},
    // a = 0.5: the offset is multiplied at the top and divided at the bottom.
    {"PhoneTopWithOffset", kPhone, false, "top", 20, 10, 10, 260},
    {"PhoneBottomWithOffset", kPhone, false, "bottom", 20, 190, 190, 440},
    // Drawn twice as large about the centre: visible edge on the screen edge.
    {"TabletTop", kTablet, true, "top", 0, 125, 0, 500},
    {"TabletBottom", kTablet, true, "bottom", 0, 649, 524, 1024},
};

class MraidPlacementTable : public ::testing::TestWithParam<PlacementCase>
{};

TEST_P(MraidPlacementTable, FrameAndDrawnEdges)
{
    const PlacementCase& row = GetParam();
    // placement depends only on its arguments, so the whole table runs without an engine.
    const MraidPlacement place = MraidBanner::placement(row.screen, row.isPad, row.gravity, row.offset);
    // x always centres the 300-wide frame: (320 - 300) / 2 = 10 on the phone and (768 - 300) / 2 =
    // 234 on the tablet.
    EXPECT_FLOAT_EQ(place.frame.origin.x, (row.screen.width - 300) / 2);
    EXPECT_FLOAT_EQ(place.frame.origin.y, row.frameY);
    // drawn() is the box after the banner's scaling. In this table it differs from the frame only
    // in the tablet rows.
    EXPECT_FLOAT_EQ(place.drawn().getMinY(), row.drawnTop);
    EXPECT_FLOAT_EQ(place.drawn().getMaxY(), row.drawnBottom);
}

INSTANTIATE_TEST_SUITE_P(Edges, MraidPlacementTable, ::testing::ValuesIn(kPlacementCases),
                         [](const ::testing::TestParamInfo<PlacementCase>& info) { return info.param.name; });

TEST(AdsWrapperPlace, BottomIsCentredOnTheBottomEdge)
{
    // A 576 by 90 box at the bottom of the tablet: x = (768 - 576) / 2 = 96, and y = 1024 - 90 =
    // 934 counted from the top.
    const cocos2d::Rect place = AdsWrapper::placeFor(cocos2d::Size(576, 90), cocos2d::plugin::kPosBottom, kTablet);
    EXPECT_FLOAT_EQ(place.origin.x, 96);
    EXPECT_FLOAT_EQ(place.origin.y, 934);
}

// The boxes as drawn, on the design canvas of each profile.
TEST(MraidBannerDrawn, PhoneBottomCoversTheLowerScreen)
{
    // On the phone canvas every point value is doubled and y grows upwards: x 10 becomes 20, 300
    // by 250 becomes 600 by 500, and a bottom banner starts at y 0.
    zgtest::HeadlessEngine engine("phone");
    zgtest::ScopedRecordingBridge recording;
    MraidBanner::create()->showAds("MEDIA-7cd2b3f6", "2", "bottom", 0);
    const cocos2d::Rect box = MraidBanner::getInstance()->getView()->getBoundingBox();
    EXPECT_FLOAT_EQ(box.getMinX(), 20);
    EXPECT_FLOAT_EQ(box.getMinY(), 0);
    EXPECT_FLOAT_EQ(box.size.width, 600);
    EXPECT_FLOAT_EQ(box.size.height, 500);
    MraidBanner::destroyInstance();
}

TEST(MraidBannerDrawn, TabletTopTouchesTheTopEdgeTwiceAsLarge)
{
    zgtest::HeadlessEngine engine("tablet", cocos2d::ResolutionPolicy::FIXED_HEIGHT);
    zgtest::ScopedRecordingBridge recording;
    // The bridge's answer to isIPad makes the banner take the tablet path.
    recording.bridge.answers["isIPad"] = "true";
    MraidBanner::create()->showAds("MEDIA-7cd2b3f6", "2", "top", 0);
    const cocos2d::Rect box = MraidBanner::getInstance()->getView()->getBoundingBox();
    // The FIXED_HEIGHT canvas is 960 high for the tablet's 1024 points. Widths and centres are
    // scaled by 960 / 1024, and the top edge sits at 960.
    const float scale = 960.0f / 1024;
    EXPECT_FLOAT_EQ(box.getMaxY(), 960);
    EXPECT_FLOAT_EQ(box.size.width, 600 * scale);
    EXPECT_FLOAT_EQ(box.getMidX(), 768 * scale / 2);
    MraidBanner::destroyInstance();
}

TEST(MraidBannerDrawn, ShowingAfterRemovingPutsNothingBack)
{
    zgtest::HeadlessEngine engine("phone");
    zgtest::ScopedRecordingBridge recording;
    MraidBanner::create()->showAds("MEDIA-7cd2b3f6", "2", "bottom", 0);
    MraidBanner::getInstance()->removeAds();
    // Once the ads are removed, show(true) does not attach the view again.
    MraidBanner::getInstance()->show(true);
    EXPECT_EQ(MraidBanner::getInstance()->getView()->getParent(), nullptr);
    MraidBanner::destroyInstance();
}

}  // namespace
