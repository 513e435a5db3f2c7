/*
 * Draws one cartoon creature into a box with cairo from a CreatureLook. drawCreature works out the
 * body's width and height from the box, the squash factor and the parts that need room, then
 * paints in painter's order: shadow, wings, feet, horns or ears, body, wrapper, pattern, outline,
 * gloss, arms, topper and face, so each later part covers the roots of earlier ones. bodyPath is
 * the one outline shared by the body fill, the clip behind patterns and wrappers, and the
 * re-stroke. Caterpillars take their own path and are built from separate round segments.
 */
#include "creature.h"

#include <cmath>

namespace art {
namespace {

// The body outline inside the box (cx = centre, bottom = ground line).
void bodyPath(cairo_t* cr, Body body, double cx, double bottom, double w, double h)
{
    // top is bottom - h, and every shape is laid out between top and bottom with cx as its centre.
    double top = bottom - h;
    switch (body) {
    case Body::Blob:
        cairo_move_to(cr, cx - w / 2, bottom);
        cairo_curve_to(cr, cx - w / 2, top + h * 0.2, cx - w * 0.25, top, cx, top);
        cairo_curve_to(cr, cx + w * 0.25, top, cx + w / 2, top + h * 0.2, cx + w / 2, bottom);
        cairo_close_path(cr);
        break;
    case Body::Round:
    // Round and Bird share the same ellipse, which fills the whole box.
    case Body::Bird: ellipsePath(cr, cx, bottom - h / 2, w / 2, h / 2); break;
    case Body::Tall: roundedRect(cr, cx - w * 0.35, top, w * 0.7, h, w * 0.3); break;
    case Body::Boxy: roundedRect(cr, cx - w / 2, top, w, h, std::min(w, h) * 0.18); break;
    case Body::Pear:
        cairo_move_to(cr, cx, top);
        cairo_curve_to(cr, cx + w * 0.3, top, cx + w * 0.2, top + h * 0.4, cx + w / 2, bottom - h * 0.25);
        cairo_curve_to(cr, cx + w * 0.55, bottom, cx + w * 0.3, bottom, cx, bottom);
        cairo_curve_to(cr, cx - w * 0.3, bottom, cx - w * 0.55, bottom, cx - w / 2, bottom - h * 0.25);
        cairo_curve_to(cr, cx - w * 0.2, top + h * 0.4, cx - w * 0.3, top, cx, top);
        cairo_close_path(cr);
        break;
    // Eighteen points around an ellipse, with odd points pulled in to 0.82 of the radius, give
    // nine spikes. Points below the ground line are clamped to it, so the lower spikes flatten
    // along the bottom.
    case Body::Spiky: {
        std::vector<Point> pts;
        int n = 18;
        for (int i = 0; i < n; ++i) {
            double a = 2 * M_PI * i / n;
            double r = (i % 2) ? 0.82 : 1.0;
            double py = bottom - h / 2 - std::sin(a) * h / 2 * r;
            pts.push_back({cx + std::cos(a) * w / 2 * r, std::min(py, bottom)});
        }
        polygonPath(cr, pts);
        break;
    }
    case Body::Caterpillar:  // drawn segment by segment; this is the outline for patterns
        roundedRect(cr, cx - w / 2, bottom - h * 0.7, w, h * 0.7, h * 0.35);
        break;
    case Body::Cupcake: {
        // pleated wrapper below, a bumpy dome of frosting on top
        double waist = bottom - h * 0.45;
        cairo_move_to(cr, cx - w * 0.36, bottom);
        cairo_line_to(cr, cx - w / 2, waist);
        for (int k = 0; k < 4; ++k) {
            double x0 = cx - w / 2 + k * w / 4;
            double bump = k == 1 || k == 2 ? h * 0.55 : h * 0.35;
            cairo_curve_to(cr, x0, waist - bump, x0 + w / 4, waist - bump, x0 + w / 4, waist);
        }
        cairo_line_to(cr, cx + w * 0.36, bottom);
        cairo_close_path(cr);
        break;
    }
    case Body::Ghost: {
        // The head arc's centre is clamped to 4 px above the bottom, so a ghost shorter than its
        // radius still ends at the hem. The hem then runs right to left as three scallops, each
        // w/3 wide, whose control points dip to 4 px below the bottom.
        double r = w / 2;
        cairo_move_to(cr, cx - r, bottom - 4);
        cairo_line_to(cr, cx - r, std::min(bottom - 4, top + r));
        cairo_arc(cr, cx, std::min(bottom - 4, top + r), r, M_PI, 2 * M_PI);
        cairo_line_to(cr, cx + r, bottom - 4);
        for (int k = 0; k < 3; ++k) {
            double x0 = cx + r - k * w / 3;
            cairo_curve_to(cr, x0 - w / 12, bottom + 4, x0 - w / 4, bottom + 4, x0 - w / 3, bottom - 4);
        }
        cairo_close_path(cr);
        break;
    }
    }
}

void eyesAndMouth(cairo_t* cr, const CreatureLook& look, double cx, double cy, double size)
{
    // eyes look to the right, where the heroes come from
    double s = size;
    // A look with one eye gets a single centred eye and one with three gets a triangle of eyes.
    // Any other count gets two. All eyes sit right of cx.
    std::vector<Point> eyes;
    if (look.eyes == 1)
        eyes = {{cx + s * 0.15, cy}};
    else if (look.eyes == 3)
        eyes = {{cx - s * 0.2, cy + s * 0.05}, {cx + s * 0.12, cy - s * 0.12}, {cx + s * 0.42, cy + s * 0.05}};
    else
        eyes = {{cx - s * 0.08, cy}, {cx + s * 0.36, cy}};
    // A single eye is larger: radius 0.26 of size against 0.16.
    double er = look.eyes == 1 ? s * 0.26 : s * 0.16;
    for (auto e : eyes) {
        ellipsePath(cr, e.x, e.y, er, er * 1.15);
        paintFlat(cr, kWhite, 2.5);
        // The pupil is shifted right by 0.35 of the eye radius so the gaze points right. A small
        // white highlight is added up and to the left.
        circlePath(cr, e.x + er * 0.35, e.y + er * 0.1, er * 0.55);
        fillPath(cr, rgb(0x2a2140));
        circlePath(cr, e.x + er * 0.15, e.y - er * 0.2, er * 0.2);
        fillPath(cr, kWhite);
        if (look.angryBrows) {
            // The brow runs from above the eye's left edge down to its right edge, 1.5 then 1.0
            // radii above the centre.
            cairo_move_to(cr, e.x - er, e.y - er * 1.5);
            cairo_line_to(cr, e.x + er, e.y - er * 1.0);
            strokePath(cr, kInk, 3);
        }
    }
    // The mouth sits 0.16 of size right of the centre and 0.42 below it, matching the eyes' right
    // shift.
    double mx = cx + s * 0.16, my = cy + s * 0.42;
    double mw = s * 0.28;
    switch (look.mouth) {
    case Mouth::Smile:
        cairo_arc(cr, mx, my - mw * 0.4, mw, 0.15 * M_PI, 0.85 * M_PI);
        strokePath(cr, kInk, 2.5);
        break;
    case Mouth::Fangs:
        cairo_move_to(cr, mx - mw, my);
        cairo_line_to(cr, mx + mw, my);
        strokePath(cr, kInk, 2.5);
        for (double fx : {mx - mw * 0.6, mx + mw * 0.4}) {
            polygonPath(cr, {{fx, my}, {fx + mw * 0.35, my}, {fx + mw * 0.17, my + mw * 0.5}});
            paintFlat(cr, kWhite, 1.5);
        }
        break;
    case Mouth::Open:
        ellipsePath(cr, mx, my, mw * 0.7, mw * 0.55);
        paintFlat(cr, rgb(0xb0304a), 2.5);
        ellipsePath(cr, mx, my + mw * 0.25, mw * 0.4, mw * 0.2);
        fillPath(cr, rgb(0xff7a8a));
        break;
    case Mouth::Zigzag:
        cairo_move_to(cr, mx - mw, my);
        for (int i = 1; i <= 4; ++i)
            cairo_line_to(cr, mx - mw + i * mw / 2, my + (i % 2 ? mw * 0.3 : 0));
        strokePath(cr, kInk, 2.5);
        break;
    case Mouth::Beak:
        polygonPath(cr,
                    {{mx - mw * 0.3, my - mw * 0.5}, {mx + mw * 1.3, my - mw * 0.1}, {mx - mw * 0.3, my + mw * 0.35}});
        paintShaded(cr, rgb(0xffa63a), 2.5);
        break;
    }
    // blush
    ellipsePath(cr, cx - s * 0.3, cy + s * 0.32, s * 0.1, s * 0.05);
    fillPath(cr, rgb(0xff7a8a, 0.5));
}

void hornsOrEars(cairo_t* cr, const CreatureLook& look, double cx, double top, double w)
{
    // Ears take the body colour darkened by 0.1 so they read apart from the body they stand on.
    Color horn = rgb(0xfff1d6);
    Color ear = darken(look.color, 0.1);
    switch (look.horns) {
    case Horns::None: break;
    case Horns::Pair:
        for (int s : {-1, 1}) {
            double hx = cx + s * w * 0.22;
            // Each horn's tip leans 10 px outward, because s flips the sign on each side.
            polygonPath(cr, {{hx - 7, top + 8}, {hx + s * 10, top - 16}, {hx + 7, top + 8}});
            paintShaded(cr, horn, 2.5);
        }
        break;
    case Horns::Single:
        polygonPath(cr, {{cx - 7, top + 8}, {cx + 2, top - 20}, {cx + 8, top + 8}});
        paintShaded(cr, kGold, 2.5);
        break;
    case Horns::Antennae:
        for (int s : {-1, 1}) {
            cairo_move_to(cr, cx + s * 8, top + 6);
            // Each antenna curves outward and ends at a knob 20 px out and 18 px up, filled with
            // the accent colour.
            cairo_curve_to(cr, cx + s * 10, top - 8, cx + s * 18, top - 14, cx + s * 20, top - 18);
            strokePath(cr, kInk, 3);
            circlePath(cr, cx + s * 20, top - 18, 5);
            paintShaded(cr, look.accent, 2);
        }
        break;
    case Horns::Ears:
        for (int s : {-1, 1}) {
            ellipsePath(cr, cx + s * w * 0.3, top + 2, w * 0.12, 13);
            paintShaded(cr, ear, 2.5);
            ellipsePath(cr, cx + s * w * 0.3, top + 4, w * 0.06, 8);
            fillPath(cr, rgb(0xffb0c0));
        }
        break;
    case Horns::CatEars:
        for (int s : {-1, 1}) {
            double hx = cx + s * w * 0.25;
            polygonPath(cr, {{hx - 11, top + 12}, {hx + s * 4, top - 12}, {hx + 11, top + 12}});
            paintShaded(cr, ear, 2.5);
        }
        break;
    }
}

// Sizes are fixed pixels around (cx, top), except Cream, whose width follows w. The caller draws
// it after the body so it sits over the top edge.
void topper(cairo_t* cr, Topper t, double cx, double top, double w)
{
    switch (t) {
    case Topper::None: break;
    case Topper::Sprout:
        cairo_move_to(cr, cx, top + 4);
        cairo_line_to(cr, cx, top - 10);
        strokePath(cr, kInk, 3);
        for (int s : {-1, 1}) {
            ellipsePath(cr, cx + s * 8, top - 13, 8, 4.5);
            paintShaded(cr, rgb(0x6fd84a), 2);
        }
        break;
    case Topper::Cherry:
        cairo_move_to(cr, cx + 2, top - 8);
        cairo_curve_to(cr, cx + 4, top - 18, cx + 10, top - 22, cx + 14, top - 24);
        strokePath(cr, rgb(0x3a8a2a), 2.5);
        circlePath(cr, cx, top - 4, 8);
        paintShaded(cr, rgb(0xff2d4a), 2.5);
        gloss(cr, cx - 2, top - 8, 3, 2, 0.8);
        break;
    case Topper::Cream:
        // Three layers of cream stack upward, each 7 px higher and 5 px narrower than the one
        // below.
        for (int i = 0; i < 3; ++i) {
            ellipsePath(cr, cx, top - i * 7, w * 0.22 - i * 5, 6);
            paintShaded(cr, rgb(0xfffaf0), 2);
        }
        break;
    case Topper::Cap:
        polygonPath(cr, {{cx - 20, top - 6}, {cx, top - 14}, {cx + 20, top - 6}, {cx, top + 2}});
        paintShaded(cr, rgb(0x34355a), 2.5);
        cairo_move_to(cr, cx + 10, top - 6);
        cairo_line_to(cr, cx + 14, top + 8);
        strokePath(cr, kGold, 2.5);
        break;
    case Topper::Pencil:
        polygonPath(cr, {{cx - 5, top + 4}, {cx - 5, top - 14}, {cx, top - 22}, {cx + 5, top - 14}, {cx + 5, top + 4}});
        paintShaded(cr, rgb(0xffd23f), 2.5);
        polygonPath(cr, {{cx - 3, top - 16}, {cx, top - 22}, {cx + 3, top - 16}});
        fillPath(cr, kInk);
        break;
    case Topper::Bow:
        for (int s : {-1, 1}) {
            polygonPath(cr, {{cx, top - 2}, {cx + s * 14, top - 10}, {cx + s * 14, top + 6}});
            paintShaded(cr, rgb(0xff6fae), 2.5);
        }
        circlePath(cr, cx, top - 2, 4);
        paintFlat(cr, rgb(0xff6fae), 2);
        break;
    case Topper::Flame:
        cairo_move_to(cr, cx - 10, top + 4);
        cairo_curve_to(cr, cx - 12, top - 10, cx - 2, top - 14, cx, top - 26);
        cairo_curve_to(cr, cx + 6, top - 14, cx + 14, top - 10, cx + 10, top + 4);
        cairo_close_path(cr);
        paintShaded(cr, rgb(0xff8a2a), 2.5);
        break;
    }
}

void bodyPattern(cairo_t* cr, const CreatureLook& look, Body body, double cx, double bottom, double w, double h)
{
    // The save, clip to the body outline and matching restore keep spots, stripes and sprinkles
    // inside the body. They also drop the clip before the next part is drawn.
    cairo_save(cr);
    bodyPath(cr, body, cx, bottom, w, h);
    cairo_clip(cr);
    // The seed depends only on the body size, e.g. w 80 and h 60 give 80*31 + 60*7 = 2900. Bodies
    // of equal size therefore get the same seed.
    Dice dice(static_cast<std::uint32_t>(w * 31 + h * 7));
    switch (look.pattern) {
    case Pattern::Plain: break;
    case Pattern::Spots:
        for (int i = 0; i < 6; ++i) {
            circlePath(cr, cx + dice.range(-w / 2, w / 2), bottom - dice.range(0, h), dice.range(3, 7));
            fillPath(cr, withAlpha(darken(look.color, 0.3), 0.6));
        }
        break;
    case Pattern::Stripes:
        for (int i = 0; i < 4; ++i) {
            // Four stripes at 0.15h, 0.37h, 0.59h and 0.81h above the bottom. Each spans from cx -
            // w to cx + w, and the clip trims it to the body.
            double sy = bottom - h * (0.15 + i * 0.22);
            cairo_move_to(cr, cx - w, sy);
            cairo_curve_to(cr, cx - w / 4, sy - 6, cx + w / 4, sy + 6, cx + w, sy);
            strokePath(cr, withAlpha(darken(look.color, 0.35), 0.7), 5);
        }
        break;
    case Pattern::Belly:
        ellipsePath(cr, cx + w * 0.05, bottom - h * 0.22, w * 0.3, h * 0.24);
        fillPath(cr, look.accent);
        break;
    case Pattern::Sprinkles: {
        const Color cols[] = {rgb(0xff5a8a), rgb(0x4ad1ff), rgb(0xffe14a), rgb(0x7ed957)};
        for (int i = 0; i < 14; ++i) {
            // Sprinkles fall only in the upper half of the body's height, each a 6 px dash at a
            // random angle. The four colours cycle by index.
            double sx = cx + dice.range(-w / 2, w / 2), sy = bottom - dice.range(h * 0.5, h);
            double a = dice.range(0, M_PI);
            cairo_move_to(cr, sx - std::cos(a) * 3, sy - std::sin(a) * 3);
            cairo_line_to(cr, sx + std::cos(a) * 3, sy + std::sin(a) * 3);
            strokePath(cr, cols[i % 4], 2.5);
        }
        break;
    }
    }
    cairo_restore(cr);
}

// The lower part of a cupcake: a striped paper cup over the body colour.
void cupcakeWrapper(cairo_t* cr, double cx, double bottom, double w, double h)
{
    cairo_save(cr);
    bodyPath(cr, Body::Cupcake, cx, bottom, w, h);
    cairo_clip(cr);
    double waist = bottom - h * 0.45;
    // A rectangle from the waist down, clipped to the outline, covers exactly the cup part of the
    // body. paintShaded gets 0 as its last argument here.
    cairo_rectangle(cr, cx - w, waist, 2 * w, h);
    paintShaded(cr, rgb(0xfff0c8), 0);
    // Nine pleat lines run from k*w/9 at the waist to k*w/12 at the bottom, so they close in as
    // the cup tapers.
    for (int k = -4; k <= 4; ++k) {
        cairo_move_to(cr, cx + k * w / 9, waist);
        cairo_line_to(cr, cx + k * w / 12, bottom);
    }
    strokePath(cr, rgb(0xe8b878), 3);
    cairo_move_to(cr, cx - w, waist);
    cairo_line_to(cr, cx + w, waist);
    strokePath(cr, kInk, 2.5);
    cairo_restore(cr);
}

// A caterpillar of round segments, the head in front (to the right).
void drawCaterpillar(cairo_t* cr, const CreatureLook& look, double cx, double bottom, double w, double h)
{
    const int n = 4;
    // The radius is limited by height and by fitting four segments across w. For w 100 and h 60 it
    // is min(25.2, 100/7.6 = 13.16) = 13.16. The head is then 16.45, and the span between the
    // first and last centres is 100 - 13.16 - 16.45 = 70.39.
    double r = std::min(h * 0.42, w / (2.0 * n - 0.4));
    double headR = r * 1.25;
    double span = w - r - headR;
    groundShadow(cr, cx, bottom - 1, w * 0.45, 5);
    for (int i = 0; i < n; ++i) {
        bool head = i == n - 1;
        double sx = cx - w / 2 + r + span * i / (n - 1);
        double rr = head ? headR : r;
        // Odd segments sit 4 px higher and are lightened. Together this makes the body undulate.
        double sy = bottom - 6 - rr - (i % 2 ? 4 : 0);
        for (int s : {-1, 1}) {
            // Each segment's legs are painted before its circle, so the segment covers their tops.
            // Segments are drawn left to right, so the head, drawn last, overlaps the rest.
            ellipsePath(cr, sx + s * rr * 0.4, bottom - 4, 5, 4);
            paintShaded(cr, darken(look.color, 0.3), 2);
        }
        if (head)
            hornsOrEars(cr, look, sx, sy - rr + 2, rr * 2);
        circlePath(cr, sx, sy, rr);
        paintShaded(cr, i % 2 ? lighten(look.color, 0.15) : look.color, 3);
        gloss(cr, sx - rr * 0.3, sy - rr * 0.5, rr * 0.35, rr * 0.18, 0.5);
        if (head) {
            topper(cr, look.topper, sx, sy - rr + 4, rr * 2);
            eyesAndMouth(cr, look, sx - rr * 0.05, sy - rr * 0.1, rr * 1.1);
        }
    }
}

}  // namespace

void drawCreature(cairo_t* cr, const CreatureLook& look, double x, double y, double w, double h, double squash)
{
    // The ground line is 3 px above the box's bottom edge.
    const double bottom = y + h - 3;
    const double cx = x + w / 2;
    // room for horns and toppers above, feet below, wings at the sides
    double bw = w - (look.wings ? 24 : 8);
    double bh = (h - 32 - (look.feet ? 6 : 0)) * squash;
    // Squash trades height for width. At squash 0.8 the width grows by 1 + 0.2*0.4 = 1.08, and at
    // 1.21 it shrinks by 1/1.1. At 1 it is unchanged. It never exceeds w - 8.
    double bw2 = std::min(w - 8, bw * (squash < 1 ? 1 + (1 - squash) * 0.4 : 1 / std::sqrt(squash)));
    double feetLift = look.feet ? 6 : 0;
    double bodyBottom = bottom - feetLift;
    double top = bodyBottom - bh;
    if (look.body == Body::Caterpillar) {
        // The caterpillar gets the ground line, not bodyBottom, and draws its own legs, shadow and
        // face, so none of the steps below apply.
        drawCaterpillar(cr, look, cx, bottom, bw2, bh);
        return;
    }

    groundShadow(cr, cx, bottom - 1, bw2 * 0.45, 5);
    if (look.wings) {
        for (int s : {-1, 1}) {
            // Wings are anchored 0.42 of the width out and 0.35 down the body. They are painted
            // before the body so it covers their roots.
            double wx = cx + s * bw2 * 0.42, wy = top + bh * 0.35;
            cairo_move_to(cr, wx, wy + 8);
            cairo_curve_to(cr, wx + s * 14, wy - 16, wx + s * 22, wy - 10, wx + s * 24, wy - 2);
            cairo_curve_to(cr, wx + s * 16, wy + 2, wx + s * 18, wy + 10, wx + s * 10, wy + 14);
            cairo_close_path(cr);
            paintShaded(cr, lighten(look.color, 0.4));
        }
    }
    if (look.feet) {
        for (int s : {-1, 1}) {
            ellipsePath(cr, cx + s * bw2 * 0.22, bottom - 5, std::max(6.0, bw2 * 0.12), 6);
            paintShaded(cr, darken(look.color, 0.25), 2.5);
        }
    }
    // Horns and ears go before the body fill, so the body covers their bases.
    hornsOrEars(cr, look, cx, top, bw2);
    bodyPath(cr, look.body, cx, bodyBottom, bw2, bh);
    paintShaded(cr, look.color, 3);
    if (look.body == Body::Cupcake)
        cupcakeWrapper(cr, cx, bodyBottom, bw2, bh);
    // The pattern is painted over the fill and wrapper, so the outline is stroked again afterwards
    // to keep the edge clean.
    bodyPattern(cr, look, look.body, cx, bodyBottom, bw2, bh);
    // re-outline over the pattern
    bodyPath(cr, look.body, cx, bodyBottom, bw2, bh);
    strokePath(cr, kInk, 3);
    gloss(cr, cx - bw2 * 0.18, top + bh * 0.2, bw2 * 0.18, bh * 0.1, 0.5);
    if (look.arms) {
        for (int s : {-1, 1}) {
            ellipsePath(cr, cx + s * bw2 * 0.48, bodyBottom - bh * 0.35, 6, 9);
            paintShaded(cr, look.color, 2.5);
        }
    }
    topper(cr, look.topper, cx, top + 4, bw2);
    // The cupcake's face sits halfway down, on the frosting's lower part. Other bodies put it 0.42
    // down. The face scales with the smaller of body width and height.
    double faceY = top + bh * (look.body == Body::Cupcake ? 0.5 : 0.42);
    eyesAndMouth(cr, look, cx, faceY, std::min(bw2, bh) * 0.5);
}

}  // namespace art
