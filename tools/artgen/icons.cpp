/*
 * Draws the icons of the magics and the treasure items. Both public functions pass an index to
 * inBox, which moves the origin to the icon's centre, scales the 100-unit design box to the
 * requested size and then calls magic or item. Each of those switches on the index and builds
 * paths from shared helpers (arrow, heart, sword, ring, book, fruit, crown) that the caller then
 * paints. Indices that match no case, negative ones included, fall to the default branch: soul
 * reversal for magics and the goddess's crown for items.
 */
#include "icons.h"

#include "paint.h"
#include "summon_beasts.h"
#include "ui_kit.h"

#include <cmath>

namespace art {
namespace {

// All icons are drawn in a 100 x 100 box centred on the origin.

void upArrow(cairo_t* cr, double x, double y, double s)
{
    // Builds a seven-point up arrow with its tip at y - s and its shaft bottom at y + 0.8s, so the
    // head is 1.6s wide and the shaft 0.7s wide; with s = 16 that is 25.6 and 11.2 units.
    polygonPath(cr, {{x, y - s},
                     {x + s * 0.8, y - s * 0.1},
                     {x + s * 0.35, y - s * 0.1},
                     {x + s * 0.35, y + s * 0.8},
                     {x - s * 0.35, y + s * 0.8},
                     {x - s * 0.35, y - s * 0.1},
                     {x - s * 0.8, y - s * 0.1}});
    paintShaded(cr, rgb(0x5ae05a), 3);
}

// Builds only the path, so each caller chooses the fill. The bottom point is at y + 0.9s, and two
// mirrored curves meet at the notch at y - 0.35s.
void heartPath(cairo_t* cr, double x, double y, double s)
{
    cairo_move_to(cr, x, y + s * 0.9);
    cairo_curve_to(cr, x - s * 1.5, y - s * 0.1, x - s * 0.7, y - s * 1.1, x, y - s * 0.35);
    cairo_curve_to(cr, x + s * 0.7, y - s * 1.1, x + s * 1.5, y - s * 0.1, x, y + s * 0.9);
    cairo_close_path(cr);
}

// The angle is in radians, as cairo_rotate takes it, and 0 points the blade up (-y). The blade
// runs len units above the grip, plus a 10-unit tip. Save and restore keep the translate and
// rotate from leaking into later drawing; with angle -0.5 the tip leans left.
void sword(cairo_t* cr, double x, double y, double angle, double len)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    polygonPath(cr, {{-5, 0}, {5, 0}, {5, -len}, {0, -len - 10}, {-5, -len}});
    paintShaded(cr, rgb(0xe8f0fa), 3);
    roundedRect(cr, -14, -2, 28, 7, 3);
    paintShaded(cr, kGold, 2.5);
    roundedRect(cr, -3.5, 5, 7, 16, 3);
    paintShaded(cr, rgb(0x8a5a2e), 2.5);
    cairo_restore(cr);
}

// The band ellipse sits 10 units below the centre and the gem overlaps its top; only the gem
// colour differs between the rings that use it.
void ring(cairo_t* cr, Color gem)
{
    ellipsePath(cr, 0, 10, 30, 26);
    inkedStroke(cr, kGold, 8);
    polygonPath(cr, {{-14, -18}, {14, -18}, {20, -8}, {0, 12}, {-20, -8}});
    paintShaded(cr, gem, 3);
    gloss(cr, -5, -12, 6, 3, 0.8);
}

// A negative summonEmblem draws a star on the cover; 0 and above draws that summon's beast on a
// white disc. The translucent rectangle darkens the left 10 units as the spine, and the cream
// strip at x 26 to 36 forms the page edges.
void book(cairo_t* cr, Color cover, int summonEmblem)
{
    roundedRect(cr, -30, -36, 62, 74, 6);
    paintShaded(cr, cover);
    roundedRect(cr, 26, -32, 10, 68, 3);
    paintShaded(cr, kCream, 2.5);
    cairo_rectangle(cr, -30, -36, 10, 74);
    fillPath(cr, withAlpha(kInk, 0.25));
    if (summonEmblem >= 0) {
        circlePath(cr, 2, 0, 22);
        paintFlat(cr, withAlpha(kWhite, 0.85), 2);
        drawSummonBeast(cr, summonEmblem, 2, 0, 40);
    } else {
        starPath(cr, 2, 0, 16, 7, 6);
        paintShaded(cr, rgb(0xffe14a), 2.5);
    }
}

// The optional emblem goes on a small white disc at (16, 22), the fruit's lower right, so the
// fruit shape stays readable.
void fruit(cairo_t* cr, Color skin, int summonEmblem)
{
    circlePath(cr, 0, 6, 32);
    paintShaded(cr, skin);
    cairo_move_to(cr, 0, -24);
    cairo_curve_to(cr, 2, -34, 6, -38, 10, -42);
    strokePath(cr, rgb(0x6a4a2a), 4);
    ellipsePath(cr, 14, -32, 12, 6);
    paintShaded(cr, rgb(0x5ac84a), 2.5);
    gloss(cr, -12, -8, 9, 6, 0.7);
    if (summonEmblem >= 0) {
        circlePath(cr, 16, 22, 16);
        paintFlat(cr, kWhite, 2.5);
        drawSummonBeast(cr, summonEmblem, 16, 22, 28);
    }
}

// Three gems sit along the band at x -20, 0 and 20, and a fourth sits on the centre peak at (0,
// -30).
void crown(cairo_t* cr, Color metal, Color gem)
{
    polygonPath(cr, {{-34, 24}, {-38, -20}, {-18, 0}, {0, -30}, {18, 0}, {38, -20}, {34, 24}});
    paintShaded(cr, metal);
    roundedRect(cr, -36, 16, 72, 14, 4);
    paintShaded(cr, darken(metal, 0.1), 3);
    for (double gx : {-20.0, 0.0, 20.0}) {
        circlePath(cr, gx, 23, 4.5);
        paintFlat(cr, gem, 2);
    }
    circlePath(cr, 0, -30, 5);
    paintFlat(cr, gem, 2);
}

// Cases 0 to 11 are explicit; every other m, including out-of-range values, draws the default
// icon.
void magic(cairo_t* cr, int m)
{
    switch (m) {
    case 0:  // hero's soul: a blue flame holding a sword
        cairo_move_to(cr, 0, 40);
        cairo_curve_to(cr, -40, 36, -34, -10, -6, -40);
        cairo_curve_to(cr, -4, -20, 8, -24, 14, -34);
        cairo_curve_to(cr, 40, -6, 36, 36, 0, 40);
        paintShaded(cr, rgb(0x4ab0ff));
        sword(cr, 0, 22, 0, 34);
        break;
    case 1:  // save point moved up: the crystal with an arrow
        polygonPath(cr, {{-6, -36}, {14, 0}, {-6, 38}, {-26, 0}});
        paintShaded(cr, rgb(0x4ad8ff));
        upArrow(cr, 24, 8, 18);
        break;
    case 2:  // stronger heroes appear more often: golden star and arrow
        starPath(cr, -6, 2, 34, 15, 5);
        paintShaded(cr, rgb(0xffd23f));
        upArrow(cr, 26, 14, 16);
        break;
    case 3:  // more coins
        // Three coins stacked 14 units apart, at y 26, 12 and -2.
        for (int k = 0; k < 3; ++k)
            drawCoin(cr, -10, 26 - k * 14, 22);
        upArrow(cr, 26, 6, 16);
        break;
    case 4: {  // golden carp more often
        ellipsePath(cr, -4, 4, 30, 20);
        paintShaded(cr, rgb(0xffcf30));
        polygonPath(cr, {{22, 4}, {40, -12}, {40, 20}});
        paintShaded(cr, rgb(0xffb020), 3);
        circlePath(cr, -18, -2, 5);
        fillPath(cr, kInk);
        upArrow(cr, 10, -22, 12);
        break;
    }
    case 5:  // critical sniper: a crosshair
        circlePath(cr, 0, 0, 34);
        inkedStroke(cr, rgb(0xff4a4a), 5, 2.5);
        circlePath(cr, 0, 0, 14);
        paintShaded(cr, rgb(0xff4a4a));
        // Four spokes at 0, 90, 180 and 270 degrees run from radius 22 to 44. They cross the ring
        // at 34, leave the inner disc at 14 clear, and are stroked together as one path.
        for (int k = 0; k < 4; ++k) {
            double a = k * M_PI / 2;
            cairo_move_to(cr, std::cos(a) * 22, std::sin(a) * 22);
            cairo_line_to(cr, std::cos(a) * 44, std::sin(a) * 44);
        }
        strokePath(cr, kInk, 5);
        break;
    case 6:  // critical storm: a burst
        starPath(cr, 0, 0, 42, 20, 10);
        paintShaded(cr, rgb(0xff7a2a));
        starPath(cr, 0, 0, 24, 12, 10);
        paintShaded(cr, rgb(0xffe14a), 2);
        break;
    case 7:  // dragon's creed: a shield with a dragon wing
        cairo_move_to(cr, -32, -34);
        cairo_line_to(cr, 32, -34);
        cairo_curve_to(cr, 32, 10, 20, 30, 0, 42);
        cairo_curve_to(cr, -20, 30, -32, 10, -32, -34);
        paintShaded(cr, rgb(0x4a7ae8));
        drawSummonBeast(cr, 3, 0, 0, 56);
        break;
    case 8: {  // B dash: a winged boot running left
        // Three speed lines at y 8, 18 and 28 trail to the right, behind a boot that runs left.
        for (int k = 0; k < 3; ++k) {
            cairo_move_to(cr, 20, 8 + k * 10);
            cairo_line_to(cr, 44, 8 + k * 10);
        }
        inkedStroke(cr, rgb(0x6ec6ff), 4, 2);
        // wing at the heel
        cairo_move_to(cr, 10, -14);
        cairo_curve_to(cr, 24, -34, 40, -38, 46, -30);
        cairo_curve_to(cr, 38, -26, 40, -18, 30, -14);
        cairo_curve_to(cr, 34, -8, 24, -4, 12, -2);
        cairo_close_path(cr);
        paintShaded(cr, kWhite, 2.5);
        // shaft, foot with the toe forward, sole and cuff
        cairo_move_to(cr, -10, -36);
        cairo_line_to(cr, 14, -36);
        cairo_line_to(cr, 16, 22);
        cairo_line_to(cr, -34, 22);
        // This curve rounds the toe at the left end of the foot.
        cairo_curve_to(cr, -44, 22, -44, 4, -30, 2);
        cairo_line_to(cr, -10, 0);
        cairo_close_path(cr);
        paintShaded(cr, rgb(0xe8453c));
        roundedRect(cr, -42, 20, 60, 9, 4);
        paintShaded(cr, rgb(0x5a3a2a), 2.5);
        roundedRect(cr, -14, -40, 32, 10, 4);
        paintShaded(cr, kGold, 2.5);
        break;
    }
    case 9:  // more HP: a heart with a plus
        heartPath(cr, -4, 4, 30);
        paintShaded(cr, rgb(0xff4a6a));
        // The two bars share the centre (24, -17) and are painted as one path, so the plus is
        // outlined as a single shape.
        cairo_rectangle(cr, 20, -30, 8, 26);
        cairo_rectangle(cr, 11, -21, 26, 8);
        paintShaded(cr, rgb(0x5ae05a), 2.5);
        break;
    case 10:  // more attack: a sword with an arrow
        sword(cr, -8, 26, -0.5, 44);
        upArrow(cr, 24, 14, 16);
        break;
    case 11:  // bonds of the party: two linked hearts
        heartPath(cr, -14, 2, 22);
        paintShaded(cr, rgb(0xff6fae));
        heartPath(cr, 14, 8, 22);
        paintShaded(cr, rgb(0x6ec6ff));
        break;
    default: {  // soul reversal: the tower inside turning arrows
        cairo_rectangle(cr, -12, -22, 24, 48);
        paintShaded(cr, rgb(0xe8d2a8), 3);
        polygonPath(cr, {{-16, -20}, {0, -38}, {16, -20}});
        paintShaded(cr, rgb(0xe8453c), 3);
        // Each arc spans 0.3 to 2.5 rad, about 126 degrees, in opposite halves, which leaves two
        // gaps. cairo_new_path drops any current point, so cairo_arc does not draw a joining line
        // from earlier drawing.
        for (int s : {0, 1}) {
            cairo_new_path(cr);
            cairo_arc(cr, 0, 0, 40, s * M_PI + 0.3, s * M_PI + 2.5);
            inkedStroke(cr, rgb(0xb070ff), 5, 2);
        }
        break;
    }
    }
}

// Cases 0 to 22 are explicit; any other i draws the goddess's crown.
void item(cairo_t* cr, int i)
{
    switch (i) {
    case 0:  // demon's tail
        cairo_move_to(cr, -34, 30);
        cairo_curve_to(cr, 10, 40, -30, -10, 14, -20);
        inkedStroke(cr, rgb(0x8a4ad8), 7, 2.5);
        polygonPath(cr, {{8, -16}, {36, -38}, {24, -8}});
        paintShaded(cr, rgb(0x8a4ad8));
        break;
    case 1: ring(cr, rgb(0xff3a5a)); break;  // ring of life
    case 2: ring(cr, rgb(0x4ab0ff)); break;  // ring of prayer
    case 3:                                  // pearl bracelet
        // Twelve pearls spaced 30 degrees apart on an ellipse with radii 28 and 24.
        for (int k = 0; k < 12; ++k) {
            double a = k * M_PI / 6;
            circlePath(cr, std::cos(a) * 28, std::sin(a) * 24, 9);
            paintShaded(cr, rgb(0xf8f0ff), 2);
        }
        break;
    case 4:  // pegasus feather
        cairo_move_to(cr, -30, 36);
        cairo_curve_to(cr, -20, 0, 10, -30, 34, -38);
        cairo_curve_to(cr, 30, -10, 10, 20, -30, 36);
        paintShaded(cr, kWhite);
        cairo_move_to(cr, -30, 36);
        cairo_curve_to(cr, -10, 10, 10, -14, 30, -32);
        strokePath(cr, rgb(0x9ab8e8), 2.5);
        break;
    case 5: book(cr, rgb(0x4ab84a), -1); break;  // green spell book
    case 6:                                      // smoked meat
        ellipsePath(cr, -6, 0, 30, 24);
        paintShaded(cr, rgb(0xb0583a));
        ellipsePath(cr, -12, -4, 14, 9);
        fillPath(cr, withAlpha(rgb(0xe88a6a), 0.7));
        roundedRect(cr, 18, -6, 24, 10, 5);
        paintShaded(cr, kCream, 2.5);
        circlePath(cr, 42, -6, 7);
        circlePath(cr, 42, 6, 7);
        paintShaded(cr, kCream, 2.5);
        break;
    case 7:  // stinky cheese
        polygonPath(cr, {{-36, 26}, {36, 26}, {36, -2}, {-20, -20}});
        paintShaded(cr, rgb(0xffd84a));
        for (Point p : std::vector<Point>{{-10, 6}, {14, 14}, {20, -2}}) {
            circlePath(cr, p.x, p.y, 5);
            fillPath(cr, rgb(0xe0a820));
        }
        // Three wavy stink lines at x -20, -4 and 12, rising from y -24 to -46.
        for (int k = 0; k < 3; ++k) {
            cairo_move_to(cr, -20 + k * 16, -24);
            cairo_curve_to(cr, -26 + k * 16, -32, -14 + k * 16, -38, -20 + k * 16, -46);
        }
        strokePath(cr, rgb(0x8ac84a), 3.5);
        break;
    case 8:  // golden magatama
        // round head, tail curling down to a point
        cairo_move_to(cr, 22, 38);
        cairo_curve_to(cr, -10, 36, -30, 20, -28, -6);
        // The arc starts at angle pi, which is (-28, -6), exactly where the curve ended, so no
        // straight segment joins them. It then sweeps clockwise over the top to 2.35 pi, just past
        // the right side.
        cairo_arc(cr, -4, -6, 24, M_PI, 2.35 * M_PI);
        cairo_curve_to(cr, 8, 26, 16, 34, 22, 38);
        cairo_close_path(cr);
        paintShaded(cr, rgb(0xffcf30));
        circlePath(cr, -6, -10, 6);
        paintFlat(cr, rgb(0xb87a10), 2);
        gloss(cr, -14, -20, 8, 4, 0.7);
        break;
    case 9:
    case 10:
    case 11:
    case 12:
    case 13:  // books of the five summons
        // i - 9 maps items 9 to 13 onto summons 0 to 4, for both the cover colour and the emblem.
        book(cr, summonColor(i - 9), i - 9);
        break;
    case 14:  // suspicious liquid
        roundedRect(cr, -8, -38, 16, 18, 3);
        paintShaded(cr, rgb(0xd8e8f0), 2.5);
        circlePath(cr, 0, 10, 30);
        paintShaded(cr, rgb(0xd8e8f0));
        // The clip to the inner circle of radius 27 keeps the liquid rectangle, which starts at y
        // 4, inside the flask. The restore removes the clip before the bubbles are drawn.
        cairo_save(cr);
        circlePath(cr, 0, 10, 27);
        cairo_clip(cr);
        cairo_rectangle(cr, -30, 4, 60, 40);
        paintShaded(cr, rgb(0x9a3ad8), 0);
        cairo_restore(cr);
        for (Point p : std::vector<Point>{{-8, 14}, {6, 22}, {10, 8}}) {
            circlePath(cr, p.x, p.y, 3.5);
            fillPath(cr, withAlpha(kWhite, 0.6));
        }
        gloss(cr, -12, -4, 6, 10, 0.7);
        break;
    case 15: crown(cr, rgb(0xffc83a), rgb(0xff3a5a)); break;  // golden crown
    case 16:                                                  // goddess's fruit
        glow(cr, 0, 4, 48, rgb(0xfff6a8, 0.8));
        fruit(cr, rgb(0xff8ab0), -1);
        break;
    case 17:  // cursed mask
        glow(cr, 0, 0, 48, rgb(0x8a3aff, 0.5));
        cairo_move_to(cr, -30, -30);
        cairo_curve_to(cr, -10, -40, 10, -40, 30, -30);
        cairo_curve_to(cr, 34, 10, 16, 38, 0, 40);
        cairo_curve_to(cr, -16, 38, -34, 10, -30, -30);
        paintShaded(cr, rgb(0xe8e0f0));
        for (int s : {-1, 1}) {
            polygonPath(cr, {{s * 20.0, -14}, {s * 6.0, -8}, {s * 18.0, 0}});
            fillPath(cr, kInk);
        }
        cairo_move_to(cr, -12, 20);
        cairo_curve_to(cr, -4, 14, 4, 26, 12, 20);
        strokePath(cr, kInk, 3.5);
        break;
    case 18:
    case 19:
    case 20:
    case 21:
    case 22:  // fruits of the five summons
        // i - 18 maps items 18 to 22 onto summons 0 to 4, with the skin a lightened summon colour.
        fruit(cr, lighten(summonColor(i - 18), 0.2), i - 18);
        break;
    default:  // goddess's crown
        glow(cr, 0, 0, 48, rgb(0xfff6a8, 0.6));
        crown(cr, rgb(0xdfe6f5), rgb(0x4ad1ff));
        break;
    }
}

// The scale by size/100 turns the design box into a size-by-size square, so with size 50 every
// coordinate and line width is halved. Save and restore return the caller's transform after
// drawing.
void inBox(cairo_t* cr, double cx, double cy, double size, void (*draw)(cairo_t*, int), int index)
{
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, size / 100, size / 100);
    draw(cr, index);
    cairo_restore(cr);
}

}  // namespace

// The same index can reach the default branch, so an m outside 0 to 12 still draws the
// soul-reversal icon.
void drawMagicIcon(cairo_t* cr, int m, double cx, double cy, double size)
{
    inBox(cr, cx, cy, size, magic, m);
}
void drawItemIcon(cairo_t* cr, int i, double cx, double cy, double size)
{
    inBox(cr, cx, cy, size, item, i);
}

}  // namespace art
