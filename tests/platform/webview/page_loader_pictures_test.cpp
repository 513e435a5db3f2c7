// A page's picture is decoded on the engine's threads. One that does not
// decode, or whose loader is gone before its answer is taken, is answered or
// dropped there, and nothing of it may stay behind: scripts/test-asan runs
// these under leak detection, which looks at what is left when the threads
// are joined at exit.
#include "tests/platform/webview/PageServer.h"

#include "engine/base/BackgroundWork.h"
#include "engine/network/HttpClient.h"
#include "engine/render/PictureEncoding.h"
#include "engine/render/PngEncoder.h"
#include "platform/ads/AdPictureLimits.h"
#include "platform/desktop/PlatformConfig.h"
#include "platform/webview/PageLoader.h"
#include "tests/support/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

SDL_Surface* blankPicture(int side)
{
    return SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_RGBA32);
}

std::string asText(const std::vector<unsigned char>& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

// A JPEG with its frame header twice over: libjpeg refuses the second.
std::string jpegWithTwoFrameHeaders()
{
    SDL_Surface* pixels = blankPicture(64);
    std::string jpeg = asText(cocos2d::encodeJpeg(pixels, 90));
    SDL_FreeSurface(pixels);
    // After the start of the image, segments of a marker (FF xx) and a length that counts itself.
    for (std::size_t at = 2; at + 4 <= jpeg.size() && static_cast<unsigned char>(jpeg[at]) == 0xFF;) {
        const std::size_t length =
            static_cast<unsigned char>(jpeg[at + 2]) * 256u + static_cast<unsigned char>(jpeg[at + 3]);
        if (static_cast<unsigned char>(jpeg[at + 1]) == 0xC0)
            return jpeg.insert(at + 2 + length, jpeg.substr(at, 2 + length));
        at += 2 + length;
    }
    ADD_FAILURE() << "the encoder wrote no baseline frame header";
    return jpeg;
}

// A PNG of the largest side an ad takes, cut off halfway through its pixels.
std::string pngCutShort()
{
    SDL_Surface* pixels = blankPicture(static_cast<int>(AdPictureLimits::kLargestSide));
    std::string error;
    std::string png = asText(cocos2d::encodePngQuickly(pixels, error));
    SDL_FreeSurface(pixels);
    EXPECT_FALSE(png.empty()) << error;
    return png.substr(0, png.size() / 2);
}

void putLittleEndian(std::string& bytes, std::size_t at, std::uint32_t value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

// A BMP of 70 bytes whose header claims 2048 x 2048 pixels of 32 bits.
std::string bmpOf70BytesClaimingTheLargestSide()
{
    std::string bmp(70, '\0');
    bmp[0] = 'B';
    bmp[1] = 'M';
    putLittleEndian(bmp, 2, 70, 4);   // the file's size
    putLittleEndian(bmp, 10, 54, 4);  // where the pixels start
    putLittleEndian(bmp, 14, 40, 4);  // the information header's size
    putLittleEndian(bmp, 18, AdPictureLimits::kLargestSide, 4);
    putLittleEndian(bmp, 22, AdPictureLimits::kLargestSide, 4);
    putLittleEndian(bmp, 26, 1, 2);   // planes
    putLittleEndian(bmp, 28, 32, 2);  // bits a pixel, uncompressed
    return bmp;
}

class PageLoaderPicturesTest : public ::testing::Test
{
protected:
    void SetUp() override { PlatformConfig::getInstance().set("server", server.host()); }

    void TearDown() override
    {
        cocos2d::network::HttpClient::destroyInstance();
        PlatformConfig::getInstance().clear();
    }

    // A page whose one picture is the bytes given.
    std::string pageWithPicture(const std::string& picture, const std::string& type)
    {
        server.page("/ad.php", "<html><head><title>Ad</title></head><body><img src='/ad-picture'></body></html>");
        server.page("/ad-picture", picture, type);
        return server.url("/ad.php");
    }

    // Frames with a little real time between them, for the loader's threads.
    void stepUntil(const std::function<bool()>& until)
    {
        for (int i = 0; i < 2000 && !until(); ++i) {
            engine.step();
            std::this_thread::sleep_for(2ms);
        }
    }

    PageServer server;
    zgtest::HeadlessEngine engine;
};

struct BadPicture {
    const char* name;
    std::function<std::string()> bytes;
    const char* type;
};

class PageLoaderBadPictureTest : public PageLoaderPicturesTest, public ::testing::WithParamInterface<BadPicture>
{};

// SDL sets its error text for the thread that decoded the picture; a worker
// thread that goes keeps none of it.
TEST_P(PageLoaderBadPictureTest, AnswersThePageWithoutAPicture)
{
    PageLoader loader(true);
    bool answered = false;
    bool loaded = false;
    SDL_Surface* shown = nullptr;
    testing::internal::CaptureStderr();
    loader.load(pageWithPicture(GetParam().bytes(), GetParam().type),
                [&](bool ok, const WebPage&, SDL_Surface* picture) {
                    answered = true;
                    loaded = ok;
                    shown = picture;
                });
    stepUntil([&] { return answered; });
    const std::string log = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(answered);
    EXPECT_TRUE(loaded) << "the page itself was read";
    EXPECT_EQ(shown, nullptr);
    SDL_FreeSurface(shown);
    EXPECT_NE(log.find("cannot read picture 'web page picture'"), std::string::npos) << log;
}

const BadPicture kBadPictures[] = {
    {"JpegWithTwoFrameHeaders", jpegWithTwoFrameHeaders, "image/jpeg"},
    {"PngOfTheLargestSideCutShort", pngCutShort, "image/png"},
    {"BmpOf70BytesClaimingTheLargestSide", bmpOf70BytesClaimingTheLargestSide, "image/bmp"},
};

INSTANTIATE_TEST_SUITE_P(Pictures, PageLoaderBadPictureTest, ::testing::ValuesIn(kBadPictures),
                         [](const ::testing::TestParamInfo<BadPicture>& info) { return info.param.name; });

// A decoding may outlive its loader (a small PNG whose data inflate to
// hundreds of megabytes takes a while): the picture goes with the answer no
// one takes.
TEST_F(PageLoaderPicturesTest, APictureDecodedAfterItsLoaderWentIsFreedWithTheDroppedAnswer)
{
    const std::size_t heldBefore = AdPictureLimits::heldBytes();
    auto loader = std::make_unique<PageLoader>(true);
    bool answered = false;
    loader->load(pageWithPicture(PageServer::picture(20, 200, 40), "image/bmp"),
                 [&](bool, const WebPage&, SDL_Surface* picture) {
                     answered = true;
                     SDL_FreeSurface(picture);
                 });
    // The picture is counted among those held as its decoding is handed to the engine's threads.
    stepUntil([&] { return AdPictureLimits::heldBytes() > heldBefore; });
    ASSERT_GT(AdPictureLimits::heldBytes(), heldBefore);
    loader.reset();
    // Jobs are taken in the order posted: once this one runs, the decoding
    // has been taken too, and the threads' join at exit waits for it.
    std::promise<void> taken;
    cocos2d::BackgroundWork::shared().post([&taken] { taken.set_value(); });
    ASSERT_EQ(taken.get_future().wait_for(10s), std::future_status::ready);
    EXPECT_FALSE(answered);
    EXPECT_EQ(AdPictureLimits::heldBytes(), heldBefore) << "the gone loader still counts its picture";
}

}  // namespace
