#include "label/TrueTypeFont.h"

#include "label/FontResolver.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <tuple>

namespace cocos2d {
namespace text {

namespace {

// Finds the smallest rectangle holding every pixel with some coverage.
bool coveredArea(SDL_Surface* surface, SDL_Rect& area)
{
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb)
        return false;
    int x0 = argb->w, y0 = argb->h, x1 = -1, y1 = -1;
    SDL_LockSurface(argb);
    for (int y = 0; y < argb->h; ++y) {
        const Uint32* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < argb->w; ++x) {
            if (row[x] >> 24) {
                if (x < x0) x0 = x;
                if (x > x1) x1 = x;
                if (y < y0) y0 = y;
                if (y > y1) y1 = y;
            }
        }
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    if (x1 < 0)
        return false;
    area = SDL_Rect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
    return true;
}

} // namespace

TrueTypeFont* TrueTypeFont::get(const std::string& fontName, float size)
{
    const int points = std::max(1, static_cast<int>(std::lround(size)));
    const FontFace face = resolveFontFile(fontName);
    if (!face.valid())
        return nullptr;
    static std::map<std::tuple<std::string, long, int>, std::unique_ptr<TrueTypeFont>> fonts;
    const auto key = std::make_tuple(face.path, face.index, points);
    auto found = fonts.find(key);
    if (found != fonts.end())
        return found->second.get();
    TTF_Font* font = TTF_OpenFontIndex(face.path.c_str(), points, face.index);
    if (!font) {
        std::fprintf(stderr, "font: cannot open %s: %s\n", face.path.c_str(), TTF_GetError());
        fonts[key] = nullptr; // do not try again on every label
        return nullptr;
    }
    std::unique_ptr<TrueTypeFont> made(new TrueTypeFont(font, points));
    TrueTypeFont* result = made.get();
    fonts[key] = std::move(made);
    return result;
}

TrueTypeFont::TrueTypeFont(TTF_Font* font, int pointSize)
    : font_(font)
    , pointSize_(pointSize)
    , lineHeight_(TTF_FontLineSkip(font))
    , ascent_(TTF_FontAscent(font))
    , kerning_(TTF_GetFontKerning(font) != 0)
{
}

TrueTypeFont::~TrueTypeFont()
{
    if (TTF_WasInit())
        TTF_CloseFont(font_);
}

bool TrueTypeFont::provides(char32_t codePoint) const
{
    return TTF_GlyphIsProvided32(font_, codePoint) != 0;
}

int TrueTypeFont::kerning(char32_t previous, char32_t codePoint) const
{
    if (!kerning_ || previous == 0)
        return 0;
    return TTF_GetFontKerningSizeGlyphs32(font_, previous, codePoint);
}

const Glyph& TrueTypeFont::glyph(char32_t codePoint)
{
    auto found = glyphs_.find(codePoint);
    if (found != glyphs_.end())
        return found->second;
    return glyphs_.emplace(codePoint, rasterise(codePoint)).first->second;
}

Glyph TrueTypeFont::rasterise(char32_t codePoint)
{
    Glyph g;
    // Control characters (a carriage return, a tab) take no room and show nothing.
    if (codePoint < 0x20 || codePoint == 0x7F)
        return g;
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (TTF_GlyphMetrics32(font_, codePoint, &minX, &maxX, &minY, &maxY, &advance) != 0)
        return g;
    g.advance = advance;
    if (maxX <= minX || maxY <= minY)
        return g; // a blank such as the space
    SDL_Surface* picture = TTF_RenderGlyph32_Blended(font_, codePoint, SDL_Color{255, 255, 255, 255});
    if (!picture)
        return g;
    // The rendered box starts at the pen, or at the glyph's left edge when the
    // glyph reaches left of the pen; its top row is the line's top.
    const int penX = minX < 0 ? -minX : 0;
    SDL_Rect area;
    if (coveredArea(picture, area) && atlas_.add(picture, area, g.page, g.source)) {
        g.hasPicture = true;
        g.offsetX = area.x - penX;
        g.offsetY = area.y;
    }
    SDL_FreeSurface(picture);
    return g;
}

} // namespace text
} // namespace cocos2d
