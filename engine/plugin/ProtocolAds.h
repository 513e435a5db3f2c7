#pragma once
// The advertising contract of a plug-in: configured and driven with string
// maps; results go to an AdsListener.
#include <map>
#include <string>

#include "engine/plugin/PluginProtocol.h"

namespace cocos2d {
namespace plugin {

typedef std::map<std::string, std::string> TAdsDeveloperInfo;
typedef std::map<std::string, std::string> TAdsInfo;

enum AdsResultCode {
    kAdsReceived = 0,
    kFullScreenViewShown,
    kFullScreenViewDismissed,
    kPointsSpendSucceed,
    kPointsSpendFailed,
    kNetworkError,
    kUnknownError,
};

enum AdsPos {
    kPosCenter = 0,
    kPosTop,
    kPosTopLeft,
    kPosTopRight,
    kPosBottom,
    kPosBottomLeft,
    kPosBottomRight,
};

class ProtocolAds;

class AdsListener
{
public:
    virtual ~AdsListener() = default;
    virtual void onAdsResult(AdsResultCode code, const char* msg) = 0;
    virtual void onPlayerGetPoints(ProtocolAds* pAdsPlugin, int points) = 0;
};

class ProtocolAds : public PluginProtocol
{
public:
    virtual void configDeveloperInfo(TAdsDeveloperInfo devInfo) = 0;
    virtual void showAds(TAdsInfo info, AdsPos pos = kPosCenter) = 0;
    virtual void hideAds(TAdsInfo info) = 0;
    virtual void queryPoints() = 0;
    virtual void spendPoints(int points) = 0;

    // The listener is not owned; null stops the reports.
    void setAdsListener(AdsListener* listener) { _listener = listener; }
    AdsListener* getAdsListener() const { return _listener; }

protected:
    // What a plug-in calls to report; nothing happens without a listener.
    void reportAdsResult(AdsResultCode code, const char* msg)
    {
        if (_listener != nullptr)
            _listener->onAdsResult(code, msg ? msg : "");
    }
    void reportPlayerGetPoints(int points)
    {
        if (_listener != nullptr)
            _listener->onPlayerGetPoints(this, points);
    }

private:
    AdsListener* _listener = nullptr;
};

}  // namespace plugin
}  // namespace cocos2d
