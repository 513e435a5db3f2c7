// Three sets of 35 monsters (one per tower theme), their appearing frames,
// the five bosses, the golden carp coin monster and the revival flash.
#include "creature.h"
#include "picture.h"
#include "ui_kit.h"

#include <cmath>

namespace art {
namespace {

// How close a unit comes to each monster picture; the picture must be wide
// enough (offset / 0.75) for the unit to find a place to stop.
const int kContactOffsets[35] = {90, 55, 45, 105, 70, 70, 60, 80, 80, 65, 65, 85, 70, 75, 95, 90, 85, 65,
                                 80, 75, 85, 60,  80, 75, 40, 75, 70, 70, 65, 60, 40, 65, 60, 60, 80};

// Per-theme choices that monsterLook indexes modulo 10 for colours and modulo 4 for toppers and
// patterns.
struct MonsterSet {
    Color palette[10];
    Topper toppers[4];
    Pattern patterns[4];
};

// Housing estate, sweet shop, classroom.
const MonsterSet kSets[3] = {
    {{rgb(0x7ed957), rgb(0x46c8b4), rgb(0xff9a3a), rgb(0xb07a4a), rgb(0xffd34e), rgb(0x6ec6ff), rgb(0xff6b5a),
      rgb(0xa8c34a), rgb(0xb89ae8), rgb(0x8aa0c8)},
     {Topper::None, Topper::Sprout, Topper::Flame, Topper::Bow},
     {Pattern::Plain, Pattern::Spots, Pattern::Belly, Pattern::Stripes}},
    {{rgb(0xff8fc0), rgb(0x7fe8c8), rgb(0xffe0a0), rgb(0x9a6a48), rgb(0xff5a7a), rgb(0xfff07a), rgb(0xc8a8ff),
      rgb(0xffb08a), rgb(0xe8a050), rgb(0xc0509a)},
     {Topper::Cherry, Topper::Cream, Topper::None, Topper::Bow},
     {Pattern::Sprinkles, Pattern::Belly, Pattern::Plain, Pattern::Spots}},
    {{rgb(0x4a90e8), rgb(0x8a6ae8), rgb(0x6a8aaa), rgb(0x5ab08a), rgb(0xd8485a), rgb(0x5a6ac8), rgb(0x9a7ad8),
      rgb(0xe8c040), rgb(0xa0a8c0), rgb(0x3ab0c0)},
     {Topper::Cap, Topper::None, Topper::Pencil, Topper::None},
     {Pattern::Stripes, Pattern::Plain, Pattern::Belly, Pattern::Spots}},
};

// Indexed by (i * 3 + set * 5) % 8. Because 3 shares no factor with 8, each run of eight
// consecutive monsters in a set uses every body once.
const Body kBodies[8] = {Body::Blob, Body::Round, Body::Tall,        Body::Boxy,
                         Body::Pear, Body::Spiky, Body::Caterpillar, Body::Bird};

// Each theme swaps one shape for one of its own: cupcakes in the sweet shop,
// ghosts in the classroom.
Body themedBody(int set, Body body)
{
    // The swap happens after the body is picked, so a sweet-shop monster never keeps Tall and a
    // classroom one never keeps Pear.
    if (set == 1 && body == Body::Tall)
        return Body::Cupcake;
    if (set == 2 && body == Body::Pear)
        return Body::Ghost;
    return body;
}
// Picked by (i * 5 + set) % 6. Since 5 and 6 share no factor, every horn kind recurs every six
// monsters.
const Horns kHorns[6] = {Horns::None, Horns::Pair, Horns::Ears, Horns::Antennae, Horns::CatEars, Horns::Single};
// Smile sits at indices 0 and 4, so it is chosen twice as often as each other mouth.
const Mouth kMouths[5] = {Mouth::Smile, Mouth::Fangs, Mouth::Open, Mouth::Zigzag, Mouth::Smile};
// Picked by (i + set) % 5, so the value 2 comes up three times in every five monsters.
const int kEyes[5] = {2, 1, 2, 3, 2};

// Every feature is a fixed modular function of set and index, with different multipliers so
// features do not change in step. For example, set 1, i 2 gives Boxy, palette[7], 3 eyes, Single
// horn, Open mouth, Spots, Bow topper and angry brows.
CreatureLook monsterLook(int set, int i)
{
    const MonsterSet& s = kSets[set];
    CreatureLook l;
    l.body = themedBody(set, kBodies[(i * 3 + set * 5) % 8]);
    l.color = s.palette[(i * 7 + set * 3) % 10];
    l.accent = lighten(s.palette[(i * 7 + set * 3 + 5) % 10], 0.5);
    l.eyes = kEyes[(i + set) % 5];
    l.horns = kHorns[(i * 5 + set) % 6];
    // Birds always get a beak, whatever the mouth table would give.
    l.mouth = l.body == Body::Bird ? Mouth::Beak : kMouths[(i * 2 + set * 3) % 5];
    l.pattern = s.patterns[(i + set) % 4];
    // A topper is drawn only with no horns or a single horn; every other horn kind leaves the
    // topper off.
    l.topper = l.horns == Horns::None || l.horns == Horns::Single ? s.toppers[(i * 3 + set) % 4] : Topper::None;
    // Every bird has wings, and so do monsters 4, 13, 22 and 31 of any body.
    l.wings = l.body == Body::Bird || i % 9 == 4;
    // Arms go to monsters 1, 5, 9, and so on, unless the body is Caterpillar or Cupcake.
    l.arms = i % 4 == 1 && l.body != Body::Caterpillar && l.body != Body::Cupcake;
    l.angryBrows = i % 3 == 2;
    l.feet = l.body != Body::Caterpillar && l.body != Body::Ghost;
    return l;
}

// i must be 0 to 34. For i 0: 90 / 0.75 = 120, plus 28 gives 148. For i 24: 40 / 0.75 = 53.3,
// rounded up to 54, plus 28 gives 82.
int monsterWidth(int i)
{
    return static_cast<int>(std::ceil(kContactOffsets[i] / 0.75)) + 28;
}

// The look passed in carries the themed body, so Cupcake and Ghost fall to the default height.
// Tall adds only half the extra, e.g. i 5 is 118 + 8 = 126.
int monsterHeight(const CreatureLook& l, int i)
{
    int extra = (i % 3) * 8;
    // extra is 0, 8 or 16 for i % 3 of 0, 1 or 2.
    switch (l.body) {
    case Body::Tall: return 118 + extra / 2;
    case Body::Caterpillar: return 84 + extra;
    case Body::Round:
    case Body::Bird: return 96 + extra;
    default: return 100 + extra;
    }
}

// Two puffs sit on each side of cx. The outer one is 10 further out, 4 higher, and of radius 5
// instead of 7.
void dustPuffs(cairo_t* cr, double cx, double bottom, double spread)
{
    for (int s : {-1, 1}) {
        for (int k = 0; k < 2; ++k) {
            circlePath(cr, cx + s * (spread * 0.5 + k * 10), bottom - 6 - k * 4, 7 - k * 2);
            paintFlat(cr, rgb(0xf4ecdf, 0.9), 2);
        }
    }
}

// The appearing animation: 00 pops out flattened, 01 overshoots upward; it
// then ends on the still picture.
void drawAppearing(cairo_t* cr, const CreatureLook& look, double w, double h, int frame)
{
    // Any frame other than 0 gets the 1.08 overshoot, so only frames 0 and 1 are meaningful.
    if (frame == 0) {
        drawCreature(cr, look, 0, 0, w, h, 0.5);
        dustPuffs(cr, w / 2, h, w * 0.6);
    } else {
        drawCreature(cr, look, 0, 0, w, h, 1.08);
    }
}

// Each of the 35 monsters yields a still picture and two appearing frames, 105 pictures per set.
// The lambdas copy look, w, h and f, so they stay valid when worker threads run them after the
// loop.
void addMonsterSet(PictureList& out, int set)
{
    for (int i = 0; i < 35; ++i) {
        CreatureLook look = monsterLook(set, i);
        int w = monsterWidth(i), h = monsterHeight(look, i);
        // For example, set 2, i 7 gives Game/monster/tower02/monster_07.png.
        out.push_back({numbered("Game/monster/tower%02d/monster_%02d.png", set, i), w, h,
                       [=](cairo_t* cr) { drawCreature(cr, look, 0, 0, w, h); }});
        for (int f = 0; f < 2; ++f) {
            // numbered takes at most two ints, so three calls build the name: set 2, i 7, f 1
            // gives tower02/monster_07_01.png.
            std::string path =
                numbered("Game/monster/tower%02d/monster_", set) + numbered("%02d_", i) + numbered("%02d.png", f);
            out.push_back({path, w, h, [=](cairo_t* cr) { drawAppearing(cr, look, w, h, f); }});
        }
    }
}

// ---- bosses -------------------------------------------------------------

// Two horns curving outwards and up from (cx ± spread, baseY).
void hornPair(cairo_t* cr, double cx, double baseY, double spread, double length)
{
    // For each side s, the outer curve runs from below the base out to the tip, length above
    // baseY. The inner curve returns to x, and the shape is closed and painted. s = -1 mirrors the
    // horn to the left.
    for (int s : {-1, 1}) {
        double x = cx + s * spread, t = length * 0.3;
        cairo_move_to(cr, x, baseY + t);
        cairo_curve_to(cr, x + s * length * 0.8, baseY + t, x + s * length, baseY - t, x + s * length * 0.8,
                       baseY - length);
        cairo_curve_to(cr, x + s * length * 0.6, baseY - t, x + s * length * 0.4, baseY - t * 0.4, x, baseY - t * 0.4);
        cairo_close_path(cr);
        paintShaded(cr, rgb(0xfff1d6), 2.5);
    }
}

// The crown is as tall as 0.6 of its width, e.g. w 40 gives h 24, with the middle point 1.15 h
// (27.6) above the base. Three gems sit a quarter of h up.
void crown(cairo_t* cr, double cx, double baseY, double w)
{
    double h = w * 0.6;
    polygonPath(cr, {{cx - w / 2, baseY},
                     {cx - w / 2 - 3, baseY - h},
                     {cx - w / 4, baseY - h * 0.55},
                     {cx, baseY - h * 1.15},
                     {cx + w / 4, baseY - h * 0.55},
                     {cx + w / 2 + 3, baseY - h},
                     {cx + w / 2, baseY}});
    paintShaded(cr, kGold);
    for (double gx : {cx - w / 4, cx, cx + w / 4}) {
        circlePath(cr, gx, baseY - h * 0.25, 3.5);
        paintFlat(cr, rgb(0xff3a5a), 1.5);
    }
}

// Both eyes are shifted right by 0.12 s. The left brow falls 0.2 s towards the middle while the
// right one stays level 0.26 s above cy.
void bossFace(cairo_t* cr, double cx, double cy, double s, Color eyeGlow, bool stubble)
{
    for (int k : {-1, 1}) {
        double ex = cx + k * s * 0.35 + s * 0.12;
        ellipsePath(cr, ex, cy, s * 0.16, s * 0.18);
        paintFlat(cr, kWhite, 2.5);
        circlePath(cr, ex + s * 0.05, cy + s * 0.02, s * 0.08);
        fillPath(cr, eyeGlow);
        cairo_move_to(cr, ex - s * 0.2, cy - s * 0.3 + (k < 0 ? -s * 0.06 : s * 0.04));
        cairo_line_to(cr, ex + s * 0.2, cy - s * 0.2 + (k < 0 ? s * 0.04 : -s * 0.06));
        strokePath(cr, kInk, 4);
    }
    cairo_move_to(cr, cx - s * 0.22, cy + s * 0.5);
    cairo_curve_to(cr, cx, cy + s * 0.42, cx + s * 0.2, cy + s * 0.58, cx + s * 0.46, cy + s * 0.48);
    strokePath(cr, kInk, 3.5);
    // Stubble is 18 dots placed by d.range in a box from -0.4 s to 0.6 s across and 0.55 s to 0.85
    // s below cy.
    if (stubble) {
        Dice d(7);
        for (int i = 0; i < 18; ++i) {
            circlePath(cr, cx + d.range(-s * 0.4, s * 0.6), cy + d.range(s * 0.55, s * 0.85), 1.3);
            fillPath(cr, withAlpha(kInk, 0.7));
        }
    }
}

// Five sheaths are painted bottom first, so each narrower, higher one overlaps the last. For w
// 170, widths run from 136 down to 47.6, and colours alternate by k.
void drawBambooKing(cairo_t* cr, double w, double h)
{
    double cx = w / 2, bottom = h - 4;
    groundShadow(cr, cx, bottom, w * 0.4, 7);
    // layered sheaths of the shoot, widest at the bottom
    for (int k = 0; k < 5; ++k) {
        double lw = w * (0.8 - k * 0.13), top = bottom - 30 - k * 22;
        cairo_move_to(cr, cx - lw / 2, bottom - k * 18);
        cairo_curve_to(cr, cx - lw / 2, top + 10, cx - lw * 0.1, top - 10, cx + lw * 0.05, top - 16);
        cairo_curve_to(cr, cx + lw * 0.2, top + 4, cx + lw / 2, top + 16, cx + lw / 2, bottom - k * 18);
        cairo_close_path(cr);
        paintShaded(cr, k % 2 ? rgb(0xc8a048) : rgb(0xa8c24a));
    }
    bossFace(cr, cx, bottom - 52, 46, rgb(0x2a2140), false);
    // royal moustache
    for (int s : {-1, 1}) {
        cairo_move_to(cr, cx + 6, bottom - 36);
        cairo_curve_to(cr, cx + 6 + s * 14, bottom - 44, cx + 6 + s * 26, bottom - 36, cx + 6 + s * 30, bottom - 46);
        strokePath(cr, kInk, 6);
    }
    // The crown is painted last, so it sits over the top sheath.
    crown(cr, cx + 6, bottom - 122, 40);
}

// Brother 0 is 72 by 104 at 0.32 w and brother 1 is 84 by 120 at 0.68 w. The second is painted
// later and overlaps the first. Both faces get stubble.
void drawStubbleBrothers(cairo_t* cr, double w, double h)
{
    const Color skins[2] = {rgb(0xffc08a), rgb(0xf0a878)};
    const Color shirts[2] = {rgb(0x3a3a5a), rgb(0xd84a4a)};
    for (int b = 0; b < 2; ++b) {
        double cx = b == 0 ? w * 0.32 : w * 0.68, bottom = h - 4;
        double bw = b == 0 ? 72 : 84, bh = b == 0 ? 104 : 120;
        groundShadow(cr, cx, bottom, bw * 0.45, 6);
        for (int s : {-1, 1}) {
            roundedRect(cr, cx + s * 14 - 8, bottom - 24, 16, 24, 5);
            paintShaded(cr, rgb(0x2a2a40), 2.5);
        }
        roundedRect(cr, cx - bw / 2, bottom - bh * 0.62, bw, bh * 0.45, 16);
        paintShaded(cr, shirts[b]);
        circlePath(cr, cx, bottom - bh * 0.68, bw * 0.38);
        paintShaded(cr, skins[b]);
        // pompadour
        cairo_move_to(cr, cx - bw * 0.38, bottom - bh * 0.72);
        cairo_curve_to(cr, cx - bw * 0.4, bottom - bh * 1.02, cx + bw * 0.2, bottom - bh * 1.08, cx + bw * 0.62,
                       bottom - bh * 0.92);
        cairo_curve_to(cr, cx + bw * 0.3, bottom - bh * 0.9, cx + bw * 0.1, bottom - bh * 0.84, cx - bw * 0.38,
                       bottom - bh * 0.72);
        paintShaded(cr, rgb(0x2a2230));
        bossFace(cr, cx - 2, bottom - bh * 0.7, bw * 0.5, rgb(0x2a2140), true);
    }
}

// Shapes are painted back to front: lamp, body, wing cases, legs, shield, head, antennae, face,
// and drop last.
void drawUnlitFirefly(cairo_t* cr, double w, double h)
{
    double cx = w / 2, bottom = h - 4;
    groundShadow(cr, cx, bottom, w * 0.4, 7);
    // the lamp at the tail that will not light
    ellipsePath(cr, cx - w * 0.3, bottom - 40, 30, 26);
    paintShaded(cr, rgb(0xb8b89a));
    cairo_move_to(cr, cx - w * 0.42, bottom - 56);
    cairo_line_to(cr, cx - w * 0.36, bottom - 48);
    strokePath(cr, withAlpha(kInk, 0.4), 2);
    ellipsePath(cr, cx, bottom - 52, w * 0.34, 42);
    paintShaded(cr, rgb(0x34304a));
    // wing cases
    for (int s : {-1, 1}) {
        ellipsePath(cr, cx + s * 12 - 6, bottom - 74, 34, 18);
        paintShaded(cr, rgb(0x4a4468), 2.5);
    }
    // legs
    for (int k = 0; k < 3; ++k) {
        cairo_move_to(cr, cx - 20 + k * 20, bottom - 18);
        cairo_line_to(cr, cx - 26 + k * 20, bottom - 2);
        strokePath(cr, kInk, 4);
    }
    // red head shield of the Genji firefly, then the head
    ellipsePath(cr, cx + w * 0.28, bottom - 64, 24, 20);
    paintShaded(cr, rgb(0xff4a4a));
    circlePath(cr, cx + w * 0.36, bottom - 48, 22);
    paintShaded(cr, rgb(0x2a2640));
    for (int s : {-1, 1}) {
        cairo_move_to(cr, cx + w * 0.36 + s * 6, bottom - 66);
        cairo_curve_to(cr, cx + w * 0.36 + s * 10, bottom - 90, cx + w * 0.36 + s * 18, bottom - 96,
                       cx + w * 0.36 + s * 24, bottom - 100);
        strokePath(cr, kInk, 3);
    }
    bossFace(cr, cx + w * 0.34, bottom - 52, 30, rgb(0xfff27a), false);
    // a worried sweat drop
    cairo_move_to(cr, cx + w * 0.48, bottom - 84);
    cairo_curve_to(cr, cx + w * 0.44, bottom - 76, cx + w * 0.46, bottom - 70, cx + w * 0.49, bottom - 70);
    cairo_curve_to(cr, cx + w * 0.52, bottom - 70, cx + w * 0.53, bottom - 76, cx + w * 0.48, bottom - 84);
    paintFlat(cr, rgb(0x9fe0ff), 2);
}

void drawMinotaur(cairo_t* cr, double w, double h)
{
    double cx = w / 2 + 4, bottom = h - 4;
    groundShadow(cr, cx, bottom, w * 0.35, 7);
    Color fur = rgb(0xb0703a);
    // legs in a running stride
    roundedRect(cr, cx - 30, bottom - 44, 18, 44, 7);
    paintShaded(cr, darken(fur, 0.2));
    roundedRect(cr, cx + 12, bottom - 40, 18, 36, 7);
    paintShaded(cr, fur);
    roundedRect(cr, cx - 34, bottom - 70, 68, 30, 10);
    paintShaded(cr, rgb(0x4a5ad8));
    // torso
    roundedRect(cr, cx - 36, bottom - 120, 72, 58, 24);
    paintShaded(cr, fur);
    ellipsePath(cr, cx, bottom - 92, 22, 16);
    fillPath(cr, lighten(fur, 0.25));
    // arm holding an axe
    cairo_save(cr);
    cairo_translate(cr, cx + 40, bottom - 98);
    cairo_rotate(cr, 0.5);
    roundedRect(cr, -4, -46, 8, 70, 3);
    paintShaded(cr, rgb(0x8a5a2e));
    cairo_move_to(cr, 0, -46);
    cairo_curve_to(cr, 26, -56, 30, -22, 24, -16);
    cairo_curve_to(cr, 14, -24, 6, -24, 0, -20);
    cairo_close_path(cr);
    paintShaded(cr, rgb(0xd8e0ea));
    cairo_restore(cr);
    circlePath(cr, cx + 38, bottom - 94, 10);
    paintShaded(cr, fur);
    // bull head with horns and a nose ring
    hornPair(cr, cx, bottom - 141, 17, 24);
    ellipsePath(cr, cx, bottom - 130, 28, 24);
    paintShaded(cr, fur);
    ellipsePath(cr, cx + 8, bottom - 116, 18, 12);
    paintShaded(cr, rgb(0xe8a08a), 2.5);
    cairo_arc(cr, cx + 8, bottom - 108, 6, 0, M_PI);
    strokePath(cr, kGold, 3);
    for (int s : {-1, 1}) {
        circlePath(cr, cx + s * 12, bottom - 136, 4.5);
        fillPath(cr, kInk);
        circlePath(cr, cx + s * 12 - 1, bottom - 137.5, 1.5);
        fillPath(cr, kWhite);
    }
    // speed lines: he is nimble
    for (int k = 0; k < 3; ++k) {
        // The loop only adds the three segments to the path; the single stroke after it draws them
        // all at once.
        cairo_move_to(cr, 4, bottom - 40 - k * 22);
        cairo_line_to(cr, 24, bottom - 40 - k * 22);
    }
    strokePath(cr, withAlpha(rgb(0x9fd8ff), 0.9), 3);
}

// The cape is painted first so everything else lies in front of it.
void drawDemonKing(cairo_t* cr, double w, double h)
{
    double cx = w / 2, bottom = h - 4;
    groundShadow(cr, cx, bottom, w * 0.45, 7);
    // cape
    cairo_move_to(cr, cx - 30, bottom - 110);
    cairo_curve_to(cr, cx - 70, bottom - 80, cx - 86, bottom - 30, cx - 90, bottom - 2);
    cairo_line_to(cr, cx + 90, bottom - 2);
    cairo_curve_to(cr, cx + 86, bottom - 30, cx + 70, bottom - 80, cx + 30, bottom - 110);
    cairo_close_path(cr);
    paintShaded(cr, rgb(0xc02a4a));
    Color skin = rgb(0x8a5ad8);
    // legs, robe, shoulder guards and clawed hands
    for (int s : {-1, 1}) {
        roundedRect(cr, cx + s * 18 - 10, bottom - 26, 20, 24, 6);
        paintShaded(cr, rgb(0x3a2a5a), 2.5);
    }
    cairo_move_to(cr, cx - 30, bottom - 96);
    cairo_line_to(cr, cx + 30, bottom - 96);
    cairo_line_to(cr, cx + 44, bottom - 22);
    cairo_line_to(cr, cx - 44, bottom - 22);
    cairo_close_path(cr);
    paintShaded(cr, rgb(0x3a2a6a));
    cairo_move_to(cr, cx, bottom - 94);
    cairo_line_to(cr, cx, bottom - 24);
    strokePath(cr, kGold, 4);
    roundedRect(cr, cx - 40, bottom - 62, 80, 12, 4);
    paintShaded(cr, rgb(0x2a1a3a), 2.5);
    roundedRect(cr, cx - 10, bottom - 65, 20, 18, 4);
    paintShaded(cr, kGold, 2.5);
    for (int s : {-1, 1}) {
        ellipsePath(cr, cx + s * 36, bottom - 94, 18, 12);
        paintShaded(cr, rgb(0x5a4a7a));
        polygonPath(cr, {{cx + s * 30, bottom - 104}, {cx + s * 46, bottom - 120}, {cx + s * 44, bottom - 100}});
        paintShaded(cr, rgb(0xfff1d6), 2);
        roundedRect(cr, cx + s * 44 - 8, bottom - 88, 16, 34, 7);
        paintShaded(cr, skin, 2.5);
        circlePath(cr, cx + s * 44, bottom - 52, 10);
        paintShaded(cr, skin, 2.5);
        for (int k = -1; k <= 1; ++k) {
            polygonPath(cr, {{cx + s * 44 + k * 6 - 2, bottom - 44},
                             {cx + s * 44 + k * 6 + 2, bottom - 44},
                             {cx + s * 44 + k * 7, bottom - 36}});
            paintFlat(cr, kWhite, 1.5);
        }
    }
    circlePath(cr, cx, bottom - 80, 8);
    paintShaded(cr, rgb(0xff3a5a), 2.5);
    hornPair(cr, cx, bottom - 132, 19, 34);
    circlePath(cr, cx, bottom - 118, 32);
    paintShaded(cr, skin);
    bossFace(cr, cx - 4, bottom - 122, 44, rgb(0xff2a2a), false);
    // fangs
    for (int s : {-1, 1}) {
        polygonPath(
            cr, {{cx + 4 + s * 8, bottom - 100}, {cx + 4 + s * 8 + 5, bottom - 100}, {cx + 6 + s * 8, bottom - 92}});
        paintFlat(cr, kWhite, 1.5);
    }
    crown(cr, cx, bottom - 146, 34);
    // The glow comes last, over the chest gem at bottom - 80.
    glow(cr, cx, bottom - 80, 24, rgb(0xff3a5a, 0.35));
}

// ---- coin monster and revival ---------------------------------------------

// The golden carp, standing on its tail fin and facing right.
void drawGoldenCarp(cairo_t* cr, double w, double h, double squash, bool sparkling)
{
    double cx = w / 2, bottom = h - 3;
    // Height scales with squash while width divides by its square root, so the body spreads as it
    // flattens. For 100 by 96 and squash 0.55, bh = 72 × 0.55 = 39.6 and bw = 62 / 0.742 ≈ 83.6;
    // with squash 1 they are 72 and 62.
    double bh = (h - 24) * squash, bw = w * 0.62 / std::sqrt(squash);
    groundShadow(cr, cx, bottom, bw * 0.45, 5);
    double cy = bottom - 12 - bh / 2;
    // tail fin on the ground
    polygonPath(
        cr,
        {{cx - 6, bottom - 14}, {cx - 24, bottom - 2}, {cx, bottom - 8}, {cx + 24, bottom - 2}, {cx + 6, bottom - 14}});
    paintShaded(cr, rgb(0xffb020));
    // side fins
    for (int s : {-1, 1}) {
        polygonPath(
            cr, {{cx + s * bw * 0.35, cy}, {cx + s * (bw * 0.5 + 12), cy - 6}, {cx + s * (bw * 0.45 + 6), cy + 14}});
        paintShaded(cr, rgb(0xffb020), 2.5);
    }
    ellipsePath(cr, cx, cy, bw / 2, bh / 2);
    paintShaded(cr, rgb(0xffcf30));
    // scales
    cairo_save(cr);
    ellipsePath(cr, cx, cy, bw / 2, bh / 2);
    // Clipping to the body keeps the scale arcs inside the ellipse.
    cairo_clip(cr);
    for (int row = 0; row < 4; ++row)
        for (int col = -2; col <= 2; ++col) {
            double sx = cx + col * 11 + (row % 2) * 5.5, sy = cy - bh * 0.1 + row * 10;
            cairo_arc(cr, sx, sy, 6, 0.1 * M_PI, 0.9 * M_PI);
            strokePath(cr, rgb(0xd88a10, 0.8), 2);
        }
    cairo_restore(cr);
    // The outline is stroked after the clip is undone, so it covers the scale ends at the edge.
    ellipsePath(cr, cx, cy, bw / 2, bh / 2);
    strokePath(cr, kInk, 3);
    // whiskers of a carp
    for (int s : {-1, 1}) {
        cairo_move_to(cr, cx + bw * 0.3, cy - bh * 0.05 + s * 4);
        cairo_curve_to(cr, cx + bw * 0.45, cy + s * 10, cx + bw * 0.55, cy - 4 + s * 14, cx + bw * 0.6, cy + s * 16);
        strokePath(cr, kInk, 2);
    }
    for (double ex : {cx - 2, cx + bw * 0.22}) {
        circlePath(cr, ex, cy - bh * 0.18, 6);
        paintFlat(cr, kWhite, 2);
        circlePath(cr, ex + 1.5, cy - bh * 0.17, 3);
        fillPath(cr, kInk);
    }
    ellipsePath(cr, cx + bw * 0.12, cy + bh * 0.12, 6, 4);
    paintFlat(cr, rgb(0xff7a5a), 2);
    gloss(cr, cx - bw * 0.18, cy - bh * 0.3, bw * 0.15, bh * 0.08, 0.8);
    // The three star positions scale with the body.
    if (sparkling) {
        for (Point p : std::vector<Point>{
                 {cx - bw * 0.55, cy - bh * 0.4}, {cx + bw * 0.55, cy - bh * 0.5}, {cx + bw * 0.5, cy + bh * 0.3}}) {
            starPath(cr, p.x, p.y, 8, 2, 4);
            paintFlat(cr, rgb(0xfffbd0), 1.5);
        }
    }
}

void drawRevive(cairo_t* cr, int frame)
{
    const double w = 150, h = 150;
    // Frames 0 to 6 map t onto 0 to 1 in steps of one sixth.
    double t = frame / 6.0;
    double cx = w - 60, base = h - 6;
    // Alpha rises 0.5, 0.7, 0.9 over frames 0 to 2, then falls to 1.0, 0.73, 0.47, 0.2 over frames
    // 3 to 6. max clamps it at 0.
    double alpha = frame < 3 ? 0.5 + frame * 0.2 : 1.0 - (t - 0.5) * 1.6;
    glow(cr, cx, base - 40, 30 + t * 60, rgb(0xfff6a8, std::max(0.0, alpha)));
    ellipsePath(cr, cx, base - 6, 20 + t * 46, 6 + t * 8);
    strokePath(cr, withAlpha(rgb(0xffe14a), std::max(0.0, alpha)), 4);
    for (int i = 0; i < 8; ++i) {
        // Stars turn by t radians as their ring widens from radius 14 to 66 and they shrink.
        double a = i * M_PI / 4 + t;
        double r = 14 + t * 52;
        double px = cx + std::cos(a) * r, py = base - 40 - std::sin(a) * r * 0.9;
        starPath(cr, px, py, 7 * (1.2 - t), 2 * (1.2 - t), 4);
        fillPath(cr, withAlpha(i % 2 ? kWhite : rgb(0xffe14a), std::max(0.0, 1 - t * 0.8)));
    }
    // rising light beams
    for (int k = -1; k <= 1; ++k) {
        double bx = cx + k * 18;
        cairo_rectangle(cr, bx - 3, base - 20 - t * 100, 6, 30 + t * 40);
        fillPath(cr, withAlpha(kWhite, std::max(0.0, 0.8 - t * 0.8)));
    }
}

// Each boss picture is exactly this tall; only its width varies.
constexpr int kBossHeight = 136;

// Design size of a boss and the function that draws it at that size.
struct Boss {
    int w, h;
    void (*draw)(cairo_t*, double, double);
};

}  // namespace

// Pictures are added in this order: the three monster sets, the five bosses, three golden carp
// pictures and seven revival frames.
void addMonsterPictures(PictureList& out)
{
    for (int set = 0; set < 3; ++set)
        addMonsterSet(out, set);
    // Bosses: bamboo-shoot king, delinquent stubble brothers, the firefly that
    // does not glow, the nimble minotaur and the great demon king.
    const Boss bosses[5] = {{170, 156, drawBambooKing},
                            {200, 150, drawStubbleBrothers},
                            {190, 130, drawUnlitFirefly},
                            {180, 160, drawMinotaur},
                            {206, 178, drawDemonKing}};
    for (int b = 0; b < 5; ++b) {
        // Bosses are drawn large and scaled to stay under the HP gauge, which
        // floats 140 above the floor.
        double scale = double(kBossHeight) / bosses[b].h;
        int w = static_cast<int>(std::ceil(bosses[b].w * scale));
        int dw = bosses[b].w, dh = bosses[b].h;
        auto draw = bosses[b].draw;
        out.push_back({numbered("Game/monster/boss_%02d.png", b), w, kBossHeight, [=](cairo_t* cr) {
                           // Scaling first lets each boss function keep drawing in its own design
                           // units, dw by dh.
                           cairo_scale(cr, scale, scale);
                           draw(cr, dw, dh);
                       }});
    }
    out.push_back(
        {"Game/monster/monster_coin.png", 100, 96, [](cairo_t* cr) { drawGoldenCarp(cr, 100, 96, 1, true); }});
    // Appearing frame 00 pairs the flattened carp with dust puffs, matching the monsters' first
    // frame.
    out.push_back({"Game/monster/monster_coin_00.png", 100, 96, [](cairo_t* cr) {
                       drawGoldenCarp(cr, 100, 96, 0.55, false);
                       dustPuffs(cr, 50, 96, 60);
                   }});
    out.push_back(
        {"Game/monster/monster_coin_01.png", 100, 96, [](cairo_t* cr) { drawGoldenCarp(cr, 100, 96, 1.08, true); }});
    // Frames 00 to 06, each 150 by 150.
    for (int f = 0; f < 7; ++f)
        out.push_back(
            {numbered("Game/monster/monster_revive_%02d.png", f), 150, 150, [=](cairo_t* cr) { drawRevive(cr, f); }});
}

}  // namespace art
