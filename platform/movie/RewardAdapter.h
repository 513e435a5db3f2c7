#pragma once

#include <map>
#include <string>
#include <variant>

namespace cocos2d {
class Node;
}

// One entry of the parameters the mediation hands an adapter: a text or a
// number as its server sent it, or the view in which videos are presented.
using AdapterValue = std::variant<std::string, long long, cocos2d::Node*>;
using AdapterParameters = std::map<std::string, AdapterValue>;

// An entry as text, whatever the server sent (a number in decimal); empty
// when the entry is missing or is a view.
std::string parameterText(const AdapterParameters& parameters, const std::string& key);
cocos2d::Node* parameterView(const AdapterParameters& parameters, const std::string& key);

// The keys under which the mediation puts the parameters.
namespace AdapterKeys {
constexpr const char* displayView = "display_view_controller";
constexpr const char* sdkKey = "sdk_key";
constexpr const char* gameId = "game_id";
constexpr const char* developerId = "developer_id";
constexpr const char* appId = "app_id";
constexpr const char* zoneId = "zone_id";
constexpr const char* mediaId = "media_id";
}  // namespace AdapterKeys

// The adapter class for a network code, as the mediation names it.
std::string adapterClassName(const std::string& networkCode);

// Where an adapter sends its reports: the mediation.
class RewardAdapterListener
{
public:
    virtual void adapterVideoFetched() = 0;
    virtual void adapterFetchFailed() = 0;
    virtual void adapterPlaybackStarted() = 0;
    virtual void adapterPlaybackCompleted() = 0;
    virtual void adapterVideoHidden() = 0;
    virtual void adapterPlaybackFailed() = 0;

protected:
    ~RewardAdapterListener() = default;
};

// The contract through which the mediation drives one network: construction,
// isNetworkAvailable, configure, setListener, start, then any number of
// isReady, show and cancel.
class RewardAdapter
{
public:
    virtual ~RewardAdapter() = default;

    virtual bool isNetworkAvailable() = 0;
    virtual void configure(const AdapterParameters& parameters) = 0;
    virtual void start() = 0;
    virtual bool isReady() = 0;
    virtual void show() = 0;
    virtual void cancel() = 0;

    void setListener(RewardAdapterListener* listener) { _listener = listener; }

protected:
    // Reports go out only while a listener is set, for example
    // report(&RewardAdapterListener::adapterVideoFetched).
    void report(void (RewardAdapterListener::*what)());
    // What adapters ask of the rewarded-video service, reached anew each time.
    static void closeAds();
    static void reloadMovie();
    // Whether a network's SDK class is in the program; a developer log line names a missing one.
    static bool availableOrLogged(const std::string& className);
    // A developer log line of the network's adapter. Said again word for word
    // before the network next loads a video, it is counted, not written.
    static void logFor(const std::string& networkCode, const char* format, ...) __attribute__((format(printf, 2, 3)));

private:
    RewardAdapterListener* _listener = nullptr;
};
