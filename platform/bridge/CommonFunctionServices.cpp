// Operations whose services come with their own work later (web views,
// advertising). Until each exists its operations do nothing and answer false,
// 0 or an empty text.
#include "bridge/CommonFunction.h"

void CommonFunction::showDialogAds(const char*, const char*, const char*, const char*, const char* link)
{
    dialogAdsLink = link ? link : "";
}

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

void CommonFunction::loadInterstitialAd(const char*, const char*) {}
void CommonFunction::showInterstitialAd() {}
void CommonFunction::showPlatformBanner(bool) {}
void CommonFunction::hidePlatformBanner() {}

void CommonFunction::createMraidBanner() {}
void CommonFunction::showMraidBanner(const char*, const char*, const char*, int) {}
void CommonFunction::removeMraidBanner() {}
void CommonFunction::setMraidBannerVisible(bool) {}

void CommonFunction::createWebViewAds(int, bool, float, float) {}
void CommonFunction::showWebViewAds(int) {}
void CommonFunction::hideWebViewAds(int) {}
void CommonFunction::setWebViewAdsUrl(int, const char*) {}
void CommonFunction::setWebViewAdsSize(int, float, float) {}
void CommonFunction::setWebViewAdsPosition(int, float, float) {}
