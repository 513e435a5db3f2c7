// The game's pictures as the build leaves them: every file the game loads
// exists and is a PNG of the size the manifest records, sizes that the
// layout depends on hold, and the digit strips have their cells in order.

#include "tests/support/PictureManifest.h"
#include "tests/tools/artgen/DigitStrips.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Pictures are read from the "hd" folder under the resource root, and every inventory and manifest
// path below is relative to it, so "Game/bg_left.png" opens ZG_RESOURCE_ROOT +
// "/hd/Game/bg_left.png".
const std::string kRoot = std::string(ZG_RESOURCE_ROOT) + "/hd/";

// A name pattern with up to three "%02d" ranges, expanded in order.
struct Pattern {
    // A printf format that always receives three ints; arguments past its own conversions are
    // ignored, so a name with no "%02d" prints as it stands.
    const char* pattern;
    // Inclusive bounds, outermost first, one pair per "%02d" in order: {{0, 4}} yields 00 to 04,
    // five names, and {{1, 9}, {0, 1}} yields 01_00, 01_01, 02_00 and so on, eighteen names.
    std::vector<std::pair<int, int>> ranges;
};

// Every picture the game loads.
const Pattern kInventory[] = {
    {"Game/bg_bottom.png", {}},
    {"Game/bg_left.png", {}},
    {"Game/bg_right.png", {}},
    {"Game/bg_left_top.png", {}},
    {"Game/bg_right_top.png", {}},
    {"Game/bg_game.png", {}},
    {"Game/bg_roof.png", {}},
    {"Game/2p_%02d.png", {{0, 2}}},
    {"Game/clear_cassette_%02d.png", {{0, 4}}},
    {"Game/flag_clear.png", {}},
    {"Game/save_point_%02d.png", {{0, 1}}},
    {"Game/gauge_monster_hp.png", {}},
    {"Game/gauge_monster_red.png", {}},
    {"Game/bg_room_%02d.png", {{0, 4}}},
    {"Game/bg_room_%02d_boss.png", {{0, 4}}},
    {"Game/bg_room_black.png", {}},
    {"Game/bg_room_black_top.png", {}},
    {"Game/number_tower_f.png", {}},
    {"Game/box_%02d.png", {{0, 6}}},
    {"Game/bg_status_00.png", {}},
    {"Game/bg_status_01.png", {}},
    {"Game/summon/img_cutin_%02d.png", {{0, 4}}},
    {"Game/monster/boss_%02d.png", {{0, 4}}},
    {"Game/monster/monster_coin.png", {}},
    {"Game/monster/monster_coin_%02d.png", {{0, 1}}},
    {"Game/monster/monster_revive_%02d.png", {{0, 6}}},
    {"Game/monster/tower%02d/monster_%02d.png", {{0, 2}, {0, 34}}},
    {"Game/monster/tower%02d/monster_%02d_%02d.png", {{0, 2}, {0, 34}, {0, 1}}},
    {"Game/char/00_attack_%02d.png", {{0, 1}}},
    {"Game/char/00_birth_%02d.png", {{1, 6}}},
    {"Game/char/00_left_%02d.png", {{0, 2}}},
    {"Game/char/00_dead.png", {}},
    {"Game/char/00_front_%02d.png", {{0, 2}}},
    {"Game/char/00_back_%02d.png", {{0, 2}}},
    {"Game/char/00_right_%02d.png", {{1, 2}}},
    {"Game/char/00super_attack_%02d.png", {{0, 1}}},
    {"Game/char/00super_birth_%02d.png", {{1, 6}}},
    {"Game/char/00super_left_%02d.png", {{0, 2}}},
    {"Game/char/00super_dead.png", {}},
    {"Game/char/00super_ef_%02d.png", {{0, 1}}},
    {"Game/char/%02d_attack_%02d.png", {{1, 9}, {0, 1}}},
    {"Game/char/%02d_birth_%02d.png", {{1, 9}, {1, 6}}},
    {"Game/char/%02d_left_%02d.png", {{1, 9}, {0, 2}}},
    {"Game/char/%02d_dead.png", {{1, 9}}},
    {"Game/char/09_ef_%02d.png", {{1, 3}}},
    // attack effects: the hero, then each job with its own frame count
    {"Game/effect/effect_00_%02d.png", {{0, 4}}},
    {"Game/effect/effect_01_%02d.png", {{0, 6}}},
    {"Game/effect/effect_02_%02d.png", {{0, 7}}},
    {"Game/effect/effect_03_%02d.png", {{0, 5}}},
    {"Game/effect/effect_04_%02d.png", {{0, 11}}},
    {"Game/effect/effect_05_%02d.png", {{0, 7}}},
    {"Game/effect/effect_06_%02d.png", {{0, 10}}},
    {"Game/effect/effect_07_%02d.png", {{0, 5}}},
    {"Game/effect/effect_08_%02d.png", {{0, 13}}},
    {"Game/effect/effect_09_%02d.png", {{0, 9}}},
    {"UI/shop/bg_shop_top.png", {}},
    {"UI/bg_head.png", {}},
    {"UI/tower_head.png", {}},
    {"UI/coin_head.png", {}},
    {"UI/bg_hero_head.png", {}},
    {"UI/btn_menu_off.png", {}},
    {"UI/btn_menu_on.png", {}},
    {"UI/btn_summon_%02d_off.png", {{0, 4}}},
    {"UI/btn_summon_%02d_on.png", {{0, 4}}},
    {"UI/btn_summon_%02d_lock.png", {{0, 4}}},
    {"UI/bg_itemlist.png", {}},
    {"UI/yyl_itemkist.png", {}},
    {"UI/btn_close_off.png", {}},
    {"UI/btn_close_on.png", {}},
    {"UI/bg_foot.png", {}},
    {"UI/black.png", {}},
    {"UI/btn_party_off.png", {}},
    {"UI/btn_party_on.png", {}},
    {"UI/btn_magic_off.png", {}},
    {"UI/btn_magic_on.png", {}},
    {"UI/btn_status_off.png", {}},
    {"UI/btn_status_on.png", {}},
    {"UI/bg_status_01.png", {}},
    {"UI/btn_ok_off.png", {}},
    {"UI/btn_ok_on.png", {}},
    {"UI/txt_gain.png", {}},
    {"UI/frame_itemlist.png", {}},
    {"UI/bg_head_info.png", {}},
    {"UI/number/number_tower_head_f.png", {}},
    {"UI/number/number_tower_head_small.png", {}},
    {"UI/number/number_tower_head_slash.png", {}},
    {"UI/number/number_tower_head.png", {}},
    {"UI/number/number_coin_head.png", {}},
    {"UI/number/number_head_g.png", {}},
    {"UI/number/number_summon_gray.png", {}},
    {"UI/number/number_coin_shop.png", {}},
    {"UI/number/number_shop_g.png", {}},
    {"UI/number/JP/number_coin_head_digit_%02d.png", {{0, 55}}},
    {"UI/number/JP/number_shop_digit_%02d.png", {{0, 55}}},
    {"UI/shop/frame_shop.png", {}},
    {"UI/shop/job_%02d.png", {{0, 9}}},
    {"UI/shop/job_%02d_lock.png", {{1, 9}}},
    {"UI/shop/btn_party_off.png", {}},
    {"UI/shop/btn_party_on.png", {}},
    {"UI/shop/btn_party_off_lock.png", {}},
    {"UI/shop/btn_lvup_off.png", {}},
    {"UI/shop/btn_lvup_on.png", {}},
    {"UI/shop/btn_lvup_on_lock.png", {}},
    {"UI/shop/magic_%02d.png", {{1, 13}}},
    {"UI/shop/summon_%02d.png", {{1, 5}}},
    {"UI/shop/txt_arrow.png", {}},
    {"UI/shop/btn_buy_off.png", {}},
    {"UI/shop/btn_buy_on.png", {}},
    {"UI/shop/item_%02d.png", {{1, 24}}},
    {"Clear/bg_hero_tal.png", {}},
    {"Clear/bg_god_talk.png", {}},
    {"Clear/god_00.png", {}},
    {"Clear/txt_clear.png", {}},
    {"Clear/frame_clear_score.png", {}},
    {"Clear/btn_screenshot_bonusjp_02.png", {}},
    {"Clear/btn_screenshot_bonus_jp_02.png", {}},
    {"Clear/btn_next_off.png", {}},
    {"Clear/btn_next_on.png", {}},
    {"Opening/bg_op_01.png", {}},
    {"Opening/bg_op_02.png", {}},
    {"Opening/bg_hero_tal.png", {}},
    {"Opening/white.png", {}},
    {"Opening/00_front_03.png", {}},
    {"Opening/00_jump_00.png", {}},
    {"Opening/00_jump_01.png", {}},
    {"Select/bg_select.png", {}},
    {"Select/tower.png", {}},
    {"Select/tower_clear.png", {}},
    {"Select/frame_tower_name.png", {}},
    {"Select/txt_clear.png", {}},
    {"MovieAds/btn_movie_%02d.png", {{0, 3}}},
    {"MovieAds/frame_popup.png", {}},
    {"MovieAds/txt_movie.png", {}},
    {"MovieAds/prize_%02d.png", {{0, 2}}},
    {"MovieAds/btn_movie_off.png", {}},
    {"MovieAds/btn_movie_on.png", {}},
    {"MovieAds/txt_movie_prize.png", {}},
    {"MovieAds/prize_%02d_light.png", {{0, 2}}},
    {"MovieAds/prize_%02d_dark.png", {{0, 2}}},
    {"MovieAds/btn_stop_off.png", {}},
    {"MovieAds/btn_stop_on.png", {}},
    {"Tutorial/obj_hand.png", {}},
    {"Tutorial/obj_hand_click.png", {}},
    {"Ads/none.png", {}},
    {"Ads/btn_close_off.png", {}},
    {"Ads/btn_close_on.png", {}},
    {"Icon@2x.png", {}},
};

// Depth-first expansion in which `level` indexes `ranges` and `numbers` holds the values chosen
// for the levels above. A name is printed only when every level has a value. For the tower monster
// pattern with {{0, 2}, {0, 34}}, the tower number changes slowest: tower00/monster_00 to
// monster_34, then tower01 and so on, 105 names. A pattern with no ranges reaches the print at
// level 0 and gives exactly one name.
void expand(const Pattern& p, std::size_t level, std::vector<int>& numbers, std::vector<std::string>& out)
{
    if (level == p.ranges.size()) {
        char buf[256];
        // Slots past the pattern's ranges stay 0 and are passed but never read by the format.
        int n[3] = {0, 0, 0};
        for (std::size_t i = 0; i < numbers.size(); ++i)
            n[i] = numbers[i];
        // Names longer than the buffer are cut short by snprintf, which would then fail to match
        // the manifest.
        std::snprintf(buf, sizeof buf, p.pattern, n[0], n[1], n[2]);
        out.push_back(buf);
        return;
    }
    // When first exceeds second, the loop never runs and that pattern contributes no names.
    for (int i = p.ranges[level].first; i <= p.ranges[level].second; ++i) {
        // Push before the recursive call and pop after it, so each sibling value starts from the
        // same prefix of numbers.
        numbers.push_back(i);
        expand(p, level + 1, numbers, out);
        numbers.pop_back();
    }
}

// Flattens kInventory into one list in table order; names produced by more than one pattern would
// appear more than once and be checked twice.
std::vector<std::string> inventory()
{
    std::vector<std::string> paths;
    for (const auto& p : kInventory) {
        std::vector<int> numbers;
        expand(p, 0, numbers, paths);
    }
    return paths;
}

// Width and height from the PNG header, or nothing when the file is no PNG.
std::optional<PictureSize> pngSize(const std::string& file)
{
    // A PNG starts with its 8-byte signature, then the IHDR chunk's 4-byte length and 4-byte type,
    // so width sits at byte 16 and height at byte 20. A missing file or one shorter than 24 bytes
    // fails the read and gives nothing.
    std::ifstream in(file, std::ios::binary);
    unsigned char header[24] = {};
    if (!in.read(reinterpret_cast<char*>(header), sizeof header))
        return std::nullopt;
    const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (!std::equal(signature, signature + 8, header))
        return std::nullopt;
    // Big-endian 32-bit read; each byte is promoted to int before shifting, so bytes 00 00 02 30
    // give 560.
    auto be32 = [&](int at) {
        return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3];
    };
    return PictureSize{be32(16), be32(20)};
}

// ASSERT inside the loop ends the whole test at the first path that is unlisted or unreadable, so
// later paths go unchecked until that one is mended.
TEST(Pictures, EveryPictureOfTheGameIsInTheManifestWithItsSize)
{
    const auto& manifest = PictureManifest::game();
    for (const std::string& path : inventory()) {
        SCOPED_TRACE(path);
        auto recorded = manifest.find(path);
        ASSERT_TRUE(recorded.has_value()) << "not in the manifest";
        auto actual = pngSize(kRoot + path);
        ASSERT_TRUE(actual.has_value()) << "missing or not a PNG";
        EXPECT_EQ(actual->width, recorded->width);
        EXPECT_EQ(actual->height, recorded->height);
    }
}

// The reverse direction of the test above: manifest entries that no inventory pattern produces
// must still exist on disk with their recorded sizes.
TEST(Pictures, ManifestMatchesTheFilesOnDisk)
{
    for (const auto& [path, size] : PictureManifest::game().all()) {
        SCOPED_TRACE(path);
        auto actual = pngSize(kRoot + path);
        ASSERT_TRUE(actual.has_value());
        EXPECT_EQ(actual->width, size.width);
        EXPECT_EQ(actual->height, size.height);
    }
}

// Checks the manifest, not the files; the two tests above tie the manifest to the files on disk. A
// 0 in either column leaves that dimension free.
TEST(Pictures, SizesTheLayoutDependsOn)
{
    struct Fixed {
        const char* path;
        int width, height;  // 0: not fixed
    };
    const Fixed fixed[] = {
        {"Game/bg_room_00.png", 560, 187},
        {"Game/bg_room_04_boss.png", 560, 187},
        {"Game/bg_room_black.png", 560, 187},
        {"Game/bg_room_black_top.png", 560, 187},
        {"Game/bg_left.png", 0, 374},
        {"Game/bg_right.png", 0, 374},  // one piece spans two floors
        {"UI/black.png", 1, 1},
        {"Opening/white.png", 1, 1},  // stretched to any size
        {"UI/bg_foot.png", 0, 600},
        {"Game/bg_bottom.png", 0, 401},
        // as wide as the widest screen, the tablet's 720 points
        {"UI/bg_head.png", 720, 0},
        {"Game/bg_game.png", 720, 0},
        {"Game/summon/img_cutin_02.png", 640, 0},
    };
    const auto& manifest = PictureManifest::game();
    for (const auto& f : fixed) {
        SCOPED_TRACE(f.path);
        auto size = manifest.find(f.path);
        ASSERT_TRUE(size.has_value());
        if (f.width) {
            EXPECT_EQ(size->width, f.width);
        }
        if (f.height) {
            EXPECT_EQ(size->height, f.height);
        }
    }
}

// Each limit applies to every manifest path that starts with its prefix.
// "Game/monster/monster_coin" therefore covers monster_coin.png and monster_coin_00/_01 alike, and
// a 0 bound leaves that dimension unchecked.
TEST(Pictures, PicturesFitWhereTheyStand)
{
    const auto& manifest = PictureManifest::game();
    struct Limit {
        const char* prefix;
        int maxWidth, maxHeight;
        const char* why;
    };
    const Limit limits[] = {
        {"UI/btn_summon_", 72, 0, "summon buttons stand 72 apart"},
        {"UI/shop/frame_shop", 0, 190, "party and shop rows are 190 apart"},
        {"UI/frame_itemlist", 580, 135, "item rows are 135 apart in a 580 wide list"},
        {"Clear/btn_screenshot_bonusjp", 160, 0, "the screenshot button stands 80 inside the screen's right edge"},
        {"MovieAds/prize_", 130, 0, "the three prizes stand 135 apart"},
        {"Game/monster/tower", 0, 140, "the HP gauge floats 140 above the floor"},
        {"Game/monster/boss_", 0, 140, "the HP gauge floats 140 above the floor"},
        {"Game/monster/monster_coin", 0, 140, "the HP gauge floats 140 above the floor"},
        {"Game/char/", 0, 150, "units walk inside a 187 high floor"},
        {"Game/box_", 0, 150, "the chest stands inside its floor"},
    };
    for (const auto& limit : limits) {
        int matched = 0;
        for (const auto& [path, size] : manifest.all()) {
            // rfind with position 0 can only match at the start, so this is a prefix test.
            if (path.rfind(limit.prefix, 0) != 0)
                continue;
            ++matched;
            SCOPED_TRACE(path + ": " + limit.why);
            if (limit.maxWidth) {
                EXPECT_LE(size.width, limit.maxWidth);
            }
            if (limit.maxHeight) {
                EXPECT_LE(size.height, limit.maxHeight);
            }
        }
        // A limit that matches nothing would pass silently after a rename, so each prefix must hit
        // at least one picture.
        EXPECT_GT(matched, 0) << limit.prefix;
    }
}

// A unit stops where monsterRight - 0.75 w <= x <= monsterRight - offset, so the
// picture must leave a window wide enough that no unit steps over it.
TEST(Pictures, EveryMonsterLeavesUnitsAPlaceToStop)
{
    // Indexed by monster number and shared by all three towers. The stop window is (monsterRight -
    // offset) - (monsterRight - 0.75 w) = 0.75 w - offset. With offset 90, a width of 134 gives
    // 10.5 and passes, while 133 gives 9.75 and fails.
    const int offsets[35] = {90, 55, 45, 105, 70, 70, 60, 80, 80, 65, 65, 85, 70, 75, 95, 90, 85, 65,
                             80, 75, 85, 60,  80, 75, 40, 75, 70, 70, 65, 60, 40, 65, 60, 60, 80};
    const int bossOffsets[5] = {90, 40, 40, 35, 10};
    const double minWindow = 10;
    const auto& manifest = PictureManifest::game();
    auto check = [&](const std::string& path, int offset) {
        SCOPED_TRACE(path);
        auto size = manifest.find(path);
        ASSERT_TRUE(size.has_value());
        EXPECT_GE(0.75 * size->width - offset, minWindow);
    };
    char buf[128];
    for (int set = 0; set < 3; ++set)
        for (int i = 0; i < 35; ++i)
            for (const char* suffix : {"", "_00", "_01"}) {
                std::snprintf(buf, sizeof buf, "Game/monster/tower%02d/monster_%02d%s.png", set, i, suffix);
                check(buf, offsets[i]);
            }
    for (int b = 0; b < 5; ++b) {
        std::snprintf(buf, sizeof buf, "Game/monster/boss_%02d.png", b);
        check(buf, bossOffsets[b]);
    }
    // Offset 35 with the 10-point window needs a coin picture at least 60 wide (0.75 x 60 - 35 =
    // 10).
    check("Game/monster/monster_coin.png", 35);
}

// ---- digit strips -----------------------------------------------------------

using artgen_test::kStrips;

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// RGBA32 lays each pixel out as R, G, B, A bytes in memory on any byte order, which is what
// cellInk and labelEdges index into. The result is null when loading fails, and the unconverted
// surface is freed either way.
SurfacePtr loadRgba(const std::string& file)
{
    SDL_Surface* raw = IMG_Load(file.c_str());
    if (!raw)
        return {nullptr, SDL_FreeSurface};
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    return {rgba, SDL_FreeSurface};
}

// Sum of alpha over one cell of a strip.
double cellInk(SDL_Surface* s, int cell, int cellW)
{
    // Cells lie side by side across the strip: cell k spans x from k * cellW up to (k + 1) *
    // cellW, clipped to the image width, so with cellW 20, cell 3 covers x 60 to 79. Rows are
    // stepped by pitch because a row can be longer than w * 4 bytes.
    double ink = 0;
    for (int y = 0; y < s->h; ++y) {
        const Uint8* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
        for (int x = cell * cellW; x < (cell + 1) * cellW && x < s->w; ++x)
            ink += row[x * 4 + 3];
    }
    return ink;
}

// A coin display sets digits, a unit picture, digits, a unit picture on one
// baseline, so each unit picture is as tall as the digits it follows.
TEST(DigitStrips, UnitPicturesMatchTheirDigits)
{
    // Heights come from the manifest; every one of the 56 unit pictures, 00 to 55, must match its
    // strip's height.
    struct Pair {
        const char* unitPattern;
        const char* strip;
    };
    const Pair pairs[] = {
        {"UI/number/JP/number_coin_head_digit_%02d.png", "UI/number/number_coin_head.png"},
        {"UI/number/JP/number_shop_digit_%02d.png", "UI/number/number_coin_shop.png"},
    };
    const auto& manifest = PictureManifest::game();
    for (const auto& pair : pairs) {
        auto strip = manifest.find(pair.strip);
        ASSERT_TRUE(strip.has_value()) << pair.strip;
        for (int i = 0; i <= 55; ++i) {
            char path[128];
            std::snprintf(path, sizeof path, pair.unitPattern, i);
            SCOPED_TRACE(path);
            auto unit = manifest.find(path);
            ASSERT_TRUE(unit.has_value());
            EXPECT_EQ(unit->height, strip->height);
        }
    }
}

// Cell 0 holds the character `first`, so character c sits in cell c - first. If `first` were ','
// with cellW 20 and width 260, there are 13 cells, and '9' would need cell 13, so the check fails.
// A width that is not a whole number of cells fails the modulo check.
TEST(DigitStrips, CellsCoverEveryCharacterShown)
{
    const auto& manifest = PictureManifest::game();
    for (const auto& strip : kStrips) {
        SCOPED_TRACE(strip.path);
        auto size = manifest.find(strip.path);
        ASSERT_TRUE(size.has_value());
        EXPECT_EQ(size->height, strip.cellH);
        EXPECT_EQ(size->width % strip.cellW, 0);
        int cells = size->width / strip.cellW;
        for (const char* c = strip.used; *c; ++c)
            EXPECT_LT(*c - strip.first, cells) << "no cell for '" << *c << "'";
    }
}

// Punctuation is thin and digits are not: the ink per cell shows where the
// digits start, which catches a strip that begins at the wrong character or
// is shifted by a cell.
TEST(DigitStrips, DigitsSitInTheirCells)
{
    // A strip with no digit cells makes cellInk return 0 for each digit, which fails the "empty
    // cell" check instead of passing vacuously. The cell count uses integer division, so a partial
    // cell at the right edge is never examined.
    for (const auto& strip : kStrips) {
        SCOPED_TRACE(strip.path);
        SurfacePtr s = loadRgba(kRoot + strip.path);
        ASSERT_TRUE(s) << IMG_GetError();
        int cells = s->w / strip.cellW;
        // Starts above any reachable sum, since each pixel adds at most 255, so the first digit's
        // ink always replaces it.
        double leastDigitInk = 1e18;
        for (char d = '0'; d <= '9'; ++d) {
            double ink = cellInk(s.get(), d - strip.first, strip.cellW);
            EXPECT_GT(ink, 0) << "empty cell for '" << d << "'";
            leastDigitInk = std::min(leastDigitInk, ink);
        }
        for (int cell = 0; cell < cells; ++cell) {
            char c = static_cast<char>(strip.first + cell);
            if (c >= '0' && c <= '9')
                continue;
            EXPECT_LT(cellInk(s.get(), cell, strip.cellW), leastDigitInk) << "cell " << cell << " ('" << c << "')";
        }
    }
}

}  // namespace

namespace {

// Brightness edges inside a button's face, where its word is written.
std::vector<double> labelEdges(const std::string& path)
{
    // Luminance is scaled by alpha, so transparent pixels count as dark and only drawn strokes
    // raise the edges. Skipping 20 points at each side, 12 at the top and 18 at the bottom keeps
    // the scan on the face. Reading x + 1 and y + 1 stays inside the image because the loops stop
    // short of those margins. An unreadable image records a failure and returns no edges.
    SurfacePtr image = loadRgba(kRoot + path);
    std::vector<double> edges;
    if (!image) {
        ADD_FAILURE() << "cannot read " << path;
        return edges;
    }
    auto luminance = [&](int x, int y) {
        const auto* p = static_cast<const uint8_t*>(image->pixels) + y * image->pitch + x * 4;
        return (0.3 * p[0] + 0.59 * p[1] + 0.11 * p[2]) * p[3] / 255.0;
    };
    for (int y = 12; y < image->h - 18; ++y)
        for (int x = 20; x < image->w - 20; ++x)
            edges.push_back(std::abs(luminance(x + 1, y) - luminance(x, y)) +
                            std::abs(luminance(x, y + 1) - luminance(x, y)));
    return edges;
}

// Pearson correlation of two edge maps taken pixel for pixel in row order, so only images of equal
// size can correlate. Mismatched lengths, empty input or a flat map (zero variance) all give 0
// instead of dividing by zero.
double correlation(const std::vector<double>& a, const std::vector<double>& b)
{
    if (a.size() != b.size() || a.empty())
        return 0;
    double ma = 0, mb = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        ma += a[i], mb += b[i];
    ma /= a.size();
    mb /= b.size();
    double ab = 0, aa = 0, bb = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        ab += (a[i] - ma) * (b[i] - mb);
        aa += (a[i] - ma) * (a[i] - ma);
        bb += (b[i] - mb) * (b[i] - mb);
    }
    return aa > 0 && bb > 0 ? ab / std::sqrt(aa * bb) : 0;
}

}  // namespace

// The locked buy button stands in the party's recruit rows and in the shop's
// buy rows alike, so it carries neither row's word: its face shares no more
// strokes with the recruit button's than with the buy button's.
TEST(Pictures, LockedBuyButtonCarriesNeitherRowsWord)
{
    // Passes while the locked face resembles the recruit face by less than 0.1 more than it
    // resembles the buy face. For example, 0.55 against 0.50 passes, while 0.70 against 0.50
    // fails. If a picture cannot be read, the correlations fall to 0, but labelEdges has already
    // failed the test.
    const std::vector<double> locked = labelEdges("UI/shop/btn_party_off_lock.png");
    const double withRecruit = correlation(locked, labelEdges("UI/shop/btn_party_off.png"));
    const double withBuy = correlation(locked, labelEdges("UI/shop/btn_buy_off.png"));
    EXPECT_LT(withRecruit - withBuy, 0.1) << "recruit " << withRecruit << ", buy " << withBuy;
}
