/*
 * Simulates an interstitial network through one shared instance. Load only records the spot and
 * marks an ad ready; show puts an InterstitialCard on the overlay layer and uses up that ad, and
 * closing the card marks the next one ready. Whether a card is up is read from the overlay by
 * name, not kept in a flag.
 */
#include "platform/ads/InterstitialAd.h"

#include "platform/ads/InterstitialCard.h"
#include "platform/desktop/OverlayLayer.h"

namespace {

const char kCardName[] = "interstitial";
const int kCardZOrder = 5;

}  // namespace

InterstitialAd& InterstitialAd::getInstance()
{
    static InterstitialAd ad;
    return ad;
}

void InterstitialAd::load(const std::string&, const std::string& spotId)
{
    spot = spotId;
    loaded = true;
    cocos2d::log("Interstitial: ad loaded for spot %s", spot.c_str());
}

bool InterstitialAd::isShowing() const
{
    return OverlayLayer::getInstance()->getChildByName(kCardName) != nullptr;
}

void InterstitialAd::show()
{
    if (!loaded || isShowing())
        return;
    // Capturing this is sound because the instance is a function-local static that lives until
    // program exit.
    auto* card = InterstitialCard::create("spot " + spot, [this] { onClosed(); });
    card->setName(kCardName);
    OverlayLayer::getInstance()->addChild(card, kCardZOrder);
    // Until the card is closed, loaded stays false, so any show in between does nothing.
    loaded = false;
    cocos2d::log("Interstitial: shown");
}

void InterstitialAd::onClosed()
{
    cocos2d::log("Interstitial: closed");
    // As the network does, the next ad is fetched once one has been seen.
    loaded = true;
}
