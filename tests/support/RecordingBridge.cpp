/*
 * Implements every bridge operation the same way. Each one calls record, which calls onCall with
 * the name and then appends "name(args)" to calls. Operations that return something look up their
 * answer in answers by the operation's name. The textArg overloads format the arguments: a C
 * string in quotes or null, a std::string in quotes, and numbers and bools through a stream.
 * answerText, answerFlag and answerNumber turn a missing answer into an empty text, false and 0.
 */
#include "tests/support/RecordingBridge.h"

#include <sstream>

namespace zgtest {

namespace {

// A null pointer is written as the bare word null, so a test can tell it apart from an empty
// string, which is written as two quotes.
std::string textArg(const char* text)
{
    return text ? "\"" + std::string(text) + "\"" : "null";
}

// std::string needs its own overload: as a non-template exact match it is chosen over the
// template, which would otherwise print the text without quotes.
std::string textArg(const std::string& text)
{
    return "\"" + text + "\"";
}

// boolalpha writes bools as true or false instead of 1 or 0. A float uses the stream's default
// format, so 0.5f is written as 0.5 and 640.0f as 640.
template <typename T>
std::string textArg(T value)
{
    std::ostringstream out;
    out << std::boolalpha << value;
    return out.str();
}

}  // namespace

std::string RecordingBridge::getBundleIdentifier()
{
    record("getBundleIdentifier", "");
    return answerText("getBundleIdentifier");
}

std::string RecordingBridge::getAppVersion()
{
    record("getAppVersion", "");
    return answerText("getAppVersion");
}

std::string RecordingBridge::getSystemVersion()
{
    record("getSystemVersion", "");
    return answerText("getSystemVersion");
}

std::string RecordingBridge::getDeviceModel()
{
    record("getDeviceModel", "");
    return answerText("getDeviceModel");
}

std::string RecordingBridge::getPreferredLanguage()
{
    record("getPreferredLanguage", "");
    return answerText("getPreferredLanguage");
}

int64_t RecordingBridge::getUnixTime()
{
    record("getUnixTime", "");
    // answerNumber reads the answer with stoll, so answers["getUnixTime"] = "1700" gives 1700, and
    // an unset answer gives 0.
    return static_cast<int64_t>(answerNumber("getUnixTime"));
}

bool RecordingBridge::isAppInstalled(const char* scheme)
{
    // The answer is looked up by operation name only, so every scheme gets the same answer; the
    // scheme shows up only in calls.
    record("isAppInstalled", textArg(scheme));
    return answerFlag("isAppInstalled");
}

bool RecordingBridge::isIPad()
{
    record("isIPad", "");
    return answerFlag("isIPad");
}

void RecordingBridge::rateApp()
{
    // Operations that return nothing only record the call; there is no answer to set for them.
    record("rateApp", "");
}

void RecordingBridge::scheduleLocalNotification(const char* message, const char* tag, int minutes, int seconds,
                                                bool alignToMinute, int repeat)
{
    // Arguments keep the call's order and are joined by ", ". For example, ("Hi", nullptr, 5, 0,
    // true, 1) is recorded as scheduleLocalNotification("Hi", null, 5, 0, true, 1).
    record("scheduleLocalNotification", textArg(message) + ", " + textArg(tag) + ", " + textArg(minutes) + ", " +
                                            textArg(seconds) + ", " + textArg(alignToMinute) + ", " + textArg(repeat));
}

bool RecordingBridge::hasLocalNotification(const char* tag)
{
    record("hasLocalNotification", textArg(tag));
    return answerFlag("hasLocalNotification");
}

std::string RecordingBridge::getLocalNotificationsText()
{
    record("getLocalNotificationsText", "");
    return answerText("getLocalNotificationsText");
}

void RecordingBridge::cancelLocalNotification(const char* tag)
{
    record("cancelLocalNotification", textArg(tag));
}

void RecordingBridge::cancelNonAbsoluteNotifications()
{
    record("cancelNonAbsoluteNotifications", "");
}

void RecordingBridge::createGameShare()
{
    record("createGameShare", "");
}

void RecordingBridge::setShareInfo(const char* title, const char* text, const char* url, const char* imagePath)
{
    record("setShareInfo", textArg(title) + ", " + textArg(text) + ", " + textArg(url) + ", " + textArg(imagePath));
}

void RecordingBridge::showShareMenu()
{
    record("showShareMenu", "");
}

void RecordingBridge::shareMail()
{
    record("shareMail", "");
}

void RecordingBridge::shareTwitter()
{
    record("shareTwitter", "");
}

void RecordingBridge::shareFacebook()
{
    record("shareFacebook", "");
}

void RecordingBridge::shareLine()
{
    record("shareLine", "");
}

bool RecordingBridge::isShared()
{
    record("isShared", "");
    return answerFlag("isShared");
}

void RecordingBridge::resetShared()
{
    record("resetShared", "");
}

void RecordingBridge::createInGamePurchase()
{
    record("createInGamePurchase", "");
}

void RecordingBridge::startPurchase(const char* productId)
{
    record("startPurchase", textArg(productId));
}

bool RecordingBridge::isProductAdded()
{
    record("isProductAdded", "");
    return answerFlag("isProductAdded");
}

std::string RecordingBridge::getAddedProductId()
{
    record("getAddedProductId", "");
    return answerText("getAddedProductId");
}

void RecordingBridge::resetProductAdded()
{
    record("resetProductAdded", "");
}

void RecordingBridge::createGameCenter(const char* unused, int unusedNumber)
{
    // Both arguments are recorded even though they are named unused, so a test can still check
    // what was passed.
    record("createGameCenter", textArg(unused) + ", " + textArg(unusedNumber));
}

void RecordingBridge::showLeaderboard(const char* leaderboardId)
{
    record("showLeaderboard", textArg(leaderboardId));
}

void RecordingBridge::addRanking(int score, const char* leaderboardId)
{
    record("addRanking", textArg(score) + ", " + textArg(leaderboardId));
}

void RecordingBridge::addAchievement(const char* achievementId)
{
    record("addAchievement", textArg(achievementId));
}

void RecordingBridge::addAchievementWithPercentage(const char* achievementId, float percent)
{
    record("addAchievementWithPercentage", textArg(achievementId) + ", " + textArg(percent));
}

bool RecordingBridge::openFacebookSession(bool allowLoginUI)
{
    record("openFacebookSession", textArg(allowLoginUI));
    return answerFlag("openFacebookSession");
}

void RecordingBridge::logoutFacebook()
{
    record("logoutFacebook", "");
}

bool RecordingBridge::isFacebookLoggedIn()
{
    record("isFacebookLoggedIn", "");
    return answerFlag("isFacebookLoggedIn");
}

std::string RecordingBridge::getFacebookId()
{
    record("getFacebookId", "");
    return answerText("getFacebookId");
}

std::string RecordingBridge::getFacebookFirstName()
{
    record("getFacebookFirstName", "");
    return answerText("getFacebookFirstName");
}

std::string RecordingBridge::getFacebookAccessToken()
{
    record("getFacebookAccessToken", "");
    return answerText("getFacebookAccessToken");
}

int RecordingBridge::getFacebookFriendCount()
{
    record("getFacebookFriendCount", "");
    // The answer text is read as long long and then narrowed to int. For example,
    // answers["getFacebookFriendCount"] = "3" gives 3.
    return static_cast<int>(answerNumber("getFacebookFriendCount"));
}

std::string RecordingBridge::getFacebookFriendId(int index)
{
    record("getFacebookFriendId", textArg(index));
    // index is recorded but does not choose the answer, so every index returns the same text from
    // answers.
    return answerText("getFacebookFriendId");
}

std::string RecordingBridge::getFacebookFriendName(int index)
{
    record("getFacebookFriendName", textArg(index));
    return answerText("getFacebookFriendName");
}

int RecordingBridge::getFacebookFriendIndex(const std::string& friendId)
{
    record("getFacebookFriendIndex", textArg(friendId));
    // With no answer set, this returns 0 like any other unset number.
    return static_cast<int>(answerNumber("getFacebookFriendIndex"));
}

void RecordingBridge::showDialogAds(const char* noticeTitle, const char* text, const char* cancelTitle,
                                    const char* installTitle, const char* link)
{
    record("showDialogAds", textArg(noticeTitle) + ", " + textArg(text) + ", " + textArg(cancelTitle) + ", " +
                                textArg(installTitle) + ", " + textArg(link));
}

void RecordingBridge::createWebViewIcon()
{
    record("createWebViewIcon", "");
}

void RecordingBridge::showWebViewIcon()
{
    record("showWebViewIcon", "");
}

void RecordingBridge::hideWebViewIcon()
{
    record("hideWebViewIcon", "");
}

void RecordingBridge::setWebViewIconGravity(int gravity)
{
    record("setWebViewIconGravity", textArg(gravity));
}

void RecordingBridge::createWebView()
{
    record("createWebView", "");
}

void RecordingBridge::hideWebView()
{
    record("hideWebView", "");
}

bool RecordingBridge::isWebViewShowing()
{
    record("isWebViewShowing", "");
    return answerFlag("isWebViewShowing");
}

void RecordingBridge::openUrl(const char* url, bool inApp)
{
    record("openUrl", textArg(url) + ", " + textArg(inApp));
}

void RecordingBridge::preloadUrl(const char* url)
{
    record("preloadUrl", textArg(url));
}

bool RecordingBridge::isUrlPreloaded()
{
    record("isUrlPreloaded", "");
    return answerFlag("isUrlPreloaded");
}

void RecordingBridge::showPreloadedUrl()
{
    record("showPreloadedUrl", "");
}

void RecordingBridge::setPlatformIdentifier(const char* identifier)
{
    record("setPlatformIdentifier", textArg(identifier));
}

void RecordingBridge::onEnterForeground()
{
    record("onEnterForeground", "");
}

void RecordingBridge::onEnterBackground()
{
    record("onEnterBackground", "");
}

void RecordingBridge::loadInterstitialAd(const char* apiKey, const char* spotId)
{
    record("loadInterstitialAd", textArg(apiKey) + ", " + textArg(spotId));
}

void RecordingBridge::showInterstitialAd()
{
    record("showInterstitialAd", "");
}

void RecordingBridge::showPlatformBanner(bool atBottom)
{
    record("showPlatformBanner", textArg(atBottom));
}

void RecordingBridge::hidePlatformBanner()
{
    record("hidePlatformBanner", "");
}

void RecordingBridge::createMraidBanner()
{
    record("createMraidBanner", "");
}

void RecordingBridge::showMraidBanner(const char* mediaId, const char* frameNo, const char* gravity, int offsetY)
{
    record("showMraidBanner",
           textArg(mediaId) + ", " + textArg(frameNo) + ", " + textArg(gravity) + ", " + textArg(offsetY));
}

void RecordingBridge::removeMraidBanner()
{
    record("removeMraidBanner", "");
}

void RecordingBridge::setMraidBannerVisible(bool visible)
{
    record("setMraidBannerVisible", textArg(visible));
}

void RecordingBridge::createWebViewAds(int count, bool debugMode, float screenWidth, float screenHeight)
{
    record("createWebViewAds",
           textArg(count) + ", " + textArg(debugMode) + ", " + textArg(screenWidth) + ", " + textArg(screenHeight));
}

void RecordingBridge::showWebViewAds(int index)
{
    record("showWebViewAds", textArg(index));
}

void RecordingBridge::hideWebViewAds(int index)
{
    record("hideWebViewAds", textArg(index));
}

void RecordingBridge::setWebViewAdsUrl(int index, const char* url)
{
    record("setWebViewAdsUrl", textArg(index) + ", " + textArg(url));
}

void RecordingBridge::setWebViewAdsSize(int index, float width, float height)
{
    record("setWebViewAdsSize", textArg(index) + ", " + textArg(width) + ", " + textArg(height));
}

void RecordingBridge::setWebViewAdsPosition(int index, float x, float y)
{
    record("setWebViewAdsPosition", textArg(index) + ", " + textArg(x) + ", " + textArg(y));
}

void RecordingBridge::createMovieReward(const char* applicationId)
{
    record("createMovieReward", textArg(applicationId));
}

void RecordingBridge::playMovie()
{
    record("playMovie", "");
}

bool RecordingBridge::isMovieShown()
{
    record("isMovieShown", "");
    return answerFlag("isMovieShown");
}

bool RecordingBridge::isMovieLoaded()
{
    record("isMovieLoaded", "");
    return answerFlag("isMovieLoaded");
}

void RecordingBridge::resetMovieShown()
{
    record("resetMovieShown", "");
}

bool RecordingBridge::isMoviePlaying()
{
    record("isMoviePlaying", "");
    return answerFlag("isMoviePlaying");
}

// onCall runs before the call is appended, so inside onCall the current call is not yet in calls
// and calls.size() counts only the earlier ones.
void RecordingBridge::record(const char* name, const std::string& arguments)
{
    if (onCall)
        onCall(name);
    calls.push_back(std::string(name) + "(" + arguments + ")");
}

// A call matches only when the name is followed directly by "(". So "showWebView" picks up neither
// "showWebViewIcon()" nor "showWebViewAds(0)". Results follow the order of calls, not of names,
// and a name listed twice adds each matching call twice.
std::vector<std::string> RecordingBridge::callsNamed(const std::vector<std::string>& names) const
{
    std::vector<std::string> chosen;
    for (const std::string& call : calls)
        for (const std::string& name : names)
            if (call.compare(0, name.size() + 1, name + "(") == 0)
                chosen.push_back(call);
    return chosen;
}

// An operation with no entry in answers gets an empty text.
std::string RecordingBridge::answerText(const char* name) const
{
    const auto found = answers.find(name);
    return found == answers.end() ? std::string() : found->second;
}

// Only the exact text "true" is true; "1", "True" or "yes" all give false.
bool RecordingBridge::answerFlag(const char* name) const
{
    return answerText(name) == "true";
}

// An empty or unset answer gives 0 without calling stoll. Otherwise stoll skips leading spaces and
// reads leading digits, so "12abc" gives 12. Text with no number throws std::invalid_argument, and
// a number too large for long long throws std::out_of_range.
long long RecordingBridge::answerNumber(const char* name) const
{
    const std::string text = answerText(name);
    return text.empty() ? 0 : std::stoll(text);
}

}  // namespace zgtest
