#include "engine/label/GlyphAtlas.h"

namespace cocos2d {
namespace text {

namespace {
// One empty pixel between glyphs keeps smooth sampling from bleeding across.
constexpr int kPadding = 1;
} // namespace

GlyphAtlas::Page& GlyphAtlas::openPage()
{
    Page page;
    page.surface.reset(SDL_CreateRGBSurfaceWithFormat(0, kPageSize, kPageSize, 32, SDL_PIXELFORMAT_ARGB8888));
    if (page.surface)
        SDL_FillRect(page.surface.get(), nullptr, 0x00FFFFFFu); // white at zero coverage: no dark fringes
    pages_.push_back(std::move(page));
    return pages_.back();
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
    if (!source || crop.w <= 0 || crop.h <= 0 || crop.w + 2 * kPadding > kPageSize ||
        crop.h + 2 * kPadding > kPageSize)
        return false;
    if (pages_.empty() || !place(pages_.back(), crop.w, crop.h, placed)) {
        Page& fresh = openPage();
        if (!fresh.surface || !place(fresh, crop.w, crop.h, placed))
            return false;
    }
    Page& page = pages_.back();
    // Only the coverage is kept; the colour comes from whoever draws the glyph.
    SDL_Surface* pixels = SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!pixels)
        return false;
    SDL_Surface* target = page.surface.get();
    SDL_LockSurface(pixels);
    SDL_LockSurface(target);
    for (int y = 0; y < crop.h; ++y) {
        const Uint32* from = reinterpret_cast<const Uint32*>(
            static_cast<const Uint8*>(pixels->pixels) + (crop.y + y) * pixels->pitch) + crop.x;
        Uint32* to = reinterpret_cast<Uint32*>(
            static_cast<Uint8*>(target->pixels) + (placed.y + y) * target->pitch) + placed.x;
        for (int x = 0; x < crop.w; ++x)
            to[x] = (from[x] & 0xFF000000u) | 0x00FFFFFFu;
    }
    SDL_UnlockSurface(target);
    SDL_UnlockSurface(pixels);
    SDL_FreeSurface(pixels);
    ++page.version;
    page.cells.push_back(placed);
    pageIndex = pageCount() - 1;
    return true;
}

} // namespace text
} // namespace cocos2d
