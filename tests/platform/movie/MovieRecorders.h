#pragma once
// Stand-ins that write down, in one shared log, what an adapter reports to the
// mediation ("fetched", "fetchFailed", "started", "completed", "hidden",
// "playbackFailed") and what it asks of the rewarded-video service
// ("CloseAds", "ReloadMovie"), so a test sees the order across both.
#include <gtest/gtest.h>

#include "platform/desktop/PlatformConfig.h"
#include "platform/movie/MovieMediation.h"
#include "platform/movie/MyMovieReward.h"
#include "platform/movie/RewardAdapter.h"

#include <map>

#include <string>
#include <vector>

namespace movietest {

using Log = std::vector<std::string>;

class RecordingAdapterListener : public RewardAdapterListener
{
public:
    explicit RecordingAdapterListener(Log& log) : _log(log) {}
    void adapterVideoFetched() override { _log.push_back("fetched"); }
    void adapterFetchFailed() override { _log.push_back("fetchFailed"); }
    void adapterPlaybackStarted() override { _log.push_back("started"); }
    void adapterPlaybackCompleted() override { _log.push_back("completed"); }
    void adapterVideoHidden() override { _log.push_back("hidden"); }
    void adapterPlaybackFailed() override { _log.push_back("playbackFailed"); }

private:
    Log& _log;
};

// Put in place as the rewarded-video service while it lives.
class RecordingMovieReward : public MyMovieReward
{
public:
    explicit RecordingMovieReward(Log& log) : _log(log), _previous(MyMovieReward::replaceInstance(this)) {}
    ~RecordingMovieReward() override { MyMovieReward::replaceInstance(_previous); }
    void CloseAds() override { _log.push_back("CloseAds"); }
    void ReloadMovie() override { _log.push_back("ReloadMovie"); }

private:
    Log& _log;
    MyMovieReward* _previous;
};

// The mediation's reports, with the network key of a fetched video.
class RecordingMediationListener : public MovieMediationListener
{
public:
    void onInfoLoadFailed() override { log.push_back("infoLoadFailed"); }
    void onVideoFetched(const std::string& key) override { log.push_back("fetched " + key); }
    void onFetchFailed() override { log.push_back("fetchFailed"); }
    void onPlaybackStarted() override { log.push_back("started"); }
    void onPlaybackCompleted() override { log.push_back("completed"); }
    void onVideoHidden() override { log.push_back("hidden"); }
    void onPlaybackFailed() override { log.push_back("playbackFailed"); }

    Log log;
};

// A mediation that answers readiness as told and writes down what it is asked.
class RecordingMediation : public MovieMediation
{
public:
    explicit RecordingMediation(Log& log) : _log(log) {}
    void play() override { _log.push_back("play"); }
    void reload() override { _log.push_back("reload"); }
    bool isReady() override
    {
        _log.push_back("isReady");
        return ready;
    }

    bool ready = false;

private:
    Log& _log;
};

// Platform settings for the simulated networks while it lives; videos load
// on the next frames unless the settings say otherwise.
class ScopedMovieSettings
{
public:
    explicit ScopedMovieSettings(const std::map<std::string, std::string>& settings = {})
    {
        PlatformConfig::getInstance().clear();
        PlatformConfig::getInstance().set("movie-load-delay", "0");
        for (const auto& [key, value] : settings)
            PlatformConfig::getInstance().set(key, value);
    }
    ~ScopedMovieSettings() { PlatformConfig::getInstance().clear(); }
    ScopedMovieSettings(const ScopedMovieSettings&) = delete;
    ScopedMovieSettings& operator=(const ScopedMovieSettings&) = delete;
};

// A table of event scripts for one adapter: each row's events go to the
// adapter as its network would send them (through the test's own
// fire(adapter, event)), with the mediation and the service recording.
template <typename Adapter, typename Row>
class AdapterEvents : public ::testing::TestWithParam<Row>
{
protected:
    Log runScript()
    {
        adapter.setListener(&listener);
        for (const auto& event : this->GetParam().script)
            fire(adapter, event);
        return log;
    }

    Log log;
    RecordingAdapterListener listener{log};
    RecordingMovieReward reward{log};
    Adapter adapter;
};

// A readable row name for a parameterised table: the row's own name field.
template <typename Row>
std::string rowName(const ::testing::TestParamInfo<Row>& info)
{
    return info.param.name;
}

}  // namespace movietest
