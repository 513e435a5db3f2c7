/*
 * Runs the launch login. login posts LoginRequest's form with a Basic authorization header, and
 * onHttpRequestCompleted checks the reply before applyReply stores the returned user identifier.
 * applyReply also hands the house, icon, dialog and banner ads to the AdvertisementManager. The
 * requesting flag keeps at most one request in flight, and loaded stops a reply from being applied
 * twice. init must set the manager before a reply arrives, since each apply step calls it.
 */
#include "platform/online/ApplicationLogin.h"

#include "platform/ads/AdvertisementManager.h"
#include "platform/bridge/CommonFunction.h"
#include "platform/online/LoginRequest.h"
#include "platform/online/ReplyNumbers.h"

#include "engine/base/UserDefault.h"

using cocos2d::JsonNode;
using cocos2d::network::HttpClient;
using cocos2d::network::HttpRequest;
using cocos2d::network::HttpResponse;

namespace {

const char kDeviceIdKey[] = "device_id";
// The number of icon slots read from ICONAD: IMG1 through IMG10.
const int kIconAdCount = 10;

bool isSchemeInstalled(const JsonNode& ad, const std::string& member)
{
    // Asks the platform bridge whether the app named by the scheme string in that member is
    // installed, so apps the user already has are not advertised.
    return CommonFunction::getInstance()->isAppInstalled(ad.getString(member).c_str());
}

}  // namespace

void ApplicationLogin::init(AdvertisementManager* manager)
{
    advertisementManager = manager;
    requesting = false;
    loaded = false;
}

void ApplicationLogin::login()
{
    if (requesting)
        return;
    const std::string url = LoginRequest::url();
    // With no server configured, nothing is sent and requesting stays false, so a later login can
    // try again.
    if (url.empty()) {
        cocos2d::log("VEXLO login skipped: no server configured");
        return;
    }
    requesting = true;
    // Created with one reference. HttpClient::send keeps its own while the request is pending, so
    // the release below drops only the creator's.
    auto* request = new HttpRequest();
    request->setRequestType(HttpRequest::Type::POST);
    request->setUrl(url.c_str());
    request->setResponseCallback(this, httpresponse_selector(ApplicationLogin::onHttpRequestCompleted));
    request->setHeaders({LoginRequest::authorizationHeader()});
    // The stored identifier defaults to 0, which body leaves out, so a first launch sends no id
    // field.
    const std::string body = LoginRequest::body(cocos2d::UserDefault::getInstance()->getIntegerForKey(kDeviceIdKey, 0));
    cocos2d::log("%s", body.c_str());
    request->setRequestData(body.data(), body.size());
    request->setTag("VEXLO");
    HttpClient::getInstance()->send(request);
    request->release();
}

void ApplicationLogin::onHttpRequestCompleted(HttpClient*, HttpResponse* response)
{
    // Cleared first, so any response, failed or not, allows the next login.
    requesting = false;
    if (!response)
        return;
    // A refused connection, certificate or address is no success, whatever
    // comes after: the first line says which it was.
    if (response->isSucceed())
        cocos2d::log("VEXLO login success!");
    else
        cocos2d::log("VEXLO login failed: %s", response->getErrorBuffer());
    // Once a reply has been applied, later responses are only logged.
    if (loaded)
        return;
    cocos2d::log("response code: %ld", response->getResponseCode());
    if (!response->isSucceed()) {
        cocos2d::log("response failed");
        cocos2d::log("error buffer: %s", response->getErrorBuffer());
        return;
    }
    JsonNode reply;
    // An unusable reply leaves loaded false, so a later login can still configure the ads.
    if (!isReplyUsable(response, reply))
        return;
    applyReply(reply);
    // Writes the device identifier saved in applyReply to storage before the reply counts as
    // applied.
    cocos2d::UserDefault::getInstance()->flush();
    loaded = true;
}

bool ApplicationLogin::isReplyUsable(HttpResponse* response, JsonNode& reply) const
{
    const std::vector<char>& data = *response->getResponseData();
    // Replies larger than kMaxReplyBytes are dropped before they are copied or parsed.
    if (data.size() > kMaxReplyBytes) {
        cocos2d::log("VEXLO reply ignored: %zu bytes is more than a login reply holds", data.size());
        return false;
    }
    const std::string text(data.begin(), data.end());
    cocos2d::log("VEXLO json: %s", text.c_str());
    reply = JsonNode::parse(text);
    // Anything but a JSON object, an unparsable reply included, is refused.
    if (!reply.isObject()) {
        cocos2d::log("VEXLO reply ignored: not a JSON object");
        return false;
    }
    return true;
}

void ApplicationLogin::applyReply(const JsonNode& reply)
{
    const JsonNode userId = reply.getItem("USERID");
    // Without USERID the stored identifier stays as it was.
    if (!userId.isMissing())
        cocos2d::UserDefault::getInstance()->setIntegerForKey(kDeviceIdKey, ReplyNumbers::userId(userId));
    applyHouseAds(reply);
    const JsonNode icons = reply.getItem("ICONAD");
    if (icons.isObject())
        applyIconAds(icons);
    applyDialogAds(reply);
    cocos2d::log("getApplicationLanguage:%s", CommonFunction::getInstance()->getPreferredLanguage().c_str());
    const JsonNode banners = reply.getItem("AD");
    if (banners.isObject())
        applyBanners(banners);
}

void ApplicationLogin::applyHouseAds(const JsonNode& reply)
{
    // Candidates are tried in order; the first one setHouseAd accepts wins, and the rest are not
    // looked at.
    for (const char* name : {"HOUSEAD", "HOUSEAD2", "HOUSEAD3"}) {
        const JsonNode ad = reply.getItem(name);
        if (ad.isObject() && setHouseAd(ad))
            return;
    }
}

void ApplicationLogin::applyIconAds(const JsonNode& icons)
{
    int place = 0;
    // Skipped slots leave no gaps, because place counts only accepted icons. If IMG2 is empty,
    // slot 3 goes to place 1.
    for (int i = 1; i <= kIconAdCount; ++i) {
        const std::string image = icons.getString(cocos2d::StringUtils::format("IMG%d_URL", i));
        if (image.empty() || isSchemeInstalled(icons, cocos2d::StringUtils::format("URL_SCHEME%d", i)))
            continue;
        const std::string link = icons.getString(cocos2d::StringUtils::format("LINK%d_URL", i));
        advertisementManager->setIconAd(place, image.c_str(), link.c_str());
        ++place;
    }
}

void ApplicationLogin::applyDialogAds(const JsonNode& reply)
{
    const JsonNode first = reply.getItem("DIALOGAD");
    if (first.isObject()) {
        // An interstitial on return to the game comes with the first dialog ad,
        // whether or not that ad is shown.
        advertisementManager->setInterstitialEnabled(true);
        if (setDialogAd(first))
            return;
    }
    // Reached when DIALOGAD is absent or refused; these later candidates never enable the
    // interstitial.
    for (const char* name : {"DIALOGAD2", "DIALOGAD3"}) {
        const JsonNode ad = reply.getItem(name);
        if (ad.isObject() && setDialogAd(ad))
            return;
    }
}

void ApplicationLogin::applyBanners(const JsonNode& banners)
{
    // Mediation first: with both present, the publisher identifier configured
    // last is the one the shared AdMob plug-in keeps.
    const JsonNode mediation = banners.getItem("ADMEDIATION");
    if (mediation.isObject())
        advertisementManager->addAdmobMediationBanner(mediation.getString("KEY").c_str(),
                                                      ReplyNumbers::ratio(mediation.getItem("RATIO")));
    const JsonNode admob = banners.getItem("ADMOB");
    if (admob.isObject())
        advertisementManager->addAdmobBanner(admob.getString("PUBLISHERID").c_str(),
                                             ReplyNumbers::ratio(admob.getItem("RATIO")));
}

bool ApplicationLogin::setHouseAd(const JsonNode& ad)
{
    // A candidate whose URL_SCHEME is absent or not a string is refused, as is one whose app is
    // installed, and the caller moves on to the next.
    if (!ad.getItem("URL_SCHEME").isString() || isSchemeInstalled(ad, "URL_SCHEME"))
        return false;
    advertisementManager->setHouseAds(ad.getString("IMG_URL").c_str(), ad.getString("LINK_URL").c_str(),
                                      ReplyNumbers::frequency(ad.getItem("FREQUENCY")));
    return true;
}

bool ApplicationLogin::setDialogAd(const JsonNode& ad)
{
    if (!ad.getItem("URL_SCHEME").isString() || isSchemeInstalled(ad, "URL_SCHEME"))
        return false;
    advertisementManager->setDialogAds(ad.getString("LINK_URL").c_str(), ad.getString("TEXT").c_str(),
                                       ReplyNumbers::frequency(ad.getItem("FREQUENCY")));
    return true;
}
