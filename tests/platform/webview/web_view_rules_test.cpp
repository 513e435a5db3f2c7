// The rules of the web views that need no page: where a frame lands, the icon
// strip's height and language, and which addresses stay in the browser.
#include "platform/webview/FramePlacement.h"
#include "platform/webview/WebAddress.h"
#include "platform/webview/WebPage.h"
#include "platform/webview/WebViewIcon.h"

#include <gtest/gtest.h>

namespace {

// One placement row holds the canvas and screen metrics, a frame's centre x, y and size in canvas
// units, and the screen rectangle placeFrame must return.
struct PlacementCase {
    const char* name;
    FrameMetrics metrics;
    float x, y, width, height;
    ScreenRect expected;
};

class FramePlacementTest : public ::testing::TestWithParam<PlacementCase>
{};

TEST_P(FramePlacementTest, CentreAndSizeInScreenPoints)
{
    const PlacementCase& c = GetParam();
    // Example: the low phone frame scales by 320/640 = 0.5. That gives centreX 320*0.5 = 160,
    // centreY (960-100)*0.5 = 430 since y is flipped, and size 223 by 80. The tablet rows scale by
    // 1024/960 from the height, so its centre (360, 480) lands at (384, 512).
    const ScreenRect rect = placeFrame(c.metrics, c.x, c.y, c.width, c.height);
    EXPECT_FLOAT_EQ(rect.centreX, c.expected.centreX);
    EXPECT_FLOAT_EQ(rect.centreY, c.expected.centreY);
    EXPECT_FLOAT_EQ(rect.width, c.expected.width);
    EXPECT_FLOAT_EQ(rect.height, c.expected.height);
}

// Phones: a 640-wide canvas on a 320-point screen, half a point a unit; y
// counts from the top. Tablets: a 960-high canvas on a 1024-point screen.
const PlacementCase kPlacements[] = {
    {"PhoneCanvasMiddleIsScreenMiddle", {640, 960, 320, 480, false}, 320, 480, 560, 160, {160, 240, 280, 80}},
    {"PhoneLowFrameSitsNearTheBottom", {640, 960, 320, 480, false}, 320, 100, 446, 160, {160, 430, 223, 80}},
    {"TallPhoneMiddle", {640, 1136, 320, 568, false}, 320, 568, 558, 150, {160, 284, 279, 75}},
    {"TabletCanvasMiddleIsScreenMiddle", {720, 960, 768, 1024, true}, 360, 480, 960, 480, {384, 512, 1024, 512}},
    {"TabletTopLeftCorner",
     {720, 960, 768, 1024, true},
     0,
     960,
     560,
     160,
     {0, 0, 560 * 1024.0f / 960, 160 * 1024.0f / 960}},
};

// The lambda gives each row its own name as the gtest name.
INSTANTIATE_TEST_SUITE_P(Frames, FramePlacementTest, ::testing::ValuesIn(kPlacements),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WebViewIcon, StripIsTallFromSevenHundredSixtyEightPointsOn)
{
    // The switch is at exactly 768: 767 still gives 50 and 768 gives 120.
    EXPECT_EQ(WebViewIcon::stripHeight(320), 50);
    EXPECT_EQ(WebViewIcon::stripHeight(767), 50);
    EXPECT_EQ(WebViewIcon::stripHeight(768), 120);
    EXPECT_EQ(WebViewIcon::stripHeight(1024), 120);
}

TEST(WebViewIcon, AnyJapanesePreferenceBecomesJaOthersStayAsTheyAre)
{
    // Only a "ja" language maps to "ja". Region-tagged and other languages such as "zh-Hans" come
    // back unchanged.
    EXPECT_EQ(WebViewIcon::iconLanguage("ja-JP"), "ja");
    EXPECT_EQ(WebViewIcon::iconLanguage("ja"), "ja");
    EXPECT_EQ(WebViewIcon::iconLanguage("en-GB"), "en-GB");
    EXPECT_EQ(WebViewIcon::iconLanguage("zh-Hans"), "zh-Hans");
}

struct HostCase {
    const char* name;
    const char* address;
    bool inside;
};

class StaysInsideTest : public ::testing::TestWithParam<HostCase>
{};

TEST_P(StaysInsideTest, OnlyTheDomainsAndTheirSubdomainsStay)
{
    // A host stays inside when it equals a domain or ends in "." plus that domain, compared
    // without case. The cases show that a domain followed by more labels, a domain glued onto a
    // longer name, or an address without a scheme is outside.
    const std::vector<std::string> domains{"maker.example", "social.example"};
    EXPECT_EQ(WebAddress::staysInside(GetParam().address, domains), GetParam().inside);
}

const HostCase kHosts[] = {
    {"TheDomain", "https://maker.example/apps", true},
    {"ASubdomain", "http://apps.maker.example/ios/", true},
    {"UpperCaseHost", "http://APPS.Maker.Example/", true},
    {"TheOtherDomain", "https://m.social.example/page", true},
    {"LookAlikeEndingElsewhere", "http://maker.example.evil.test/", false},
    {"LookAlikeGluedOn", "http://evilmaker.example/", false},
    {"AnotherSite", "https://elsewhere.test/", false},
    {"NotAnAddress", "maker.example", false},
};

INSTANTIATE_TEST_SUITE_P(Hosts, StaysInsideTest, ::testing::ValuesIn(kHosts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WebPage, ReadsTitleFirstPictureAndOpenableLinksResolvedAgainstThePage)
{
    // This traces the parse. Title whitespace is collapsed and trimmed. "pics/a.png" resolves
    // against the page's folder "/ad/", and "/one" resolves against the host. The first picture
    // wins and b.png is ignored. The picture's link is the anchor around it. javascript: and
    // mailto: links are dropped. Nested markup in link text is flattened to "Two apps".
    const WebPage page = *parseWebPage("<html><head><title> Our\n apps </title></head><body>"
                                       "<a href='/one'><img src='pics/a.png'></a><img src='b.png'>"
                                       "<a href='javascript:alert(1)'>script</a><a href='mailto:x@y.test'>mail</a>"
                                       "<a href='https://other.test/two'>Two <b>apps</b></a></body></html>",
                                       "http://maker.example/ad/page.php");
    EXPECT_EQ(page.title, "Our apps");
    EXPECT_EQ(page.pictureAddress, "http://maker.example/ad/pics/a.png");
    EXPECT_EQ(page.pictureLink, "http://maker.example/one");
    ASSERT_EQ(page.links.size(), 2u);
    EXPECT_EQ(page.links[0].address, "http://maker.example/one");
    EXPECT_EQ(page.links[0].text, "http://maker.example/one");  // no text: the address stands for it
    EXPECT_EQ(page.links[1].address, "https://other.test/two");
    EXPECT_EQ(page.links[1].text, "Two apps");
}

TEST(WebPage, APictureOutsideEveryLinkLeadsNowhere)
{
    // A picture outside any anchor keeps its resolved address but gets an empty link.
    const WebPage page = *parseWebPage("<a href='/one'>one</a><p><img src='a.png'></p>", "http://maker.example/");
    EXPECT_EQ(page.pictureAddress, "http://maker.example/a.png");
    EXPECT_TRUE(page.pictureLink.empty());
}

TEST(WebPage, BrokenAndDeeplyNestedHtmlIsReadWithoutFault)
{
    // 1500 unclosed divs with a link at the bottom fit the default budget. The title is still
    // read, and a page with no picture gives an empty address.
    std::string deep = "<title>deep</title>";
    for (int i = 0; i < 1500; ++i)
        deep += "<div>";
    deep += "<a href='http://maker.example/end'>end</a>";
    const WebPage page = *parseWebPage(deep, "http://maker.example/");
    EXPECT_EQ(page.title, "deep");
    EXPECT_TRUE(page.pictureAddress.empty());
}

std::string repeated(const std::string& text, int times)
{
    // Returns text joined times times. Zero or fewer times gives an empty string.
    std::string all;
    for (int i = 0; i < times; ++i)
        all += text;
    return all;
}

// A page that must be refused, paired with the budget it exceeds. A default PageBudget means the
// default limits.
struct CostlyPageCase {
    const char* name;
    std::string html;
    PageBudget budget;
};

class CostlyPageTest : public ::testing::TestWithParam<CostlyPageCase>
{};

TEST_P(CostlyPageTest, IsRefusedWithOneLogLine)
{
    // A refused page parses to an empty optional. Only the start of the captured stderr is
    // checked, with rfind at position 0 acting as a prefix test.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(parseWebPage(GetParam().html, "http://maker.example/ad.php", GetParam().budget));
    EXPECT_EQ(testing::internal::GetCapturedStderr().rfind("web page http://maker.example/ad.php refused: it ", 0), 0u);
}

PageBudget withTime(std::chrono::milliseconds time)
{
    // Starts from the default budget and changes only the processor time.
    PageBudget budget;
    budget.parserTime = time;
    return budget;
}

PageBudget withBytes(std::size_t bytes)
{
    // Starts from the default budget and changes only the byte limit.
    PageBudget budget;
    budget.parserBytes = bytes;
    return budget;
}

// Open formatting tags that a closed paragraph leaves behind, then paragraphs:
// gumbo opens all of them again in each one, so few tags make many elements.
std::string reopenedFormatting()
{
    // Here 250 differently numbered open <b> tags are followed by 40000 paragraphs of 320
    // kilobytes in all. Each paragraph may reopen all 250, about ten million elements.
    std::string html = "<p>";
    for (int i = 0; i < 250; ++i)
        html += "<b id=" + std::to_string(i) + ">";
    return html + "</p>" + repeated("<p>x</p>", 40000);
}

const CostlyPageCase kCostlyPages[] = {
    // A megabyte of nested tags: without a limit gumbo took gigabytes and aborted.
    {"NestedTagsFillingAMegabyte", repeated("<span>", 174000), PageBudget{}},
    {"NestedPastItsProcessorTime", repeated("<div>", 20000), withTime(std::chrono::milliseconds(20))},
    {"FlatPastItsMemory", repeated("<a href='http://maker.example/'>x</a>", 20000), withBytes(1024 * 1024)},
    {"FormattingReopenedInEveryParagraph", reopenedFormatting(), PageBudget{}},
};

// Each costly page runs under its own name.
INSTANTIATE_TEST_SUITE_P(Pages, CostlyPageTest, ::testing::ValuesIn(kCostlyPages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WebPage, APageOfManyLinksWithinItsBudgetIsReadUpToItsFirstHundredLinks)
{
    // The 20000 links that FlatPastItsMemory refuses under a one-megabyte limit are accepted under
    // the default budget. Only the first 100 are kept as links.
    const std::optional<WebPage> page = parseWebPage(
        "<title>many</title>" + repeated("<a href='http://maker.example/'>x</a>", 20000), "http://maker.example/");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->title, "many");
    EXPECT_EQ(page->links.size(), 100u);
}

}  // namespace
