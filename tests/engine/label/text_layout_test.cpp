// Line layout, letter indexes and the font behind the game's font name.
#include "engine/base/BackgroundWork.h"
#include "engine/label/FacePool.h"
#include "engine/label/FontResolver.h"
#include "engine/label/TextLayout.h"
#include "engine/label/TrueTypeFont.h"
#include "engine/label/Utf8.h"
#include "game/support/GameFont.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace cocos2d::text;

TrueTypeFont& gameFont(float size = 20.f)
{
    TrueTypeFont* font = TrueTypeFont::get(kGameFont, size);
    if (!font)
        throw std::runtime_error("the game's font did not resolve");
    return *font;
}

TextLayout layout(const std::string& utf8, HorizontalAlign h = HorizontalAlign::Left, float boxW = 0.f,
                  float boxH = 0.f, VerticalAlign v = VerticalAlign::Top)
{
    return layoutText(gameFont(), decodeUtf8(utf8), h, v, boxW, boxH);
}

TEST(Utf8, DecodesEachSequenceLengthAndReplacesBadBytes)
{
    struct Case {
        std::string bytes;
        std::u32string expected;
    };
    const Case cases[] = {
        {"", U""},
        {"Lv.3", U"Lv.3"},
        {"\xE6\x94\xBB\xE5\x87\xBB", U"\u653B\u51FB"},  // three-byte CJK
        {"\xC3\xA9x", U"\u00E9x"},                      // two bytes
        {"\xF0\x9F\x98\x80", U"\U0001F600"},            // four bytes
        {"a\xE6\x94", U"a\uFFFD\uFFFD"},                // truncated at the end
        {"\x80z", U"\uFFFDz"},                          // stray continuation byte
        {"\xC0\xAF", U"\uFFFD\uFFFD"},                  // overlong slash
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},        // surrogate
    };
    for (const Case& c : cases)
        EXPECT_EQ(decodeUtf8(c.bytes), c.expected) << c.bytes;
    for (char32_t cp : {U'A', U'\u00E9', U'\u9410', U'\U0001F600'})
        EXPECT_EQ(decodeUtf8(encodeUtf8(cp)), std::u32string(1, cp));
}

TEST(FontResolution, GameFontNameOpensNotoSansCjkJpBold)
{
    const FontFace face = resolveFontFile(kGameFont);
    ASSERT_TRUE(face.valid());
    TTF_Font* font = TTF_OpenFontIndex(face.path.c_str(), 20, face.index);
    ASSERT_NE(font, nullptr);
    EXPECT_STREQ(TTF_FontFaceFamilyName(font), "Noto Sans CJK JP");
    EXPECT_STREQ(TTF_FontFaceStyleName(font), "Bold");
    TTF_CloseFont(font);
}

// Every size of a face draws with one open face whose size is set per use: a
// glyph and the metrics must come out as a face opened at that size gives them.
TEST(FontResolution, AFaceSetToAnotherSizeDrawsAsOneOpenedAtIt)
{
    const FontFace face = resolveFontFile(kGameFont);
    ASSERT_TRUE(face.valid());
    SizedFace shared = borrowFace(face);
    ASSERT_NE(shared.at(20), nullptr);
    for (int points : {34, 20, 27}) {
        TTF_Font* resized = shared.at(points);
        TTF_Font* opened = TTF_OpenFontIndex(face.path.c_str(), points, face.index);
        ASSERT_NE(opened, nullptr);
        EXPECT_EQ(TTF_FontLineSkip(resized), TTF_FontLineSkip(opened)) << points << " pt";
        EXPECT_EQ(TTF_FontAscent(resized), TTF_FontAscent(opened)) << points << " pt";
        for (char32_t codePoint : {U'A', U'\u52C7', U'\u5104'}) {
            SDL_Surface* ours = TTF_RenderGlyph32_Blended(resized, codePoint, SDL_Color{255, 255, 255, 255});
            SDL_Surface* theirs = TTF_RenderGlyph32_Blended(opened, codePoint, SDL_Color{255, 255, 255, 255});
            ASSERT_TRUE(ours && theirs);
            ASSERT_EQ(ours->w, theirs->w) << points << " pt";
            ASSERT_EQ(ours->h, theirs->h) << points << " pt";
            for (int y = 0; y < ours->h; ++y) {
                const auto* a = static_cast<const Uint8*>(ours->pixels) + y * ours->pitch;
                const auto* b = static_cast<const Uint8*>(theirs->pixels) + y * theirs->pitch;
                ASSERT_TRUE(std::equal(a, a + ours->w * 4, b)) << points << " pt, row " << y;
            }
            SDL_FreeSurface(ours);
            SDL_FreeSurface(theirs);
        }
        TTF_CloseFont(opened);
    }
    returnFace(face, shared);
}

// Whether a glyph's picture in the font's atlas is the character as drawn on its own.
::testing::AssertionResult atlasShows(TrueTypeFont& font, TTF_Font* face, char32_t codePoint)
{
    const Glyph& g = font.glyph(codePoint);
    DrawnGlyph drawn = drawGlyph(face, codePoint);
    if (!g.hasPicture || !drawn.picture)
        return ::testing::AssertionFailure() << "no picture";
    if (g.source.w != drawn.area.w || g.source.h != drawn.area.h)
        return ::testing::AssertionFailure() << "the cell is not the glyph's size";
    SDL_Surface* page = font.atlas().page(g.page);
    for (int y = 0; y < drawn.area.h; ++y) {
        for (int x = 0; x < drawn.area.w; ++x) {
            const auto pixel = [](SDL_Surface* s, int px, int py) {
                return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + py * s->pitch)[px];
            };
            const Uint32 shown = pixel(page, g.source.x + x, g.source.y + y) >> 24;
            const Uint32 alone = pixel(drawn.picture, drawn.area.x + x, drawn.area.y + y) >> 24;
            if (shown != alone) {
                SDL_FreeSurface(drawn.picture);
                return ::testing::AssertionFailure() << "coverage differs at " << x << "," << y;
            }
        }
    }
    SDL_FreeSurface(drawn.picture);
    return ::testing::AssertionSuccess();
}

// Characters drawn ahead arrive on pages of their own, taken in after any glyph
// the font has already drawn for itself: every glyph must still point at its
// own picture, whichever came first.
TEST(GlyphsDrawnAhead, ShowTheirOwnPicturesBesideGlyphsDrawnBeforeThem)
{
    const std::u32string ahead = U"BCD\u52C7\u8005";
    TrueTypeFont::prepareAhead(ahead);
    cocos2d::BackgroundWork::shared().holdLaterJobs();
    TrueTypeFont& font = gameFont(31.f);   // a size no other test opens: its batch is held
    const Glyph first = font.glyph(U'A');  // drawn at once, into the font's own first page
    EXPECT_TRUE(first.hasPicture);
    cocos2d::BackgroundWork::shared().releaseLaterJobs();
    TrueTypeFont::finishPreparing();
    const int pagesBefore = font.atlas().pageCount();
    const Glyph later = font.glyph(U'Z');  // drawn after the pages were taken in
    EXPECT_EQ(font.atlas().pageCount(), pagesBefore);

    const FontFace face = resolveFontFile(kGameFont);
    SizedFace own = borrowFace(face);
    ASSERT_NE(own.at(31), nullptr);
    for (char32_t codePoint : U"A" + ahead + U"Z")
        EXPECT_TRUE(atlasShows(font, own.at(31), codePoint)) << encodeUtf8(codePoint);
    EXPECT_NE(font.glyph(U'B').page, first.page) << "drawn ahead, so on a page of the batch";
    EXPECT_EQ(later.page, font.glyph(U'B').page) << "a later glyph fills the last page";
    returnFace(face, own);
    TrueTypeFont::prepareAhead(U"");
}

TEST(FontResolution, UnknownFontFileIsInvalidNotFatal)
{
    EXPECT_FALSE(resolveFontFile("fonts/no such font.ttf").valid());
    EXPECT_EQ(TrueTypeFont::get("fonts/no such font.ttf", 20.f), nullptr);
}

TEST(FontResolution, DrawsTheRareCharactersOfTheGame)
{
    TrueTypeFont& font = gameFont();
    // Simplified Chinese, kana and rare unit characters of the huge numbers.
    for (char32_t cp : decodeUtf8("攻击力移动速度秒层总计ゆうしゃカタ鐚攀彝營憎"))
        EXPECT_TRUE(font.provides(cp)) << encodeUtf8(cp);
    EXPECT_FALSE(font.provides(0x10FFFD)) << "a private-use plane point must be reported missing";
}

TEST(TextLayout, ContentSizeIsWidestLineByLineCount)
{
    const float line = static_cast<float>(gameFont().lineHeight());
    const float wA = layout("ab").width;
    const float wB = layout("abcd").width;
    ASSERT_GT(wB, wA);
    struct Case {
        const char* text;
        float width;
        float height;
    };
    const Case cases[] = {
        {"ab", wA, line},
        {"abcd\nab", wB, 2 * line},
        {"ab\nabcd", wB, 2 * line},
        {"ab\n\nab", wA, 3 * line},  // a blank line keeps its height
        {"", 0.f, line},
        {"abcd\n", wB, 2 * line},
    };
    for (const Case& c : cases) {
        const TextLayout l = layout(c.text);
        EXPECT_FLOAT_EQ(l.width, c.width) << c.text;
        EXPECT_FLOAT_EQ(l.height, c.height) << c.text;
    }
}

TEST(TextLayout, CjkCharactersAreWiderThanLatinOnes)
{
    // A full-width character is about one em; "i" is far narrower.
    EXPECT_GT(layout("攻").width, 15.f);
    EXPECT_LT(layout("i").width, 10.f);
    EXPECT_FLOAT_EQ(layout("攻击").width, 2 * layout("攻").width);
}

TEST(TextLayout, LetterIndexesCountCharactersAndSkipBlanks)
{
    // "攻 A\nb": characters 攻, space, A, line break, b.
    const TextLayout l = layout("攻 A\nb");
    ASSERT_EQ(l.letterGlyph.size(), 5u);
    EXPECT_GE(l.letterGlyph[0], 0);
    EXPECT_EQ(l.letterGlyph[1], -1);
    EXPECT_GE(l.letterGlyph[2], 0);
    EXPECT_EQ(l.letterGlyph[3], -1);
    EXPECT_GE(l.letterGlyph[4], 0);
    EXPECT_EQ(l.glyphs.size(), 3u);
    for (int i : {0, 2, 4})
        EXPECT_EQ(l.glyphs[l.letterGlyph[i]].letter, i);
    // The second line's glyph sits a line lower than the first line's glyphs.
    const float line = static_cast<float>(gameFont().lineHeight());
    EXPECT_LT(l.glyphs[l.letterGlyph[4]].y, l.glyphs[l.letterGlyph[2]].y);
    EXPECT_GE(l.glyphs[l.letterGlyph[4]].y, 0.f);
    EXPECT_LE(l.glyphs[l.letterGlyph[0]].y + l.glyphs[l.letterGlyph[0]].height, 2 * line);
    EXPECT_GT(l.glyphs[l.letterGlyph[0]].y, line - 1.f);
}

// Left edge of the first glyph picture on each line.
std::vector<float> lineStarts(const TextLayout& l, const std::vector<int>& firstLetters)
{
    std::vector<float> xs;
    for (int letter : firstLetters)
        xs.push_back(l.glyphs[l.letterGlyph[letter]].x);
    return xs;
}

TEST(TextLayout, HorizontalAlignmentPlacesEachLineInTheBlock)
{
    // Lines "HHHH" and "HH": "H" has a picture, so each line's first letter shows where it starts.
    const std::string text = "HHHH\nHH";
    const TextLayout left = layout(text, HorizontalAlign::Left);
    const float room = left.lineWidths[0] - left.lineWidths[1];
    ASSERT_GT(room, 0.f);
    const float base = lineStarts(left, {0, 5})[0];
    struct Case {
        HorizontalAlign align;
        float shortLineShift;
    };
    const Case cases[] = {
        {HorizontalAlign::Left, 0.f},
        {HorizontalAlign::Center, std::floor(room / 2.f)},
        {HorizontalAlign::Right, room},
    };
    for (const Case& c : cases) {
        const std::vector<float> xs = lineStarts(layout(text, c.align), {0, 5});
        EXPECT_FLOAT_EQ(xs[0], base) << static_cast<int>(c.align);
        EXPECT_FLOAT_EQ(xs[1], base + c.shortLineShift) << static_cast<int>(c.align);
    }
}

TEST(TextLayout, BoxFixesContentSizeAndAlignsInside)
{
    const TextLayout free = layout("H");
    const float line = free.height;
    const float glyphX = free.glyphs[0].x;
    const float glyphTop = free.glyphs[0].y + free.glyphs[0].height;  // below the line's top
    struct Case {
        HorizontalAlign h;
        VerticalAlign v;
        float dx;
        float dTop;
    };
    const float boxW = 200.f, boxH = 100.f;
    const Case cases[] = {
        {HorizontalAlign::Left, VerticalAlign::Top, 0.f, boxH - line},
        {HorizontalAlign::Right, VerticalAlign::Bottom, boxW - free.width, 0.f},
        {HorizontalAlign::Center, VerticalAlign::Center, std::floor((boxW - free.width) / 2.f),
         boxH - line - std::floor((boxH - line) / 2.f)},
    };
    for (const Case& c : cases) {
        const TextLayout boxed = layout("H", c.h, boxW, boxH, c.v);
        EXPECT_FLOAT_EQ(boxed.width, boxW);
        EXPECT_FLOAT_EQ(boxed.height, boxH);
        EXPECT_FLOAT_EQ(boxed.glyphs[0].x, glyphX + c.dx);
        EXPECT_FLOAT_EQ(boxed.glyphs[0].y + boxed.glyphs[0].height, glyphTop + c.dTop);
    }
}

// A box width wraps: at a space for words, anywhere in CJK text; the spaces
// at a break are not shown; every character keeps its letter index.
struct WrapCase {
    const char* name;
    const char* text;
    float boxWidth;
    std::vector<const char*> lines;  // as they show
};

class TextWrap : public ::testing::TestWithParam<WrapCase>
{};

TEST_P(TextWrap, BreaksLinesWiderThanTheBox)
{
    const WrapCase& c = GetParam();
    const TextLayout wrapped = layout(c.text, HorizontalAlign::Left, c.boxWidth);
    ASSERT_EQ(wrapped.lineWidths.size(), c.lines.size());
    const float line = layout("H").height;
    EXPECT_FLOAT_EQ(wrapped.height, line * c.lines.size()) << "a box without height grows with its lines";
    for (size_t i = 0; i < c.lines.size(); ++i) {
        EXPECT_FLOAT_EQ(wrapped.lineWidths[i], layout(c.lines[i]).width) << "line " << i;
        EXPECT_LE(wrapped.lineWidths[i], c.boxWidth) << "line " << i;
    }
    EXPECT_EQ(wrapped.letterGlyph.size(), decodeUtf8(c.text).size());
}

const WrapCase wrapCases[] = {
    {"FitsUnbroken", "rate the game", 400.f, {"rate the game"}},
    {"WordsBreakAtSpaces", "would you rate the game", 130.f, {"would you", "rate the", "game"}},
    // CJK characters are one em wide: five of them fill 100 points at 20 points.
    {"CjkBreaksBetweenCharacters", "塔の冒険を楽しんで", 100.f, {"塔の冒険を", "楽しんで"}},
    {"NewlinesStillBreak", "ab\ncd", 400.f, {"ab", "cd"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, TextWrap, ::testing::ValuesIn(wrapCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TextLayout, GlyphPicturesMatchWholeLineRendering)
{
    // The atlas glyphs, put where the layout says, must land where SDL_ttf draws the same line.
    TrueTypeFont& font = gameFont();
    const std::string text = "Aj攻f";
    const TextLayout l = layout(text);
    TTF_Font* ttf = TTF_OpenFontIndex(resolveFontFile(kGameFont).path.c_str(), 20, resolveFontFile(kGameFont).index);
    ASSERT_NE(ttf, nullptr);
    SDL_Surface* whole = TTF_RenderUTF8_Blended(ttf, text.c_str(), SDL_Color{255, 255, 255, 255});
    ASSERT_NE(whole, nullptr);
    SDL_Surface* line = SDL_ConvertSurfaceFormat(whole, SDL_PIXELFORMAT_ARGB8888, 0);
    // "A" reaches left of the pen; SDL_ttf then starts the line that far right.
    int minX = 0, maxX, minY, maxY, advance;
    TTF_GlyphMetrics32(ttf, U'A', &minX, &maxX, &minY, &maxY, &advance);
    const int shift = std::max(0, -minX);
    int mismatches = 0;
    for (const PlacedGlyph& g : l.glyphs) {
        SDL_Surface* page = font.atlas().page(g.page);
        for (int y = 0; y < g.source.h; ++y) {
            for (int x = 0; x < g.source.w; ++x) {
                const Uint32 a =
                    static_cast<const Uint32*>(page->pixels)[(g.source.y + y) * page->pitch / 4 + g.source.x + x] >> 24;
                const int lx = static_cast<int>(g.x) + x + shift;
                const int ly = static_cast<int>(l.height - (g.y + g.height)) + y;
                if (lx < 0 || ly < 0 || lx >= line->w || ly >= line->h) {
                    ++mismatches;
                    continue;
                }
                const Uint32 b = static_cast<const Uint32*>(line->pixels)[ly * line->pitch / 4 + lx] >> 24;
                if (a > 128 && b < 64)
                    ++mismatches;
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
    SDL_FreeSurface(line);
    SDL_FreeSurface(whole);
    TTF_CloseFont(ttf);
}

}  // namespace
