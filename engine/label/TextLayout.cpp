/*
 * Turns a code-point string into placed glyph pictures. The text is split at line breaks, lines
 * wider than a box width are wrapped, each line is measured with the font's kerning and advances,
 * and glyphs are then placed line by line down from a top edge chosen by the vertical alignment.
 * Only characters whose glyph has a picture get a PlacedGlyph, and letterGlyph maps each character
 * index to it or to -1.
 */
#include "engine/label/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace cocos2d {
namespace text {

namespace {

struct LineSpan {
    size_t begin;
    size_t end;  // one past the last character, the line break excluded
};

// There is always at least one line: an empty text gives the span {0, 0}, and "a\n" gives {0, 1}
// and {2, 2}, so a trailing break adds an empty line.
std::vector<LineSpan> splitLines(const std::u32string& text)
{
    std::vector<LineSpan> lines;
    size_t begin = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == U'\n') {
            lines.push_back({begin, i});
            begin = i + 1;
        }
    }
    lines.push_back({begin, text.size()});
    return lines;
}

float lineWidth(TrueTypeFont& font, const std::u32string& text, const LineSpan& line)
{
    int pen = 0;
    char32_t previous = 0;
    for (size_t i = line.begin; i < line.end; ++i) {
        pen += font.kerning(previous, text[i]) + font.glyph(text[i]).advance;
        previous = text[i];
    }
    return static_cast<float>(pen);
}

bool isSpace(char32_t c)
{
    return c == U' ' || c == U'\t';
}

// Where a line too wide for the box breaks: after its last space that keeps
// the part before it inside, else (a long word, or CJK text without spaces)
// before the first character that no longer fits; always after one character.
size_t breakPoint(TrueTypeFont& font, const std::u32string& text, const LineSpan& line, float boxWidth)
{
    // Worked case with every advance 10, no kerning and a box of 25, on the line "ab cd": the pen
    // passes 25 at the space (30), which does not break, and then at 'c' (40), so the break is
    // lastSpace, 2. For "abcd" it is max(2, begin + 1) = 2, before 'c'. A space at the line's own
    // start is never used as a break, and begin + 1 keeps one character even when that character
    // alone is wider than the box.
    size_t lastSpace = 0;
    int pen = 0;
    char32_t previous = 0;
    for (size_t i = line.begin; i < line.end; ++i) {
        pen += font.kerning(previous, text[i]) + font.glyph(text[i]).advance;
        previous = text[i];
        if (static_cast<float>(pen) > boxWidth && !isSpace(text[i]))
            return lastSpace > line.begin ? lastSpace : std::max(i, line.begin + 1);
        if (isSpace(text[i]))
            lastSpace = i;
    }
    return line.end;
}

// Splits every line wider than the box; the spaces at a break are not shown.
std::vector<LineSpan> wrapLines(TrueTypeFont& font, const std::u32string& text, const std::vector<LineSpan>& lines,
                                float boxWidth)
{
    std::vector<LineSpan> wrapped;
    for (LineSpan rest : lines) {
        for (;;) {
            // Each pass moves rest.begin forward by at least one, because breakPoint returns at
            // least begin + 1, so this loop ends.
            const size_t end = breakPoint(font, text, rest, boxWidth);
            if (end >= rest.end) {
                wrapped.push_back(rest);
                break;
            }
            size_t shownEnd = end;
            // In the "ab cd" case, the break at 2 shows "ab", and the next line starts at 'c' once
            // the space at 2 is skipped.
            while (shownEnd > rest.begin && isSpace(text[shownEnd - 1]))
                --shownEnd;
            wrapped.push_back({rest.begin, shownEnd});
            rest.begin = end;
            while (rest.begin < rest.end && isSpace(text[rest.begin]))
                ++rest.begin;
        }
    }
    return wrapped;
}

// Whole points keep glyph pictures sharp when a line is centred.
float alignOffset(HorizontalAlign align, float room)
{
    switch (align) {
    // Room 7 gives an offset of 3, not 3.5.
    case HorizontalAlign::Center: return std::floor(room / 2.f);
    case HorizontalAlign::Right: return room;
    case HorizontalAlign::Left: break;
    }
    return 0.f;
}

}  // namespace

TextLayout layoutText(TrueTypeFont& font, const std::u32string& text, HorizontalAlign hAlign, VerticalAlign vAlign,
                      float boxWidth, float boxHeight)
{
    TextLayout layout;
    std::vector<LineSpan> lines = splitLines(text);
    if (boxWidth > 0.f)
        lines = wrapLines(font, text, lines, boxWidth);
    const float lineHeight = static_cast<float>(font.lineHeight());
    float widest = 0.f;
    for (const LineSpan& line : lines) {
        layout.lineWidths.push_back(lineWidth(font, text, line));
        widest = std::max(widest, layout.lineWidths.back());
    }
    // Every line, empty or not, adds one line height, so three lines at 20 give 60.
    const float textHeight = lineHeight * static_cast<float>(lines.size());
    layout.width = boxWidth > 0.f ? boxWidth : widest;
    layout.height = boxHeight > 0.f ? boxHeight : textHeight;

    // Box height 100 with two 20-point lines (textHeight 40): Top starts at 100, Center at 100 -
    // floor(30) = 70, and Bottom at 40, so the last line's bottom meets 0.
    float top = layout.height;
    if (vAlign == VerticalAlign::Center)
        top -= std::floor((layout.height - textHeight) / 2.f);
    else if (vAlign == VerticalAlign::Bottom)
        top = textHeight;

    // Line breaks, and spaces trimmed at a wrap, keep -1 because they lie outside every span.
    layout.letterGlyph.assign(text.size(), -1);
    for (size_t n = 0; n < lines.size(); ++n) {
        const LineSpan& line = lines[n];
        const float lineTop = top - lineHeight * static_cast<float>(n);
        float pen = alignOffset(hAlign, layout.width - layout.lineWidths[n]);
        char32_t previous = 0;
        for (size_t i = line.begin; i < line.end; ++i) {
            // Kerning is added before the glyph is placed and the advance after it, the same sums
            // lineWidth makes, so right alignment ends exactly at the box edge.
            pen += static_cast<float>(font.kerning(previous, text[i]));
            previous = text[i];
            const Glyph& g = font.glyph(text[i]);
            if (g.hasPicture) {
                PlacedGlyph placed;
                placed.letter = static_cast<int>(i);
                placed.page = g.page;
                placed.source = g.source;
                placed.width = static_cast<float>(g.source.w);
                placed.height = static_cast<float>(g.source.h);
                placed.x = pen + static_cast<float>(g.offsetX);
                placed.y = lineTop - static_cast<float>(g.offsetY) - placed.height;
                layout.letterGlyph[i] = static_cast<int>(layout.glyphs.size());
                layout.glyphs.push_back(placed);
            }
            pen += static_cast<float>(g.advance);
        }
    }
    return layout;
}

}  // namespace text
}  // namespace cocos2d
