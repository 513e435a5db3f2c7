// The rating prompt's question on the screen: in each language its texts wrap
// inside the dialog, and the dialog stays inside the screen of every device.
#include "game/support/LocalizedString.h"
#include "platform/desktop/OverlayLayer.h"
#include "platform/desktop/RatingQuestion.h"
#include "tests/support/FrameProbe.h"
#include "tests/support/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <map>

namespace {

USING_NS_CC;
using zgtest::PixelMask;

struct QuestionCase {
    // For example, "ja" loads Localized_ja.
    const char* language;  // the localisation file's suffix
    const char* profile;
};

class RatingQuestionLooks : public ::testing::TestWithParam<QuestionCase>
{
protected:
    // The tablet is laid out at a fixed height and every other profile at a fixed width.
    RatingQuestionLooks()
        : engine(GetParam().profile, std::string(GetParam().profile) == "tablet" ? ResolutionPolicy::FIXED_HEIGHT
                                                                                 : ResolutionPolicy::FIXED_WIDTH)
    {
        // Sets the folder that the localisation files and dialog images are searched in, before
        // the first scene runs.
        FileUtils::getInstance()->setSearchPaths({"hd"});
        engine.runScene(Scene::create());
    }

    RatingTexts textsOfFile() const
    {
        std::map<std::string, std::string> strings;
        EXPECT_TRUE(loadLocalizedStrings(std::string("Localized_") + GetParam().language, strings));
        // A key missing from the file reads as an empty string through the map's operator[]; the
        // message is then checked to be non-empty.
        return ratingTexts([&strings](const char* key) { return strings[key]; });
    }

    zgtest::HeadlessEngine engine;
};

TEST_P(RatingQuestionLooks, TextsWrapInsideTheDialogOnTheScreen)
{
    const RatingTexts texts = textsOfFile();
    ASSERT_FALSE(texts.message.empty());
    showRatingQuestion(texts);
    engine.step();

    // Relies on showRatingQuestion having put one container on the overlay, with the panel as its
    // first child.
    Node* panel = OverlayLayer::getInstance()->getChildren().front()->getChildren().front();
    std::vector<Label*> labels;
    for (Node* child : panel->getChildren())
        if (auto* label = dynamic_cast<Label*>(child))
            labels.push_back(label);
    ASSERT_EQ(labels.size(), 2u) << "a title and a message";

    // The labels are hidden while the panel is drawn, so panelPixels holds only the dialog; they
    // are shown again before each is drawn alone.
    for (Label* label : labels)
        label->setVisible(false);
    const PixelMask panelPixels = zgtest::pixelsOf(panel);
    for (Label* label : labels)
        label->setVisible(true);
    // A margin of 8 points is turned into pixels, so at 2 pixels per point the text must stay 16
    // pixels inside the dialog's edge.
    const PixelMask inside = panelPixels.eroded(static_cast<int>(8 * zgtest::pixelsPerPoint()));
    for (Label* label : labels) {
        const PixelMask text = zgtest::pixelsOf(label);
        // A label that drew nothing would pass the outside check trivially, so each must light at
        // least one pixel.
        ASSERT_GT(text.count(), 0) << label->getString();
        EXPECT_EQ(text.countOutside(inside), 0) << "text leaves the dialog: " << label->getString();
    }
    const PixelMask::Box box = panelPixels.box();
    // Touching column 0 or width-1 counts as cut, since the dialog could run on past the screen
    // there.
    EXPECT_GT(box.minX, 0) << "the dialog is cut at the screen's left edge";
    EXPECT_LT(box.maxX, panelPixels.width() - 1) << "the dialog is cut at the screen's right edge";
}

INSTANTIATE_TEST_SUITE_P(Languages, RatingQuestionLooks,
                         ::testing::Values(QuestionCase{"en", "phone"}, QuestionCase{"en", "tablet"},
                                           QuestionCase{"ja", "phone"}, QuestionCase{"ja", "tablet"}),
                         [](const auto& info) { return std::string(info.param.language) + "_" + info.param.profile; });

// The question asks in the language the game's texts come from.
TEST(RatingQuestionTexts, ComeFromTheGamesLocalisation)
{
    // This test has no fixture, so it sets the search path itself before reading texts.
    FileUtils::getInstance()->setSearchPaths({"hd"});
    const RatingTexts texts = ratingTexts();
    EXPECT_EQ(texts.title, getLocalizedString("RATE_TITLE", ""));
    EXPECT_EQ(texts.never, getLocalizedString("RATE_NEVER", ""));
    // Equal texts alone would pass if both sides fell back to the key, so the key itself is ruled
    // out.
    EXPECT_NE(texts.title, "RATE_TITLE") << "the key has a text";
}

}  // namespace
