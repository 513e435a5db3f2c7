// Operations whose services come with their own work later (purchases, Game
// Center, the social network, advertising). Until each exists its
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

void CommonFunction::showDialogAds(const char*, const char*, const char*, const char*, const char* link)
{
    dialogAdsLink = link ? link : "";
}

void CommonFunction::loadInterstitialAd(const char*, const char*) {}
void CommonFunction::showInterstitialAd() {}
void CommonFunction::showPlatformBanner(bool) {}
void CommonFunction::hidePlatformBanner() {}

void CommonFunction::createMraidBanner() {}
void CommonFunction::showMraidBanner(const char*, const char*, const char*, int) {}
void CommonFunction::removeMraidBanner() {}
void CommonFunction::setMraidBannerVisible(bool) {}

