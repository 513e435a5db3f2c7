// The in-app browser against pages on loopback: the preload, showing and
// hiding, links inside and outside, and Back and Forward over the history.
#include "tests/platform/webview/PageServer.h"

#include "engine/network/HttpClient.h"
#include "platform/desktop/PlatformConfig.h"
#include "platform/desktop/SystemBrowser.h"
#include "platform/webview/WebView.h"
#include "platform/webview/WebViewLayer.h"
#include "tests/support/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

namespace {

// Each test builds a new browser against a loopback page server. Its "/apps" page links both to
// "/second" and to an outside host. SystemBrowser recording captures the addresses handed to the
// system browser rather than opening them.
class WebViewBrowserTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The "server" setting is pointed at the loopback page server before the browser is built.
        PlatformConfig::getInstance().set("server", server.host());
        SystemBrowser::setRecording(true);
        SystemBrowser::clearRecorded();
        server.page("/apps", "<title>More apps</title><a href='/second'>Second page</a>"
                             "<a href='https://elsewhere.test/x'>Elsewhere</a>");
        server.page("/second", "<title>Second</title><a href='/apps'>Back to apps</a>");
        browser = std::make_unique<WebView>(std::vector<std::string>{"127.0.0.1"});
    }

    void TearDown() override
    {
        // The browser is destroyed before the shared HttpClient instance. The settings and
        // recordings are then emptied, so the next test starts from empty.
        browser.reset();
        cocos2d::network::HttpClient::destroyInstance();
        PlatformConfig::getInstance().clear();
        SystemBrowser::clearRecorded();
    }

    void stepUntilIdle()
    {
        // This steps the engine until the browser is no longer busy. It stops after at most 2000
        // steps with 2 ms sleeps, about four seconds of wall time. A browser still busy after that
        // is left for the assertions to catch.
        for (int i = 0; i < 2000 && browser->isBusy(); ++i) {
            engine.step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    // Taps the centre of a layer rectangle, such as a row or a button.
    void tapRect(const cocos2d::Rect& rect) { engine.tap(rect.getMidX(), rect.getMidY()); }

    PageServer server;
    zgtest::HeadlessEngine engine;
    std::unique_ptr<WebView> browser;
};

TEST_F(WebViewBrowserTest, PreloadHoldsThePageWithoutShowingItUntilAsked)
{
    EXPECT_FALSE(browser->isUrlPreloaded());
    browser->preloadUrl(server.url("/apps"));
    EXPECT_TRUE(browser->isUrlPreloaded());
    EXPECT_FALSE(browser->isShowing());
    stepUntilIdle();
    // Preloading fetches the page, but no layer exists until showPreloadedUrl. After that the two
    // links of "/apps" give two rows.
    EXPECT_EQ(browser->layer(), nullptr) << "the browser's layer is built before it first shows";
    browser->showPreloadedUrl();
    EXPECT_TRUE(browser->isShowing());
    EXPECT_EQ(browser->layer()->titleText(), "More apps");
    EXPECT_EQ(browser->layer()->rowCount(), 2u);
}

TEST_F(WebViewBrowserTest, LinksInsideLoadHereOthersLeaveAndBackAndForwardWalkTheHistory)
{
    browser->loadWeb(server.url("/apps"));
    stepUntilIdle();
    // Row 1 is the outside link. It is recorded for the system browser, and the shown page stays
    // "More apps".
    tapRect(browser->layer()->rowRect(1));
    ASSERT_EQ(SystemBrowser::recordedAddresses().size(), 1u);
    EXPECT_EQ(SystemBrowser::recordedAddresses()[0], "https://elsewhere.test/x");
    EXPECT_EQ(browser->layer()->titleText(), "More apps");

    // Row 0 is the inside link. It needs a request, hence the stepping before the title changes.
    tapRect(browser->layer()->rowRect(0));
    stepUntilIdle();
    EXPECT_EQ(browser->layer()->titleText(), "Second");
    // Back and Forward change the title with no stepping, so they work from pages already held in
    // the history.
    tapRect(browser->layer()->backButtonRect());
    EXPECT_EQ(browser->layer()->titleText(), "More apps");
    tapRect(browser->layer()->forwardButtonRect());
    EXPECT_EQ(browser->layer()->titleText(), "Second");
}

TEST_F(WebViewBrowserTest, CloseHidesAndThePageStays)
{
    browser->loadWeb(server.url("/apps"));
    stepUntilIdle();
    // Close only hides the browser. showPreloadedUrl then shows the page loaded earlier.
    tapRect(browser->layer()->closeButtonRect());
    EXPECT_FALSE(browser->isShowing());
    browser->showPreloadedUrl();
    EXPECT_EQ(browser->layer()->titleText(), "More apps");
}

TEST_F(WebViewBrowserTest, AFirstPageOfAnotherSiteLeavesAndTheBrowserStaysEmpty)
{
    // An outside first address is handed out before any stepping. The browser still counts as
    // showing, with no page held.
    browser->loadWeb("https://elsewhere.test/start");
    EXPECT_TRUE(browser->isShowing());
    EXPECT_FALSE(browser->isUrlPreloaded());
    ASSERT_EQ(SystemBrowser::recordedAddresses().size(), 1u);
    EXPECT_EQ(SystemBrowser::recordedAddresses()[0], "https://elsewhere.test/start");
}

}  // namespace
