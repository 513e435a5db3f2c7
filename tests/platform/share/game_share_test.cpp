// The sharing service: the text each channel gets, the shared flag, the web
// fallbacks, the compose sheet with its outbox, and the share sheet's entries.
#include "tests/platform/share/ShareFixture.h"

#include "platform/bridge/CommonFunction.h"
#include "platform/desktop/OverlayLayer.h"
#include "platform/share/ShareAddress.h"
#include "tests/support/PictureManifest.h"
#include "tests/support/SceneTouches.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace {

USING_NS_CC;

// The text is non-ASCII and has a line break, so the tests show that multi-byte characters and
// newlines pass through unchanged.
const char kText[] = "通关团地之塔，成功改名了！\nZephyrgap";
// The link has no scheme. The menu cases show that such a link gets no custom web entries, while
// an http link does.
const char kLink[] = "maker.example/r/zephyrgap/i/";

// ---- the text per channel ----

struct ChannelCase {
    // Used only as the generated test name.
    const char* name;
    std::string activityType;
    const char* expected;  // after every channel was given its own text
};

class ShareChannelText : public ShareTest, public ::testing::WithParamInterface<ChannelCase>
{};

// Before any per-channel text is set, every activity type reads the general text from setInfo.
// After the four setters run, only the mail, system Twitter, system Facebook and Line types read
// their own text. The custom entries and an unknown type such as "Print" keep the general text.
TEST_P(ShareChannelText, EachChannelReadsItsOwnTextAndEveryOtherTypeTheGeneralOne)
{
    share->setInfo("general", kLink, "Title", SharePicture());
    EXPECT_EQ(share->textForActivity(GetParam().activityType), "general") << "one text serves every channel";
    share->setMailDesc("mail");
    share->setTwitterDesc("twitter");
    share->setFacebookDesc("facebook");
    share->setLineDesc("line");
    EXPECT_EQ(share->textForActivity(GetParam().activityType), GetParam().expected);
}

// The last argument names each instance after its case, e.g. Cases/ShareChannelText/CustomTwitter.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShareChannelText,
    ::testing::Values(ChannelCase{"Mail", ShareActivityType::kMail, "mail"},
                      ChannelCase{"SystemTwitter", ShareActivityType::kPostToTwitter, "twitter"},
                      ChannelCase{"SystemFacebook", ShareActivityType::kPostToFacebook, "facebook"},
                      ChannelCase{"Line", ShareActivityType::kLine, "line"},
                      ChannelCase{"CustomTwitter", ShareActivityType::kTwitter, "general"},
                      ChannelCase{"CustomFacebook", ShareActivityType::kFacebook, "general"},
                      ChannelCase{"Unknown", "Print", "general"}),
    [](const ::testing::TestParamInfo<ChannelCase>& info) { return std::string(info.param.name); });

// ---- the share sheet's entries ----

struct MenuCase {
    const char* name;
    bool twitter;
    bool facebook;
    std::vector<std::string> extra;
    std::vector<std::string> schemeLessLink;  // entries offered for the game's link
    std::vector<std::string> webLink;         // entries offered for an http link
};

class ShareMenuEntries : public ShareTest, public ::testing::WithParamInterface<MenuCase>
{};

TEST_P(ShareMenuEntries, CustomEntriesStandInOnlyForMissingServicesWithAnOpenableLink)
{
    const MenuCase& c = GetParam();
    // extraActivities is static. It lists a custom entry for each service that has no sheet, and
    // Line appears in every row.
    EXPECT_EQ(GameShare::extraActivities(c.twitter, c.facebook), c.extra);
    sheets(c.twitter, c.facebook, false);
    share->setInfo(kText, kLink, "Title", SharePicture());
    // For the scheme-less link, the menu holds only the enabled system sheets. The custom entries
    // are dropped, and so is Line, because "line" is not an installed scheme here.
    EXPECT_EQ(share->shareMenuActivities(), c.schemeLessLink);
    share->setInfo(kText, "http://maker.example/r/zephyrgap/i/", "Title", SharePicture());
    // For an http link, the custom entries fill in for missing sheets after the system ones. For
    // example, FacebookOnly gives {PostToFacebook, Twitter}.
    EXPECT_EQ(share->shareMenuActivities(), c.webLink);
}

using namespace ShareActivityType;

// Each row gives the sheet switches, the expected extraActivities, and then the menu for the
// scheme-less link and for the http link.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShareMenuEntries,
    ::testing::Values(
        MenuCase{"NeitherService", false, false, {kTwitter, kLine, kFacebook}, {}, {kTwitter, kFacebook}},
        MenuCase{"FacebookOnly", false, true, {kTwitter, kLine}, {kPostToFacebook}, {kPostToFacebook, kTwitter}},
        MenuCase{"TwitterOnly", true, false, {kLine, kFacebook}, {kPostToTwitter}, {kPostToTwitter, kFacebook}},
        MenuCase{
            "BothServices", true, true, {kLine}, {kPostToTwitter, kPostToFacebook}, {kPostToTwitter, kPostToFacebook}}),
    [](const ::testing::TestParamInfo<MenuCase>& info) { return std::string(info.param.name); });

TEST_F(ShareTest, MailAndLineEntriesFollowTheirSettings)
{
    sheets(true, true, true);
    // Line is offered only when "line" is among the installed schemes.
    PlatformConfig::getInstance().set("installed-schemes", "line");
    share->setInfo(kText, kLink, "Title", SharePicture());
    // The order is fixed: mail, the two system posts, then Line.
    EXPECT_EQ(share->shareMenuActivities(), (std::vector<std::string>{kMail, kPostToTwitter, kPostToFacebook, kLine}));
}

TEST_F(ShareTest, ShareMenuListsTheEntriesAndACancelledMenuClearsTheFlag)
{
    // No sheets are on and the link is http, so the menu has custom entries to show.
    share->setInfo(kText, "http://maker.example/", "Title", SharePicture());
    // The flag is set first, so the check shows that showShareMenu resets it.
    share->setShared(true);
    share->showShareMenu();
    EXPECT_FALSE(share->isShared()) << "cleared as the menu opens";
    ASSERT_TRUE(OverlayLayer::getInstance()->isShowingAlert());
}

// ---- the shared flag ----

struct FlagCase {
    const char* name;
    bool before;
    // A std::function lets each row carry its own step as a lambda.
    std::function<void(GameShare&)> step;
    bool after;
};

class SharedFlag : public ShareTest, public ::testing::WithParamInterface<FlagCase>
{};

TEST_P(SharedFlag, Transitions)
{
    share->setInfo(kText, kLink, "Title", SharePicture());
    // setInfo itself clears the flag, so the starting value is applied after it.
    share->setShared(GetParam().before);
    GetParam().step(*share);
    EXPECT_EQ(share->isShared(), GetParam().after);
}

// No sheets are enabled here. Twitter and Facebook therefore take their web fallbacks and count as
// shared. Mail without a sheet only shows an alert and leaves the flag as it was.
INSTANTIATE_TEST_SUITE_P(
    Cases, SharedFlag,
    ::testing::Values(FlagCase{"SetInfoClears", true, [](GameShare& s) { s.setInfo("t", "u", "T", SharePicture()); },
                               false},
                      FlagCase{"ResetClears", true, [](GameShare& s) { s.resetShared(); }, false},
                      FlagCase{"TwitterWebFallbackSets", false, [](GameShare& s) { s.shareTwitter(); }, true},
                      FlagCase{"FacebookWebFallbackSets", false, [](GameShare& s) { s.shareFacebook(); }, true},
                      FlagCase{"LineSets", false, [](GameShare& s) { s.shareLine(); }, true},
                      FlagCase{"MailWithoutSheetLeavesIt", true, [](GameShare& s) { s.shareMail(); }, true},
                      FlagCase{"MailWithoutSheetLeavesItClear", false, [](GameShare& s) { s.shareMail(); }, false},
                      FlagCase{"MenuOpeningClears", true, [](GameShare& s) { s.showShareMenu(); }, false}),
    [](const ::testing::TestParamInfo<FlagCase>& info) { return std::string(info.param.name); });

TEST_F(ShareTest, SheetPostSetsTheFlagAndCancelClearsIt)
{
    sheets(true, false, false);
    share->setInfo(kText, kLink, "Title", SharePicture());
    share->shareTwitter();
    EXPECT_FALSE(share->isShared()) << "cleared while the sheet is up";
    ASSERT_NE(ComposeSheet::current(), nullptr);
    ComposeSheet::current()->post();
    EXPECT_TRUE(share->isShared());
    // A second shareTwitter opens a new sheet. Cancelling that sheet leaves the flag false.
    share->shareTwitter();
    ComposeSheet::current()->cancel();
    EXPECT_FALSE(share->isShared());
}

// ---- web fallbacks ----

TEST_F(ShareTest, WithoutSheetsTwitterAndFacebookOpenTheirWebPages)
{
    // The text contains "&" and is compared with ShareAddress's own output, so the fallback must
    // open exactly what those builders produce, with whatever escaping they apply.
    share->setInfo("A&B", kLink, "Title", SharePicture());
    share->shareTwitter();
    share->shareFacebook();
    // The order matters: Twitter's address first, then Facebook's.
    EXPECT_EQ(SystemBrowser::recordedAddresses(),
              (std::vector<std::string>{ShareAddress::twitterIntent("A&B", kLink),
                                        ShareAddress::facebookSharer("A&B", kLink)}));
    EXPECT_EQ(ComposeSheet::current(), nullptr);
}

// ---- the compose sheet and the outbox ----

TEST_F(ShareTest, TwitterSheetShowsTheItemAndPostKeepsItInTheOutbox)
{
    sheets(true, false, false);
    // load reads the PNG that pictureFile wrote, so the sheet gets a real thumbnail and the outbox
    // gets a copy to compare.
    share->setInfo(kText, kLink, "Title", SharePicture::load(pictureFile()));
    share->shareTwitter();
    ComposeSheet* sheet = ComposeSheet::current();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->content().service, "Twitter");
    EXPECT_EQ(sheet->content().text, kText);
    EXPECT_EQ(sheet->content().link, kLink);
    ASSERT_NE(sheet->thumbnail(), nullptr) << "the picture is shown";
    EXPECT_TRUE(SystemBrowser::recordedAddresses().empty()) << "no web page while a sheet is there";
    // A frame is stepped so the sheet is laid out and can take touches before the tap.
    engine.step();

    // Post is a button of the sheet: tap it.
    const Vec2 post = sheet->postButton()->convertToWorldSpace(Vec2(100, 30));
    engine.tap(post.x, post.y);
    engine.step();
    EXPECT_EQ(ComposeSheet::current(), nullptr);

    const auto records = outbox(".json");
    ASSERT_EQ(records.size(), 1u);
    std::ifstream in(records.front());
    const nlohmann::json record = nlohmann::json::parse(in);
    EXPECT_EQ(record["service"], "Twitter");
    EXPECT_EQ(record["text"], kText);
    EXPECT_EQ(record["link"], kLink);
    const SharePicture kept =
        SharePicture::fromFile(records.front().parent_path() / record["picture"].get<std::string>());
    // The kept copy must match the service's picture byte for byte as PNG.
    EXPECT_EQ(kept.png(), share->image().png()) << "a copy of the picture";
}

TEST_F(ShareTest, CancelKeepsNothingAndTwoPostsNeverShareAName)
{
    sheets(false, true, false);
    share->setInfo(kText, kLink, "Title", SharePicture());
    share->shareFacebook();
    ComposeSheet::current()->cancel();
    // A cancelled sheet writes no record.
    EXPECT_TRUE(outbox(".json").empty());
    share->shareFacebook();
    ComposeSheet::current()->post();
    share->shareFacebook();
    ComposeSheet::current()->post();
    EXPECT_EQ(outbox(".json").size(), 2u) << "the same second, two entries";
    EXPECT_TRUE(outbox(".png").empty()) << "no picture, no copy";
}

// The outbox cannot be written (a file stands where its folder goes): the post
// is not counted as made, and the player is told.
struct UnkeptPost {
    const char* name;
    void (*share)(GameShare& share);
};

// googletest prints the row by its name in failure output instead of dumping its bytes.
void PrintTo(const UnkeptPost& row, std::ostream* out)
{
    *out << row.name;
}

class UnkeptPosts : public ShareTest, public ::testing::WithParamInterface<UnkeptPost>
{};

TEST_P(UnkeptPosts, AreToldToThePlayerAndNotCountedAsShared)
{
    // A file written at the outbox path makes creating the folder impossible.
    std::ofstream(cocos2d::FileUtils::getInstance()->getWritablePath() + "outbox") << "not a folder";
    // The Twitter and mail sheets are both on, so each row reaches a compose sheet.
    sheets(true, false, true);
    share->setInfo(kText, kLink, "Title", SharePicture::load(pictureFile()));
    GetParam().share(*share);
    ASSERT_NE(ComposeSheet::current(), nullptr);
    ComposeSheet::current()->post();
    EXPECT_FALSE(share->isShared());
    EXPECT_TRUE(OverlayLayer::getInstance()->isShowingAlert());
}

INSTANTIATE_TEST_SUITE_P(Posts, UnkeptPosts,
                         ::testing::Values(UnkeptPost{"Twitter", [](GameShare& s) { s.shareTwitter(); }},
                                           UnkeptPost{"Mail", [](GameShare& s) { s.shareMail(); }}),
                         [](const ::testing::TestParamInfo<UnkeptPost>& info) { return std::string(info.param.name); });

TEST_F(ShareTest, SheetTakesTouchesFromTheGame)
{
    int sceneTouches = 0;
    // Taps that reach the running game scene increase sceneTouches, which is captured by
    // reference.
    zgtest::countSceneTouches(Director::getInstance()->getRunningScene(), sceneTouches);
    sheets(true, false, false);
    share->setInfo(kText, kLink, "Title", SharePicture());
    share->shareTwitter();
    // The stepped frame puts the sheet into touch handling before the tap.
    engine.step();
    engine.tap(320, 900);
    engine.step();
    EXPECT_EQ(sceneTouches, 0);
    EXPECT_NE(ComposeSheet::current(), nullptr) << "a tap outside the buttons leaves the sheet up";
    ComposeSheet::current()->cancel();
    // With the sheet gone, the same tap reaches the scene, which shows the earlier zero came from
    // the sheet.
    engine.tap(320, 900);
    EXPECT_EQ(sceneTouches, 1);
}

// ---- the custom entries' pictures ----

struct ActivityImageCase {
    const char* name;
    bool twitter;
    // The cases show that only the leading number counts. "6.1.0-13-amd64" and "5.10" pick the
    // version 6 picture, and "7.0" and "12" pick the version 7 one, so "12" is compared as a
    // number, not as text.
    const char* systemVersion;
    const char* image;
};

// Plain TestWithParam: these checks need no engine or share fixture.
class ActivityImage : public ::testing::TestWithParam<ActivityImageCase>
{};

TEST_P(ActivityImage, NewerSystemsGetTheFlatPicture)
{
    const ActivityImageCase& c = GetParam();
    const ServiceActivity activity = c.twitter ? ServiceActivity::twitter() : ServiceActivity::facebook();
    EXPECT_EQ(activity.activityImage(c.systemVersion), c.image);
    // The test also requires the chosen file in the game's picture manifest, so a picture the
    // build lacks fails here.
    EXPECT_TRUE(PictureManifest::game().find(c.image)) << "the build draws " << c.image;
}

INSTANTIATE_TEST_SUITE_P(
    Systems, ActivityImage,
    ::testing::Values(ActivityImageCase{"TwitterOnSix", true, "6.1.0-13-amd64", "TwitterActivityIcon6.png"},
                      ActivityImageCase{"TwitterOnSeven", true, "7.0", "TwitterActivityIcon7.png"},
                      ActivityImageCase{"FacebookOnFive", false, "5.10", "FacebookActivityIcon6.png"},
                      ActivityImageCase{"FacebookOnTwelve", false, "12", "FacebookActivityIcon7.png"}),
    [](const ::testing::TestParamInfo<ActivityImageCase>& info) { return std::string(info.param.name); });

// The pictures the overlay shows, by texture.
std::vector<cocos2d::Texture2D*> overlayPictures(cocos2d::Node* node)
{
    std::vector<cocos2d::Texture2D*> found;
    for (cocos2d::Node* child : node->getChildren()) {
        // Nodes that are not sprites are still walked but add nothing.
        if (auto* sprite = dynamic_cast<cocos2d::Sprite*>(child))
            found.push_back(sprite->getTexture());
        for (cocos2d::Texture2D* texture : overlayPictures(child))
            found.push_back(texture);
    }
    return found;
}

TEST_F(ShareTest, CustomEntriesShowTheirPicturesInTheShareSheet)
{
    share->setInfo(kText, "http://maker.example/", "Title", SharePicture());
    share->showShareMenu();
    // No sheets are on and the link is http, so exactly the two custom entries show.
    ASSERT_EQ(share->shareMenuActivities(), (std::vector<std::string>{kTwitter, kFacebook}));
    cocos2d::TextureCache* cache = cocos2d::Director::getInstance()->getTextureCache();
    const std::vector<cocos2d::Texture2D*> expected = {
        cache->getTextureForKey(ServiceActivity::twitter().activityImage()),
        cache->getTextureForKey(ServiceActivity::facebook().activityImage())};
    ASSERT_NE(expected[0], nullptr);
    ASSERT_NE(expected[1], nullptr);
    // Exact equality means the overlay shows no other sprite, and the pictures appear in menu
    // order.
    EXPECT_EQ(overlayPictures(OverlayLayer::getInstance()), expected);
}

TEST_F(ShareTest, CustomActivityPostsOnlyWithASheetAndAPresenter)
{
    ServiceActivity without = ServiceActivity::twitter();
    bool finished = true;
    // The activity has never been prepared, so it has no presenter item. The callback gets false
    // right away.
    without.performActivity([&finished](bool done) { finished = done; });
    EXPECT_FALSE(finished) << "no presenter";

    sheets(true, false, false);
    ServiceActivity activity = ServiceActivity::twitter();
    // Items are read in order. A later Url replaces an earlier one, the Text item becomes the
    // sheet text, and the Presenter item lets performActivity open the sheet.
    activity.prepareWithActivityItems({{ActivityItem::Kind::Url, "http://first/", {}},
                                       {ActivityItem::Kind::Text, "hello", {}},
                                       {ActivityItem::Kind::Url, "http://second/", {}},
                                       {ActivityItem::Kind::Presenter, "", {}}});
    EXPECT_EQ(activity.url(), "http://second/") << "the later link";
    activity.performActivity([&finished](bool done) { finished = done; });
    ASSERT_NE(ComposeSheet::current(), nullptr);
    EXPECT_EQ(ComposeSheet::current()->content().text, "hello");
    ComposeSheet::current()->post();
    // The completion callback gets true once the sheet is posted.
    EXPECT_TRUE(finished);
}

TEST_F(ShareTest, BridgeForwardsAndAMissingPictureIsNoFault)
{
    CommonFunction* bridge = CommonFunction::getInstance();
    bridge->createGameShare();
    // The arguments go title, description, link, picture, unlike setInfo's text, link, title,
    // picture. The intent address below is therefore built from "Desc".
    bridge->setShareInfo("Title", "Desc", "http://maker.example/", "no-such-picture.png");
    // No sheets are set, so this takes the web fallback, which sets the flag.
    bridge->shareTwitter();
    EXPECT_TRUE(bridge->isShared());
    bridge->resetShared();
    EXPECT_FALSE(bridge->isShared());
    EXPECT_EQ(SystemBrowser::recordedAddresses(),
              std::vector<std::string>{ShareAddress::twitterIntent("Desc", "http://maker.example/")});
    // A picture file that does not exist leaves an empty image instead of stopping the share.
    EXPECT_TRUE(GameShare::getInstance()->image().empty());
}

}  // namespace
