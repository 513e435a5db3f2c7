// Operations whose services come with their own work later (purchases, Game
// Center, the social network, web views, web-page ads). Until each exists its
// operations do nothing and answer false, 0 or an empty text.
#include "bridge/CommonFunction.h"

void CommonFunction::createInGamePurchase() {}
void CommonFunction::startPurchase(const char*) {}
bool CommonFunction::isProductAdded() { return false; }
std::string CommonFunction::getAddedProductId() { return ""; }
void CommonFunction::resetProductAdded() {}

void CommonFunction::createGameCenter(const char*, int) {}
void CommonFunction::showLeaderboard(const char*) {}
void CommonFunction::addRanking(int, const char*) {}
void CommonFunction::addAchievement(const char*) {}
void CommonFunction::addAchievementWithPercentage(const char*, float) {}

bool CommonFunction::openFacebookSession(bool) { return false; }
void CommonFunction::logoutFacebook() {}
bool CommonFunction::isFacebookLoggedIn() { return false; }
std::string CommonFunction::getFacebookId() { return ""; }
std::string CommonFunction::getFacebookFirstName() { return ""; }
std::string CommonFunction::getFacebookAccessToken() { return ""; }
int CommonFunction::getFacebookFriendCount() { return 0; }
std::string CommonFunction::getFacebookFriendId(int) { return ""; }
std::string CommonFunction::getFacebookFriendName(int) { return ""; }
int CommonFunction::getFacebookFriendIndex(const std::string&) { return 0; }

void CommonFunction::createWebViewIcon() {}
void CommonFunction::showWebViewIcon() {}
void CommonFunction::hideWebViewIcon() {}
void CommonFunction::setWebViewIconGravity(int) {}
void CommonFunction::createWebView() {}
void CommonFunction::hideWebView() {}
bool CommonFunction::isWebViewShowing() { return false; }
void CommonFunction::preloadUrl(const char*) {}
bool CommonFunction::isUrlPreloaded() { return false; }
void CommonFunction::showPreloadedUrl() {}

void CommonFunction::showPlatformBanner(bool) {}
void CommonFunction::hidePlatformBanner() {}

void CommonFunction::createWebViewAds(int, bool, float, float) {}
void CommonFunction::showWebViewAds(int) {}
void CommonFunction::hideWebViewAds(int) {}
void CommonFunction::setWebViewAdsUrl(int, const char*) {}
void CommonFunction::setWebViewAdsSize(int, float, float) {}
void CommonFunction::setWebViewAdsPosition(int, float, float) {}
