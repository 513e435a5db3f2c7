/*
 * Draws five summon beasts with cairo as outlined shapes, and gives each summon a theme colour.
 * drawSummonBeast moves the origin to the requested centre and scales by size / 110, so each beast
 * routine draws in its own small box around the origin. Its switch sends indices 0 to 3 to their
 * own routines and every other value to Odin. eyeAt and wing draw reusable parts in the caller's
 * current coordinates. Each part is painted right after its path is built, so the drawing order
 * decides which parts cover which.
 */
#include "summon_beasts.h"

#include <cmath>

namespace art {
namespace {

// All beasts are drawn in a 100 x 100 box centred on the origin, facing left.

void eyeAt(cairo_t* cr, double x, double y, double r, Color iris)
{
    // The white eyeball is slightly taller than wide. The iris is shifted left by a quarter radius
    // and a highlight sits up and left of it; for r = 5 the iris has radius 2.75 and is centred at
    // x - 1.25.
    ellipsePath(cr, x, y, r, r * 1.1);
    paintFlat(cr, kWhite, 2);
    circlePath(cr, x - r * 0.25, y, r * 0.55);
    fillPath(cr, iris);
    circlePath(cr, x - r * 0.45, y - r * 0.3, r * 0.22);
    fillPath(cr, kWhite);
}

void wing(cairo_t* cr, double x, double y, double span, Color c, bool feathered)
{
    cairo_move_to(cr, x, y);
    // The leading edge rises from (x, y) to the tip at (x + span, y - 0.7 span). For example, the
    // griffin's span 54 from (2, 0) ends at (56, -37.8).
    cairo_curve_to(cr, x + span * 0.3, y - span * 0.9, x + span * 0.9, y - span * 0.9, x + span, y - span * 0.7);
    if (feathered) {
        for (int k = 0; k < 4; ++k) {
            // Four feather notches step back from the tip, each k moving 0.22 span left and 0.16
            // span down. Each notch dips 0.2 span below its step point before coming back up.
            double fx = x + span * (1 - k * 0.22), fy = y - span * (0.7 - k * 0.16);
            cairo_line_to(cr, fx - span * 0.12, fy + span * 0.2);
            cairo_line_to(cr, fx - span * 0.2, fy + span * 0.12);
        }
    } else {
        // Without feathers, the trailing edge is a zigzag through four fixed fractions of the
        // span.
        cairo_line_to(cr, x + span * 0.75, y - span * 0.35);
        cairo_line_to(cr, x + span * 0.55, y - span * 0.4);
        cairo_line_to(cr, x + span * 0.4, y - span * 0.1);
        cairo_line_to(cr, x + span * 0.25, y - span * 0.2);
    }
    // Both variants end just below and right of the root, and close_path joins them back to (x,
    // y).
    cairo_line_to(cr, x + span * 0.1, y + span * 0.1);
    cairo_close_path(cr);
    paintShaded(cr, c);
}

void drawGriffin(cairo_t* cr)
{
    const Color lion = rgb(0xe8b050), feathers = rgb(0xfff8ec), beak = rgb(0xffb020);
    // The wing comes first so the body, chest and head painted after it hide its root.
    wing(cr, 2, 0, 54, rgb(0xf4e4c8), true);
    // lion's tail with its tuft
    cairo_move_to(cr, 40, 26);
    cairo_curve_to(cr, 56, 24, 52, 2, 44, -2);
    inkedStroke(cr, lion, 5);
    circlePath(cr, 44, -4, 6);
    paintShaded(cr, rgb(0xb8782a), 2.5);
    // lion body and hind leg
    ellipsePath(cr, 16, 24, 30, 17);
    paintShaded(cr, lion);
    roundedRect(cr, 26, 28, 14, 20, 6);
    paintShaded(cr, darken(lion, 0.1), 2.5);
    // feathered chest and the eagle's front leg with talons
    ellipsePath(cr, -10, 14, 16, 20);
    paintShaded(cr, feathers);
    roundedRect(cr, -16, 26, 10, 20, 4);
    paintShaded(cr, beak, 2.5);
    // The three talon strokes, 4 apart, are gathered into one path and stroked together once the
    // loop ends.
    for (double k = 0; k < 3; ++k) {
        cairo_move_to(cr, -18 + k * 4, 46);
        cairo_line_to(cr, -22 + k * 4, 50);
    }
    strokePath(cr, kInk, 2.5);
    // eagle head with a crest of feathers behind
    for (double k = 0; k < 3; ++k) {
        // Each crest feather is shifted 5 to 6 right and 6 to 8 down from the last. They are drawn
        // before the head circle so mostly their tips show behind it.
        polygonPath(cr, {{-10 + k * 5, -26 + k * 6}, {6 + k * 6, -34 + k * 8}, {-4 + k * 5, -16 + k * 6}});
        paintShaded(cr, feathers, 2);
    }
    circlePath(cr, -16, -14, 19);
    paintShaded(cr, feathers);
    // hooked beak pointing forward
    cairo_move_to(cr, -30, -22);
    cairo_curve_to(cr, -44, -24, -54, -16, -52, -4);
    cairo_curve_to(cr, -48, -8, -42, -8, -32, -6);
    cairo_close_path(cr);
    paintShaded(cr, beak, 2.5);
    eyeAt(cr, -22, -18, 5, rgb(0x2a2140));
    // This ink stroke is the brow above the eye.
    cairo_move_to(cr, -30, -27);
    cairo_line_to(cr, -16, -23);
    strokePath(cr, kInk, 3);
}

void drawDemonWolf(cairo_t* cr)
{
    // The glow is painted first so it stays behind the whole wolf.
    glow(cr, 0, 0, 56, rgb(0x9a3aff, 0.45));
    // flames of the mane
    for (int k = 0; k < 7; ++k) {
        // Seven mane spikes fan around (10, 0) from angle 0.9π to 2.1π. Each is a triangle with a
        // 0.4-radian base on a circle of radius 26 and its tip at radius 48. For k = 3, a = 1.5π,
        // which puts the tip at (10, -48), straight up.
        double a = M_PI * (0.9 + k * 0.2);
        cairo_move_to(cr, 10 + std::cos(a - 0.2) * 26, std::sin(a - 0.2) * 26);
        cairo_line_to(cr, 10 + std::cos(a) * 48, std::sin(a) * 48);
        cairo_line_to(cr, 10 + std::cos(a + 0.2) * 26, std::sin(a + 0.2) * 26);
        cairo_close_path(cr);
        paintShaded(cr, rgb(0x7a3ad8), 2);
    }
    // The head circle is painted over the spike bases so only the flames show around it.
    circlePath(cr, 8, 0, 30);
    paintShaded(cr, rgb(0x4a3a78));
    // snout
    cairo_move_to(cr, -6, -8);
    cairo_curve_to(cr, -30, -8, -46, 0, -46, 10);
    cairo_curve_to(cr, -40, 20, -16, 20, -2, 18);
    cairo_close_path(cr);
    paintShaded(cr, rgb(0x5a4a90));
    circlePath(cr, -44, 6, 5);
    fillPath(cr, kInk);
    // fangs
    for (double fx : {-34.0, -22.0}) {
        polygonPath(cr, {{fx, 16}, {fx + 5, 16}, {fx + 2, 26}});
        paintFlat(cr, kWhite, 1.5);
    }
    // ears
    for (double ex : {4.0, 22.0}) {
        polygonPath(cr, {{ex - 8, -24}, {ex + 2, -48}, {ex + 10, -22}});
        paintShaded(cr, rgb(0x4a3a78), 2.5);
    }
    // The red eye gets a glow laid over it.
    ellipsePath(cr, -8, -8, 6, 4);
    fillPath(cr, rgb(0xff2a4a));
    glow(cr, -8, -8, 10, rgb(0xff2a4a, 0.6));
}

void drawSeaMonster(cairo_t* cr)
{
    // waves
    for (int k = 0; k < 3; ++k) {
        cairo_move_to(cr, -50, 34 + k * 8);
        for (int i = 0; i < 5; ++i)
            cairo_curve_to(cr, -40 + i * 20, 24 + k * 8, -30 + i * 20, 44 + k * 8, -30 + i * 20, 34 + k * 8);
        strokePath(cr, k == 0 ? kWhite : rgb(0x4ab0ff), 4);
    }
    // tentacles
    for (int s : {-1, 1}) {
        cairo_move_to(cr, s * 18, 34);
        cairo_curve_to(cr, s * 40, 10, s * 50, -10, s * 36, -30);
        cairo_curve_to(cr, s * 44, -8, s * 30, 14, s * 26, 34);
        cairo_close_path(cr);
        paintShaded(cr, rgb(0x3ac0a0));
    }
    // head rising out of the sea
    cairo_move_to(cr, -26, 34);
    cairo_curve_to(cr, -30, -10, -20, -40, 0, -40);
    cairo_curve_to(cr, 20, -40, 30, -10, 26, 34);
    cairo_close_path(cr);
    paintShaded(cr, rgb(0x2aa8a0));
    for (int k = 0; k < 3; ++k) {
        // k % 2 drops the middle spot 6 lower than the outer two.
        circlePath(cr, -8 + k * 8, 10 + (k % 2) * 6, 3.5);
        fillPath(cr, rgb(0x8af0d8));
    }
    eyeAt(cr, -10, -18, 7, rgb(0xff8a2a));
    eyeAt(cr, 10, -18, 7, rgb(0xff8a2a));
    // This arc runs from 0.1π to 0.9π. Because cairo's y points down, it curves along the bottom,
    // making a smile under the eyes.
    cairo_arc(cr, 0, -2, 8, 0.1 * M_PI, 0.9 * M_PI);
    strokePath(cr, kInk, 3);
}

void drawWyvern(cairo_t* cr)
{
    // This is the same wing helper as the griffin's, without feathers.
    wing(cr, 4, -2, 50, rgb(0x8ad86a), false);
    // long tail
    cairo_move_to(cr, 20, 30);
    cairo_curve_to(cr, 44, 40, 50, 20, 48, 4);
    inkedStroke(cr, rgb(0x4aa84a), 5, 2);
    ellipsePath(cr, 8, 22, 22, 18);
    paintShaded(cr, rgb(0x4aa84a));
    ellipsePath(cr, 2, 28, 12, 10);
    fillPath(cr, rgb(0xf4e8a0));
    // neck and head
    cairo_move_to(cr, -4, 10);
    cairo_curve_to(cr, -12, -10, -18, -22, -24, -26);
    // The neck is a thick stroke of width 11, and the head ellipse painted next caps its end.
    inkedStroke(cr, rgb(0x4aa84a), 11, 2.5);
    ellipsePath(cr, -28, -30, 18, 13);
    paintShaded(cr, rgb(0x5ab85a));
    polygonPath(cr, {{-20, -40}, {-10, -54}, {-12, -38}});
    paintShaded(cr, rgb(0xfff1d6), 2);
    eyeAt(cr, -30, -34, 4.5, rgb(0xd82a2a));
    cairo_move_to(cr, -44, -26);
    cairo_line_to(cr, -30, -24);
    strokePath(cr, kInk, 2);
}

void drawOdin(cairo_t* cr)
{
    // The glow is painted first so it stays behind the spear and the figure.
    glow(cr, 0, -6, 56, rgb(0xfff0a0, 0.5));
    // spear behind
    cairo_move_to(cr, 30, 48);
    cairo_line_to(cr, 30, -46);
    inkedStroke(cr, rgb(0xc89a5a), 3, 1.5);
    polygonPath(cr, {{24, -42}, {30, -60}, {36, -42}});
    paintShaded(cr, rgb(0xd8e8ff), 2);
    // shoulders and cape
    roundedRect(cr, -36, 18, 72, 34, 14);
    paintShaded(cr, rgb(0x3a5ad8));
    roundedRect(cr, -26, 16, 52, 16, 8);
    paintShaded(cr, rgb(0xc8d0e0), 2.5);
    // face, beard
    circlePath(cr, 0, -6, 22);
    paintShaded(cr, rgb(0xffd9b8));
    // The beard is a crescent: an outer curve down to the chin, then an inner curve back to the
    // start.
    cairo_move_to(cr, -20, -2);
    cairo_curve_to(cr, -18, 30, 18, 30, 20, -2);
    cairo_curve_to(cr, 10, 8, -10, 8, -20, -2);
    paintShaded(cr, rgb(0xf0f0f4), 2.5);
    // eye patch and one eye
    cairo_move_to(cr, -22, -18);
    cairo_line_to(cr, 20, -4);
    strokePath(cr, kInk, 2.5);
    ellipsePath(cr, 8, -8, 6, 5);
    fillPath(cr, kInk);
    eyeAt(cr, -9, -8, 4, rgb(0x3a7aff));
    // winged helmet
    cairo_new_path(cr);
    // With y pointing down, the arc from π to 2π is the upper half-circle, forming the helmet
    // dome.
    cairo_arc(cr, 0, -12, 23, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    paintShaded(cr, rgb(0xd8dce8));
    for (int s : {-1, 1}) {
        cairo_move_to(cr, s * 20, -20);
        cairo_curve_to(cr, s * 34, -36, s * 42, -38, s * 46, -46);
        cairo_curve_to(cr, s * 40, -30, s * 34, -22, s * 22, -12);
        cairo_close_path(cr);
        paintShaded(cr, kWhite, 2.5);
    }
}

}  // namespace

Color summonColor(int summon)
{
    // The index wraps, so values past the last summon reuse colours; for example, 7 gives the
    // third colour.
    const Color colors[kSummonCount] = {rgb(0xffb020), rgb(0x8a4ad8), rgb(0x2ab0c0), rgb(0x4ab84a), rgb(0x3a6ae8)};
    return colors[summon % kSummonCount];
}

void drawSummonBeast(cairo_t* cr, int summon, double cx, double cy, double size)
{
    // save/restore keeps the translate and scale from reaching the caller's later drawing.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // Dividing by 110 rather than the box's 100 leaves room for parts that reach past it. For
    // example, the cut-in's size 250 gives a scale of about 2.27.
    cairo_scale(cr, size / 110, size / 110);
    switch (summon) {
    case 0: drawGriffin(cr); break;
    case 1: drawDemonWolf(cr); break;
    case 2: drawSeaMonster(cr); break;
    case 3: drawWyvern(cr); break;
    // default takes 4 and any other value not listed above.
    default: drawOdin(cr); break;
    }
    cairo_restore(cr);
}

}  // namespace art
