// Digit strips for LabelAtlas, the signs around the numbers and the unit
// pictures of the coin displays.
#include "paint.h"
#include "picture.h"

#include <cmath>

namespace art {
namespace {

// Every strip but the floor numbers starts at ',' (code 44): , - . / 0-9 :
const char* const kCommaStrip = ",-./0123456789:";
const char* const kDigitStrip = "0123456789";

struct StripStyle {
    Color fill;
    Color outline;
    // Blank points kept at each side of a glyph, so that neighbouring glyphs
    // whose outlines would fill their cells still read apart.
    double inset = 0;
};

// Text drawn with hinting on whole pixels, so that the glyphs stay crisp when
// the engine samples the strip without smoothing.
void crispGlyph(cairo_t* cr, const std::string& text, double x, double y, double w, double h, const StripStyle& s,
                double outlineWidth)
{
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    cairo_font_options_t* opts = cairo_font_options_create();
    cairo_font_options_set_hint_style(opts, CAIRO_HINT_STYLE_FULL);
    cairo_font_options_set_hint_metrics(opts, CAIRO_HINT_METRICS_ON);
    cairo_font_options_set_antialias(opts, CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(cr, opts);
    cairo_font_options_destroy(opts);
    cairo_select_font_face(cr, "Noto Sans CJK JP", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    // Size the font on the digit '0' so every cell of a strip shares one size.
    double size = h;
    cairo_text_extents_t ext;
    for (int i = 0; i < 40; ++i) {
        cairo_set_font_size(cr, size);
        cairo_text_extents(cr, "0", &ext);
        if (ext.height <= h - outlineWidth - 1 && ext.width <= w - outlineWidth - 1 - 2 * s.inset)
            break;
        size -= 0.5;
    }
    double digitHeight = ext.height;
    cairo_text_extents(cr, text.c_str(), &ext);
    double baseline = std::round(y + (h + digitHeight) / 2);
    double left = std::round(x + (w - ext.width) / 2 - ext.x_bearing);
    cairo_move_to(cr, left, baseline);
    cairo_text_path(cr, text.c_str());
    if (outlineWidth > 0) {
        setColor(cr, s.outline);
        cairo_set_line_width(cr, outlineWidth * 2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
    }
    // A vertical gradient keeps the digits lively without blurring their edges.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, baseline - digitHeight, 0, baseline);
    Color top = lighten(s.fill, 0.35);
    cairo_pattern_add_color_stop_rgba(g, 0, top.r, top.g, top.b, 1);
    cairo_pattern_add_color_stop_rgba(g, 1, s.fill.r, s.fill.g, s.fill.b, 1);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

void addStrip(PictureList& out, const std::string& path, int cellW, int cellH, const char* chars, StripStyle style)
{
    std::string glyphs = chars;
    int count = static_cast<int>(glyphs.size());
    out.push_back({path, cellW * count, cellH, [=](cairo_t* cr) {
                       double outline = cellH >= 28 ? 2.0 : 1.5;
                       for (int i = 0; i < count; ++i)
                           crispGlyph(cr, glyphs.substr(i, 1), i * cellW, 0, cellW, cellH, style, outline);
                   }});
}

void addSign(PictureList& out, const std::string& path, int w, int h, const std::string& text, StripStyle style)
{
    out.push_back({path, w, h, [=](cairo_t* cr) { crispGlyph(cr, text, 0, 0, w, h, style, h >= 28 ? 2.0 : 1.5); }});
}

// Unit characters after each limb of a huge number; picture n carries the
// unit of limb position n + 1. Positions past 31 have no unit.
const char* const kUnits[] = {"万", "億", "兆", "京", "垓", "秭", "穰", "溝", "澗", "正", "載",
                              "極", "恒", "河", "沙", "阿", "憎", "祇", "那", "由", "多", "不",
                              "可", "思", "議", "天", "鐚", "攀", "彝", "營", "恵"};
constexpr int kUnitPictures = 56;

void addUnitPictures(PictureList& out, const char* pattern, int size, StripStyle style)
{
    int withGlyph = sizeof(kUnits) / sizeof(kUnits[0]);
    for (int i = 0; i < kUnitPictures; ++i) {
        if (i < withGlyph) {
            std::string glyph = kUnits[i];
            out.push_back({numbered(pattern, i), size, size, [=](cairo_t* cr) {
                               TextStyle t;
                               t.size = size * 0.86;
                               t.fill = style.fill;
                               t.outline = style.outline;
                               t.outlineWidth = size >= 28 ? 4 : 3;
                               drawText(cr, glyph, size / 2.0, size / 2.0 + 0.5, t);
                           }});
        } else {
            // No unit: a narrow transparent picture keeps the number's spacing.
            out.push_back({numbered(pattern, i), 4, size, [](cairo_t*) {}});
        }
    }
}

}  // namespace

void addNumberPictures(PictureList& out)
{
    const StripStyle white{rgb(0xffffff), kInk};
    const StripStyle gold{rgb(0xffc531), rgb(0x5a2d0c)};
    // The summon timers stand 72 points apart in 60-point labels; the blank
    // point at each side of a glyph keeps the characters of one timer apart.
    const StripStyle timer{rgb(0xd7d9e6), rgb(0x34324a), 1};
    const StripStyle cream{rgb(0xfff2c4), kInk};

    addStrip(out, "Game/number_tower_f.png", 14, 24, kDigitStrip, cream);
    addStrip(out, "UI/number/number_tower_head_small.png", 16, 20, kCommaStrip, white);
    addStrip(out, "UI/number/number_tower_head.png", 22, 28, kCommaStrip, white);
    addStrip(out, "UI/number/number_coin_head.png", 24, 32, kCommaStrip, gold);
    addStrip(out, "UI/number/number_summon_gray.png", 12, 18, kCommaStrip, timer);
    addStrip(out, "UI/number/number_coin_shop.png", 16, 20, kCommaStrip, gold);

    addSign(out, "UI/number/number_tower_head_f.png", 20, 28, "F", white);
    addSign(out, "UI/number/number_tower_head_slash.png", 16, 28, "/", white);
    addSign(out, "UI/number/number_head_g.png", 24, 32, "G", gold);
    addSign(out, "UI/number/number_shop_g.png", 16, 20, "G", gold);

    addUnitPictures(out, "UI/number/JP/number_coin_head_digit_%02d.png", 32, gold);
    addUnitPictures(out, "UI/number/JP/number_shop_digit_%02d.png", 20, gold);
}

}  // namespace art
