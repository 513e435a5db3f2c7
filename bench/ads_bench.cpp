// The advertising manager's per-frame update with every kind of ad
// configured (three banner places, icons, a house ad waiting hidden, a dialog
// ad inside its period), beside the same update with nothing configured; and
// the heap allocations of a frame in which nothing changes.
#include <benchmark/benchmark.h>

#include "bench/BenchGame.h"
#include "bench/BenchRuns.h"
#include "engine/base/UserDefault.h"
#include "engine/cocos2d.h"
#include "engine/network/HttpClient.h"
#include "platform/ads/AdvertisementManager.h"
#include "tests/support/CountingNew.h"
#include "tests/support/MakerServer.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

namespace {

// One frame at 60 frames a second, about 0.0167 s, passed as the time step of every update here.
constexpr float kFrame = 1.0f / 60;

// Holds one game, a local server with two pictures, and two managers: bare, with nothing set, and
// full, with every kind of ad. The managers are used through the scene they are updated against.
class ConfiguredAds
{
    BenchGame _game;
    zgtest::MakerServer _server;

public:
    ConfiguredAds()
    {
        setenv("no_proxy", "127.0.0.1", 1);
        const std::string images = std::string(ZG_BENCH_BINARY_DIR) + "/maker-site/images/";
        _server.copyFile("/house.png", images + "house_sky.png");
        _server.copyFile("/icon.png", images + "icon_rush.png");
        scene = cocos2d::Scene::create();
        // Scene::create returns an autoreleased scene, so the retain keeps it alive across every
        // benchmark run.
        scene->retain();
        bare = new AdvertisementManager();
        full = new AdvertisementManager();
        full->addAdmobMediationBanner("mediation", 30);
        full->addAdmobBanner("publisher", 70);
        full->addMraidBanner("MEDIA-7cd2b3f6", "1", 100);
        full->setBannerAdsEnabled(true);
        // Three icon places, 0 to 2; waitForPictures waits for exactly three children.
        for (int place = 0; place < 3; ++place)
            full->setIconAd(place, _server.url("/icon.png").c_str(), "example.com/app");
        full->setIconAdsVisible(true);
        full->setHouseAds(_server.url("/house.png").c_str(), "example.com/house", 60);
        // Shown a minute ago: inside its 30-minute period for the whole run.
        cocos2d::UserDefault::getInstance()->setIntegerForKey("DIALOG_ADS_LAST_TIME",
                                                              static_cast<int>(cocos2d::WallClock::now()) - 60);
        full->setDialogAds("example.com/dialog", "Play", 30);
        full->setDialogAdsEnabled(true);
        // The wait comes before the first update, so the icons and house ad can be in place for
        // the first draw.
        waitForPictures();
        // The first frames make the first draw of the banner and the icon.
        full->update(scene, kFrame);
    }

    // Polls for up to 10 s. Every 5 ms it hands finished HTTP responses to their callbacks on this
    // thread, until the icon layer has three children and the house layer exists. A deadline that
    // passes is not an error: it shows up later as icons 0.
    void waitForPictures()
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < deadline &&
               !(full->getIconAdsLayer() && full->getIconAdsLayer()->getChildrenCount() == 3 &&
                 full->getHouseAdsLayer())) {
            cocos2d::network::HttpClient::getInstance()->dispatchResponses();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // Records only the icons; the house layer is not checked here.
        iconsReady = full->getIconAdsLayer() && full->getIconAdsLayer()->getChildrenCount() == 3;
    }

    cocos2d::Scene* scene = nullptr;
    AdvertisementManager* bare = nullptr;
    AdvertisementManager* full = nullptr;
    bool iconsReady = false;
};

// Built on the first call, inside a benchmark but before its timed loop. The server, the downloads
// and the wait are therefore never timed, and both benchmarks share them.
ConfiguredAds& ads()
{
    static ConfiguredAds instance;
    return instance;
}

void BM_UpdateEveryAdConfigured(benchmark::State& state)
{
    ConfiguredAds& configured = ads();
    for (auto _ : state)
        configured.full->update(configured.scene, kFrame);
    // A single update after the timed loop, alone under the counter, gives the allocations of a
    // frame where nothing changes. SummaryReporter keeps the largest count of any run.
    zgtest::AllocationCounter counter;
    configured.full->update(configured.scene, kFrame);
    state.counters["allocations"] = static_cast<double>(counter.count());
    // Reads 3 when the pictures arrived in time and 0 otherwise, so a run timed without icons is
    // visible in the output.
    state.counters["icons"] = configured.iconsReady ? 3 : 0;
}
BENCHMARK(BM_UpdateEveryAdConfigured)->Unit(benchmark::kMicrosecond)->Apply(minAndMedian);

void BM_UpdateNothingConfigured(benchmark::State& state)
{
    ConfiguredAds& configured = ads();
    for (auto _ : state)
        configured.bare->update(configured.scene, kFrame);
}
BENCHMARK(BM_UpdateNothingConfigured)->Unit(benchmark::kMicrosecond)->Apply(minAndMedian);

void printMinAndMedian(const char* what, const std::vector<double>& microseconds)
{
    // Empty when that benchmark was filtered out, so nothing is printed.
    if (microseconds.empty())
        return;
    const MinAndMedian runs = minAndMedianOf(microseconds);
    // For example, a 0.5 us median against the 16,666.7 us budget prints 3.00e-05.
    std::printf("%s: min %.4f us, median %.4f us (%.2e / %.2e of the 16.7 ms frame budget)\n", what, runs.min,
                runs.median, runs.min / frameBudgetUs, runs.median / frameBudgetUs);
}

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printMinAndMedian("update, every kind of ad configured (goal < 0.05 ms)",
                      reporter.times["BM_UpdateEveryAdConfigured"]);
    printMinAndMedian("update, nothing configured", reporter.times["BM_UpdateNothingConfigured"]);
    // Stays -1 when no run reported the counter, for example when BM_UpdateEveryAdConfigured was
    // filtered out.
    if (reporter.allocations >= 0)
        std::printf("heap allocations in a frame where nothing changes: %.0f (goal 0)\n", reporter.allocations);
    cocos2d::network::HttpClient::destroyInstance();
    return 0;
}
