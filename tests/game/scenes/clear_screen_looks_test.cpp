// The tower-clear screen as a player sees it, measured on drawn frames: every
// line of every tower's story stays inside its bubble or window, the god's
// window and the strip above it read as one panel with no black bar, and the
// result panel's buttons, frame and rows keep clear of each other and of the
// screen's edges on each device shape.
#include "tests/game/scenes/SceneFixture.h"

#include "game/scenes/ClearNode.h"
#include "game/scenes/GameScene.h"
#include "game/state/GameTables.h"
#include "game/ui/CustomLabel.h"
#include "tests/support/FrameProbe.h"

#include <algorithm>
#include <array>
#include <cstdlib>

USING_NS_CC;
using zgtest::PixelMask;

namespace {

struct ClearCase {
    const char* profile;
    int tower;
};

class ClearScreenLooks : public SceneTest, public ::testing::WithParamInterface<ClearCase>
{
protected:
    std::string profile() const override { return GetParam().profile; }

    static int px(float points) { return std::max(1, static_cast<int>(points * zgtest::pixelsPerPoint())); }

    /** The tower cleared and empty: the clear screen starts and its hero walks in. */
    ClearNode* clearTower(bool firstClear)
    {
        skipTutorial();
        const int tower = GetParam().tower;
        data().currTower = tower;
        data().topTower = firstClear ? tower : tower + 1;
        data().currTopFloor = towerFloors[tower];
        enter();
        data().towerCleared = true;
        frames(1);
        EXPECT_TRUE(scene->clearStarted);
        // 0.5 s to start, 1.5 s of scrolling, 2 s of walking, then the wait.
        seconds(4.2);
        return scene->clearNode;
    }

    /** Pixels of the text that are not well inside the box's own picture. */
    static int textOutside(Node* text, Node* box, int margin)
    {
        text->setVisible(false);
        const PixelMask inside = zgtest::paintedPixelsOf(box).eroded(margin);
        text->setVisible(true);
        return zgtest::pixelsOf(text).countOutside(inside);
    }
};

class ClearStoryLooks : public ClearScreenLooks
{};
class ClearResultLooks : public ClearScreenLooks
{};
class ClearTalkPanelLooks : public ClearScreenLooks
{};

TEST_P(ClearStoryLooks, EveryStoryLineStaysInsideItsBubbleOrWindow)
{
    ClearNode* clear = clearTower(true);
    seconds(3.1);
    ASSERT_TRUE(clear->busy) << "the first line is up";
    for (int line = 0; line < clear->lineCount; ++line) {
        if (line > 0)
            clear->onTap(nullptr);
        const std::string& text = clear->lines[line];
        switch (clear->speakers[line]) {
        case 0: EXPECT_EQ(textOutside(clear->heroTalkLabel, clear->heroBubble, px(10)), 0) << "hero: " << text; break;
        case 1: EXPECT_EQ(textOutside(clear->godTalkLabel, clear->godTalkWindow, px(10)), 0) << "god: " << text; break;
        default:
            EXPECT_EQ(textOutside(clear->narrationLabel, clear->godTalkWindow, px(10)), 0) << "narration: " << text;
            break;
        }
    }
}

// Mean red, green and blue of a frame row.
std::array<int, 3> rowColour(const std::vector<uint8_t>& frame, int width, int row)
{
    std::array<long, 3> sum{};
    for (int x = 0; x < width; ++x)
        for (int c = 0; c < 3; ++c)
            sum[c] += frame[(static_cast<size_t>(row) * width + x) * 4 + c];
    return {static_cast<int>(sum[0] / width), static_cast<int>(sum[1] / width), static_cast<int>(sum[2] / width)};
}

TEST_P(ClearTalkPanelLooks, TopStripAndGodWindowMakeOnePanelAtTheTopEdge)
{
    ClearNode* clear = clearTower(true);
    seconds(3.1);
    ASSERT_TRUE(clear->busy) << "the first line is up";
    while (clear->speakers[clear->lineIndex - 1] != 1 && clear->lineIndex < clear->lineCount)
        clear->onTap(nullptr);
    ASSERT_TRUE(clear->godTalkWindow->isVisible()) << "the god speaks";

    const zgtest::EdgeShares edges = zgtest::blackShareAtEdges(px(4));
    EXPECT_LT(edges.largest(), 0.05) << "a black bar over the god's window: " << edges;

    // Just above and just below where the strip meets the window.
    int width = 0, height = 0;
    const std::vector<uint8_t> frame = zgtest::drawNow(width, height);
    const int join = zgtest::frameRow(clear->godTalkWindow->getPositionY());
    const std::array<int, 3> strip = rowColour(frame, width, join - px(4));
    const std::array<int, 3> window = rowColour(frame, width, join + px(4));
    int step = 0;
    for (int c = 0; c < 3; ++c)
        step += std::abs(strip[c] - window[c]);
    EXPECT_LE(step, 12) << "a seam between the top strip and the god's window";
}

// Spread of the mean brightness of the frame rows behind a statistics row: a
// divider line under the text shows as one bright row.
int brightnessSpread(const std::vector<uint8_t>& frame, int width, const PixelMask::Box& band)
{
    int lowest = 255 * 3, highest = 0;
    for (int y = band.minY; y <= band.maxY; ++y) {
        long sum = 0;
        for (int x = band.minX; x <= band.maxX; ++x) {
            const uint8_t* p = &frame[(static_cast<size_t>(y) * width + x) * 4];
            sum += p[0] + p[1] + p[2];
        }
        const int mean = static_cast<int>(sum / (band.maxX - band.minX + 1));
        lowest = std::min(lowest, mean);
        highest = std::max(highest, mean);
    }
    return highest - lowest;
}

TEST_P(ClearResultLooks, ResultPanelKeepsButtonsFrameAndRowsApart)
{
    ClearNode* clear = clearTower(false);
    seconds(9.5);
    ASSERT_TRUE(clear->nextButton->isVisible()) << "the whole panel is up";

    Label* const rows[4][2] = {{clear->coinCaption, clear->coinValue},
                               {clear->timeCaption, clear->timeValue},
                               {clear->floorCaption, clear->floorValue},
                               {clear->bossCaption, clear->bossValue}};
    auto showRows = [&rows](bool shown) {
        for (auto& row : rows)
            for (Label* label : row)
                label->setVisible(shown);
    };
    showRows(false);
    const PixelMask frame = zgtest::paintedPixelsOf(clear->scoreFrame);
    showRows(true);
    for (MenuItemImage* button : {clear->screenshotButton, clear->nextButton}) {
        const PixelMask pixels = zgtest::pixelsOf(button);
        const PixelMask::Box box = pixels.box();
        ASSERT_FALSE(box.empty());
        EXPECT_GT(box.minX, 0) << "cut at the left edge";
        EXPECT_LT(box.maxX, pixels.width() - 1) << "cut at the right edge";
        EXPECT_EQ(pixels.countShared(frame), 0) << "a button over the score frame";
    }
    EXPECT_LT(zgtest::pixelsOf(clear->screenshotBadge).box().maxX, frame.width() - 1) << "badge cut at the edge";

    const PixelMask inside = frame.eroded(px(8));
    std::vector<PixelMask::Box> bands;
    for (auto& row : rows) {
        PixelMask::Box band;
        for (Label* label : row) {
            const PixelMask text = zgtest::pixelsOf(label);
            EXPECT_EQ(text.countOutside(inside), 0) << label->getString() << " leaves the score frame";
            const PixelMask::Box box = text.box();
            band = band.empty() ? box
                                : PixelMask::Box{std::min(band.minX, box.minX), std::min(band.minY, box.minY),
                                                 std::max(band.maxX, box.maxX), std::max(band.maxY, box.maxY)};
        }
        bands.push_back(band);
    }
    showRows(false);
    int width = 0, height = 0;
    const std::vector<uint8_t> bare = zgtest::drawNow(width, height);
    for (size_t i = 0; i < bands.size(); ++i)
        EXPECT_LE(brightnessSpread(bare, width, bands[i]), 12) << "a line runs through row " << i;
    showRows(true);

    // The backdrop is a 560-point panel in the middle; the sides show the sky.
    const zgtest::EdgeShares edges = zgtest::blackShareAtEdges(px(4));
    EXPECT_LT(edges.largest(), 0.05) << "black bars around the result panel: " << edges;
}

std::string caseName(const ::testing::TestParamInfo<ClearCase>& info)
{
    return std::string(info.param.profile) + "_tower" + std::to_string(info.param.tower);
}

// Every tower's story on the phone; the first and the last on the other shapes.
const ClearCase storyCases[] = {
    {"phone", 0}, {"phone", 1}, {"phone", 2}, {"phone", 3}, {"phone", 4}, {"tall", 0}, {"tablet", 4},
};
const ClearCase talkPanelCases[] = {{"phone", 0}, {"tall", 0}, {"tablet", 0}};
// Tower 1's boss has the longest name.
const ClearCase resultCases[] = {{"phone", 1}, {"tall", 1}, {"tablet", 1}};

INSTANTIATE_TEST_SUITE_P(Towers, ClearStoryLooks, ::testing::ValuesIn(storyCases), caseName);
INSTANTIATE_TEST_SUITE_P(Towers, ClearTalkPanelLooks, ::testing::ValuesIn(talkPanelCases), caseName);
INSTANTIATE_TEST_SUITE_P(Towers, ClearResultLooks, ::testing::ValuesIn(resultCases), caseName);

}  // namespace
