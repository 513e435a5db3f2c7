// The play scene as a player sees it on each device shape, measured on drawn
// frames: what must be tapped shows, texts stay in their boxes, timers stand
// apart, and nothing leaves a black bar at the screen's sides.
#include "tests/game/scenes/SceneFixture.h"

#include "game/scenes/GameScene.h"
#include "game/scenes/MovieAdsDialog.h"
#include "game/support/ScreenMetrics.h"
#include "game/ui/CustomLabel.h"
#include "game/ui/InventoryContent.h"
#include "game/ui/PartyContent.h"
#include "game/ui/ShopContent.h"
#include "game/ui/StatusNode.h"
#include "tests/support/FrameProbe.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

USING_NS_CC;
using zgtest::PixelMask;

namespace {

class PlayScreenLooks : public SceneTest, public ::testing::WithParamInterface<const char*>
{
protected:
    std::string profile() const override { return GetParam(); }

    /** Points to frame pixels, at least one. */
    static int px(float points) { return std::max(1, static_cast<int>(points * zgtest::pixelsPerPoint())); }

    /** The child of parent that is a sprite showing the file. */
    static Sprite* spriteShowing(Node* parent, const std::string& file)
    {
        for (Node* child : parent->getChildren())
            if (auto* sprite = dynamic_cast<Sprite*>(child); sprite && shows(sprite, file))
                return sprite;
        return nullptr;
    }

    /** How much of a node shows with `cover` in place, against how much without it. */
    static double shareNotCovered(Node* node, Node* cover)
    {
        const int shown = zgtest::pixelsOf(node).count();
        cover->setVisible(false);
        const int whole = zgtest::pixelsOf(node).count();
        cover->setVisible(true);
        return whole == 0 ? 0.0 : static_cast<double>(shown) / whole;
    }

    /** The band over the screen's foot is 100 points tall; a raised footer's frame closes along its top. */
    static constexpr float bandTop = 100;

    /** A panel that rises from the footer: its button's handler, and its list. */
    struct OpenPanel {
        const char* name;
        void (GameScene::*open)(Ref*);
        Node* panel;
        Node* list;
    };
    std::vector<OpenPanel> openPanels() const
    {
        return {{"party", &GameScene::onPartyButton, scene->partyPanel, scene->partyScrollView},
                {"magic", &GameScene::onMagicButton, scene->magicPanel, scene->magicScrollView}};
    }

    /** A fresh game's first caption panel, risen; the footer buttons, caption and hand over it hidden. */
    void showFirstCaptionFrameAlone()
    {
        // The first caption rises from the foot 0.7 s after entry.
        enter();
        seconds(1.5);
        ASSERT_TRUE(scene->tutorialCaption->isVisible());
        Node* const over[] = {scene->partyButtonMenu, scene->magicButtonMenu, scene->statusButtonMenu,
                              scene->tutorialCaption, scene->tutorialHand};
        for (Node* node : over)
            node->setVisible(false);
    }

    /** The frame's gold, lit or shaded. */
    static bool isGold(const uint8_t* p) { return p[0] > 150 && p[1] > 90 && p[0] > p[2] + 80; }

    /**
     * Expects the pixels that a raised panel's frame foot (the foot rows above
     * the band of its lowest footer picture) leaves bare outside its rounded
     * corners to show the band's colour, with no gold and no scene; and, where
     * the screen shows the picture's full width (the tablet), some to exist.
     */
    void expectFootCornersRoundIntoTheBand(Node* panel, const std::string& what)
    {
        Sprite* foot = nullptr;
        for (Node* child : panel->getChildren())
            if (auto* sprite = dynamic_cast<Sprite*>(child); sprite && shows(sprite, "UI/bg_foot.png"))
                if (foot == nullptr || worldOf(sprite).y < worldOf(foot).y)
                    foot = sprite;
        ASSERT_NE(foot, nullptr) << what;
        const PixelMask painted = zgtest::paintedPixelsOf(foot);
        const PixelMask::Box box = painted.box();
        ASSERT_FALSE(box.empty()) << what;
        int width = 0, height = 0;
        const std::vector<uint8_t> frame = zgtest::drawNow(width, height);
        const int bandRow = zgtest::frameRow(bandTop - 10);
        const int footTop = std::max(box.minY, zgtest::frameRow(bandTop + GameScene::frameFootHeight));
        const int footBottom = std::min(box.maxY, zgtest::frameRow(bandTop) - 1);
        auto pixel = [&](int x, int y) { return &frame[(static_cast<size_t>(y) * width + x) * 4]; };
        int outside = 0, notBand = 0, gold = 0;
        for (int y = footTop; y <= footBottom; ++y)
            for (int x = box.minX; x <= box.maxX; ++x) {
                if (painted.at(x, y))
                    continue;
                ++outside;
                const uint8_t* shown = pixel(x, y);
                const uint8_t* band = pixel(x, bandRow);
                const bool likeBand =
                    std::abs(shown[0] - band[0]) + std::abs(shown[1] - band[1]) + std::abs(shown[2] - band[2]) <= 24;
                gold += isGold(shown) ? 1 : 0;
                if (!likeBand && notBand++ < 5)
                    ADD_FAILURE() << "at pixel " << x << "," << y << " outside " << what << "'s corner: rgb("
                                  << int(shown[0]) << "," << int(shown[1]) << "," << int(shown[2])
                                  << "), the band below is rgb(" << int(band[0]) << "," << int(band[1]) << ","
                                  << int(band[2]) << ")";
            }
        EXPECT_EQ(notBand, 0) << "of " << outside << " pixels outside " << what << "'s rounded corners, " << gold
                              << " of them gold";
        // The phones cut the panel's sides, corners and all, at the screen's edges; the tablet shows them.
        if (std::string(GetParam()) == "tablet") {
            EXPECT_GT(outside, 0) << "no corner of " << what << " shows on the tablet";
        }
    }

    /** Gold pixels in the frame row just above the band, as the frame is drawn now, out of `width`. */
    static int goldAboveTheBand(int& width)
    {
        int height = 0;
        const std::vector<uint8_t> frame = zgtest::drawNow(width, height);
        const int row = zgtest::frameRow(bandTop + 4);
        int gold = 0;
        for (int x = 0; x < width; ++x) {
            const uint8_t* p = &frame[(static_cast<size_t>(row) * width + x) * 4];
            gold += isGold(p) ? 1 : 0;
        }
        return gold;
    }

    /** The widest run of empty columns between the mask's leftmost and rightmost drawn columns. */
    static int widestEmptyColumns(const PixelMask& pixels)
    {
        const PixelMask::Box box = pixels.box();
        int widest = 0, run = 0;
        for (int x = box.minX; x <= box.maxX; ++x) {
            bool drawn = false;
            for (int y = box.minY; y <= box.maxY && !drawn; ++y)
                drawn = pixels.at(x, y);
            run = drawn ? 0 : run + 1;
            widest = std::max(widest, run);
        }
        return widest;
    }

    /** Text pixels of a label that do not lie well inside the box's own picture (drawn alone among its siblings). */
    static int textOutside(Node* text, Node* box, int margin)
    {
        std::vector<Node*> hidden;
        for (Node* sibling : box->getParent()->getChildren())
            if (sibling != box && sibling->isVisible()) {
                sibling->setVisible(false);
                hidden.push_back(sibling);
            }
        const bool textShown = text->isVisible();
        text->setVisible(false);
        const PixelMask inside = zgtest::paintedPixelsOf(box).eroded(margin);
        text->setVisible(textShown);
        for (Node* sibling : hidden)
            sibling->setVisible(true);
        return zgtest::pixelsOf(text).countOutside(inside);
    }
};

TEST_P(PlayScreenLooks, FillsTheScreenWithoutBlackBars)
{
    skipTutorial();
    enter();
    frames(2);
    // The band over the footer's foot, where a banner may lie, included.
    const zgtest::EdgeShares atRest = zgtest::blackShareAtEdges(px(4));
    EXPECT_LT(atRest.largest(), 0.05) << "tower, header and footer reach the screen's edges: " << atRest;
    scene->onMagicButton(nullptr);
    seconds(0.5);
    const zgtest::EdgeShares panelOpen = zgtest::blackShareAtEdges(px(4));
    EXPECT_LT(panelOpen.largest(), 0.05) << "with the magic panel open: " << panelOpen;
}

TEST_P(PlayScreenLooks, OpenPanelsCloseTheirFrameAboveTheBand)
{
    skipTutorial();
    enter();
    frames(2);
    // The panel's bottom edge runs along the band's top, the corners turning
    // up into the side borders.
    for (const OpenPanel& panel : openPanels()) {
        (scene->*panel.open)(nullptr);
        seconds(0.5);
        // The list's rows may pass over the edge: the frame alone is measured.
        panel.list->setVisible(false);
        int width = 0;
        const int gold = goldAboveTheBand(width);
        panel.list->setVisible(true);
        // Where a side border shows (the tablet), its corner leaves a few points at each end.
        EXPECT_GT(gold, width * 9 / 10) << panel.name << ": the frame's bottom edge above the band, " << gold << " of "
                                        << width << " pixels gold";
        scene->onCloseButton(nullptr);
        seconds(0.5);
    }
}

TEST_P(PlayScreenLooks, TutorialCaptionClosesItsFrameAboveTheBand)
{
    ASSERT_NO_FATAL_FAILURE(showFirstCaptionFrameAlone());
    int width = 0;
    const int gold = goldAboveTheBand(width);
    // Where a side border shows (the tablet), its corner leaves a few points at each end.
    EXPECT_GT(gold, width * 9 / 10) << "the caption panel's bottom edge above the band, " << gold << " of " << width
                                    << " pixels gold";
}

// The closed footer's frame stands 30 points above the band, under the caption
// panel's foot; where the screen shows the panel's full width (the tablet),
// its side border must not show outside the foot's rounded corners.
TEST_P(PlayScreenLooks, TutorialCaptionsCornersRoundIntoTheFootersIndigo)
{
    ASSERT_NO_FATAL_FAILURE(showFirstCaptionFrameAlone());
    expectFootCornersRoundIntoTheBand(scene->tutorialPanel, "the caption panel");
}

// An open panel's foot stands where the caption panel's does, over the closed
// footer's frame: its corners round into the band's colour as well.
TEST_P(PlayScreenLooks, OpenPanelsCornersRoundIntoTheFootersIndigo)
{
    skipTutorial();
    enter();
    frames(2);
    for (const OpenPanel& panel : openPanels()) {
        SCOPED_TRACE(panel.name);
        (scene->*panel.open)(nullptr);
        seconds(0.5);
        // The list's rows may pass over the foot: the frame alone is measured.
        panel.list->setVisible(false);
        expectFootCornersRoundIntoTheBand(panel.panel, std::string("the ") + panel.name + " panel");
        panel.list->setVisible(true);
        scene->onCloseButton(nullptr);
        seconds(0.5);
    }
}

TEST_P(PlayScreenLooks, MovieButtonShowsWhileItWaitsForATap)
{
    skipTutorial();
    enter();
    scene->showMovieButton();
    seconds(0.6);
    ASSERT_TRUE(scene->movieButtonShown);
    const float board = scene->movieButton->getContentSize().width;
    const int wanted = static_cast<int>(0.5 * board * board * zgtest::pixelsPerPoint() * zgtest::pixelsPerPoint());
    // Through a whole bob, up and down.
    for (int step = 0; step < 4; ++step) {
        EXPECT_GT(zgtest::pixelsOf(scene->movieButton).count(), wanted) << "at " << 0.6 + 0.15 * step << " s";
        seconds(0.15);
    }
}

TEST_P(PlayScreenLooks, SummonTimersStandApartInsideTheScreen)
{
    skipTutorial();
    const float cooldowns[GameScene::summonCount] = {288.2f, 33.4f, 1799.5f, 2399.5f, 3000};
    for (int i = 0; i < GameScene::summonCount; ++i) {
        data().summonLv[i] = 1;
        data().summonCooldown[i] = cooldowns[i];
    }
    enter();
    frames(1);
    std::vector<PixelMask::Box> boxes;
    int widestGapInside = 0;
    for (LabelAtlas* timer : scene->summonTimerLabels) {
        ASSERT_TRUE(timer->isVisible());
        const PixelMask pixels = zgtest::pixelsOf(timer);
        boxes.push_back(pixels.box());
        ASSERT_FALSE(boxes.back().empty());
        widestGapInside = std::max(widestGapInside, widestEmptyColumns(pixels));
        const int tall = boxes.back().maxY - boxes.back().minY + 1;
        EXPECT_GE(tall, px(12)) << "digits too small to read: " << timer->getString() << " " << tall << " pixels tall";
        EXPECT_GT(boxes.back().minX, 0) << "cut at the left edge";
        EXPECT_LT(boxes.back().maxX, pixels.width() - 1) << "cut at the right edge: " << timer->getString();
    }
    // Each summon's picture, the one nearest the right edge included, shows whole inside the screen.
    for (int i = 0; i < GameScene::summonCount; ++i) {
        Sprite* icon =
            scene->summonLockSprites[i]->isVisible() ? scene->summonLockSprites[i] : scene->summonActiveSprites[i];
        const PixelMask pixels = zgtest::paintedPixelsOf(icon);
        const PixelMask::Box box = pixels.box();
        ASSERT_FALSE(box.empty()) << "summon " << i;
        EXPECT_LT(box.maxX, pixels.width() - 1) << "summon " << i << " is cut by the right edge";
    }
    std::sort(boxes.begin(), boxes.end(), [](const auto& a, const auto& b) { return a.minX < b.minX; });
    // Two timers read as two only when the space between them is clearly
    // wider than any space between the characters of one.
    for (size_t i = 1; i < boxes.size(); ++i) {
        const int gap = boxes[i].minX - boxes[i - 1].maxX - 1;
        EXPECT_GE(gap, std::max(px(10), 2 * widestGapInside))
            << "timers " << i - 1 << " and " << i << " run together: " << gap << " pixels apart, characters up to "
            << widestGapInside << " apart inside one";
    }
}

TEST_P(PlayScreenLooks, HeroCountStaysOffItsPlatesFrame)
{
    skipTutorial();
    enter();
    frames(2);
    Sprite* plate = spriteShowing(scene->headerNode, "UI/bg_hero_head.png");
    ASSERT_NE(plate, nullptr);
    Node* const digits[] = {scene->heroCountLabel, scene->heroSlashSprite, scene->heroCapLabel};
    for (Node* part : digits)
        part->setVisible(false);
    const PixelMask platePixels = zgtest::paintedPixelsOf(plate);
    int width = 0, height = 0;
    const std::vector<uint8_t> frame = zgtest::drawNow(width, height);
    PixelMask frameGold(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const uint8_t* p = &frame[(static_cast<size_t>(y) * width + x) * 4];
            if (platePixels.at(x, y) && p[0] > 150 && p[1] > 90 && p[0] > p[2] + 80)
                frameGold.set(x, y);
        }
    ASSERT_GT(frameGold.count(), 0) << "the plate's gold frame";
    for (Node* part : digits)
        part->setVisible(true);
    for (Node* part : digits)
        EXPECT_EQ(zgtest::pixelsOf(part).countShared(frameGold), 0) << "digits drawn over the plate's frame";
}

TEST_P(PlayScreenLooks, StatusTextsStayInsideTheBordersOfTheirBoards)
{
    skipTutorial();
    enter();
    scene->onStatusButton(nullptr);
    frames(2);
    ASSERT_TRUE(scene->statusNode->isVisible());
    int checked = 0;
    for (const char* picture : {"Game/bg_status_00.png", "Game/bg_status_01.png"}) {
        Sprite* board = spriteShowing(scene->statusNode, picture);
        ASSERT_NE(board, nullptr) << picture;
        const Rect box = board->getBoundingBox();
        for (Node* child : scene->statusNode->getChildren()) {
            auto* text = dynamic_cast<Label*>(child);
            if (!text || !box.containsPoint(text->getPosition()))
                continue;
            ++checked;
            // The border and the drop shadow are 13 pixels of the picture's own size.
            EXPECT_EQ(textOutside(text, board, px(14)), 0) << "\"" << text->getString() << "\" on " << picture;
        }
    }
    EXPECT_GE(checked, 2 + 2 * 3 + 2 * 5) << "two titles, three and five rows of caption and value";
}

TEST_P(PlayScreenLooks, ItemListStandsClearOfHeaderAndFooter)
{
    skipTutorial();
    for (int& level : data().itemLv)
        level = 3;
    enter();
    scene->onMenuButton(nullptr);
    frames(2);
    Sprite* title = spriteShowing(scene->itemPanel, "UI/yyl_itemkist.png");
    ASSERT_NE(title, nullptr);
    Node* closeMenu = nullptr;
    for (Node* child : scene->itemPanel->getChildren())
        if (dynamic_cast<Menu*>(child))
            closeMenu = child;
    ASSERT_NE(closeMenu, nullptr);
    EXPECT_GE(shareNotCovered(title, scene->headerNode), 0.98) << "the title lies under the header";
    EXPECT_GE(shareNotCovered(closeMenu, scene->headerNode), 0.98) << "the close button lies under the header";

    // The list scrolled to its end: the last row shows whole above the footer.
    scene->itemScrollView->setContentOffset(Vec2::ZERO, false);
    Node* lastRow = scene->inventoryContent->getRowNode(itemCount - 1);
    EXPECT_GE(shareNotCovered(lastRow, scene->footerNode), 0.98) << "the last row lies under the footer";
    Sprite* frame = spriteShowing(lastRow, "UI/frame_itemlist.png");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(textOutside(scene->inventoryContent->getNameLabel(itemCount - 1), frame, px(6)), 0);
    EXPECT_EQ(textOutside(scene->inventoryContent->getEffectLabel(itemCount - 1), frame, px(6)), 0);
}

TEST_P(PlayScreenLooks, ShopRowTextsStayInTheirFramesAndTheListStartsAtOnce)
{
    skipTutorial();
    data().magicLv[Magic::HeroCap] = 12;
    data().magicLv[Magic::SavePoint] = 2;
    data().magicLv[Magic::SuperHeroChance] = 3;
    data().recalculate();
    enter();
    scene->onMagicButton(nullptr);
    seconds(0.5);
    // The top row stands whole in the view.
    {
        const int magic = 0;
        const ShopContent::Row& row = scene->shopContent->magicRow(magic);
        Sprite* frame = spriteShowing(row.rowNode, "UI/shop/frame_shop.png");
        ASSERT_NE(frame, nullptr);
        const char* names[] = {"name", "description", "effect now", "next effect", "price"};
        Node* texts[] = {row.nameLabel, row.descriptionLabel, row.currentEffectLabel, row.nextEffectLabel,
                         row.priceDigits[0]};
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(textOutside(texts[i], frame, px(6)), 0) << "magic " << magic << ": " << names[i];
    }

    // The top of the list, under its tab, is not an empty band.
    const PixelMask content = zgtest::pixelsOf(scene->shopContent);
    const Size view = scene->magicScrollView->getViewSize();
    const int top = zgtest::frameRow(view.height) + px(20);
    const int bottom = zgtest::frameRow(view.height - 170);
    const int left = static_cast<int>((screenCenter.x - 250) * zgtest::pixelsPerPoint());
    const int right = static_cast<int>((screenCenter.x + 250) * zgtest::pixelsPerPoint());
    int drawn = 0, all = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x, ++all)
            drawn += content.at(x, y) ? 1 : 0;
    EXPECT_GT(drawn, all / 2) << "the list starts with an empty gap";
}

TEST_P(PlayScreenLooks, PartyRowTextsStayInTheirFrames)
{
    skipTutorial();
    data().soldierLv[0] = 4;
    data().recalculate();
    enter();
    scene->onPartyButton(nullptr);
    seconds(0.5);
    Node* row = scene->partyContent->heroRow().rowNode;
    Sprite* frame = spriteShowing(row, "UI/shop/frame_shop.png");
    ASSERT_NE(frame, nullptr);
    for (Node* child : row->getChildren()) {
        if (dynamic_cast<Label*>(child) || dynamic_cast<CustomLabel*>(child) || dynamic_cast<LabelAtlas*>(child)) {
            EXPECT_EQ(textOutside(child, frame, px(4)), 0);
        }
    }
}

TEST_P(PlayScreenLooks, OfferTextSitsInsideItsCard)
{
    skipTutorial();
    data().topTower = heroNameCount - 1;  // the longest name
    enter();
    scene->movieAdsDialog->open();
    frames(1);
    Sprite* card = spriteShowing(scene->movieAdsDialog->offerPanel, "MovieAds/txt_movie.png");
    ASSERT_NE(card, nullptr);
    Label* text = nullptr;
    for (Node* child : scene->movieAdsDialog->offerPanel->getChildren())
        if (auto* label = dynamic_cast<Label*>(child))
            text = label;
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(textOutside(text, card, px(6)), 0) << text->getString();
}

INSTANTIATE_TEST_SUITE_P(Profiles, PlayScreenLooks, ::testing::Values("phone", "tall", "tablet"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
