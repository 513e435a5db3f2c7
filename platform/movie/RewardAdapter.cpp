/*
 * Shared helpers for the adapters: they read the mediation's parameters and name adapter classes.
 * The RewardAdapter methods here report to the mediation, reach the rewarded-video service and
 * write developer log lines.
 */
#include "platform/movie/RewardAdapter.h"

#include "platform/desktop/RepeatedLog.h"
#include "platform/desktop/SystemLog.h"
#include "platform/movie/MyMovieReward.h"
#include "platform/movie/SimulatedNetwork.h"

std::string parameterText(const AdapterParameters& parameters, const std::string& key)
{
    const auto found = parameters.find(key);
    if (found == parameters.end())
        return "";
    if (const auto* text = std::get_if<std::string>(&found->second))
        return *text;
    // A number comes back as decimal text, so 42 becomes "42"; an entry holding a view gives empty
    // text.
    if (const auto* number = std::get_if<long long>(&found->second))
        return std::to_string(*number);
    return "";
}

cocos2d::Node* parameterView(const AdapterParameters& parameters, const std::string& key)
{
    const auto found = parameters.find(key);
    if (found == parameters.end())
        return nullptr;
    const auto* view = std::get_if<cocos2d::Node*>(&found->second);
    return view ? *view : nullptr;
}

std::string adapterClassName(const std::string& networkCode)
{
    // Code "6000" gives "RewardAdapter6000".
    return "RewardAdapter" + networkCode;
}

void RewardAdapter::report(void (RewardAdapterListener::*what)())
{
    if (_listener)
        (_listener->*what)();
}

bool RewardAdapter::availableOrLogged(const std::string& className)
{
    if (SimulatedNetwork::isClassPresent(className))
        return true;
    systemLog("movie", "Not found class: %s", className.c_str());
    return false;
}

void RewardAdapter::closeAds()
{
    // The service is looked up on every call, so an adapter reaches whichever one is in place and
    // does nothing when there is none.
    if (MyMovieReward* reward = MyMovieReward::getInstance())
        reward->CloseAds();
}

void RewardAdapter::reloadMovie()
{
    if (MyMovieReward* reward = MyMovieReward::getInstance())
        reward->ReloadMovie();
}

void RewardAdapter::logFor(const std::string& networkCode, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    // The arguments are forwarded as a va_list, which is ended only after the call returns.
    systemLogRepeatingList(networkCode, "movie", format, args);
    va_end(args);
}
