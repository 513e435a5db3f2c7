#include "engine/label/GlyphAtlas.h"

#include "engine/label/ArgbSurface.h"

namespace cocos2d {
namespace text {

namespace {
// One empty pixel between glyphs keeps smooth sampling from bleeding across.
constexpr int kPadding = 1;
}  // namespace

GlyphAtlas::Page& GlyphAtlas::openPage()
{
    Page page;
    // White at zero coverage, so smooth sampling shows no dark fringes; written
    // once here rather than zeroed by SDL and then filled.
    page.pixels.assign(static_cast<size_t>(kPageSize) * kPageSize, 0x00FFFFFFu);
    page.surface.reset(SDL_CreateRGBSurfaceWithFormatFrom(page.pixels.data(), kPageSize, kPageSize, 32, kPageSize * 4,
                                                          SDL_PIXELFORMAT_ARGB8888));
    _pages.push_back(std::move(page));
    return _pages.back();
}

int GlyphAtlas::takePages(GlyphAtlas& other)
{
    const int first = pageCount();
    for (Page& page : other._pages)
        _pages.push_back(std::move(page));
    other._pages.clear();
    return first;
}

bool GlyphAtlas::place(Page& page, int w, int h, SDL_Rect& placed)
{
    if (page.cursorX + w + kPadding > kPageSize) {
        page.shelfY += page.shelfHeight + kPadding;
        page.shelfHeight = 0;
        page.cursorX = 0;
    }
    if (page.shelfY + h + kPadding > kPageSize)
        return false;
    placed = SDL_Rect{page.cursorX + kPadding, page.shelfY + kPadding, w, h};
    page.cursorX += w + kPadding;
    if (h > page.shelfHeight)
        page.shelfHeight = h;
    return true;
}

bool GlyphAtlas::add(SDL_Surface* source, const SDL_Rect& crop, int& pageIndex, SDL_Rect& placed)
{
    if (!source || crop.w <= 0 || crop.h <= 0 || crop.w + 2 * kPadding > kPageSize || crop.h + 2 * kPadding > kPageSize)
        return false;
    if (_pages.empty() || !place(_pages.back(), crop.w, crop.h, placed)) {
        Page& fresh = openPage();
        if (!fresh.surface || !place(fresh, crop.w, crop.h, placed))
            return false;
    }
    Page& page = _pages.back();
    // Only the coverage is kept; the colour comes from whoever draws the glyph.
    const ArgbSurface pixels(source);
    if (!pixels)
        return false;
    SDL_Surface* target = page.surface.get();
    for (int y = 0; y < crop.h; ++y) {
        const Uint32* from = pixels.row(crop.y + y) + crop.x;
        Uint32* to =
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(target->pixels) + (placed.y + y) * target->pitch) + placed.x;
        for (int x = 0; x < crop.w; ++x)
            to[x] = (from[x] & 0xFF000000u) | 0x00FFFFFFu;
    }
    ++page.version;
    page.cells.push_back(placed);
    pageIndex = pageCount() - 1;
    return true;
}

}  // namespace text
}  // namespace cocos2d
