#include "engine/label/GlyphPreparation.h"

#include "engine/base/BackgroundWork.h"
#include "engine/label/ArgbSurface.h"
#include "engine/label/FacePool.h"

namespace cocos2d {
namespace text {

namespace {

// Finds the smallest rectangle holding every pixel with some coverage.
bool coveredArea(SDL_Surface* surface, SDL_Rect& area)
{
    const ArgbSurface argb(surface);
    if (!argb)
        return false;
    int x0 = argb.width(), y0 = argb.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < argb.height(); ++y) {
        const Uint32* row = argb.row(y);
        for (int x = 0; x < argb.width(); ++x) {
            if (row[x] >> 24) {
                if (x < x0)
                    x0 = x;
                if (x > x1)
                    x1 = x;
                if (y < y0)
                    y0 = y;
                if (y > y1)
                    y1 = y;
            }
        }
    }
    if (x1 < 0)
        return false;
    area = SDL_Rect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
    return true;
}

}  // namespace

DrawnGlyph drawGlyph(TTF_Font* font, char32_t codePoint)
{
    DrawnGlyph drawn;
    Glyph& g = drawn.glyph;
    // Control characters (a carriage return, a tab) take no room and show nothing.
    if (codePoint < 0x20 || codePoint == 0x7F)
        return drawn;
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (TTF_GlyphMetrics32(font, codePoint, &minX, &maxX, &minY, &maxY, &advance) != 0)
        return drawn;
    g.advance = advance;
    if (maxX <= minX || maxY <= minY)
        return drawn;  // a blank such as the space
    SDL_Surface* picture = TTF_RenderGlyph32_Blended(font, codePoint, SDL_Color{255, 255, 255, 255});
    if (!picture)
        return drawn;
    if (!coveredArea(picture, drawn.area)) {
        SDL_FreeSurface(picture);
        return drawn;
    }
    // The rendered box starts at the pen, or at the glyph's left edge when the
    // glyph reaches left of the pen; its top row is the line's top.
    const int penX = minX < 0 ? -minX : 0;
    g.offsetX = drawn.area.x - penX;
    g.offsetY = drawn.area.y;
    drawn.picture = picture;
    return drawn;
}

Glyph placeGlyph(GlyphAtlas& atlas, DrawnGlyph& drawn)
{
    Glyph g = drawn.glyph;
    if (!drawn.picture)
        return g;
    g.hasPicture = atlas.add(drawn.picture, drawn.area, g.page, g.source);
    if (!g.hasPicture)
        g.offsetX = g.offsetY = 0;
    SDL_FreeSurface(drawn.picture);
    drawn.picture = nullptr;
    return g;
}

std::shared_ptr<GlyphBatch> GlyphBatch::start(const FontFace& face, int points, const std::u32string& characters)
{
    auto batch = std::make_shared<GlyphBatch>();
    // After the pictures a scene draws now: a batch takes a tenth of a second or more.
    BackgroundWork::shared().postForLater([batch, face, points, characters] { batch->draw(face, points, characters); });
    return batch;
}

void GlyphBatch::draw(const FontFace& face, int points, const std::u32string& characters)
{
    // A face no other thread is using: a face may be used by one thread at a time.
    SizedFace borrowed = borrowFace(face);
    if (TTF_Font* font = borrowed.at(points)) {
        _placed.reserve(characters.size());
        for (char32_t codePoint : characters) {
            if (BackgroundWork::shared().stopping())
                break;
            // Packed here, off the main thread: taking in a whole character set
            // glyph by glyph cost the frame that did it well over its budget.
            DrawnGlyph drawn = drawGlyph(font, codePoint);
            _placed.emplace_back(codePoint, placeGlyph(_atlas, drawn));
        }
    }
    returnFace(face, borrowed);
    finish();
}

void GlyphBatch::finish()
{
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _ready.store(true, std::memory_order_release);
    }
    _finished.notify_all();
}

void GlyphBatch::wait()
{
    std::unique_lock<std::mutex> lock(_mutex);
    _finished.wait(lock, [this] { return ready(); });
}

}  // namespace text
}  // namespace cocos2d
