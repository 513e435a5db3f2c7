// Every view the platform puts on the overlay keeps the touches it takes from
// the game while it is there, and gives them back the moment it leaves: no
// listener outlives its view.
#include "platform/ads/AdBox.h"
#include "platform/ads/InterstitialCard.h"
#include "platform/desktop/OverlayLayer.h"
#include "platform/desktop/ServiceSheet.h"
#include "platform/movie/MovieWindow.h"
#include "platform/movie/VideoPlayer.h"
#include "platform/share/ComposeSheet.h"
#include "platform/webview/WebPageView.h"
#include "platform/webview/WebViewLayer.h"

#include "tests/support/HeadlessEngine.h"
#include "tests/support/SceneTouches.h"

#include <gtest/gtest.h>

namespace {

USING_NS_CC;

// Where the finger comes down: inside every view below, on none of their buttons.
const Vec2 kTouchPoint(320, 900);

// Every callback is empty, so the VideoPlayer row has a listener to hold that does nothing when
// its video events fire.
class SilentVideoListener : public VideoPlayerListener
{
public:
    void videoStarted() override {}
    void videoEnded(float, bool) override {}
    void videoClosed() override {}
    void videoClicked() override {}
};

// This is kept at namespace scope, so the address handed to VideoPlayer::create stays valid for
// the whole test program.
SilentVideoListener silentVideo;

// Adds the view to the overlay layer's single instance and returns it, so a table row can create,
// show and hand back its view in one expression.
Node* onOverlay(Node* view)
{
    OverlayLayer::getInstance()->addChild(view);
    return view;
}

// One row for each kind of view; name is both what PrintTo shows and the suffix of the test's
// name.
struct OverlayViewCase {
    const char* name;
    // Puts the view on the overlay, over the touch point.
    Node* (*show)();
};

void PrintTo(const OverlayViewCase& c, std::ostream* os)
{
    *os << c.name;
}

// The two sheet rows return what present gives back and do not call onOverlay; every other row
// creates its view and then puts it on the overlay through onOverlay.
const OverlayViewCase kViews[] = {
    {"ServiceSheet",
     [] {
         return static_cast<Node*>(ServiceSheet::present({"Title", {"A line"}, {"OK"}}, nullptr));
     }},
    {"ComposeSheet",
     [] {
         return static_cast<Node*>(ComposeSheet::present({"Mail", "Subject", "Text", "http://a.example", {}}, nullptr));
     }},
    {"MovieWindow",
     [] {
         MovieWindow* window = MovieWindow::create();
         window->makeKeyAndVisible();
         return onOverlay(window);
     }},
    {"VideoPlayer",
     [] {
         return onOverlay(VideoPlayer::create(VideoClip{"Network", 6, 3, 0}, &silentVideo));
     }},
    {"WebViewLayer",
     [] {
         const auto nothing = [] {};
         return onOverlay(WebViewLayer::create({nothing, nothing, nothing, [](const std::string&) {}}));
     }},
    {"InterstitialCard", [] { return onOverlay(InterstitialCard::create("Interstitial", nullptr)); }},
    {"WebPageView",
     [] {
         WebPageView* view = WebPageView::create(false);
         // The frame is centred on the touch point: (320,900) minus (50,40) gives a corner at
         // (270,860), and 100x80 spans x 270–370 and y 860–940.
         view->setFrameRect(Rect(kTouchPoint - Vec2(50, 40), Size(100, 80)));
         return onOverlay(view);
     }},
    {"AdBox",
     [] {
         AdBox* box = AdBox::create("Ads/banner_mraid.png", "Banner", Size(320, 50));
         box->placeAtPoints(Rect(0, 10, 320, 50));
         // The tap handler is empty, so a tap the box takes has no effect beyond the touch it
         // keeps from the scene.
         box->takeTaps([] {});
         return onOverlay(box);
     }},
};

// Each test gets a fresh engine and scene, so the count starts at zero for every view.
class OverlayViewTouches : public zgtest::EngineTest, public ::testing::WithParamInterface<OverlayViewCase>
{
protected:
    OverlayViewTouches()
    {
        Scene* scene = Scene::create();
        // The counter is hooked up before runScene, so the scene counts from its first frame.
        zgtest::countSceneTouches(scene, sceneTouches);
        engine.runScene(scene);
    }

    // A touch begun and cancelled at one point, then one frame; if it reaches the scene,
    // sceneTouches goes up by one.
    void touch()
    {
        engine.touchBegan(kTouchPoint.x, kTouchPoint.y);
        engine.touchCancelled(kTouchPoint.x, kTouchPoint.y);
        engine.step();
    }

    int sceneTouches = 0;
};

TEST_P(OverlayViewTouches, AreTheViewsWhileItShowsAndTheGamesOnceItLeaves)
{
    Node* view = GetParam().show();
    // A frame passes before the first touch, so the shown view is in place when the finger comes
    // down.
    engine.step();
    touch();
    EXPECT_EQ(sceneTouches, 0) << "the view took the touch";

    // After removal, a frame passes before the second touch; the expected count is 1 and not 2,
    // because the first touch went to the view.
    view->removeFromParent();
    engine.step();
    touch();
    EXPECT_EQ(sceneTouches, 1) << "the game has the touches back";
}

// Each instance is named after its row, for example
// Views/OverlayViewTouches.AreTheViewsWhileItShowsAndTheGamesOnceItLeaves/AdBox.
INSTANTIATE_TEST_SUITE_P(Views, OverlayViewTouches, ::testing::ValuesIn(kViews),
                         [](const ::testing::TestParamInfo<OverlayViewCase>& info) { return info.param.name; });

}  // namespace
