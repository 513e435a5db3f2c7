/*
 * Declares a CommonFunction that does no platform work and records each call for tests to inspect,
 * plus a guard that installs it for a scope. A test creates a ScopedRecordingBridge, fills
 * bridge.answers before the code under test runs, and may set onCall. It then checks bridge.calls
 * or callsNamed. The guard's destructor hands back whatever replaceInstance returned when the
 * guard was built.
 */
#pragma once

#include "platform/bridge/CommonFunction.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace zgtest {

// A bridge for tests: every named operation is written down in order as one
// text, "name(arg, arg)", and answers what the test has set (false, 0 or an
// empty text otherwise). Put in place with ScopedRecordingBridge.
class RecordingBridge : public CommonFunction
{
public:
    // Each text getter records its call and returns answers under its own name, or an empty text
    // if the test set none.
    std::string getBundleIdentifier() override;
    std::string getAppVersion() override;
    std::string getSystemVersion() override;
    std::string getDeviceModel() override;
    std::string getPreferredLanguage() override;
    // A test sets a fixed time by setting answers["getUnixTime"] to a decimal number; with no
    // answer the time is 0.
    int64_t getUnixTime() override;
    // Flag answers are true only when the stored text is exactly "true".
    bool isAppInstalled(const char* scheme) override;
    bool isIPad() override;
    void rateApp() override;
    void scheduleLocalNotification(const char* message, const char* tag, int minutes, int seconds, bool alignToMinute,
                                   int repeat) override;
    bool hasLocalNotification(const char* tag) override;
    std::string getLocalNotificationsText() override;
    void cancelLocalNotification(const char* tag) override;
    void cancelNonAbsoluteNotifications() override;
    void createGameShare() override;
    void setShareInfo(const char* title, const char* text, const char* url, const char* imagePath) override;
    void showShareMenu() override;
    void shareMail() override;
    void shareTwitter() override;
    void shareFacebook() override;
    void shareLine() override;
    bool isShared() override;
    void resetShared() override;
    void createInGamePurchase() override;
    void startPurchase(const char* productId) override;
    bool isProductAdded() override;
    std::string getAddedProductId() override;
    void resetProductAdded() override;
    void createGameCenter(const char* unused, int unusedNumber) override;
    void showLeaderboard(const char* leaderboardId) override;
    void addRanking(int score, const char* leaderboardId) override;
    void addAchievement(const char* achievementId) override;
    void addAchievementWithPercentage(const char* achievementId, float percent) override;
    bool openFacebookSession(bool allowLoginUI) override;
    void logoutFacebook() override;
    bool isFacebookLoggedIn() override;
    std::string getFacebookId() override;
    std::string getFacebookFirstName() override;
    std::string getFacebookAccessToken() override;
    int getFacebookFriendCount() override;
    std::string getFacebookFriendId(int index) override;
    std::string getFacebookFriendName(int index) override;
    // The answer comes from answers, not from any list of friends, so every friendId gets the same
    // index.
    int getFacebookFriendIndex(const std::string& friendId) override;
    void showDialogAds(const char* noticeTitle, const char* text, const char* cancelTitle, const char* installTitle,
                       const char* link) override;
    void createWebViewIcon() override;
    void showWebViewIcon() override;
    void hideWebViewIcon() override;
    void setWebViewIconGravity(int gravity) override;
    void createWebView() override;
    void hideWebView() override;
    bool isWebViewShowing() override;
    void openUrl(const char* url, bool inApp) override;
    void preloadUrl(const char* url) override;
    bool isUrlPreloaded() override;
    void showPreloadedUrl() override;
    void setPlatformIdentifier(const char* identifier) override;
    void onEnterForeground() override;
    void onEnterBackground() override;
    void loadInterstitialAd(const char* apiKey, const char* spotId) override;
    void showInterstitialAd() override;
    void showPlatformBanner(bool atBottom) override;
    void hidePlatformBanner() override;
    void createMraidBanner() override;
    void showMraidBanner(const char* mediaId, const char* frameNo, const char* gravity, int offsetY) override;
    void removeMraidBanner() override;
    void setMraidBannerVisible(bool visible) override;
    // Float arguments appear in calls in the stream's default format, for example 640 or 0.5.
    void createWebViewAds(int count, bool debugMode, float screenWidth, float screenHeight) override;
    void showWebViewAds(int index) override;
    void hideWebViewAds(int index) override;
    void setWebViewAdsUrl(int index, const char* url) override;
    void setWebViewAdsSize(int index, float width, float height) override;
    void setWebViewAdsPosition(int index, float x, float y) override;
    void createMovieReward(const char* applicationId) override;
    void playMovie() override;
    bool isMovieShown() override;
    bool isMovieLoaded() override;
    void resetMovieShown() override;
    bool isMoviePlaying() override;

    // The calls so far, "name(arg, arg)", oldest first.
    std::vector<std::string> calls;
    // What an operation answers, by its name: "true", a number or a text.
    std::map<std::string, std::string> answers;
    // Runs at each call before it is written down (to look at other state then).
    std::function<void(const std::string& name)> onCall;

    // The calls whose names are in the list, in order.
    std::vector<std::string> callsNamed(const std::vector<std::string>& names) const;

private:
    // Appends "name(arguments)" to calls after running onCall, if one is set.
    void record(const char* name, const std::string& arguments);
    // Each of these three takes only the operation name, so the same operation always returns the
    // same answer until the test changes answers.
    std::string answerText(const char* name) const;
    bool answerFlag(const char* name) const;
    // Throws from stoll when a set answer does not start with a number.
    long long answerNumber(const char* name) const;
};

// Puts a recording bridge in place while it lives.
class ScopedRecordingBridge
{
public:
    // bridge is declared before _previous, so it is already constructed when its address reaches
    // replaceInstance.
    ScopedRecordingBridge() : _previous(CommonFunction::replaceInstance(&bridge)) {}
    // The previous instance is put back in the destructor body, which runs before the bridge
    // member is destroyed, so the bridge is uninstalled while it is still alive.
    ~ScopedRecordingBridge() { CommonFunction::replaceInstance(_previous); }
    // A copy would restore _previous a second time, and its own bridge would not be the one
    // installed.
    ScopedRecordingBridge(const ScopedRecordingBridge&) = delete;
    ScopedRecordingBridge& operator=(const ScopedRecordingBridge&) = delete;

    // Public, so tests can reach calls, answers and onCall directly.
    RecordingBridge bridge;

private:
    CommonFunction* _previous;
};

}  // namespace zgtest
