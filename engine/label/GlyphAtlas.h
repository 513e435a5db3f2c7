#pragma once

#include <SDL2/SDL.h>

#include <memory>
#include <vector>

namespace cocos2d {
namespace text {

// Pages of glyph pictures: white pixels whose alpha is the glyph's coverage, so
// one page serves every colour. Glyphs are packed on shelves; a full page opens
// another. Each page counts its changes so its texture can be refreshed lazily.
class GlyphAtlas
{
public:
    // A quarter of a megabyte: a font size's first page and its texture are
    // made for the first frame's few glyphs, and every page touched costs.
    static constexpr int kPageSize = 256;

    GlyphAtlas() = default;
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    // Copies the region `crop` of `source` into a page. Answers false when the
    // region cannot fit an empty page.
    bool add(SDL_Surface* source, const SDL_Rect& crop, int& page, SDL_Rect& placed);

    // Moves every page of `other` after this atlas's own, and answers the index
    // the first of them has here; `other` is left empty.
    int takePages(GlyphAtlas& other);

    int pageCount() const { return static_cast<int>(_pages.size()); }
    SDL_Surface* page(int index) const { return _pages[index].surface.get(); }
    unsigned version(int index) const { return _pages[index].version; }
    // Where the glyph of the page's change number `change` (0 for its first glyph) was put.
    const SDL_Rect& cell(int index, unsigned change) const { return _pages[index].cells[change]; }

private:
    struct SurfaceFree {
        void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
    };
    struct Page {
        std::vector<Uint32> pixels;  // the surface's, kept here so they are filled once
        std::unique_ptr<SDL_Surface, SurfaceFree> surface;
        int shelfY = 0;       // top of the current shelf
        int shelfHeight = 0;  // tallest glyph on the current shelf
        int cursorX = 0;      // next free column on the current shelf
        unsigned version = 0;
        std::vector<SDL_Rect> cells;  // one per change, in order
    };

    bool place(Page& page, int w, int h, SDL_Rect& placed);
    Page& openPage();

    std::vector<Page> _pages;
};

}  // namespace text
}  // namespace cocos2d
