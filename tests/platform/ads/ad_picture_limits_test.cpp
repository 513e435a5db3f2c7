// Downloaded ads pictures are bounded before a pixel is decoded: a side past
// what an ad is drawn at, or a picture that would take every downloaded
// picture held at once past the total, is a failed download; ordinary ones
// still show.
#include "platform/ads/AdPictureLimits.h"
#include "platform/ads/AdvertisementManager.h"

#include "engine/network/HttpClient.h"
#include "engine/render/PngEncoder.h"
#include "tests/support/AppFixture.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/MakerServer.h"
#include "tests/support/RecordingBridge.h"
#include "tests/support/RowName.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

namespace {

// A PNG's signature and IHDR chunk: all the limits look at.
std::string pngHeader(long width, long height)
{
    // The explicit length keeps the embedded zero bytes that the C-string constructor would stop
    // at.
    std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    // Width then height, each as four bytes with the most significant first, so 0x7FFFFFFF is the
    // largest a header can claim.
    for (long side : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes += static_cast<char>((side >> shift) & 0xFF);
    // Again sized explicitly for the zero bytes.
    return bytes + std::string("\x08\x06\0\0\0", 5);
}

// A whole PNG of the size, every pixel clear.
std::string pngPicture(int width, int height)
{
    // A fully encoded picture, unlike pngHeader, so that it can pass the header check and decode.
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    std::string error;
    const std::vector<unsigned char> png = cocos2d::encodePngQuickly(pixels, error);
    SDL_FreeSurface(pixels);
    return std::string(png.begin(), png.end());
}

// Returns whether the limits take the picture. A taken picture stays booked under holder until
// release(holder).
bool admit(const std::string& holder, const std::string& bytes)
{
    return AdPictureLimits::admit(holder, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), holder);
}

struct SideCase {
    std::string name;
    long width;
    long height;
    bool taken;
    // Lets gtest print a row by its name.
    friend void PrintTo(const SideCase& row, std::ostream* out) { *out << row.name; }
};

class AdPictureSides : public ::testing::TestWithParam<SideCase>
{
protected:
    // Releases the row's booking so it does not count toward the next row or the total test.
    void TearDown() override { AdPictureLimits::release("side"); }
};

TEST_P(AdPictureSides, ASidePastTheLargestAdIsRefusedByItsHeader)
{
    testing::internal::CaptureStderr();
    EXPECT_EQ(admit("side", pngHeader(GetParam().width, GetParam().height)), GetParam().taken);
    const std::string log = testing::internal::GetCapturedStderr();
    // Refused headers log a line with "not taken" on stderr, and taken ones do not.
    EXPECT_EQ(log.find("not taken") != std::string::npos, !GetParam().taken) << log;
}

// The tablet's screen is 768 x 1024 design points, twice that on a HiDPI display.
INSTANTIATE_TEST_SUITE_P(
    Sides, AdPictureSides,
    ::testing::Values(SideCase{"Icon", 100, 100, true}, SideCase{"TabletScreenAtTwice", 1536, 2048, true},
                      SideCase{"LargestSquare", 2048, 2048, true}, SideCase{"OnePixelTooWide", 2049, 1, false},
                      SideCase{"OnePixelTooTall", 1, 2049, false}, SideCase{"AsTheEngineAllows", 4096, 4096, false},
                      SideCase{"ClaimingTheMostAHeaderHolds", 0x7FFFFFFF, 0x7FFFFFFF, false}),
    zgtest::RowName());

TEST(AdPictureTotal, PicturesPastTheTotalAreRefusedUntilOneIsLetGo)
{
    const std::string largest = pngHeader(AdPictureLimits::kLargestSide, AdPictureLimits::kLargestSide);
    // Each largest picture costs kLargestSide squared times 4 bytes.
    const std::size_t each =
        static_cast<std::size_t>(AdPictureLimits::kLargestSide * AdPictureLimits::kLargestSide * 4);
    std::vector<std::string> taken;
    for (int i = 0; i < 20; ++i) {
        const std::string holder = "total " + std::to_string(i);
        if (admit(holder, largest))
            taken.push_back(holder);
        // The held total never exceeds kHeldBytes after any attempt.
        ASSERT_LE(AdPictureLimits::heldBytes(), AdPictureLimits::kHeldBytes);
    }
    // Integer division: as many largest pictures fit as whole shares of the total.
    EXPECT_EQ(taken.size(), AdPictureLimits::kHeldBytes / each);
    EXPECT_FALSE(admit("one more", largest));
    // Re-admitting an existing holder replaces its booking rather than adding a second one.
    EXPECT_TRUE(admit(taken.front(), largest)) << "a holder's new picture takes the place of its old one";

    AdPictureLimits::release(taken.back());
    EXPECT_TRUE(admit("one more", largest)) << "room again once a picture is let go";
    for (const std::string& holder : taken)
        AdPictureLimits::release(holder);
    AdPictureLimits::release("one more");
    // Releasing every holder must bring the held bytes back to 0.
    EXPECT_EQ(AdPictureLimits::heldBytes(), 0u);
}

// Icons from the stand-in server: an ordinary one shows, one too large and
// those past the total are not kept, each with its line.
class AdPicturesFromServer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Keeps any proxy in the environment out of requests to the local server.
        setenv("no_proxy", "127.0.0.1", 1);
        ASSERT_TRUE(server.isRunning());
        server.copyFile("/icon.png", std::string(ZG_BINARY_DIR) + "/maker-site/images/icon_rush.png");
    }
    // Destroying the HttpClient joins its worker before the next test. The release calls free the
    // "iconads" names the manager books pictures under.
    void TearDown() override
    {
        cocos2d::network::HttpClient::destroyInstance();
        for (int place = 0; place < AdvertisementManager::kPlaces; ++place)
            AdPictureLimits::release("iconads" + std::to_string(place) + ".png");
    }

    // Steps the engine while requests are under way, with 5 ms pauses and a 30 s deadline. The
    // final step delivers the last answers; false means the deadline passed first.
    bool allAnswered()
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        engine.step();
        while (cocos2d::network::HttpClient::getInstance()->requestsUnderWay() != 0 &&
               std::chrono::steady_clock::now() < deadline) {
            engine.step();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        engine.step();
        return cocos2d::network::HttpClient::getInstance()->requestsUnderWay() == 0;
    }

    zgtest::TempGameFolder folder;
    zgtest::HeadlessEngine engine;
    zgtest::ScopedRecordingBridge recording;
    zgtest::MakerServer server;
};

TEST_F(AdPicturesFromServer, AnOrdinaryIconShowsAndOneTooWideIsAFailedDownload)
{
    // One pixel wider than the largest side, so it is refused by its header alone.
    server.putFile("/wide.png", pngPicture(AdPictureLimits::kLargestSide + 1, 4));
    auto* manager = new AdvertisementManager();
    testing::internal::CaptureStderr();
    manager->setIconAd(0, server.url("/icon.png").c_str(), "h/zero");
    manager->setIconAd(1, server.url("/wide.png").c_str(), "h/one");
    ASSERT_TRUE(allAnswered());
    const std::string log = testing::internal::GetCapturedStderr();
    ASSERT_NE(manager->getIconAdsLayer(), nullptr);
    EXPECT_EQ(manager->getIconAdsLayer()->getChildrenCount(), 1u) << log;
    // The log names place 1's picture and the size its header claims.
    EXPECT_NE(log.find("ads picture iconads1.png claims 2049x4"), std::string::npos) << log;
    manager->release();
}

TEST_F(AdPicturesFromServer, IconsPastTheTotalAreFailedDownloadsAndTheOthersShow)
{
    const int side = static_cast<int>(AdPictureLimits::kLargestSide);
    // Places 1 onward each ask for a largest picture, so the total lets some through but not all.
    server.putFile("/large.png", pngPicture(side, side));
    auto* manager = new AdvertisementManager();
    testing::internal::CaptureStderr();
    manager->setIconAd(0, server.url("/icon.png").c_str(), "h/small");
    for (int place = 1; place < AdvertisementManager::kPlaces; ++place)
        manager->setIconAd(place, server.url("/large.png").c_str(), "h/large");
    ASSERT_TRUE(allAnswered());
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_LE(AdPictureLimits::heldBytes(), AdPictureLimits::kHeldBytes);
    ASSERT_NE(manager->getIconAdsLayer(), nullptr);
    const std::size_t shown = manager->getIconAdsLayer()->getChildrenCount();
    EXPECT_GT(shown, 1u) << "large pictures within the total show";
    EXPECT_LT(shown, static_cast<std::size_t>(AdvertisementManager::kPlaces)) << log;
    EXPECT_NE(log.find("would take the ads pictures held past"), std::string::npos) << log;
    manager->release();
}

// A picture whose header passes but whose pixels never decode is not kept,
// and what its header booked is given back for the pictures that do.
TEST_F(AdPicturesFromServer, APictureThatDoesNotDecodeHoldsNothing)
{
    // The header claims 1000 x 1000 and passes, but the 64 bytes after it cannot decode. The bytes
    // the header booked must then be given back.
    server.putFile("/broken.png", pngHeader(1000, 1000) + std::string(64, 'x'));
    auto* manager = new AdvertisementManager();
    testing::internal::CaptureStderr();
    manager->setIconAd(0, server.url("/broken.png").c_str(), "h/broken");
    ASSERT_TRUE(allAnswered());
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(AdPictureLimits::heldBytes(), 0u) << log;
    manager->release();
}

}  // namespace
