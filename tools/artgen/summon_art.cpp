// The cut-ins that sweep across the screen when a summon is called.
#include "paint.h"
#include "picture.h"
#include "summon_beasts.h"

#include <cmath>

namespace art {
namespace {

// Every cut-in picture is 640 by 280. The band's corners below, the beast's centre row kCutH / 2 =
// 140 and the title's position are all laid out against these two sizes.
constexpr int kCutW = 640, kCutH = 280;

const char* const kSummonTitles[kSummonCount] = {"召唤狮鹫", "召唤魔狼", "召唤海怪", "召唤翼龙", "召唤奥丁"};

void drawCutIn(cairo_t* cr, int summon)
{
    Color c = summonColor(summon);
    // slanted band
    polygonPath(cr, {{0, 40}, {kCutW, 10}, {kCutW, kCutH - 40}, {0, kCutH - 10}});
    // The horizontal gradient is dark at both ends and lighter in the middle, and is built from
    // the summon's theme colour. cairo_fill_preserve keeps the band path so strokePath can outline
    // it after the pattern is released.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, kCutW, 0);
    Color dark = darken(c, 0.5), light = lighten(c, 0.2);
    cairo_pattern_add_color_stop_rgb(g, 0, dark.r, dark.g, dark.b);
    cairo_pattern_add_color_stop_rgb(g, 0.5, light.r, light.g, light.b);
    cairo_pattern_add_color_stop_rgb(g, 1, dark.r, dark.g, dark.b);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    strokePath(cr, kInk, 4);
    // speed lines
    cairo_save(cr);
    // The same band is rebuilt as a clip, so speed lines that start as far left as x = -100 or run
    // past the right edge stay inside it. The save/restore pair drops the clip before the trims
    // are drawn.
    polygonPath(cr, {{0, 40}, {kCutW, 10}, {kCutW, kCutH - 40}, {0, kCutH - 10}});
    cairo_clip(cr);
    // The seed is summon + 40, for example 42 for summon 2.
    Dice dice(summon + 40);
    for (int i = 0; i < 26; ++i) {
        double y = dice.range(20, kCutH - 20), x = dice.range(-100, kCutW);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + dice.range(80, 220), y - 8);
        strokePath(cr, withAlpha(kWhite, dice.range(0.2, 0.6)), dice.range(2, 5));
    }
    cairo_restore(cr);
    // gold trims
    for (double off : {0.0, 1.0}) {
        // off 0 traces the top edge from (0, 40) to (640, 10), and off 1 traces the bottom edge
        // from (0, 270) to (640, 240), matching the band's corners.
        cairo_move_to(cr, 0, off ? kCutH - 10 : 40);
        cairo_line_to(cr, kCutW, off ? kCutH - 40 : 10);
        strokePath(cr, kGold, 6);
    }
    glow(cr, 220, kCutH / 2, 150, withAlpha(kWhite, 0.45));
    drawSummonBeast(cr, summon, 220, kCutH / 2 + 6, 250);
    TextStyle title;
    title.size = 46;
    title.fill = kWhite;
    title.outline = darken(c, 0.6);
    title.outlineWidth = 8;
    // kSummonTitles is indexed directly, so summon must lie in 0 to kSummonCount - 1.
    drawText(cr, kSummonTitles[summon], 470, kCutH / 2 - 6, title);
}

}  // namespace

void addSummonPictures(PictureList& out)
{
    for (int s = 0; s < kSummonCount; ++s)
        out.push_back(
            {numbered("Game/summon/img_cutin_%02d.png", s), kCutW, kCutH, [=](cairo_t* cr) { drawCutIn(cr, s); }});
}

}  // namespace art
