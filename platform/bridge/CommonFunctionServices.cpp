// Operations whose services come with their own work later (web views and
// the icon strip). Until they exist they do nothing and answer false, 0 or an
// empty text.
#include "bridge/CommonFunction.h"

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
