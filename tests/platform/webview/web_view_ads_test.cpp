// The ad frames against pages served on loopback: hidden while loading, the
// wanted visibility applied when the load ends, failed loads hidden, and no
// page (none at all, not HTML, huge, hostile, slow) holding up a frame.
#include "tests/platform/webview/PageServer.h"

#include "engine/network/HttpClient.h"
#include "engine/render/PngEncoder.h"
#include "platform/ads/AdPictureLimits.h"
#include "platform/bridge/CommonFunction.h"
#include "platform/desktop/PlatformConfig.h"
#include "platform/desktop/SystemBrowser.h"
#include "platform/webview/PageLoader.h"
#include "platform/webview/WebPageView.h"
#include "platform/webview/WebViewAds.h"
#include "tests/support/HeadlessEngine.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

// The image path is the green 40 x 20 BMP that SetUp serves.
const char kPicturePage[] = "<html><head><title>Tower ad</title></head><body>"
                            "<a href='https://maker.example/apps'><img src='/pic.bmp'></a></body></html>";
// A text link first, then the picture inside a link of its own.
const char kTwoLinkPage[] = "<html><head><title>Two links</title></head><body>"
                            "<a href='https://maker.example/first'>first</a>"
                            "<a href='https://maker.example/apps'><img src='/pic.bmp'></a></body></html>";
// Has no picture, so a frame showing it shows the title, and its one link has no picture to be
// tapped.
const char kTitlePage[] = "<html><head><title>Just words</title></head><body>"
                          "<a href='https://maker.example/words'>go</a></body></html>";

// Each test gets its own server, engine and frame. The server is declared first, so it is
// destroyed last.
class WebViewAdsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        PlatformConfig::getInstance().set("server", server.host());
        // Links that a tap opens are recorded rather than handed to a browser, so tests compare
        // recordedAddresses().
        SystemBrowser::setRecording(true);
        SystemBrowser::clearRecorded();
        server.page("/picture.php", kPicturePage);
        server.page("/pic.bmp", PageServer::picture(20, 200, 40), "image/bmp");
        server.page("/title.php", kTitlePage);
        server.page("/two-links.php", kTwoLinkPage);
        server.page("/plain.txt", "<title>not read</title>", "text/plain");
        // Ten bytes over the client's limit, so the answer is refused.
        server.page("/huge.php", std::string(cocos2d::network::HttpClient::kMaxResponseBytes + 10, 'x'));
        // Held until server.release(); if a test never releases it, the server's destructor does.
        server.slowPage("/slow.php", kTitlePage);
    }

    void TearDown() override
    {
        // The frame goes before the shared HTTP client is destroyed.
        frame.reset();
        cocos2d::network::HttpClient::destroyInstance();
        PlatformConfig::getInstance().clear();
        SystemBrowser::clearRecorded();
    }

    void makeFrame()
    {
        // A new size takes effect only at the next setPosition() (see
        // ANewSizeWaitsForTheNextPosition), so setSize comes first.
        frame = std::make_unique<WebViewAds>(640, 960, false, -100);
        frame->setSize(560, 160);
        frame->setPosition(320, 480);
    }

    // Frames with a little real time between them, for the loader's threads.
    void stepWithTime(
        int frames, const std::function<bool()>& until = [] { return false; })
    {
        // Runs at most `frames` steps and stops early once `until` is true. The sleep gives the
        // loader's threads real time between frames.
        for (int i = 0; i < frames && !until(); ++i) {
            engine.step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    // Frames until the load ends (or a generous bound of real time passes).
    void stepUntilLoaded()
    {
        // 2000 frames of at least 2 ms each bound the wait at no less than about 4 seconds.
        stepWithTime(2000, [this] { return !frame->isLoadingUrl(); });
    }

    PageServer server;
    zgtest::HeadlessEngine engine;
    std::unique_ptr<WebViewAds> frame;
};

struct VisibilityCase {
    const char* name;
    std::function<void(WebViewAds&)> beforeLoadEnds;
    bool shownWhileLoading;
    std::function<void(WebViewAds&)> afterLoadEnds;
    bool shownAtTheEnd;
};

class WebViewAdsVisibilityTest : public WebViewAdsTest, public ::testing::WithParamInterface<VisibilityCase>
{};

TEST_P(WebViewAdsVisibilityTest, WantedVisibilityAppliesOnceTheLoadEnds)
{
    const VisibilityCase& c = GetParam();
    makeFrame();
    frame->setUrl(server.url("/picture.php"));
    c.beforeLoadEnds(*frame);
    // Every row expects the frame hidden here: show() during a load only records the wish.
    EXPECT_EQ(frame->isShown(), c.shownWhileLoading);
    stepUntilLoaded();
    // The checks that follow hold only if the load really ended.
    ASSERT_FALSE(frame->isLoadingUrl());
    c.afterLoadEnds(*frame);
    EXPECT_EQ(frame->isShown(), c.shownAtTheEnd);
}

const VisibilityCase kVisibility[] = {
    {"ShownBeforeTheLoadEndsAppearsAfter", [](WebViewAds& f) { f.show(); }, false, [](WebViewAds&) {}, true},
    {"HiddenDuringTheLoadStaysHidden",
     [](WebViewAds& f) {
         // The last wish before the load ends wins, so this frame stays hidden.
         f.show();
         f.hide();
     },
     false, [](WebViewAds&) {}, false},
    {"NeverAskedStaysHidden", [](WebViewAds&) {}, false, [](WebViewAds&) {}, false},
    {"ShownAfterTheLoadAppearsAtOnce", [](WebViewAds&) {}, false, [](WebViewAds& f) { f.show(); }, true},
    {"HiddenAfterTheLoadGoesAtOnce", [](WebViewAds& f) { f.show(); }, false, [](WebViewAds& f) { f.hide(); }, false},
};

INSTANTIATE_TEST_SUITE_P(States, WebViewAdsVisibilityTest, ::testing::ValuesIn(kVisibility),
                         [](const auto& info) { return std::string(info.param.name); });

// Without a server of the maker's the game asks for its frames' pages by an
// empty address: nothing is asked for, so nothing failed either.
TEST_F(WebViewAdsTest, AFrameAskedForNoPageStaysHiddenAndSaysNothing)
{
    // With no server setting the game passes an empty address, which this test gives directly.
    PlatformConfig::getInstance().clear();
    makeFrame();
    ::testing::internal::CaptureStderr();
    frame->setUrl("");
    frame->show();
    stepWithTime(20);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    // An empty address never finishes loading, so the frame stays hidden however show() was
    // called.
    EXPECT_TRUE(frame->isLoadingUrl());
    EXPECT_FALSE(frame->isShown());
}

TEST_F(WebViewAdsTest, AFailedLoadStaysHiddenWhateverShowSays)
{
    makeFrame();
    // No handler is registered for this path, so the load fails, and a failed load keeps
    // isLoadingUrl() true and the frame hidden.
    frame->setUrl(server.url("/missing.php"));
    frame->show();
    stepWithTime(200);
    EXPECT_TRUE(frame->isLoadingUrl());
    EXPECT_FALSE(frame->isShown());
    frame->setUrl(server.url("/title.php"));
    stepUntilLoaded();
    // The earlier show() still stands and is applied when the new load ends.
    EXPECT_TRUE(frame->isShown());
}

TEST_F(WebViewAdsTest, PictureIsDrawnScaledIntoTheFrameAndATapOpensTheLink)
{
    makeFrame();
    frame->setUrl(server.url("/picture.php"));
    frame->show();
    stepUntilLoaded();
    // One more frame, so the loaded picture is drawn before pixels are read.
    engine.step();
    ASSERT_TRUE(frame->view()->showsPicture());
    // A 40x20 picture in a 560x160 frame: 320 wide and 160 high, around the middle.
    const cocos2d::Color4B inside = engine.pixelAt(320 + 150, 480 + 70);
    EXPECT_LT(inside.r, 40);
    EXPECT_GT(inside.g, 180);
    // (520, 480) lies inside the frame, which spans x 40 to 600, but outside the picture.
    const cocos2d::Color4B beside = engine.pixelAt(320 + 200, 480);
    EXPECT_FALSE(beside.g > 180 && beside.r < 40);
    // The frame's middle lies on the picture, whose link is the one recorded.
    engine.tap(320, 480);
    ASSERT_EQ(SystemBrowser::recordedAddresses().size(), 1u);
    EXPECT_EQ(SystemBrowser::recordedAddresses()[0], "https://maker.example/apps");
}

// The frame is 560 x 160 around (320, 480); its 40 x 20 picture is drawn
// 320 x 160 around the same middle.
struct LinkTapCase {
    const char* name;
    const char* page;
    cocos2d::Vec2 at;
    const char* opens;  // "" for nothing
};

// Lets gtest print a row by its name instead of its bytes.
void PrintTo(const LinkTapCase& c, std::ostream* os)
{
    *os << c.name;
}

// On the two-link page only the link holding the picture opens, never the text link before it. On
// the title page a tap opens nothing, even though that page has a link.
const LinkTapCase kLinkTaps[] = {
    {"PictureOpensTheLinkItLiesIn", "/two-links.php", {320 + 150, 480 + 70}, "https://maker.example/apps"},
    {"BesideThePictureOpensNothing", "/two-links.php", {320 + 200, 480}, ""},
    {"TitleOfAPageWithoutPictureOpensNothing", "/title.php", {320, 480}, ""},
};

class WebViewAdsLinkTapTest : public WebViewAdsTest, public ::testing::WithParamInterface<LinkTapCase>
{};

TEST_P(WebViewAdsLinkTapTest, OpensTheLinkUnderTheTap)
{
    const LinkTapCase& row = GetParam();
    makeFrame();
    frame->setUrl(server.url(row.page));
    frame->show();
    stepUntilLoaded();
    engine.step();
    engine.tap(row.at.x, row.at.y);
    const std::vector<std::string> expected =
        *row.opens ? std::vector<std::string>{row.opens} : std::vector<std::string>{};
    EXPECT_EQ(SystemBrowser::recordedAddresses(), expected);
}

INSTANTIATE_TEST_SUITE_P(Taps, WebViewAdsLinkTapTest, ::testing::ValuesIn(kLinkTaps),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WebViewAdsTest, TapOnAHiddenFrameOpensNothing)
{
    makeFrame();
    frame->setUrl(server.url("/picture.php"));
    stepUntilLoaded();
    // The frame was never shown, so the tap lands on nothing.
    engine.tap(320, 480);
    EXPECT_TRUE(SystemBrowser::recordedAddresses().empty());
}

TEST_F(WebViewAdsTest, APageWithoutPictureShowsItsTitle)
{
    makeFrame();
    frame->setUrl(server.url("/title.php"));
    stepUntilLoaded();
    EXPECT_FALSE(frame->view()->showsPicture());
    EXPECT_EQ(frame->view()->shownTitle(), "Just words");
}

// A picture wider than any ad is drawn is refused by its header, before it is
// decoded: the frame shows the page's title, as for a page without one.
TEST_F(WebViewAdsTest, APictureWiderThanAnyAdShowsTheTitleInstead)
{
    // One pixel wider than kLargestSide, which must be refused from the PNG header. With
    // kLargestSide at 2048 the log reads "2049x4", as checked below.
    SDL_Surface* pixels =
        SDL_CreateRGBSurfaceWithFormat(0, AdPictureLimits::kLargestSide + 1, 4, 32, SDL_PIXELFORMAT_RGBA32);
    std::string error;
    const std::vector<unsigned char> png = cocos2d::encodePngQuickly(pixels, error);
    SDL_FreeSurface(pixels);
    server.page("/wide.php", "<html><head><title>Wide ad</title></head><body><img src='/wide.png'></body></html>");
    server.page("/wide.png", std::string(png.begin(), png.end()), "image/png");
    makeFrame();
    testing::internal::CaptureStderr();
    frame->setUrl(server.url("/wide.php"));
    stepUntilLoaded();
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(frame->view()->showsPicture());
    EXPECT_EQ(frame->view()->shownTitle(), "Wide ad");
    EXPECT_NE(log.find("claims 2049x4"), std::string::npos) << log;
}

// Served as text/plain, it is not read as HTML, so the load ends with neither picture nor title.
TEST_F(WebViewAdsTest, APageThatIsNotHtmlEndsEmpty)
{
    makeFrame();
    frame->setUrl(server.url("/plain.txt"));
    stepUntilLoaded();
    EXPECT_FALSE(frame->isLoadingUrl());
    EXPECT_FALSE(frame->view()->showsPicture());
    EXPECT_EQ(frame->view()->shownTitle(), "");
}

// A response over the client's limit is a failed load, so the frame stays loading and hidden.
TEST_F(WebViewAdsTest, AHugePageFailsAndStaysHidden)
{
    makeFrame();
    frame->setUrl(server.url("/huge.php"));
    frame->show();
    stepWithTime(300);
    EXPECT_TRUE(frame->isLoadingUrl());
    EXPECT_FALSE(frame->isShown());
}

TEST_F(WebViewAdsTest, FourHostilePagesAtOnceFailInBoundedMemoryWhileTheGamePlays)
{
    // A megabyte of nested tags, the most the client takes: gumbo alone took
    // gigabytes for it and aborted.
    std::string hostile;
    // 174000 tags of 6 bytes are 1,044,000 bytes, which the next line checks is within the
    // client's limit.
    for (int i = 0; i < 174000; ++i)
        hostile += "<span>";
    ASSERT_LE(hostile.size(), cocos2d::network::HttpClient::kMaxResponseBytes);
    server.page("/hostile.php", hostile);
    // Three frames and the icon strip read their pages at the same time.
    std::vector<std::unique_ptr<PageLoader>> loaders;
    std::vector<bool> loaded;
    for (int i = 0; i < 4; ++i) {
        loaders.push_back(std::make_unique<PageLoader>(true));
        // Each loader's answer records whether it succeeded and frees any picture it was handed.
        loaders.back()->load(server.url("/hostile.php"), [&loaded](bool ok, const WebPage&, SDL_Surface* picture) {
            loaded.push_back(ok);
            if (picture)
                SDL_FreeSurface(picture);
        });
    }
    makeFrame();
    frame->setUrl(server.url("/title.php"));
    frame->show();
    // Waits until all four hostile loads have answered and the frame's own load has ended.
    stepWithTime(3000, [&] { return loaded.size() == 4 && !frame->isLoadingUrl(); });

    EXPECT_EQ(loaded, std::vector<bool>(4, false)) << "each hostile page is a failed load";
    EXPECT_TRUE(frame->isShown()) << "the other frame went on";
    // ru_maxrss is given in KiB on Linux, so the bound is 300 MiB.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    EXPECT_LT(usage.ru_maxrss, 300 * 1024) << "peak resident memory in KiB";
}

TEST_F(WebViewAdsTest, FramesGoOnWhileASlowPageIsHeldBack)
{
    makeFrame();
    frame->setUrl(server.url("/slow.php"));
    frame->show();
    engine.step(30);  // the server still holds the answer: every frame returned without it
    EXPECT_TRUE(frame->isLoadingUrl());
    // Only now can the held answer go out, and the frame loads and shows.
    server.release();
    stepUntilLoaded();
    EXPECT_TRUE(frame->isShown());
}

TEST_F(WebViewAdsTest, ANewSizeWaitsForTheNextPosition)
{
    makeFrame();
    const cocos2d::Rect before = frame->view()->frameRect();
    // The width is unchanged until the next setPosition().
    frame->setSize(100, 50);
    EXPECT_EQ(frame->view()->frameRect().size.width, before.size.width);
    frame->setPosition(320, 480);
    EXPECT_FLOAT_EQ(frame->view()->frameRect().size.width, 100);
    // The position sets the frame's middle: a y of 480 gives getMidY() 480.
    EXPECT_FLOAT_EQ(frame->view()->frameRect().getMidY(), 480);
}

TEST_F(WebViewAdsTest, BridgeIgnoresFrameIndexesOutOfRange)
{
    CommonFunction* bridge = CommonFunction::getInstance();
    // Three frames, indexed 0 to 2: 3 and 7 are outside the range, as is -1.
    bridge->createWebViewAds(3, false, 640, 960);
    bridge->showWebViewAds(3);
    bridge->setWebViewAdsPosition(-1, 0, 0);
    for (int outside : {-1, 3, 7})
        bridge->setWebViewAdsUrl(outside, server.url("/slow.php").c_str());
    EXPECT_FALSE(bridge->isLoadingWebViewAds()) << "no frame took an address meant for a frame it is not";

    // The frames that are there take theirs.
    bridge->setWebViewAdsUrl(2, server.url("/slow.php").c_str());
    // Frame 2 asked for the slow page, which stays held back, so a load is under way.
    EXPECT_TRUE(bridge->isLoadingWebViewAds());
    bridge->createWebViewAds(0, false, 640, 960);
    // Creating again with no frames drops the frame that was loading.
    EXPECT_FALSE(bridge->isLoadingWebViewAds());
    bridge->showWebViewAds(0);
}

}  // namespace
