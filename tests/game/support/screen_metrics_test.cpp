/*
 * Checks the screen metric globals screenCenter and screenTopRight, along with isTallScreen. First
 * they are set by initScreenMetrics from a headless engine with a device profile and policy, then
 * by setScreenMetrics from a given origin and size. In every row shown, the center is the origin
 * plus half the size, and the top right is the origin plus the size.
 */
#include "game/support/ScreenMetrics.h"

#include "tests/support/HeadlessEngine.h"
#include "tests/support/RowName.h"

#include <gtest/gtest.h>

namespace {

struct ProfileCase {
    const char* profile;
    cocos2d::ResolutionPolicy policy;
    cocos2d::Vec2 center;
    cocos2d::Vec2 topRight;
    bool tall;
};

class ScreenMetricsProfiles : public ::testing::TestWithParam<ProfileCase>
{};

// The launch's design resolution on each device: width fixed on phones,
// height fixed on the tablet.
TEST_P(ScreenMetricsProfiles, FollowTheVisibleArea)
{
    // initScreenMetrics must run while this engine exists. On the tablet row, the fixed height
    // gives a visible width of 720, twice the center's 360.
    zgtest::HeadlessEngine engine(GetParam().profile, GetParam().policy, designWidth, designHeight);
    initScreenMetrics();
    EXPECT_EQ(screenCenter, GetParam().center);
    EXPECT_EQ(screenTopRight, GetParam().topRight);
    EXPECT_EQ(isTallScreen(), GetParam().tall);
}

INSTANTIATE_TEST_SUITE_P(
    Profiles, ScreenMetricsProfiles,
    ::testing::Values(ProfileCase{"phone", cocos2d::ResolutionPolicy::FIXED_WIDTH, {320, 480}, {640, 960}, false},
                      ProfileCase{"tall", cocos2d::ResolutionPolicy::FIXED_WIDTH, {320, 568}, {640, 1136}, true},
                      ProfileCase{"tablet", cocos2d::ResolutionPolicy::FIXED_HEIGHT, {360, 480}, {720, 960}, false}),
    [](const auto& info) { return std::string(info.param.profile); });

struct AreaCase {
    const char* name;
    cocos2d::Vec2 origin;
    cocos2d::Size size;
    cocos2d::Vec2 center;
    cocos2d::Vec2 topRight;
    bool tall;
};

class ScreenMetricsAreas : public ::testing::TestWithParam<AreaCase>
{};

TEST_P(ScreenMetricsAreas, CenterTopRightAndTallness)
{
    // No engine is made here, and the setter alone fills the globals. For example, movedOrigin
    // gives a center of {10 + 310, 20 + 470} = {320, 490}.
    setScreenMetrics(GetParam().origin, GetParam().size);
    EXPECT_EQ(screenCenter, GetParam().center);
    EXPECT_EQ(screenTopRight, GetParam().topRight);
    EXPECT_EQ(isTallScreen(), GetParam().tall);
}

INSTANTIATE_TEST_SUITE_P(Areas, ScreenMetricsAreas,
                         ::testing::Values(
                             // Exactly the design height is not tall; half a point more is.
                             AreaCase{"designHeight", {0, 0}, {640, 960}, {320, 480}, {640, 960}, false},
                             AreaCase{"halfAPointTaller", {0, 0}, {640, 960.5f}, {320, 480.25f}, {640, 960.5f}, true},
                             AreaCase{"tallPhone", {0, 0}, {640, 1136}, {320, 568}, {640, 1136}, true},
                             // An origin moves both points.
                             AreaCase{"movedOrigin", {10, 20}, {620, 940}, {320, 490}, {630, 960}, false}),
                         zgtest::RowName());

}  // namespace
