/*
 * A frame after construction, the mediation looks up its application's networks in a fixed table.
 * For each code in the settings' order it makes the matching adapter, merges in its own parameters
 * and the display view, and starts it. Each adapter reports to a Slot, which forwards to the
 * mediation's listener when one is set. Play, reload and readiness walk the slots in the order
 * they were added.
 */
#include "platform/movie/MovieMediation.h"

#include "platform/desktop/SystemLog.h"
#include "platform/movie/MovieSettings.h"
#include "platform/movie/RewardAdapter6000.h"
#include "platform/movie/RewardAdapter6001.h"
#include "platform/movie/RewardAdapter6002.h"
#include "platform/movie/RewardAdapter6004.h"

#include "engine/cocos2d.h"

#include <functional>
#include <map>

namespace {

// What the mediation's server holds for the applications registered with it:
// each network's parameters. The game is the one application.
const std::map<std::string, std::map<std::string, AdapterParameters>>& registeredApplications()
{
    // Keyed by application identifier, then by network code; a network with empty parameters still
    // counts as registered.
    static const std::map<std::string, std::map<std::string, AdapterParameters>> applications = {
        {"7e2d19c4b8f05a3d6c71e9f2",
         {{"6000", {}},
          {"6001", {{AdapterKeys::gameId, 3018421LL}}},
          {"6002",
           {{AdapterKeys::appId, std::string("appb61c0e2f94d3")}, {AdapterKeys::zoneId, std::string("vz5a18d7c3e0")}}},
          {"6004", {{AdapterKeys::mediaId, std::string("m7f3e2a91")}}}}},
    };
    return applications;
}

// Entries the mediation adds to the server's for some networks.
void addOwnEntries(const std::string& code, AdapterParameters& parameters)
{
    // Only these two codes get extra entries, and each replaces any server value under the same
    // key.
    if (code == "6000")
        parameters[AdapterKeys::sdkKey] = std::string("zg-mediation-6000-key");
    else if (code == "6001")
        parameters[AdapterKeys::developerId] = std::string("zg-mediation-dev");
}

}  // namespace

// One network's adapter, and the listener that tags its reports with the code.
class MovieMediation::Slot : public RewardAdapterListener
{
public:
    Slot(MovieMediation& owner, std::string code, std::unique_ptr<RewardAdapter> adapter)
        : code(std::move(code)), adapter(std::move(adapter)), _owner(owner)
    {}

    void adapterVideoFetched() override
    {
        // Only the fetch report names its network; the other reports reach the listener without
        // saying which network sent them.
        tell([this](MovieMediationListener& l) { l.onVideoFetched(code); });
    }
    void adapterFetchFailed() override
    {
        tell([](MovieMediationListener& l) { l.onFetchFailed(); });
    }
    void adapterPlaybackStarted() override
    {
        tell([](MovieMediationListener& l) { l.onPlaybackStarted(); });
    }
    void adapterPlaybackCompleted() override
    {
        tell([](MovieMediationListener& l) { l.onPlaybackCompleted(); });
    }
    void adapterVideoHidden() override
    {
        tell([](MovieMediationListener& l) { l.onVideoHidden(); });
    }
    void adapterPlaybackFailed() override
    {
        tell([](MovieMediationListener& l) { l.onPlaybackFailed(); });
    }

    const std::string code;
    const std::unique_ptr<RewardAdapter> adapter;

private:
    void tell(const std::function<void(MovieMediationListener&)>& report)
    {
        // The listener is read at every report, so setting it after construction takes effect at
        // once; with none set, reports are dropped.
        if (_owner._listener)
            report(*_owner._listener);
    }

    MovieMediation& _owner;
};

std::unique_ptr<RewardAdapter> MovieMediation::makeAdapter(const std::string& className)
{
    // A name outside this table gives null, and addNetwork then skips that network.
    static const std::map<std::string, std::function<std::unique_ptr<RewardAdapter>()>> classes = {
        {"RewardAdapter6000", [] { return std::make_unique<RewardAdapter6000>(); }},
        {"RewardAdapter6001", [] { return std::make_unique<RewardAdapter6001>(); }},
        {"RewardAdapter6002", [] { return std::make_unique<RewardAdapter6002>(); }},
        {"RewardAdapter6004", [] { return std::make_unique<RewardAdapter6004>(); }},
    };
    const auto found = classes.find(className);
    return found == classes.end() ? nullptr : found->second();
}

// Schedules fetchAdInformation to run once on a later scheduler tick with this object as target,
// which leaves time to set the listener and display view first.
MovieMediation::MovieMediation(const std::string& applicationId) : _applicationId(applicationId)
{
    // The listener is set after creation: the ad information comes a frame later.
    cocos2d::Director::getInstance()->getScheduler()->schedule([this](float) { fetchAdInformation(); }, this, 0, 0, 0,
                                                               false, "mediation-ad-information");
}

// Schedules nothing, so this form never fetches and has no slots: isReady is false and play
// reports failure unless they are overridden.
MovieMediation::MovieMediation() = default;

MovieMediation::~MovieMediation()
{
    // Unscheduling keeps a pending fetch from running on a destroyed object.
    cocos2d::Director::getInstance()->getScheduler()->unscheduleAllForTarget(this);
}

void MovieMediation::fetchAdInformation()
{
    const auto& applications = registeredApplications();
    const auto application = applications.find(_applicationId);
    // An unknown application reports onInfoLoadFailed and adds no network.
    if (application == applications.end()) {
        if (_listener)
            _listener->onInfoLoadFailed();
        return;
    }
    // A code in the order but not in the table is logged and skipped; a code in the table but not
    // in the order is ignored.
    for (const std::string& code : MovieSettings::networkOrder()) {
        const auto network = application->second.find(code);
        if (network == application->second.end())
            systemLog("movie", "mediation: no network %s for this application", code.c_str());
        else
            addNetwork(code, network->second);
    }
}

void MovieMediation::addNetwork(const std::string& code, AdapterParameters parameters)
{
    // An adapter that is unknown, or whose network is unavailable, is dropped without any report
    // to the listener.
    std::unique_ptr<RewardAdapter> adapter = makeAdapter(adapterClassName(code));
    if (!adapter || !adapter->isNetworkAvailable())
        return;
    addOwnEntries(code, parameters);
    // The view is taken as it is at this moment, so setDisplayViewController must come before the
    // fetch runs for the adapters to receive it.
    parameters[AdapterKeys::displayView] = _displayView;
    adapter->configure(parameters);
    // _slots owns the slot before the adapter gets it as listener and is started.
    _slots.push_back(std::make_unique<Slot>(*this, code, std::move(adapter)));
    _slots.back()->adapter->setListener(_slots.back().get());
    _slots.back()->adapter->start();
}

bool MovieMediation::isReady()
{
    for (const auto& slot : _slots)
        if (slot->adapter->isReady())
            return true;
    return false;
}

void MovieMediation::play()
{
    for (const auto& slot : _slots) {
        // The first ready adapter in the order wins: with 6001 still loading and 6002 ready, 6002
        // plays.
        if (slot->adapter->isReady()) {
            systemLog("movie", "mediation: playing network %s", slot->code.c_str());
            slot->adapter->show();
            return;
        }
    }
    // With no ready adapter, the listener hears onPlaybackFailed at once.
    if (_listener)
        _listener->onPlaybackFailed();
}

void MovieMediation::reload()
{
    // Adapters that already hold a video are left alone, so a reload never discards a loaded one.
    for (const auto& slot : _slots)
        if (!slot->adapter->isReady())
            slot->adapter->start();
}

std::vector<std::string> MovieMediation::networks() const
{
    std::vector<std::string> codes;
    for (const auto& slot : _slots)
        codes.push_back(slot->code);
    return codes;
}
