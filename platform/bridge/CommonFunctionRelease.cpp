// The end of the bridge's views and services, views first: they sit on the
// overlay and some of them (a frame's page, the browser) still wait for
// answers that will now never be handed out.
#include "platform/bridge/CommonFunction.h"

#include "platform/ads/MraidBanner.h"
#include "platform/gamecenter/GameCenter.h"
#include "platform/movie/MyMovieReward.h"
#include "platform/purchase/InGamePurchase.h"
#include "platform/social/MyFacebook.h"
#include "platform/social/SocialSdk.h"

void CommonFunction::releaseServices()
{
    releaseWebViews();
    MraidBanner::destroyInstance();
    delete MyMovieReward::replaceInstance(nullptr);
    InGamePurchase::destroy();
    GameCenter::destroy();
    MyFacebook::destroy();
    SocialSdk::reset();
}
