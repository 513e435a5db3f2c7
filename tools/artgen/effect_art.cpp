// Attack effects: one animation per attacker (the hero, then the nine jobs),
// each with its own frame count, played over the monster being hit.
#include "paint.h"
#include "picture.h"

#include <cmath>

namespace art {
namespace {

// Each effect frame is 140 by 170 pixels, and kHitX sits at half the width, so every effect is
// centred horizontally on the canvas.
constexpr int kWidth = 140, kHeight = 170;
// The effect stands 70 left of and 50 below the attacker's feet; the blow
// lands 100 above that, on the monster's body.
constexpr double kHitX = 70, kHitY = kHeight - 100;

// 0 → 1 → 0 over the animation: how strong the effect is at time t.
double envelope(double t)
{
    // Rises linearly from 0.5 at t = 0 to 1 at t = 0.25, then falls linearly to 0.15 at t = 1; for
    // example, t = 0.625 gives 1 - 0.5 * 0.85 = 0.575.
    return t < 0.25 ? 0.5 + 2 * t : 1 - (t - 0.25) / 0.75 * 0.85;
}

// A blade trail: a crescent along the arc from `from` to `to` (radians) that
// is thickest in the middle and tapers to points at both ends.
void slashArc(cairo_t* cr, double cx, double cy, double r, double from, double to, double width, Color core, Color edge,
              double alpha)
{
    // Pass 0 walks the outer edge from `from` to `to` at radius r + w/2·sin(πt), and pass 1 walks
    // back along the inner edge with t reversed. The closed polygon of 50 points is w thick at the
    // middle of the arc and zero at both ends.
    auto crescent = [&](double w) {
        const int steps = 24;
        std::vector<Point> pts;
        for (int pass = 0; pass < 2; ++pass)
            for (int i = 0; i <= steps; ++i) {
                double t = pass ? 1 - double(i) / steps : double(i) / steps;
                double a = from + (to - from) * t;
                double rr = r + (pass ? -0.5 : 0.5) * w * std::sin(M_PI * t);
                pts.push_back({cx + std::cos(a) * rr, cy + std::sin(a) * rr});
            }
        polygonPath(cr, pts);
    };
    // The wider rim crescent (1.8·width + 4, e.g. 18.4 for width 8) is filled first so the core
    // drawn over it leaves an edge-coloured border.
    crescent(width * 1.8 + 4);
    fillPath(cr, withAlpha(edge, alpha * 0.8));
    crescent(width);
    fillPath(cr, withAlpha(core, alpha));
}

// Each call rebuilds Dice from the same fixed seed, so with a deterministic generator every frame
// gets the same angles and speeds and only t moves the sparks outward. Radius is 8 +
// reach·t·speed; the stars shrink from an outer radius of 7 towards 1 and fade with 1 - t.
void sparks(cairo_t* cr, double t, int count, double reach, Color c, std::uint32_t seed)
{
    Dice dice(seed);
    for (int i = 0; i < count; ++i) {
        double a = dice.range(0, 2 * M_PI), speed = dice.range(0.5, 1.0);
        double r = 8 + reach * t * speed;
        double x = kHitX + std::cos(a) * r, y = kHitY + std::sin(a) * r;
        starPath(cr, x, y, 6 * (1 - t) + 1, 2 * (1 - t) + 0.5, 4, a);
        fillPath(cr, withAlpha(c, 1 - t));
    }
}

void heroSlash(cairo_t* cr, double t)
{
    double a = envelope(t);
    // The slash grows with t and stops at 0.7π once t reaches about 0.714; at t = 0.04 the end is
    // already -0.244π, past the start of -0.5π.
    double end = -0.3 * M_PI + t * 1.4 * M_PI;
    slashArc(cr, kHitX + 10, kHitY, 40, -0.5 * M_PI, std::min(end, 0.7 * M_PI), 8 * (1 - t) + 3, kWhite, rgb(0x6ec6ff),
             a);
    sparks(cr, t, 6, 40, rgb(0xbff4ff), 1);
}

void heavySlash(cairo_t* cr, double t)
{
    double a = envelope(t);
    // The sweep reaches its full 0.9π at t = 0.625 (0.625 × 1.6 = 1) and holds there.
    slashArc(cr, kHitX + 20, kHitY - 10, 50, 0.55 * M_PI, 0.55 * M_PI + std::min(1.0, t * 1.6) * 0.9 * M_PI,
             14 * (1 - t) + 4, rgb(0xfff0c0), rgb(0xff7a2a), a);
    // Glow and sparks only join once the blade has swept for a while.
    if (t > 0.3) {
        glow(cr, kHitX, kHitY, 40 * t, rgb(0xffa03a, (1 - t) * 0.8));
        sparks(cr, t, 10, 60, rgb(0xffd23f), 2);
    }
}

void fireBurst(cairo_t* cr, double t)
{
    // The square root makes the burst expand fast early: t = 0.25 already gives r = 32 of the
    // final 54.
    double r = 10 + 44 * std::sqrt(t);
    glow(cr, kHitX, kHitY, r * 1.4, rgb(0xff7a2a, envelope(t)));
    std::vector<Point> pts;
    // Sixteen points alternate between full and 0.7 radius, giving an eight-tipped flame star that
    // turns by t radians and is squashed to 0.9 vertically.
    for (int i = 0; i < 16; ++i) {
        double ang = i * M_PI / 8 + t;
        double rr = r * ((i % 2) ? 0.7 : 1.0);
        pts.push_back({kHitX + std::cos(ang) * rr, kHitY + std::sin(ang) * rr * 0.9});
    }
    polygonPath(cr, pts);
    paintShaded(cr, withAlpha(rgb(0xff5a2a), 1 - t * 0.8), 3 * (1 - t), withAlpha(kInk, 1 - t));
    circlePath(cr, kHitX, kHitY, r * 0.5);
    fillPath(cr, withAlpha(rgb(0xffe14a), 1 - t * 0.7));
    // From halfway on, four smoke puffs spaced 20 apart alternate 8 px up and down; their alpha (1
    // - t)·1.2 is 0.48 at t = 0.6.
    if (t > 0.5)
        for (int k = 0; k < 4; ++k) {
            circlePath(cr, kHitX - 30 + k * 20, kHitY - r * 0.8 - k % 2 * 8, 10 * t);
            fillPath(cr, withAlpha(rgb(0x8a8a9a), (1 - t) * 1.2));
        }
}

void punchImpact(cairo_t* cr, double t)
{
    // The star grows from 0.5 to 1.1 by t = 0.4 and then holds, while alpha stays at 1 until t =
    // 0.6 and then falls to 0 at t = 1.
    double s = t < 0.4 ? 0.5 + t * 1.5 : 1.1;
    double alpha = t < 0.6 ? 1.0 : (1 - t) / 0.4;
    starPath(cr, kHitX, kHitY, 46 * s, 24 * s, 9, t);
    paintShaded(cr, withAlpha(rgb(0xffe14a), alpha), 3, withAlpha(rgb(0xe84a2a), alpha));
    starPath(cr, kHitX, kHitY, 26 * s, 14 * s, 9, t);
    fillPath(cr, withAlpha(kWhite, alpha));
    TextStyle style;
    style.size = 22 * s;
    style.fill = withAlpha(rgb(0xff3a3a), alpha);
    style.outline = withAlpha(kWhite, alpha);
    style.outlineWidth = 4;
    if (t > 0.15)
        drawText(cr, "POW!", kHitX, kHitY, style);
}

// Builds the path only, with the bottom tip at y + 0.9s and the top notch at y - 0.3s; the caller
// fills it.
void heart(cairo_t* cr, double x, double y, double s)
{
    cairo_move_to(cr, x, y + s * 0.9);
    cairo_curve_to(cr, x - s * 1.4, y, x - s * 0.6, y - s * 1.0, x, y - s * 0.3);
    cairo_curve_to(cr, x + s * 0.6, y - s * 1.0, x + s * 1.4, y, x, y + s * 0.9);
    cairo_close_path(cr);
}

void petalSwirl(cairo_t* cr, double t)
{
    double alpha = envelope(t);
    for (int i = 0; i < 8; ++i) {
        // Eight items ride a widening ring that turns 2.5π over the animation; odd indices are
        // pink hearts and even ones are yellow petals.
        double ang = i * M_PI / 4 + t * 2.5 * M_PI;
        double r = 12 + t * 40;
        double x = kHitX + std::cos(ang) * r, y = kHitY + std::sin(ang) * r * 0.8;
        if (i % 2) {
            heart(cr, x, y, 7);
            paintFlat(cr, withAlpha(rgb(0xff5fb0), alpha), 2, withAlpha(kInk, alpha));
        } else {
            ellipsePath(cr, x, y, 6, 3.5);
            paintFlat(cr, withAlpha(rgb(0xffe14a), alpha), 1.5, withAlpha(kInk, alpha));
        }
    }
    cairo_new_path(cr);
    // An open ring arc 4 radians long whose start angle and radius both grow with t.
    cairo_arc(cr, kHitX, kHitY, 20 + t * 30, t * 4, t * 4 + 4);
    strokePath(cr, withAlpha(rgb(0x4ee0d0), alpha), 4);
}

void arrowHit(cairo_t* cr, double t)
{
    if (t < 0.35) {
        // The arrow flies from the right edge to the hit point during the first 35%; at t = 0.175,
        // x = 140 - 70 × 0.5 = 105. The shaft trails 40 to the right, with speed lines beyond it.
        double x = kWidth - (kWidth - kHitX) * (t / 0.35);
        cairo_move_to(cr, x + 40, kHitY);
        cairo_line_to(cr, x, kHitY);
        inkedStroke(cr, rgb(0xd8c090), 3, 1);
        polygonPath(cr, {{x - 8, kHitY}, {x + 2, kHitY - 5}, {x + 2, kHitY + 5}});
        paintFlat(cr, rgb(0xd8e0ea), 2);
        for (int k = 0; k < 3; ++k) {
            cairo_move_to(cr, x + 44 + k * 10, kHitY - 6 + k * 6);
            cairo_line_to(cr, x + 70 + k * 10, kHitY - 6 + k * 6);
        }
        strokePath(cr, withAlpha(kWhite, 0.8), 2);
    } else {
        // Remaps the remaining 65% of the animation to 0..1 for the green burst of eight rays.
        double u = (t - 0.35) / 0.65;
        glow(cr, kHitX, kHitY, 20 + 30 * u, rgb(0x7ed957, 1 - u));
        for (int k = 0; k < 8; ++k) {
            double a = k * M_PI / 4;
            cairo_move_to(cr, kHitX + std::cos(a) * (8 + 30 * u), kHitY + std::sin(a) * (8 + 30 * u));
            cairo_line_to(cr, kHitX + std::cos(a) * (18 + 40 * u), kHitY + std::sin(a) * (18 + 40 * u));
        }
        strokePath(cr, withAlpha(rgb(0xd8ff9a), 1 - u), 4);
    }
}

void clawMarks(cairo_t* cr, double t)
{
    double alpha = t < 0.7 ? 1.0 : (1 - t) / 0.3;
    for (int k = 0; k < 3; ++k) {
        // The three claws start 0.12 apart and each takes 0.3 to draw, so claw 2 starts at t =
        // 0.24; u ≤ 0 skips a claw that has not started yet.
        double start = k * 0.12;
        double u = std::clamp((t - start) / 0.3, 0.0, 1.0);
        if (u <= 0)
            continue;
        double x0 = kHitX + 24 + k * 12, y0 = kHitY - 36;
        double x1 = x0 - 44 * u, y1 = y0 + 70 * u;
        cairo_move_to(cr, x0, y0);
        // The same curve is stroked twice, wide and dark and then thin and light, because
        // strokePath consumes the path.
        cairo_curve_to(cr, x0 - 8, y0 + 20 * u, x1 + 10, y1 - 20 * u, x1, y1);
        strokePath(cr, withAlpha(rgb(0x6a2aa8), alpha), 9);
        cairo_move_to(cr, x0, y0);
        cairo_curve_to(cr, x0 - 8, y0 + 20 * u, x1 + 10, y1 - 20 * u, x1, y1);
        strokePath(cr, withAlpha(rgb(0xe8c8ff), alpha), 4);
    }
    if (t > 0.4)
        sparks(cr, t, 8, 50, rgb(0xc89aff), 6);
}

void crossCut(cairo_t* cr, double t)
{
    double alpha = t < 0.5 ? 1.0 : (1 - t) / 0.5;
    // The first cut is complete at t = 1/3; the second starts at t = 0.2 (t·3 - 0.6 > 0) and
    // completes at about t = 0.533.
    double u1 = std::min(1.0, t * 3), u2 = std::clamp(t * 3 - 0.6, 0.0, 1.0);
    cairo_move_to(cr, kHitX + 50, kHitY - 50);
    cairo_line_to(cr, kHitX + 50 - 100 * u1, kHitY - 50 + 100 * u1);
    strokePath(cr, withAlpha(rgb(0x9ab8ff), alpha), 7);
    cairo_move_to(cr, kHitX + 50, kHitY - 50);
    cairo_line_to(cr, kHitX + 50 - 100 * u1, kHitY - 50 + 100 * u1);
    strokePath(cr, withAlpha(kWhite, alpha), 3);
    if (u2 > 0) {
        cairo_move_to(cr, kHitX - 50, kHitY - 50);
        cairo_line_to(cr, kHitX - 50 + 100 * u2, kHitY - 50 + 100 * u2);
        strokePath(cr, withAlpha(rgb(0x9ab8ff), alpha), 7);
        cairo_move_to(cr, kHitX - 50, kHitY - 50);
        cairo_line_to(cr, kHitX - 50 + 100 * u2, kHitY - 50 + 100 * u2);
        strokePath(cr, withAlpha(kWhite, alpha), 3);
    }
    if (t > 0.4)
        glow(cr, kHitX, kHitY, 30, rgb(0xffffff, alpha * 0.7));
}

void lightning(cairo_t* cr, double t)
{
    double alpha = envelope(t);
    // holy ring on the ground
    ellipsePath(cr, kHitX, kHitY + 40, 20 + 30 * t, 6 + 6 * t);
    strokePath(cr, withAlpha(rgb(0x5af0a0), alpha), 4);
    // The bolt only shows between t = 0.15 and t = 0.8.
    if (t > 0.15 && t < 0.8) {
        // Seeding from t·100 gives frames different seeds, so the bolt's shape changes from frame
        // to frame. It has seven points: the top at y = 0, then six points jittered ±14 in x that
        // step down to kHitY + 4.
        Dice dice(static_cast<std::uint32_t>(t * 100));
        std::vector<Point> bolt{{kHitX + 10, 0}};
        for (int i = 1; i <= 6; ++i)
            bolt.push_back({kHitX + dice.range(-14, 14), kHitY * i / 6.0 + 4});
        // Pass 0 strokes a wide cyan glow and pass 1 a thin white core over it.
        for (int pass = 0; pass < 2; ++pass) {
            cairo_move_to(cr, bolt[0].x, bolt[0].y);
            for (auto p : bolt)
                cairo_line_to(cr, p.x, p.y);
            strokePath(cr, pass ? kWhite : withAlpha(rgb(0x5af0ff), 0.9), pass ? 3 : 9);
        }
        glow(cr, kHitX, kHitY, 40, rgb(0xd8fff0, 0.7));
    }
    sparks(cr, t, 8, 56, rgb(0xb0ffd8), 8);
}

void grandCross(cairo_t* cr, double t)
{
    double alpha = t < 0.6 ? 1.0 : (1 - t) / 0.4;
    // u reaches 1 at t = 0.5; dir -1 and +1 draw the two diagonals of an X reaching 56 from the
    // centre each way.
    double u = std::min(1.0, t * 2);
    glow(cr, kHitX, kHitY, 20 + 50 * u, rgb(0xffe88a, alpha * 0.8));
    for (int k = 0; k < 2; ++k) {
        double dir = k ? 1 : -1;
        cairo_move_to(cr, kHitX - 56 * u, kHitY - 56 * u * dir);
        cairo_line_to(cr, kHitX + 56 * u, kHitY + 56 * u * dir);
        strokePath(cr, withAlpha(rgb(0xffb020), alpha), 14);
        cairo_move_to(cr, kHitX - 56 * u, kHitY - 56 * u * dir);
        cairo_line_to(cr, kHitX + 56 * u, kHitY + 56 * u * dir);
        strokePath(cr, withAlpha(kWhite, alpha), 6);
    }
    starPath(cr, kHitX, kHitY, 20 * u + 4, 6 * u + 2, 4, M_PI / 4);
    fillPath(cr, withAlpha(kWhite, alpha));
    sparks(cr, t, 12, 64, rgb(0xfff6a8), 9);
}

// Pairs a frame count with the function that draws one frame at time t.
struct EffectKind {
    int frames;
    void (*draw)(cairo_t*, double);
};

// Index 0 is the hero; 1-9 the jobs in order.
const EffectKind kEffects[10] = {{5, heroSlash}, {7, heavySlash}, {8, fireBurst}, {6, punchImpact}, {12, petalSwirl},
                                 {8, arrowHit},  {11, clawMarks}, {6, crossCut},  {14, lightning},  {10, grandCross}};

}  // namespace

// Frames get evenly spaced t = f / (frames - 1), remapped to 0.04..0.96 so no frame lands where
// terms like 1 - t reach zero; five frames give 0.04, 0.27, 0.5, 0.73, 0.96. The frames > 1 test
// avoids dividing by zero. The lambda copies kind and t because it draws after the loop has moved
// on.
void addEffectPictures(PictureList& out)
{
    for (int e = 0; e < 10; ++e) {
        const EffectKind kind = kEffects[e];
        for (int f = 0; f < kind.frames; ++f) {
            double t = kind.frames > 1 ? double(f) / (kind.frames - 1) : 0;
            out.push_back({numbered("Game/effect/effect_%02d_%02d.png", e, f), kWidth, kHeight,
                           [=](cairo_t* cr) { kind.draw(cr, t * 0.92 + 0.04); }});
        }
    }
}

}  // namespace art
