#pragma once

#include <cstdint>
#include <string>

// The one bridge through which the game reaches the platform and the outside
// services. Callers never keep the object: every call site asks getInstance()
// anew. Operations whose service does not exist yet do nothing and answer
// false, 0 or an empty text; frame and friend indexes out of range do nothing.
class CommonFunction
{
public:
    static CommonFunction* getInstance();

    // Puts another bridge in place (a recording one in tests) and hands back the
    // previous one, which the caller then owns. Null puts nothing in place: the
    // next getInstance() makes a fresh desktop bridge.
    static CommonFunction* replaceInstance(CommonFunction* bridge);

    // Destroys every view and service made through the bridge (the web views
    // and ad frames, the MRAID banner, the movie window, purchases, Game
    // Center, the social session) while the engine they hold nodes, textures
    // and callbacks of is still whole: the program's exit calls it before the
    // engine's own end. What they stored stays; operations afterwards do
    // nothing until they are made again.
    static void releaseServices();

    // Device and application facts.
    virtual std::string getBundleIdentifier();
    virtual std::string getAppVersion();
    virtual std::string getSystemVersion();
    virtual std::string getDeviceModel();
    virtual std::string getPreferredLanguage();
    virtual int64_t getUnixTime();
    virtual bool isAppInstalled(const char* scheme);
    virtual bool isIPad();
    virtual void rateApp();

    // Reminders.
    virtual void scheduleLocalNotification(const char* message, const char* tag, int minutes, int seconds,
                                           bool alignToMinute, int repeat);
    virtual bool hasLocalNotification(const char* tag);
    virtual std::string getLocalNotificationsText();
    virtual void cancelLocalNotification(const char* tag);
    virtual void cancelNonAbsoluteNotifications();

    // Sharing.
    virtual void createGameShare();
    virtual void setShareInfo(const char* title, const char* text, const char* url, const char* imagePath);
    virtual void showShareMenu();
    virtual void shareMail();
    virtual void shareTwitter();
    virtual void shareFacebook();
    virtual void shareLine();
    virtual bool isShared();
    virtual void resetShared();

    // Purchases.
    virtual void createInGamePurchase();
    virtual void startPurchase(const char* productId);
    virtual bool isProductAdded();
    virtual std::string getAddedProductId();
    virtual void resetProductAdded();

    // Game Center.
    virtual void createGameCenter(const char* unused, int unusedNumber);
    virtual void showLeaderboard(const char* leaderboardId);
    virtual void addRanking(int score, const char* leaderboardId);
    virtual void addAchievement(const char* achievementId);
    virtual void addAchievementWithPercentage(const char* achievementId, float percent);

    virtual void reserved01();
    virtual void reserved02();
    virtual int reserved03();
    virtual void reserved04();

    // Social network.
    virtual bool openFacebookSession(bool allowLoginUI);
    virtual void logoutFacebook();
    virtual bool isFacebookLoggedIn();
    virtual std::string getFacebookId();
    virtual std::string getFacebookFirstName();
    virtual std::string getFacebookAccessToken();
    virtual int getFacebookFriendCount();
    virtual std::string getFacebookFriendId(int index);
    virtual std::string getFacebookFriendName(int index);
    virtual int getFacebookFriendIndex(const std::string& friendId);

    virtual void reserved05();
    virtual void reserved06();
    virtual void reserved07();
    virtual void reserved08();

    // Dialog ad, icon strip and in-app browser.
    virtual void showDialogAds(const char* noticeTitle, const char* text, const char* cancelTitle,
                               const char* installTitle, const char* link);
    virtual void createWebViewIcon();
    virtual void showWebViewIcon();
    virtual void hideWebViewIcon();
    virtual void setWebViewIconGravity(int gravity);
    virtual void createWebView();
    virtual void hideWebView();
    virtual bool isWebViewShowing();
    virtual void openUrl(const char* url, bool inApp);
    virtual void preloadUrl(const char* url);
    virtual bool isUrlPreloaded();
    virtual void showPreloadedUrl();
    virtual void setPlatformIdentifier(const char* identifier);
    virtual void onEnterForeground();
    virtual void onEnterBackground();

    virtual void reserved09();
    virtual void reserved10();
    virtual void reserved11();
    virtual void reserved12();
    virtual void reserved13();
    virtual void reserved14();
    virtual int reserved15();
    virtual void reserved16();
    virtual void reserved17();
    virtual void reserved18();
    virtual void reserved19();
    virtual void reserved20();
    virtual void reserved21();
    virtual void reserved22();
    virtual void reserved23();
    virtual void reserved24();
    virtual void reserved25();
    virtual void reserved26();
    virtual void reserved27();

    // Interstitial and platform banner.
    virtual void loadInterstitialAd(const char* apiKey, const char* spotId);
    virtual void showInterstitialAd();
    virtual void reserved28();
    virtual void showPlatformBanner(bool atBottom);
    virtual void hidePlatformBanner();

    virtual void reserved29();
    virtual void reserved30();
    virtual void reserved31();
    virtual void reserved32();
    virtual void reserved33();
    virtual void reserved34();
    virtual void reserved35();
    virtual void reserved36();
    virtual void reserved37();
    virtual void reserved38();
    virtual void reserved39();
    virtual int reserved40();
    virtual void reserved41();
    virtual void reserved42();

    // MRAID banner.
    virtual void createMraidBanner();
    virtual void showMraidBanner(const char* mediaId, const char* frameNo, const char* gravity, int offsetY);
    virtual void removeMraidBanner();
    virtual void setMraidBannerVisible(bool visible);

    virtual void reserved43();
    virtual void reserved44();
    virtual int reserved45();
    virtual void reserved46();
    virtual int reserved47();
    virtual void reserved48();
    virtual void reserved49();
    virtual void reserved50();
    virtual void reserved51();
    virtual int reserved52();
    virtual void reserved53();
    virtual int reserved54();

    // Web-page ad frames.
    virtual void createWebViewAds(int count, bool debugMode, float screenWidth, float screenHeight);
    virtual void showWebViewAds(int index);
    virtual void hideWebViewAds(int index);
    virtual void setWebViewAdsUrl(int index, const char* url);
    virtual void setWebViewAdsSize(int index, float width, float height);
    virtual void setWebViewAdsPosition(int index, float x, float y);
    // Some web-page ad frame is still loading its page.
    bool isLoadingWebViewAds();

    // Rewarded video.
    virtual void createMovieReward(const char* applicationId);
    virtual void playMovie();
    virtual bool isMovieShown();
    virtual bool isMovieLoaded();
    virtual void resetMovieShown();
    // A video asked for is still playing: it has neither closed nor failed.
    virtual bool isMoviePlaying();

    // The link of the last dialog ad shown.
    std::string dialogAdsLink;

protected:
    CommonFunction() = default;
    static void releaseWebViews();
    // Never destroyed through the bridge type; replaceInstance hands ownership back.
    ~CommonFunction() = default;
};
