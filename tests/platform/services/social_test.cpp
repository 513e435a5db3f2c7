// The social network through the bridge: the login layer, the fixture's user
// and friends, the saved login, the publish permission, the score post, the
// web sharer fallback, the friend lookup and the address-parameter parser.
#include "tests/platform/services/ServiceFixture.h"

#include "platform/share/ComposeSheet.h"
#include "platform/share/ShareAddress.h"

namespace {

// Each test starts logged out. The fixture's restart ends the social network and resets the SDK,
// which clears its recorded requests.
class SocialBridge : public ServiceTest
{
protected:
    // Opens the login with its layer and answers it.
    void logIn(const char* answer = "Allow")
    {
        // true lets the login show its layer. With false, the tests below show it answers false
        // unless a login was saved.
        ASSERT_TRUE(bridge()->openFacebookSession(true));
        ASSERT_NE(topSheet(), nullptr);
        // The layer's buttons are Allow and Deny. Three steps let the answer and both graph
        // requests finish.
        tapButton(answer);
        engine.step(3);
    }
};

TEST_F(SocialBridge, AnAllowedLoginLearnsTheUserAndTheFriendsSortedAsText)
{
    logIn();
    EXPECT_TRUE(bridge()->isFacebookLoggedIn());
    EXPECT_EQ(bridge()->getFacebookId(), "100001");
    EXPECT_EQ(bridge()->getFacebookFirstName(), "Zephyr Player");
    // Only the token's length is fixed, not its text.
    EXPECT_EQ(bridge()->getFacebookAccessToken().size(), 40u);
    ASSERT_EQ(bridge()->getFacebookFriendCount(), 3);
    // "10" before "42" before "9": ids are compared character by character.
    EXPECT_EQ(bridge()->getFacebookFriendId(0), "10");
    EXPECT_EQ(bridge()->getFacebookFriendName(0), "Ren");
    EXPECT_EQ(bridge()->getFacebookFriendId(2), "9");
    // The lookup follows that text order: 9 sits at index 2, and 11, which is absent, gives -1.
    EXPECT_EQ(bridge()->getFacebookFriendIndex("9"), 2);
    EXPECT_EQ(bridge()->getFacebookFriendIndex("11"), -1);
    // An index past the end gives an empty id rather than failing.
    EXPECT_EQ(bridge()->getFacebookFriendId(3), "") << "outside the list";
    // Exactly two requests, made in order: first the user, then the friends.
    EXPECT_EQ(SocialSdk::getInstance().recordedRequests(), (std::vector<std::string>{"GET me", "GET me/friends"}));
}

TEST_F(SocialBridge, ADeniedLoginShowsTheErrorAndKeepsNothing)
{
    logIn("Deny");
    EXPECT_FALSE(bridge()->isFacebookLoggedIn());
    EXPECT_EQ(bridge()->getFacebookAccessToken(), "");
    EXPECT_EQ(bridge()->getFacebookFriendCount(), 0);
    // The denial is shown as an overlay alert.
    EXPECT_TRUE(OverlayLayer::getInstance()->isShowingAlert());
    // Nothing from the denied attempt was saved, so a login without the layer cannot start.
    EXPECT_FALSE(bridge()->openFacebookSession(false)) << "no saved login";
}

TEST_F(SocialBridge, WithoutTheLoginScreenOrASavedLoginNothingStarts)
{
    // The layer is not allowed and nothing is saved, so no sheet opens even after stepping.
    EXPECT_FALSE(bridge()->openFacebookSession(false));
    engine.step(2);
    EXPECT_EQ(topSheet(), nullptr);
    EXPECT_FALSE(bridge()->isFacebookLoggedIn());
}

TEST_F(SocialBridge, TheSavedLoginOpensAtTheNextLaunchWithoutAsking)
{
    logIn();
    const std::string token = bridge()->getFacebookAccessToken();
    // restart keeps the data folder where the login was saved.
    restart();
    // The saved login answers true at once and opens no layer. The user and friends arrive only
    // after the steps.
    EXPECT_TRUE(bridge()->openFacebookSession(false));
    EXPECT_EQ(topSheet(), nullptr);
    engine.step(3);
    EXPECT_TRUE(bridge()->isFacebookLoggedIn());
    EXPECT_EQ(bridge()->getFacebookAccessToken(), token);
    EXPECT_EQ(bridge()->getFacebookFriendCount(), 3);
}

TEST_F(SocialBridge, AClosedLoginClearsTheTokenAndTheFriends)
{
    logIn();
    // Logging out clears the session in memory and also the saved token, so the next launch cannot
    // reopen it.
    bridge()->logoutFacebook();
    EXPECT_FALSE(bridge()->isFacebookLoggedIn());
    EXPECT_EQ(bridge()->getFacebookAccessToken(), "");
    EXPECT_EQ(bridge()->getFacebookFriendCount(), 0);
    restart();
    EXPECT_FALSE(bridge()->openFacebookSession(false)) << "the saved token went with the login";
}

TEST_F(SocialBridge, ThePublishPermissionCountsOnlyOnceGranted)
{
    logIn();
    MyFacebook& facebook = *MyFacebook::getInstance();
    // It answers false while it still has to ask, and shows a layer to answer. It answers true
    // only once the permission is held.
    EXPECT_FALSE(facebook.requestWritePermissions());
    tapButton("Deny");
    engine.step(3);
    EXPECT_FALSE(facebook.hasPublishPermission());

    // A refusal is not remembered: the next request shows the layer again.
    EXPECT_FALSE(facebook.requestWritePermissions()) << "asked again after a refusal";
    tapButton("Allow");
    engine.step(3);
    EXPECT_TRUE(facebook.hasPublishPermission());
    // Granting posts the permission notification as the latest one.
    EXPECT_EQ(facebook.postedNotifications().back(), facebook.requestPermissionNotification());
    EXPECT_TRUE(facebook.requestWritePermissions());
    EXPECT_EQ(topSheet(), nullptr) << "granted earlier: not asked again";

    // A new launch finds the permission among the saved login's.
    restart();
    // The permission is read back from the saved login, so it is held again after three steps
    // without asking.
    bridge()->openFacebookSession(false);
    engine.step(3);
    EXPECT_TRUE(MyFacebook::getInstance()->requestWritePermissions());
}

TEST_F(SocialBridge, AScorePostIsRecordedAndTheAccessTokenIsNeverLogged)
{
    ::testing::internal::CaptureStderr();
    // Capture starts before the login, so the sign-in logs and the score post are all searched for
    // the token.
    logIn();
    MyFacebook::getInstance()->sendScore(1234);
    engine.step(3);
    const std::string log = ::testing::internal::GetCapturedStderr();
    const std::string token = bridge()->getFacebookAccessToken();
    ASSERT_FALSE(token.empty());
    // The token must appear nowhere in the captured stderr.
    EXPECT_EQ(log.find(token), std::string::npos) << log;
    EXPECT_NE(log.find("Facebook User session found"), std::string::npos) << log;
    EXPECT_NE(log.find("Send FB Score\n"), std::string::npos) << log;
    const auto requests = SocialSdk::getInstance().recordedRequests();
    ASSERT_FALSE(requests.empty());
    // The post is the last recorded request, written as method, path, then its fields.
    EXPECT_EQ(requests.back(), "POST me/scores score=1234");
}

TEST_F(SocialBridge, WithoutASheetTheShareOpensTheWebSharerWithTheTextAndLink)
{
    MyFacebook* facebook = MyFacebook::create();
    // Without the facebook-sheet setting on, sharing opens the web sharer in the system browser,
    // which the fixture records instead of opening.
    facebook->updatePhotoWithDescNative(SharePicture(), "通关 & 改名", "http://maker.example/r/");
    ASSERT_EQ(SystemBrowser::recordedAddresses().size(), 1u);
    // The text is percent-encoded, with spaces as %20, but & is left as it is. The link follows
    // &u= unencoded.
    EXPECT_EQ(SystemBrowser::recordedAddresses()[0],
              "https://www.facebook.com/sharer/sharer.php?t=%E9%80%9A%E5%85%B3%20&%20%E6%94%B9%E5%90%8D"
              "&u=http://maker.example/r/");

    // With the sheet on, a compose sheet opens instead, holding the description and link joined by
    // one space.
    PlatformConfig::getInstance().set("facebook-sheet", "on");
    facebook->updatePhotoWithDescNative(SharePicture(), "text", "link");
    ASSERT_NE(ComposeSheet::current(), nullptr);
    EXPECT_EQ(ComposeSheet::current()->content().text, "text link");
    // Cancelled so the compose sheet does not stay open after the test.
    ComposeSheet::current()->cancel();
}

TEST_F(SocialBridge, PictureLinksAreSecureAndAFeedPostIsNoticedByItsPostId)
{
    MyFacebook* facebook = MyFacebook::create();
    // The picture link is built from the id alone, over https.
    EXPECT_EQ(MyFacebook::getUserPictureLink("42"), "https://graph.facebook.com/42/picture");
    // A completed dialog address without post_id posts no notification. One with post_id posts
    // exactly the feed notification.
    facebook->dialogCompleteWithUrl("fbconnect://success?foo=1");
    EXPECT_TRUE(facebook->postedNotifications().empty());
    facebook->dialogCompleteWithUrl("fbconnect://success?post_id=12_34");
    EXPECT_EQ(facebook->postedNotifications(), std::vector<std::string>{facebook->postFeedNotification()});
}

TEST_F(SocialBridge, EveryOperationBeforeTheServiceExistsAnswersNothing)
{
    // No service exists, so each getter gives its empty value: false, empty text, 0 or -1.
    bridge()->logoutFacebook();
    EXPECT_FALSE(bridge()->isFacebookLoggedIn());
    EXPECT_EQ(bridge()->getFacebookId(), "");
    EXPECT_EQ(bridge()->getFacebookFirstName(), "");
    EXPECT_EQ(bridge()->getFacebookAccessToken(), "");
    EXPECT_EQ(bridge()->getFacebookFriendCount(), 0);
    EXPECT_EQ(bridge()->getFacebookFriendName(0), "");
    EXPECT_EQ(bridge()->getFacebookFriendIndex("9"), -1);
}

// ---- the friend lookup ----

struct LookupCase {
    const char* name;
    // The ids must already be in text order, because the lookup bisects instead of scanning.
    std::vector<std::string> sortedIds;
    std::string id;
    int index;
};

class FriendLookup : public ::testing::TestWithParam<LookupCase>
{};

TEST_P(FriendLookup, BisectsInTextOrder)
{
    std::vector<MyFacebook::Friend> friends;
    for (const std::string& id : GetParam().sortedIds)
        friends.push_back({id, "name " + id});
    // indexOfFriend is static and takes the list directly, so no login or service is needed.
    EXPECT_EQ(MyFacebook::indexOfFriend(friends, GetParam().id), GetParam().index);
}

// TwoMissBetween: in text order 11 sorts after 10 and before 9, so the bisection ends between them
// and answers -1.
INSTANTIATE_TEST_SUITE_P(Cases, FriendLookup,
                         ::testing::Values(LookupCase{"Empty", {}, "1", -1}, LookupCase{"OneFound", {"5"}, "5", 0},
                                           LookupCase{"OneMissBelow", {"5"}, "4", -1},
                                           LookupCase{"OneMissAbove", {"5"}, "6", -1},
                                           LookupCase{"TextOrderTenBeforeNine", {"10", "9"}, "9", 1},
                                           LookupCase{"TextOrderTenFirst", {"10", "9"}, "10", 0},
                                           LookupCase{"TwoMissBetween", {"10", "9"}, "11", -1},
                                           LookupCase{"FirstOfFive", {"1", "2", "3", "4", "5"}, "1", 0},
                                           LookupCase{"MiddleOfFive", {"1", "2", "3", "4", "5"}, "3", 2},
                                           LookupCase{"LastOfFive", {"1", "2", "3", "4", "5"}, "5", 4},
                                           LookupCase{"SecondOfFive", {"1", "2", "3", "4", "5"}, "2", 1},
                                           LookupCase{"FourthOfFive", {"1", "2", "3", "4", "5"}, "4", 3},
                                           LookupCase{"MissBelowFive", {"1", "2", "3", "4", "5"}, "0", -1},
                                           LookupCase{"MissBetweenOfFive", {"1", "2", "3", "4", "5"}, "25", -1},
                                           LookupCase{"MissAboveFive", {"1", "2", "3", "4", "5"}, "6", -1},
                                           LookupCase{"NumericOrderWouldMiss", {"100", "20", "3"}, "20", 1}),
                         [](const ::testing::TestParamInfo<LookupCase>& info) { return std::string(info.param.name); });

// ---- the address-parameter parser ----

struct ParamsCase {
    const char* name;
    std::string query;
    // The expected result is a std::map, so keys compare sorted and a repeated key can hold only
    // one value.
    std::map<std::string, std::string> params;
};

class AddressParams : public ::testing::TestWithParam<ParamsCase>
{};

TEST_P(AddressParams, SplitsAtAmpersandsAndEqualsAndUnescapesValues)
{
    // parseURLParams is static, so these cases run without creating the service.
    EXPECT_EQ(MyFacebook::parseURLParams(GetParam().query), GetParam().params);
}

// The cases pin down the rules. Parts are split at & before unescaping, so %26 stays inside a
// value. The value is everything after the first equals sign. A broken escape is kept as written.
// The later of two equal keys wins.
INSTANTIATE_TEST_SUITE_P(
    Cases, AddressParams,
    ::testing::Values(ParamsCase{"Empty", "", {}}, ParamsCase{"One", "post_id=12_34", {{"post_id", "12_34"}}},
                      ParamsCase{"Two", "a=1&b=2", {{"a", "1"}, {"b", "2"}}},
                      ParamsCase{"PartWithoutEqualsAddsNothing", "flag&a=1", {{"a", "1"}}},
                      ParamsCase{"EmptyValue", "a=", {{"a", ""}}},
                      ParamsCase{"EmptyParts", "a=1&&b=2&", {{"a", "1"}, {"b", "2"}}},
                      ParamsCase{"Utf8Escapes", "t=%E9%80%9A%E5%85%B3%20ok", {{"t", "通关 ok"}}},
                      ParamsCase{"EscapedAmpersandStaysInTheValue", "t=a%26b&u=c", {{"t", "a&b"}, {"u", "c"}}},
                      ParamsCase{"ValueKeepsLaterEquals", "a=b=c", {{"a", "b=c"}}},
                      ParamsCase{"BrokenEscapeKept", "a=%ZZ%4", {{"a", "%ZZ%4"}}},
                      ParamsCase{"LaterKeyWins", "a=1&a=2", {{"a", "2"}}}),
    [](const ::testing::TestParamInfo<ParamsCase>& info) { return std::string(info.param.name); });

}  // namespace
