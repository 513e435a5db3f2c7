// The web-page ad frames, headless: the per-frame positioning the play scene
// does for its three frames, and one whole frame while the three pages load
// from a loopback server beside the same frame with nothing loading, so a
// load that held up the main thread would show as a ratio above one.
#include <benchmark/benchmark.h>

#include <httplib.h>

#include <string>
#include <thread>

#include "bench/BenchRuns.h"
#include "engine/cocos2d.h"
#include "engine/network/HttpClient.h"
#include "platform/bridge/CommonFunction.h"
#include "platform/desktop/PlatformConfig.h"

USING_NS_CC;

namespace {

// A page near the client's size limit, nested deep enough to make parsing costly.
std::string heavyPage()
{
    std::string page = "<title>heavy</title>";
    for (int i = 0; i < 600; ++i)
        page += "<div>";
    page += "<a href='http://maker.example/'>go</a>";
    while (page.size() < 900 * 1024)
        page += "<p>filler text for the parser</p>";
    return page;
}

struct Setup {
    Setup()
    {
        server.Get("/ad.php", [page = heavyPage()](const httplib::Request&, httplib::Response& response) {
            response.set_content(page, "text/html");
        });
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        PlatformConfig::getInstance().set("server", "127.0.0.1:" + std::to_string(port));

        Director* director = Director::getInstance();
        director->reset();
        GLView* view = GLView::createHeadless(640, 960);
        director->setOpenGLView(view);
        view->setDesignResolutionSize(640, 960, ResolutionPolicy::FIXED_WIDTH);
        director->runWithScene(Scene::create());
        CommonFunction* bridge = CommonFunction::getInstance();
        bridge->createWebViewAds(3, false, 640, 960);
        const float sizes[3][2] = {{560, 160}, {446, 160}, {558, 150}};
        for (int frame = 0; frame < 3; ++frame)
            bridge->setWebViewAdsSize(frame, sizes[frame][0], sizes[frame][1]);
        director->drawScene(1.0f / 60);
    }
    ~Setup()
    {
        server.stop();
        thread.join();
    }
    httplib::Server server;
    int port = 0;
    std::thread thread;
};

Setup& setup()
{
    static Setup instance;
    return instance;
}

void placeFrames(float offset)
{
    CommonFunction* bridge = CommonFunction::getInstance();
    bridge->setWebViewAdsPosition(0, 320, 300 + offset);
    bridge->showWebViewAds(0);
    bridge->setWebViewAdsPosition(1, 320, 730);
    bridge->hideWebViewAds(1);
    bridge->setWebViewAdsPosition(2, 320, 3595 - offset);
    bridge->hideWebViewAds(2);
}

void BM_PlaceThreeFrames(benchmark::State& state)
{
    setup();
    float offset = 0;
    for (auto _ : state) {
        placeFrames(offset);
        offset = offset > 500 ? 0 : offset + 1;
    }
}
BENCHMARK(BM_PlaceThreeFrames)->Unit(benchmark::kMicrosecond)->Apply(minAndMedian);

void BM_FrameIdle(benchmark::State& state)
{
    setup();
    for (auto _ : state) {
        placeFrames(0);
        Director::getInstance()->drawScene(1.0f / 60);
    }
}
BENCHMARK(BM_FrameIdle)->Unit(benchmark::kMicrosecond)->Apply(minAndMedian);

// Every frame starts the three loads again, so fetching and parsing are always under way.
void BM_FrameWhilePagesLoad(benchmark::State& state)
{
    Setup& s = setup();
    const std::string url = "http://127.0.0.1:" + std::to_string(s.port) + "/ad.php";
    for (auto _ : state) {
        for (int frame = 0; frame < 3; ++frame)
            CommonFunction::getInstance()->setWebViewAdsUrl(frame, url.c_str());
        placeFrames(0);
        Director::getInstance()->drawScene(1.0f / 60);
    }
}
BENCHMARK(BM_FrameWhilePagesLoad)->Unit(benchmark::kMicrosecond)->Apply(minAndMedian);

}  // namespace

// Prints the runs as usual, then the frame while the pages load over the frame
// with nothing loading, and the positioning as a share of the frame budget.
int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printRatioOfRuns("a frame while the pages load / with nothing loading (wall time)",
                     reporter.times["BM_FrameWhilePagesLoad"], reporter.times["BM_FrameIdle"]);
    printRatioOfRuns("placing the three frames, share of the 16.7 ms frame budget",
                     reporter.times["BM_PlaceThreeFrames"], {frameBudgetUs});
    benchmark::Shutdown();
    return 0;
}
