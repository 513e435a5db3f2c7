#pragma once
// Glyphs drawn ahead of need: a font hands the characters it will be asked for
// to the engine's threads, which draw them with a face of their own into pages
// of their own; the font takes those pages into its atlas, on the main thread,
// the first time it lacks a glyph after they are ready.
#include <SDL2/SDL_ttf.h>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/label/FontResolver.h"
#include "engine/label/GlyphAtlas.h"

namespace cocos2d {
namespace text {

// What a label needs to place one character.
struct Glyph {
    bool hasPicture = false;  // false for blanks and control characters
    int page = 0;             // atlas page of the picture
    SDL_Rect source{0, 0, 0, 0};
    int offsetX = 0;  // picture's left edge from the pen position
    int offsetY = 0;  // picture's top edge below the line's top
    int advance = 0;
};

// One character as the font draws it, before it has a place in an atlas.
struct DrawnGlyph {
    Glyph glyph;                     // metrics and offsets; page and source come with the atlas
    SDL_Surface* picture = nullptr;  // as rendered, null for a blank
    SDL_Rect area{0, 0, 0, 0};       // the part of the picture with some coverage
};

/** Draws one character; any thread may call it with a face no other thread is using. */
DrawnGlyph drawGlyph(TTF_Font* font, char32_t codePoint);
/** Puts a drawn character's picture in the atlas (and frees it): the glyph as labels place it. */
Glyph placeGlyph(GlyphAtlas& atlas, DrawnGlyph& drawn);

// The characters of one face and size, drawn on an engine thread.
class GlyphBatch
{
public:
    GlyphBatch() = default;
    GlyphBatch(const GlyphBatch&) = delete;
    GlyphBatch& operator=(const GlyphBatch&) = delete;

    bool ready() const { return _ready.load(std::memory_order_acquire); }
    void wait();
    /** Once ready: each character with its place on the batch's own atlas pages, in the order drawn. */
    const std::vector<std::pair<char32_t, Glyph>>& placed() const { return _placed; }
    /** Once ready: the pages those places refer to, for a font to take in. */
    GlyphAtlas& atlas() { return _atlas; }

    /** Starts drawing `characters` of the face at the size on an engine thread. */
    static std::shared_ptr<GlyphBatch> start(const FontFace& face, int points, const std::u32string& characters);

private:
    void draw(const FontFace& face, int points, const std::u32string& characters);
    void finish();

    std::vector<std::pair<char32_t, Glyph>> _placed;
    GlyphAtlas _atlas;
    std::atomic<bool> _ready{false};
    std::mutex _mutex;
    std::condition_variable _finished;
};

}  // namespace text
}  // namespace cocos2d
