#pragma once

#include "engine/label/TrueTypeFont.h"

#include <string>
#include <vector>

namespace cocos2d {
namespace text {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Center, Bottom };

// One glyph picture placed in the label's own space (origin bottom-left, y up).
struct PlacedGlyph {
    int letter = 0;  // index of its character in the text
    int page = 0;
    SDL_Rect source{0, 0, 0, 0};
    float x = 0.f;  // left edge
    float y = 0.f;  // bottom edge
    float width = 0.f;
    float height = 0.f;
};

struct TextLayout {
    float width = 0.f;  // content size of the label
    float height = 0.f;
    std::vector<float> lineWidths;
    std::vector<PlacedGlyph> glyphs;  // only characters with a picture
    std::vector<int> letterGlyph;     // per character of the text: index into glyphs, or -1
};

// Lays out text in lines split at "\n". Every character of the text (the line
// breaks included) has a letter index. Each line is one line height tall, so an
// empty line keeps its space. Without a box (a zero box size) the content is the
// widest line by the lines' total height; with one, the lines are aligned inside it,
// and a box width also wraps lines wider than it (at a space, or between any two
// characters of a word too long for a line, as CJK text has no spaces); a box
// height of 0 then grows with the lines.
TextLayout layoutText(TrueTypeFont& font, const std::u32string& text, HorizontalAlign hAlign, VerticalAlign vAlign,
                      float boxWidth, float boxHeight);

}  // namespace text
}  // namespace cocos2d
