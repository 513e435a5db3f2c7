#pragma once

#include "engine/label/FacePool.h"
#include "engine/label/GlyphAtlas.h"
#include "engine/label/GlyphPreparation.h"

#include <SDL2/SDL_ttf.h>

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

namespace cocos2d {
namespace text {

// One face at one size, shared by every label that uses it; every size of a
// face draws with the one face the main thread has open (see FacePool).
// Glyph pictures are kept in the font's atlas, so changing a label's text costs
// a layout, not a rendering. The characters given to prepareAhead are drawn on
// an engine thread as soon as a size is opened; any other character is drawn
// the first time it is asked for.
class TrueTypeFont
{
public:
    // The shared font for a label's font name and size; null when the name
    // resolves to nothing usable (one log line is written then).
    static TrueTypeFont* get(const std::string& fontName, float size);

    // The characters every font, open or opened later, draws ahead of need
    // (in code-point order).
    static void prepareAhead(const std::u32string& characters);
    // Waits until every open font has its characters drawn, and takes them in.
    static void finishPreparing();
    // Calls visit with every open font, in no promised order.
    static void forEachOpen(const std::function<void(TrueTypeFont&)>& visit);
    // Glyphs of those characters drawn on the calling thread all the same,
    // because their font's batch was not ready when they were first needed.
    static long preparedGlyphsDrawnOnDemand();
    // Glyphs of characters outside those, drawn on the calling thread in the
    // frame that first shows them (one log line each): a text nobody listed.
    static long unpreparedGlyphsDrawn();

    TrueTypeFont(const TrueTypeFont&) = delete;
    TrueTypeFont& operator=(const TrueTypeFont&) = delete;

    int lineHeight() const { return _lineHeight; }
    int ascent() const { return _ascent; }
    int pointSize() const { return _pointSize; }

    bool provides(char32_t codePoint) const;
    int kerning(char32_t previous, char32_t codePoint) const;
    const Glyph& glyph(char32_t codePoint);

    const GlyphAtlas& atlas() const { return _atlas; }

    // Takes in the glyphs drawn ahead when they are all ready, without waiting;
    // false when there were none to take.
    bool adoptPreparedIfReady();

private:
    TrueTypeFont(SizedFace& font, const FontFace& face, int pointSize, bool hasKerningTable);
    /** The shared face, set to this font's size. */
    TTF_Font* sized() const;
    void startPreparing(const std::u32string& characters);
    /** Takes in the glyphs drawn ahead; called once they are all ready. */
    void adoptPrepared();
    /** Counts a glyph about to be drawn on the calling thread, by whether it was meant to be drawn ahead. */
    void countDrawnOnDemand(char32_t codePoint) const;

    SizedFace& _font;
    FontFace _face;
    int _pointSize;
    int _lineHeight;
    int _ascent;
    bool _kerning;
    GlyphAtlas _atlas;
    std::unordered_map<char32_t, Glyph> _glyphs;
    std::shared_ptr<GlyphBatch> _prepared;
};

}  // namespace text
}  // namespace cocos2d
