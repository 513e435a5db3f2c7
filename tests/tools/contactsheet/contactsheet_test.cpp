// The gallery's contact sheets as the built tool writes them: pages of a
// width a screen shows at normal size, mostly screenshots rather than empty
// cells, every screenshot on them at a size whose texts read.
#include "tests/support/ProgramRun.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Shot {
    const char* name;
    int width, height;
    Uint32 rgb;  // each shot one colour of its own, to find it on the pages
};

// Screens of the phone, the tablet and windows of three shapes, as the gallery takes them.
const Shot kShots[] = {{"party-top", 640, 960, 0xc02020},      {"party-scrolled", 640, 960, 0x20c020},
                       {"magic-top", 640, 960, 0x2020c0},      {"magic-summons", 640, 960, 0xc0c020},
                       {"play-tower", 640, 960, 0xc020c0},     {"status-board", 640, 960, 0x20c0c0},
                       {"tablet-play", 768, 1024, 0x804000},   {"window-large", 1920, 1080, 0x408000},
                       {"window-narrow", 400, 1000, 0x004080}, {"window-wide", 900, 600, 0x800040}};

class ContactSheet : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder = fs::temp_directory_path() / ("contactsheet-" + std::to_string(::getpid()));
        fs::create_directories(folder / "shots");
        fs::create_directories(folder / "sheets");
    }
    void TearDown() override { fs::remove_all(folder); }

    std::string writeShot(const Shot& shot)
    {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, shot.width, shot.height, 24, SDL_PIXELFORMAT_RGB24);
        SDL_FillRect(surface, nullptr,
                     SDL_MapRGB(surface->format, shot.rgb >> 16, (shot.rgb >> 8) & 0xff, shot.rgb & 0xff));
        const std::string file = (folder / "shots" / (std::string(shot.name) + ".png")).string();
        EXPECT_EQ(IMG_SavePNG(surface, file.c_str()), 0) << IMG_GetError();
        SDL_FreeSurface(surface);
        return file;
    }

    fs::path folder;
};

TEST_F(ContactSheet, PagesReadAtNormalSizeAndHoldEveryShotLargeEnough)
{
    std::string line = std::string(ZG_BINARY_DIR) + "/tools/contactsheet/contactsheet --out '" +
                       (folder / "sheets" / "sheet").string() + "' --title 'Ten screens'";
    for (const Shot& shot : kShots)
        line += " '" + writeShot(shot) + "'";
    int status = 0;
    const std::string output = zgtest::runCommand(line + " 2>&1", status);
    ASSERT_EQ(status, 0) << output;

    std::map<Uint32, long> shown;  // pixels of each shot's colour on all pages
    long pageArea = 0;
    int pages = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder / "sheets")) {
        SDL_Surface* loaded = IMG_Load(entry.path().c_str());
        ASSERT_NE(loaded, nullptr) << entry.path() << ": " << IMG_GetError();
        SDL_Surface* page = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
        SDL_FreeSurface(loaded);
        ++pages;
        EXPECT_LE(page->w, 2000) << entry.path().filename() << " is wider than a screen shows at normal size";
        EXPECT_LE(page->h, 2100) << entry.path().filename() << " is taller than a long page";
        pageArea += static_cast<long>(page->w) * page->h;
        for (int y = 0; y < page->h; ++y) {
            const auto* row = static_cast<const Uint8*>(page->pixels) + y * page->pitch;
            for (int x = 0; x < page->w; ++x)
                ++shown[(Uint32(row[3 * x]) << 16) | (Uint32(row[3 * x + 1]) << 8) | row[3 * x + 2]];
        }
        SDL_FreeSurface(page);
    }
    ASSERT_GT(pages, 0) << output;
    long shotArea = 0;
    for (const Shot& shot : kShots) {
        // At half its size or more in each direction, a screen's texts still read.
        EXPECT_GE(shown[shot.rgb], static_cast<long>(shot.width) * shot.height / 4)
            << shot.name << " is shown too small: " << shown[shot.rgb] << " pixels";
        shotArea += shown[shot.rgb];
    }
    // Labels, margins and the ragged ends of rows take the rest.
    EXPECT_GT(static_cast<double>(shotArea) / pageArea, 0.6)
        << "the pages are mostly empty: " << shotArea << " of " << pageArea << " pixels show screenshots";
}

}  // namespace
