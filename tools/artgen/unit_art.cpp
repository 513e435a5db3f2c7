// The hero (normal and "super"), the nine companion jobs and their auras:
// walk cycles, attack swings, appearing, lying defeated, and the hero's extra
// poses for the clear screen, the opening and the tower selection.
#include "figure.h"
#include "picture.h"

#include <cmath>

namespace art {
namespace {

// Every picture in this file is a 120 by 140 canvas; kBaseX and kBaseY are where each figure
// stands: the horizontal centre, 3 px above the bottom edge.
constexpr int kUnitW = 120, kUnitH = 140;
constexpr double kBaseX = 60, kBaseY = 137;

// The hero is a default Look with only the scarf turned on, so every other field keeps the Look
// defaults; drawJobPortrait also uses it for job 0.
Look heroLook()
{
    Look l;
    l.scarf = true;
    return l;
}

// Starts from the same defaults as the hero and overrides the colours, the scarf colour and the
// weapon; the weapon is the same BigSword that job 9 carries.
Look superHeroLook()
{
    Look l;
    l.hairColor = rgb(0xffd23f);
    l.outfit = rgb(0xfff0b8);
    l.trim = rgb(0xf5a623);
    l.pants = rgb(0x3f6fd8);
    l.boots = rgb(0xe0a030);
    l.scarf = true;
    l.scarfColor = rgb(0x35d0ff);
    l.weapon = Weapon::BigSword;
    l.weaponColor = rgb(0xbff4ff);
    return l;
}

// Jobs 1-9: warrior, black mage, martial artist, dancer, hunter, monster
// tamer, samurai, sage, legendary hero.
Look jobLook(int job)
{
    // Each case sets only the fields that job changes on a default Look. Any number outside 1 to
    // 8, including 0 or 10, falls into the default branch and gets the job-9 look.
    Look l;
    switch (job) {
    case 1:
        l.outfit = rgb(0xe8453c);
        l.gear = Headgear::HornHelmet;
        l.gearColor = rgb(0xb8c4d6);
        l.weapon = Weapon::Axe;
        l.weaponColor = rgb(0xd8e0ea);
        l.pants = rgb(0x6a4a3a);
        break;
    case 2:
        l.outfit = rgb(0x3a3f8f);
        l.robe = true;
        l.gear = Headgear::WizardHat;
        l.gearColor = rgb(0x34397f);
        l.trim = rgb(0xffd34e);
        l.shadowFace = true;
        l.weapon = Weapon::Staff;
        l.weaponColor = rgb(0xff5a3a);
        l.boots = rgb(0x2a2550);
        break;
    case 3:
        l.outfit = rgb(0xff9a2e);
        l.hairColor = rgb(0x2a2230);
        l.gear = Headgear::Headband;
        l.gearColor = rgb(0xff3b3b);
        l.weapon = Weapon::Fists;
        l.gearColor = rgb(0xff3b3b);
        l.pants = rgb(0xff9a2e);
        l.trim = rgb(0x2a2230);
        l.boots = rgb(0x3a2a20);
        break;
    case 4:
        l.outfit = rgb(0xff5fb0);
        l.hairColor = rgb(0xff9ad0);
        l.hair = Hair::Ponytail;
        l.trim = rgb(0x4ee0d0);
        l.pants = rgb(0x4ee0d0);
        l.weapon = Weapon::Ribbon;
        l.weaponColor = rgb(0xffe14a);
        l.boots = rgb(0xff5fb0);
        break;
    case 5:
        l.outfit = rgb(0x4caf50);
        l.gear = Headgear::Hood;
        l.gearColor = rgb(0x3a9a48);
        l.hairColor = rgb(0xd08a3a);
        l.hair = Hair::Short;
        l.weapon = Weapon::Bow;
        l.weaponColor = rgb(0xd8e0ea);
        l.pants = rgb(0x7a5a3a);
        l.trim = rgb(0xa0702a);
        break;
    case 6:
        l.outfit = rgb(0x9b59d0);
        l.gear = Headgear::FeatherCap;
        l.gearColor = rgb(0x7a3fb8);
        l.hairColor = rgb(0x3aa0a0);
        l.hair = Hair::Bob;
        l.weapon = Weapon::Whip;
        l.weaponColor = rgb(0xb07a4a);
        l.pants = rgb(0x4a3a6a);
        break;
    case 7:
        l.outfit = rgb(0x2f4a8a);
        l.hairColor = rgb(0x221c2c);
        l.hair = Hair::Short;
        l.gear = Headgear::Topknot;
        l.gearColor = rgb(0xf4f4f4);
        l.weapon = Weapon::Katana;
        l.weaponColor = rgb(0xeef4ff);
        l.pants = rgb(0x5a6aa0);
        l.trim = rgb(0xe84a4a);
        break;
    case 8:
        l.outfit = rgb(0xf4f1ff);
        l.robe = true;
        l.trim = rgb(0x3ac48a);
        l.hairColor = rgb(0xe8e8f0);
        l.hair = Hair::Long;
        l.gear = Headgear::Mitre;
        l.gearColor = rgb(0xffffff);
        l.beard = true;
        l.weapon = Weapon::Staff;
        l.weaponColor = rgb(0x5af0a0);
        l.boots = rgb(0x8a7a6a);
        break;
    default:  // 9
        l.outfit = rgb(0xffc83a);
        l.trim = rgb(0x35a0ff);
        l.hairColor = rgb(0xff8a2a);
        l.gear = Headgear::Crown;
        l.gearColor = rgb(0xffd84a);
        l.cape = true;
        l.capeColor = rgb(0x2f6fe8);
        l.weapon = Weapon::BigSword;
        l.weaponColor = rgb(0xa8f0ff);
        l.pants = rgb(0x2f4a9a);
        l.boots = rgb(0xc08a2a);
        break;
    }
    return l;
}

Pose idlePose(const Look& look)
{
    // The walk and attack poses both start here. Staff, Bow, Fists and Ribbon get their own
    // resting angles, and every other weapon shares 25/145. Fists also lift the back arm to 50.
    Pose p;
    switch (look.weapon) {
    case Weapon::Staff:
        p.armAngle = 25;
        p.weaponAngle = 178;
        break;
    case Weapon::Bow:
        p.armAngle = 35;
        p.weaponAngle = 120;
        break;
    case Weapon::Fists:
        p.armAngle = 70;
        p.weaponAngle = 0;
        p.backArmAngle = 50;
        break;
    case Weapon::Ribbon:
        p.armAngle = 30;
        p.weaponAngle = 160;
        break;
    default:
        p.armAngle = 25;
        p.weaponAngle = 145;
        break;
    }
    return p;
}

Pose walkPose(const Look& look, int frame)
{
    // frame must be 0, 1 or 2 because it indexes the three-element strides array; for example,
    // frame 2 gives stride 1, a front arm 10 degrees past idle and a back arm at -20.
    Pose p = idlePose(look);
    const double strides[] = {-1, 0, 1};
    p.stride = strides[frame];
    // Only the middle frame, where the legs pass each other, is lifted by bob 2.
    p.bob = frame == 1 ? 2 : 0;
    p.armAngle += strides[frame] * 10;
    // The back arm swings against the front one. This assignment replaces the idle value, so the
    // Fists offset of 50 is added back here: fists at frame 0 end at 70.
    p.backArmAngle = -strides[frame] * 20 + (look.weapon == Weapon::Fists ? 50 : 0);
    return p;
}

// Two frames: wind-up, then the blow.
Pose attackPose(const Look& look, int frame)
{
    // Frame 0 is the wind-up and any other frame is the blow, with the step going from 0.4 to
    // -0.8. Fists never set weaponAngle, so they keep the idle 0. The default branch covers the
    // swung weapons, which go from 165/205 down to 78/88.
    Pose p = idlePose(look);
    p.expression = Expression::Determined;
    p.stride = frame == 0 ? 0.4 : -0.8;
    switch (look.weapon) {
    case Weapon::Bow:
        p.armAngle = 92;
        p.weaponAngle = 90;
        p.lean = frame == 0 ? 0 : -3;
        p.backArmAngle = frame == 0 ? 80 : 40;
        break;
    case Weapon::Fists:
        p.armAngle = frame == 0 ? -20 : 92;
        p.backArmAngle = frame == 0 ? 90 : -30;
        p.lean = frame == 0 ? -2 : 7;
        break;
    case Weapon::Staff:
        p.armAngle = frame == 0 ? 150 : 100;
        p.weaponAngle = frame == 0 ? 175 : 115;
        p.lean = frame == 0 ? -2 : 4;
        break;
    default:
        p.armAngle = frame == 0 ? 165 : 78;
        p.weaponAngle = frame == 0 ? 205 : 88;
        p.lean = frame == 0 ? -3 : 6;
        break;
    }
    return p;
}

void drawDead(cairo_t* cr, const Look& look)
{
    // The figure is drawn in a fresh default Pose, not idlePose, rotated a quarter turn and scaled
    // to 0.8 around a point near the left edge; save and restore keep that transform off the soul
    // drawn afterwards.
    groundShadow(cr, kBaseX, kBaseY - 2, 46, 6);
    cairo_save(cr);
    // lying on the back, head to the right, face up
    cairo_translate(cr, 12, kBaseY - 20);
    cairo_rotate(cr, M_PI / 2);
    Pose p;
    p.expression = Expression::Dead;
    p.armAngle = 10;
    p.weaponAngle = 10;
    // The cape is removed on a copy, so the caller's look is unchanged. A cape would otherwise
    // hang sideways from the lying body.
    Look l = look;
    l.cape = false;
    drawFigure(cr, l, p, 0, 0, 0.8);
    cairo_restore(cr);
    // a little soul rising, the game's "out of the fight" sign
    double sx = kBaseX + 26, sy = kBaseY - 62;
    // The soul shape is three curves that return to their starting point, centred near (86, 75).
    // The two small ellipses after it are its eyes.
    cairo_move_to(cr, sx - 8, sy + 8);
    cairo_curve_to(cr, sx - 10, sy - 8, sx + 10, sy - 10, sx + 8, sy + 4);
    cairo_curve_to(cr, sx + 6, sy + 10, sx + 14, sy + 14, sx + 10, sy + 18);
    cairo_curve_to(cr, sx, sy + 18, sx - 4, sy + 12, sx - 8, sy + 8);
    paintShaded(cr, rgb(0xe8f4ff, 0.9), 2);
    ellipsePath(cr, sx - 2, sy, 1.5, 2);
    ellipsePath(cr, sx + 3, sy, 1.5, 2);
    fillPath(cr, kInk);
}

void sparkle(cairo_t* cr, double x, double y, double r, Color c)
{
    // drawBirth and drawAura use this for their glints: a starPath with 4 points and a second
    // radius of 0.28 r, filled in one colour.
    starPath(cr, x, y, r, r * 0.28, 4);
    fillPath(cr, c);
}

// Appearing, frames 1-6: a pillar of light that reveals the figure from the
// feet up and fades as the figure settles.
void drawBirth(cairo_t* cr, const Look& look, int frame)
{
    // Birth frames run from 1 to 6, so t goes from 1/6 to 1. Frame 0 is never drawn.
    double t = frame / 6.0;
    Color light = rgb(0xfff6a8);
    // pillar
    double pw = 34 * (1 - t) + 10;
    cairo_pattern_t* g = cairo_pattern_create_linear(kBaseX - pw, 0, kBaseX + pw, 0);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.96, 0.66, 0);
    // The gradient is transparent at both sides and opaque in the middle; the middle's alpha falls
    // from about 0.72 at frame 1 to 0.085 at frame 6.
    cairo_pattern_add_color_stop_rgba(g, 0.5, 1, 1, 0.9, 0.85 * (1 - t * 0.9));
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.96, 0.66, 0);
    cairo_set_source(cr, g);
    cairo_rectangle(cr, kBaseX - pw, 0, 2 * pw, kBaseY);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // The pool of light on the ground shrinks from a radius of about 42 to 14 while fading from
    // about 0.77 to 0.1 alpha.
    ellipsePath(cr, kBaseX, kBaseY - 3, 40 * (1 - t) + 14, 7);
    fillPath(cr, withAlpha(light, 0.8 * (1 - t) + 0.1));

    // The figure is rendered once into a group so that the same pattern can be both painted
    // through the clip and used as the mask for the white flash.
    cairo_push_group(cr);
    drawFigure(cr, look, idlePose(look), kBaseX, kBaseY);
    cairo_pattern_t* figure = cairo_pop_group(cr);
    // reveal is the top of the visible band. t × 1.25 reaches 1 at frame 5, so frames 5 and 6 show
    // the figure whole (top at 1 px), while frame 1 shows it only from about y 108.7 down.
    double reveal = kBaseY - (kUnitH - 4) * std::min(1.0, t * 1.25);
    cairo_save(cr);
    cairo_rectangle(cr, 0, reveal, kUnitW, kUnitH);
    cairo_clip(cr);
    cairo_set_source(cr, figure);
    cairo_paint(cr);
    // The white is painted through the figure's own alpha, whitening the figure only; its strength
    // 0.85(1 - t) reaches 0 at frame 6.
    setColor(cr, withAlpha(kWhite, 0.85 * (1 - t)));
    cairo_mask(cr, figure);
    cairo_restore(cr);
    cairo_pattern_destroy(figure);
    // The bright scan line at the reveal edge is drawn on every frame except 6, where t is 1.
    if (t < 1) {
        cairo_rectangle(cr, kBaseX - 30, reveal - 2, 60, 4);
        fillPath(cr, withAlpha(kWhite, 0.9));
    }
    // The Dice argument depends only on the frame number.
    Dice dice(frame * 7 + 3);
    for (int i = 0; i < 6; ++i) {
        double a = dice.range(0, 2 * M_PI) + t * 2;
        double r = 20 + t * 26 + dice.range(0, 10);
        // The sparkles shrink from about 7.6 px at frame 1 to 2.6 px at frame 6 and alternate
        // between the light colour and white.
        sparkle(cr, kBaseX + std::cos(a) * r, kBaseY - 50 - std::sin(a) * r * 1.2, 6 * (1.1 - t) + 2,
                withAlpha(i % 2 ? light : kWhite, 1 - t * 0.7));
    }
}

// A flickering aura behind the body: an oval of light with flame tongues
// around it; the frame picks the tongues' lengths.
void drawAura(cairo_t* cr, Color core, Color edge, int frame, int frames)
{
    // phase is frame/frames of a full turn. The hero's aura uses frames 0 and 1 of 2, and job 9's
    // uses 1 to 3 of 3.
    const double phase = 2 * M_PI * frame / frames;
    const double cx = kBaseX, cy = kBaseY - 54, rx = 38, ry = 54;
    // cairo draws only cubic curves, so this quadratic segment is raised to a cubic by placing
    // both control points two thirds of the way from each end toward (qx, qy); it needs a current
    // point.
    auto quadTo = [cr](double qx, double qy, double x, double y) {
        double x0, y0;
        cairo_get_current_point(cr, &x0, &y0);
        cairo_curve_to(cr, x0 + 2.0 / 3 * (qx - x0), y0 + 2.0 / 3 * (qy - y0), x + 2.0 / 3 * (qx - x),
                       y + 2.0 / 3 * (qy - y), x, y);
    };
    glow(cr, cx, cy, 66, withAlpha(edge, 0.5));
    // Nine tongues, i from 0 to 8, at angles 0.05π to 0.95π. Their sine is positive, so they all
    // rise from the upper half of the oval, each 16 to 28 px long.
    for (int i = 0; i <= 8; ++i) {
        double a = M_PI * (0.05 + 0.9 * i / 8);
        double len = 16 + 12 * (0.5 + 0.5 * std::sin(phase + i * 1.9));
        double bx = cx + std::cos(a) * rx * 0.9, by = cy - std::sin(a) * ry * 0.9;
        double dx = std::cos(a), dy = -std::sin(a);
        double sway = 6 * std::sin(phase * 1.5 + i);
        // Each tongue's base is an 18 px chord across its direction. Both sides curve through one
        // control point to the tip, and sway shifts only x.
        cairo_move_to(cr, bx - dy * 9, by + dx * 9);
        quadTo(bx + dx * len * 0.6 + sway, by + dy * len * 0.6, bx + dx * len + sway, by + dy * len);
        quadTo(bx + dx * len * 0.6 + sway, by + dy * len * 0.6, bx + dy * 9, by - dx * 9);
        cairo_close_path(cr);
        fillPath(cr, withAlpha(edge, 0.75));
    }
    // The oval is filled last, over the tongues' bases, with a radial gradient from the core
    // colour to the edge colour.
    ellipsePath(cr, cx, cy, rx, ry);
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 6, cx, cy, ry);
    cairo_pattern_add_color_stop_rgba(g, 0, core.r, core.g, core.b, 0.95);
    cairo_pattern_add_color_stop_rgba(g, 1, edge.r, edge.g, edge.b, 0.75);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    ellipsePath(cr, cx, kBaseY - 4, 30, 6);
    fillPath(cr, withAlpha(core, 0.8));
    // Five white glints fall within 46 px either side and 20 to 120 px above the base line.
    Dice dice(frame * 11 + frames);
    for (int i = 0; i < 5; ++i)
        sparkle(cr, cx + dice.range(-46, 46), kBaseY - dice.range(20, 120), dice.range(3, 6), kWhite);
}

void addUnit(PictureList& out, const std::string& prefix, const Look& look)
{
    // Each unit adds eleven pictures under this base: attack 00 to 01, birth 01 to 06, left 00 to
    // 02, and one dead picture.
    const std::string base = "Game/char/" + prefix;
    // The lambdas capture look and f by value, so each picture keeps its own frame number and look
    // after the loop and this call return.
    for (int f = 0; f < 2; ++f)
        out.push_back({numbered((base + "_attack_%02d.png").c_str(), f), kUnitW, kUnitH,
                       [=](cairo_t* cr) { drawFigure(cr, look, attackPose(look, f), kBaseX, kBaseY); }});
    for (int f = 1; f <= 6; ++f)
        out.push_back({numbered((base + "_birth_%02d.png").c_str(), f), kUnitW, kUnitH,
                       [=](cairo_t* cr) { drawBirth(cr, look, f); }});
    for (int f = 0; f < 3; ++f)
        out.push_back({numbered((base + "_left_%02d.png").c_str(), f), kUnitW, kUnitH,
                       [=](cairo_t* cr) { drawFigure(cr, look, walkPose(look, f), kBaseX, kBaseY); }});
    out.push_back({base + "_dead.png", kUnitW, kUnitH, [=](cairo_t* cr) { drawDead(cr, look); }});
}

Pose facingPose(Facing facing, int frame)
{
    // frame 0 to 2: frame 0 stands still, and frames 1 and 2 step opposite ways with bob 1. It
    // starts from a default Pose, so no weapon angles are set.
    Pose p;
    p.facing = facing;
    const double strides[] = {0, 1, -1};
    p.stride = strides[frame];
    p.bob = frame == 0 ? 0 : 1;
    return p;
}

void addHeroExtras(PictureList& out)
{
    Look hero = heroLook();
    for (int f = 0; f < 3; ++f) {
        out.push_back({numbered("Game/char/00_front_%02d.png", f), kUnitW, kUnitH,
                       [=](cairo_t* cr) { drawFigure(cr, hero, facingPose(Facing::Front, f), kBaseX, kBaseY); }});
        out.push_back({numbered("Game/char/00_back_%02d.png", f), kUnitW, kUnitH,
                       [=](cairo_t* cr) { drawFigure(cr, hero, facingPose(Facing::Back, f), kBaseX, kBaseY); }});
    }
    // walking right: the left walk mirrored
    for (int f = 1; f <= 2; ++f)
        out.push_back({numbered("Game/char/00_right_%02d.png", f), kUnitW, kUnitH, [=](cairo_t* cr) {
                           // There is no right-walking middle frame: right 01 mirrors left frame 0
                           // and right 02 mirrors left frame 2, about the figure's centre line
                           // kBaseX.
                           mirroredX(cr, kBaseX,
                                     [&] { drawFigure(cr, hero, walkPose(hero, f == 1 ? 0 : 2), kBaseX, kBaseY); });
                       }});
    out.push_back({"Opening/00_front_03.png", kUnitW, kUnitH, [=](cairo_t* cr) {
                       Pose p = facingPose(Facing::Front, 0);
                       p.expression = Expression::Angry;
                       p.armsUp = true;
                       drawFigure(cr, hero, p, kBaseX, kBaseY);
                   }});
    out.push_back({"Opening/00_jump_00.png", kUnitW, kUnitH, [=](cairo_t* cr) {
                       Pose p = facingPose(Facing::Front, 0);
                       // The crouching take-off frame before the leap in 00_jump_01.
                       p.crouch = 1;
                       p.expression = Expression::Determined;
                       drawFigure(cr, hero, p, kBaseX, kBaseY);
                   }});
    out.push_back({"Opening/00_jump_01.png", kUnitW, kUnitH, [=](cairo_t* cr) {
                       Pose p = facingPose(Facing::Front, 0);
                       p.armsUp = true;
                       p.bob = 10;
                       p.expression = Expression::Shout;
                       // speed lines under the flying hero
                       for (int i = -2; i <= 2; ++i) {
                           // Five lines fan out from the ground. The middle one reaches 20 px up,
                           // and the outer ones reach 12 px. The figure is then drawn 12 px higher
                           // than usual.
                           cairo_move_to(cr, kBaseX + i * 10, kBaseY - 4);
                           cairo_line_to(cr, kBaseX + i * 12, kBaseY - 20 + std::abs(i) * 4);
                       }
                       strokePath(cr, withAlpha(rgb(0x9fd8ff), 0.9), 3);
                       drawFigure(cr, hero, p, kBaseX, kBaseY - 12);
                   }});
}

}  // namespace

void addUnitPictures(PictureList& out)
{
    // The hero comes first, with its extras, then the super hero and its two-frame aura, then jobs
    // 01 to 09. Only job 9 gets an aura, in frames 01 to 03.
    addUnit(out, "00", heroLook());
    addHeroExtras(out);
    addUnit(out, "00super", superHeroLook());
    for (int f = 0; f < 2; ++f)
        out.push_back({numbered("Game/char/00super_ef_%02d.png", f), kUnitW, kUnitH,
                       [=](cairo_t* cr) { drawAura(cr, rgb(0xfff6b0), rgb(0xffb020), f, 2); }});
    for (int job = 1; job <= 9; ++job)
        addUnit(out, numbered("%02d", job), jobLook(job));
    for (int f = 1; f <= 3; ++f)
        out.push_back({numbered("Game/char/09_ef_%02d.png", f), kUnitW, kUnitH,
                       [=](cairo_t* cr) { drawAura(cr, rgb(0xe8fbff), rgb(0x3aa0ff), f, 3); }});
}

// Portrait helpers for the party list live with the figures.
void drawJobPortrait(cairo_t* cr, int job, double cx, double baseY, double scale)
{
    // Job 0 is the hero. Any other number goes through jobLook, so numbers outside 1 to 8 draw the
    // job-9 look, always in the idle pose at the given scale.
    Look look = job == 0 ? heroLook() : jobLook(job);
    drawFigure(cr, look, idlePose(look), cx, baseY, scale);
}

}  // namespace art
