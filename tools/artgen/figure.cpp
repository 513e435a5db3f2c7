/*
 * Draws a chibi person from a Look (appearance) and a Pose, seen from the front, from the back or
 * facing left, along with the weapons they hold. drawFigure moves the origin to the point under
 * the feet (y = 0 is the ground, up is negative) and paints from back to front, because later
 * shapes cover earlier ones. The order is ground shadow, cape (except from behind), hair behind
 * the head, the back arm in side view, legs or robe feet, body, arms, head with face, hair and
 * headgear, and finally the weapon arm in side view. Head helpers place everything relative to the
 * head centre and kHeadR.
 */
#include "figure.h"

#include <cmath>

namespace art {
namespace {

constexpr double kDeg = M_PI / 180.0;
// The head radius; hair, face and headgear offsets are all measured against it.
constexpr double kHeadR = 23;

// Angle 0 points straight down and positive angles swing towards -x, the forward side in side
// view; 90° gives a point `length` to the left and 180° points straight up.
Point along(Point from, double angleDeg, double length)
{
    double a = angleDeg * kDeg;
    return {from.x - std::sin(a) * length, from.y + std::cos(a) * length};
}

// The same segment is stroked twice: first in ink 5 px wider, then in colour, leaving a 2.5 px
// outline on each side. stroke_preserve keeps the path for the second stroke, and round caps let
// joints overlap smoothly.
void limb(cairo_t* cr, Point a, Point b, double width, Color color)
{
    cairo_move_to(cr, a.x, a.y);
    cairo_line_to(cr, b.x, b.y);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColor(cr, kInk);
    cairo_set_line_width(cr, width + 5);
    cairo_stroke_preserve(cr);
    setColor(cr, color);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void hand(cairo_t* cr, Point p, Color color, double r = 5)
{
    circlePath(cr, p.x, p.y, r);
    paintShaded(cr, color, 2.5);
}

// The foot moves by -10·swing, and a negative swing also lifts it (5 per unit in side view, 4
// otherwise). The knee sits halfway, pushed down by crouch·3 and, in side view, forward by
// crouch·6. For example, swing -1 in side view puts the foot 10 right of the hip and 10 above the
// ground. Back legs are darkened by 0.2.
void leg(cairo_t* cr, Point hip, double swing, double crouch, const Look& look, bool back, double baseY, bool sideView)
{
    Color pants = back ? darken(look.pants, 0.2) : look.pants;
    Color boots = back ? darken(look.boots, 0.2) : look.boots;
    double footX = hip.x - swing * 10;
    double lift = std::max(0.0, -swing) * (sideView ? 5 : 4);
    Point knee{(hip.x + footX) / 2 + (sideView ? -crouch * 6 : 0), (hip.y + baseY) / 2 + crouch * 3};
    Point foot{footX, baseY - 5 - lift};
    limb(cr, hip, knee, 10, pants);
    limb(cr, knee, foot, 10, pants);
    // boot pointing forward (left) in side view
    if (sideView)
        roundedRect(cr, foot.x - 10, foot.y - 5, 16, 10, 5);
    else
        roundedRect(cr, foot.x - 7, foot.y - 5, 14, 10, 5);
    paintShaded(cr, boots, 2.5);
}

// A robe is a trapezoid that flares 6 px wider on each side and ends 14 below `bottom`, with a hem
// trim; the front view adds a vertical trim line. Otherwise the body is a rounded tunic with a
// belt and buckle. A scarf is drawn last, across the neck.
void drawBody(cairo_t* cr, const Look& look, double cx, double top, double bottom, bool front)
{
    double w = 34;
    if (look.robe) {
        polygonPath(cr, {{cx - w / 2 + 2, top},
                         {cx + w / 2 - 2, top},
                         {cx + w / 2 + 6, bottom + 14},
                         {cx - w / 2 - 6, bottom + 14}});
        paintShaded(cr, look.outfit);
        cairo_move_to(cr, cx - w / 2 - 5, bottom + 10);
        cairo_line_to(cr, cx + w / 2 + 5, bottom + 10);
        strokePath(cr, look.trim, 4);
        if (front) {
            cairo_move_to(cr, cx, top + 4);
            cairo_line_to(cr, cx, bottom + 12);
            strokePath(cr, look.trim, 3);
        }
    } else {
        roundedRect(cr, cx - w / 2, top, w, bottom - top + 4, 10);
        paintShaded(cr, look.outfit);
        // belt
        roundedRect(cr, cx - w / 2 + 1, bottom - 7, w - 2, 6, 2);
        paintFlat(cr, darken(look.trim, 0.3), 2);
        roundedRect(cr, cx - 4, bottom - 8, 8, 8, 2);
        paintFlat(cr, look.trim, 2);
    }
    if (look.scarf) {
        roundedRect(cr, cx - w / 2 + 1, top - 3, w - 2, 9, 4);
        paintShaded(cr, look.scarfColor, 2.5);
    }
}

// The hair mass that shows behind the head (long hair, ponytail, bob sides).
void hairBehind(cairo_t* cr, const Look& look, Point h, Facing facing)
{
    // Long hair in side view shifts its box 8 px back and narrows it by 8 so it stays off the face
    // side. A ponytail draws nothing from the front. A bob is an ellipse 5 px wider than the head.
    Color hair = darken(look.hairColor, 0.1);
    switch (look.hair) {
    case Hair::Long:
        roundedRect(cr, h.x - kHeadR - 2 + (facing == Facing::Left ? 8 : 0), h.y - 8,
                    kHeadR * 2 + 4 - (facing == Facing::Left ? 8 : 0), 48, 14);
        paintShaded(cr, hair);
        break;
    case Hair::Ponytail: {
        double tx = facing == Facing::Left ? h.x + kHeadR + 4 : h.x;
        double ty = facing == Facing::Left ? h.y - 6 : h.y - kHeadR;
        if (facing == Facing::Front)
            break;
        cairo_move_to(cr, tx - 6, ty - 8);
        cairo_curve_to(cr, tx + 18, ty - 10, tx + 16, ty + 26, tx + 4, ty + 34);
        cairo_curve_to(cr, tx + 4, ty + 16, tx - 2, ty + 6, tx - 6, ty + 4);
        cairo_close_path(cr);
        paintShaded(cr, hair);
        break;
    }
    case Hair::Bob:
        ellipsePath(cr, h.x + (facing == Facing::Left ? 3 : 0), h.y + 4, kHeadR + 5, kHeadR + 2);
        paintShaded(cr, hair);
        break;
    default: break;
    }
}

// Hair over the top of the head, with bangs; facing decides where the face is.
void hairTop(cairo_t* cr, const Look& look, Point h, Facing facing)
{
    double r = kHeadR + 2;
    std::vector<Point> pts;
    int spikes = look.hair == Hair::Spiky ? 7 : 0;
    // crown arc from the back of the neck over the top to the forehead
    double startA = facing == Facing::Left ? 20 : (facing == Facing::Back ? 30 : 200);
    double endA = facing == Facing::Left ? 200 : (facing == Facing::Back ? 150 : 340);
    if (facing == Facing::Front) {
        startA = 160;
        endA = 20;
    }
    // From behind, the whole head is a hair circle plus optional spikes and a parting stroke, and
    // the function returns before the bangs.
    if (facing == Facing::Back) {
        // the whole head is hair, seen from behind
        circlePath(cr, h.x, h.y, r);
        paintShaded(cr, look.hairColor);
        if (spikes)
            for (int i = 0; i < 5; ++i) {
                double a = (200 + i * 35) * kDeg;
                polygonPath(cr, {{h.x + std::cos(a - 0.3) * r * 0.9, h.y + std::sin(a - 0.3) * r * 0.9},
                                 {h.x + std::cos(a) * (r + 9), h.y + std::sin(a) * (r + 9)},
                                 {h.x + std::cos(a + 0.3) * r * 0.9, h.y + std::sin(a + 0.3) * r * 0.9}});
                paintShaded(cr, look.hairColor, 2.5);
            }
        cairo_move_to(cr, h.x - 8, h.y - 10);
        cairo_curve_to(cr, h.x - 2, h.y, h.x + 2, h.y + 8, h.x - 2, h.y + 18);
        strokePath(cr, darken(look.hairColor, 0.3), 2);
        return;
    }
    int steps = 24;
    for (int i = 0; i <= steps; ++i) {
        double a = -(startA + (endA - startA) * i / steps) * kDeg;
        double rr = r;
        // Spiky hair pushes out points i = 4, 7, …, 22 by 9 px, giving seven tips; the ends are
        // left alone so the crown meets the bangs.
        if (spikes && i > 1 && i < steps - 1 && i % 3 == 1)
            rr = r + 9;
        pts.push_back({h.x + std::cos(a) * rr, h.y + std::sin(a) * rr});
    }
    // bangs back across the forehead
    if (facing == Facing::Left) {
        pts.push_back({h.x - r + 4, h.y + 2});
        pts.push_back({h.x - 14, h.y - 7});
        pts.push_back({h.x - 10, h.y + 1});
        pts.push_back({h.x - 4, h.y - 8});
        pts.push_back({h.x + 2, h.y - 1});
        pts.push_back({h.x + 8, h.y - 8});
        pts.push_back({h.x + 12, h.y + 4});
        pts.push_back({h.x + r - 2, h.y + (look.hair == Hair::Short ? 6 : 14)});
    } else {
        pts.push_back({h.x + r - 3, h.y + 6});
        pts.push_back({h.x + 14, h.y - 6});
        pts.push_back({h.x + 9, h.y + 1});
        pts.push_back({h.x + 4, h.y - 8});
        pts.push_back({h.x, h.y - 1});
        pts.push_back({h.x - 4, h.y - 8});
        pts.push_back({h.x - 9, h.y + 1});
        pts.push_back({h.x - 14, h.y - 6});
        pts.push_back({h.x - r + 3, h.y + 6});
    }
    polygonPath(cr, pts);
    paintShaded(cr, look.hairColor);
    gloss(cr, h.x - 4, h.y - r + 7, 10, 4, 0.35);
}

// A Dead eye is an X; any other eye is a dark ellipse with a white catchlight up and to the left.
void eye(cairo_t* cr, double x, double y, Expression e, Color iris)
{
    if (e == Expression::Dead) {
        double a = 3.5;
        cairo_move_to(cr, x - a, y - a);
        cairo_line_to(cr, x + a, y + a);
        cairo_move_to(cr, x + a, y - a);
        cairo_line_to(cr, x - a, y + a);
        strokePath(cr, kInk, 2.5);
        return;
    }
    ellipsePath(cr, x, y, 3.4, 5);
    fillPath(cr, iris);
    circlePath(cr, x - 1, y - 2, 1.5);
    fillPath(cr, kWhite);
}

void face(cairo_t* cr, const Look& look, Point h, Facing facing, Expression e)
{
    double e1x, e2x, mouthX;
    // In side view both eyes and the mouth shift towards the facing side (-13 and +1 instead of
    // ±9).
    if (facing == Facing::Left) {
        e1x = h.x - 13;
        e2x = h.x + 1;
        mouthX = h.x - 8;
    } else {
        e1x = h.x - 9;
        e2x = h.x + 9;
        mouthX = h.x;
    }
    double ey = h.y + 3;
    // A shadow face replaces everything with a dark disc and two glowing eyes and returns early,
    // so it gets no blush, brows, mouth or beard.
    if (look.shadowFace) {
        circlePath(cr, h.x - (facing == Facing::Left ? 3 : 0), h.y + 4, kHeadR - 3);
        fillPath(cr, rgb(0x1a1530));
        for (double x : {e1x, e2x}) {
            glow(cr, x, ey, 7, rgb(0xffe34a, 0.8));
            ellipsePath(cr, x, ey, 3, 4.2);
            fillPath(cr, rgb(0xfff27a));
        }
        return;
    }
    // blush
    for (double x : {e1x - 3, e2x + 3}) {
        ellipsePath(cr, x, h.y + 11, 4.5, 2.5);
        fillPath(cr, rgb(0xff8a8a, 0.45));
    }
    Color iris = rgb(0x2a2140);
    eye(cr, e1x, ey, e, iris);
    eye(cr, e2x, ey, e, iris);
    // Each brow's outer end is raised by `tilt` (4 when Angry, 2.5 when Determined), slanting it
    // down towards the nose.
    if (e == Expression::Angry || e == Expression::Determined) {
        double tilt = e == Expression::Angry ? 4 : 2.5;
        cairo_move_to(cr, e1x - 5, ey - 8 - tilt);
        cairo_line_to(cr, e1x + 4, ey - 7);
        cairo_move_to(cr, e2x + 5, ey - 8 - tilt);
        cairo_line_to(cr, e2x - 4, ey - 7);
        strokePath(cr, kInk, 2.5);
    }
    // Shout and Angry get an open mouth (taller for Shout), Dead a wavy line, and every other
    // expression a small smiling arc.
    if (e == Expression::Shout || e == Expression::Angry) {
        ellipsePath(cr, mouthX, h.y + 13, 4, e == Expression::Shout ? 4.5 : 3);
        paintFlat(cr, rgb(0xc0334a), 2);
    } else if (e == Expression::Dead) {
        cairo_move_to(cr, mouthX - 4, h.y + 13);
        cairo_curve_to(cr, mouthX - 2, h.y + 11, mouthX + 2, h.y + 15, mouthX + 4, h.y + 13);
        strokePath(cr, kInk, 2);
    } else {
        cairo_arc(cr, mouthX, h.y + 10, 3.5, 0.2 * M_PI, 0.8 * M_PI);
        strokePath(cr, kInk, 2);
    }
    if (look.beard) {
        cairo_move_to(cr, h.x - kHeadR + 4, h.y + 8);
        cairo_curve_to(cr, h.x - 16, h.y + 34, h.x - 4, h.y + 44, h.x - 2, h.y + 46);
        cairo_curve_to(cr, h.x + 6, h.y + 38, h.x + 16, h.y + 30, h.x + kHeadR - 6, h.y + 10);
        cairo_curve_to(cr, h.x + 6, h.y + 18, h.x - 10, h.y + 18, h.x - kHeadR + 4, h.y + 8);
        paintShaded(cr, rgb(0xf2f2f6), 2.5);
    }
}

void headgear(cairo_t* cr, const Look& look, Point h, Facing facing)
{
    // Pushes several shapes a few pixels towards the back of the head when seen from the side.
    double side = facing == Facing::Left ? 1 : 0;  // shift towards the back when seen from the side
    Color c = look.gearColor;
    switch (look.gear) {
    case Headgear::None: break;
    case Headgear::HornHelmet: {
        // sits above the eyes: dome, rim, and horns from its sides
        const double y = h.y - 7;
        // The horns are painted before the dome so the dome covers their roots.
        for (int s : {-1, 1}) {
            double hx = h.x + s * 18 + side * 3;
            cairo_move_to(cr, hx, y - 10);
            cairo_curve_to(cr, hx + s * 14, y - 14, hx + s * 14, y - 32, hx + s * 8, y - 38);
            cairo_curve_to(cr, hx + s * 6, y - 28, hx, y - 22, hx - s * 4, y - 18);
            cairo_close_path(cr);
            paintShaded(cr, rgb(0xfff1d6), 2.5);
        }
        cairo_new_path(cr);
        // Angles π to 2π form the upper half circle because y points down.
        cairo_arc(cr, h.x, y, kHeadR + 3, M_PI, 2 * M_PI);
        cairo_close_path(cr);
        paintShaded(cr, c);
        roundedRect(cr, h.x - kHeadR - 4, y - 4, 2 * kHeadR + 8, 8, 3);
        paintShaded(cr, look.trim, 2.5);
        gloss(cr, h.x - 6, y - 14, 8, 4, 0.6);
        break;
    }
    case Headgear::WizardHat: {
        ellipsePath(cr, h.x + side * 2, h.y - 10, kHeadR + 16, 8);
        paintShaded(cr, c);
        cairo_move_to(cr, h.x - 18 + side * 2, h.y - 13);
        cairo_curve_to(cr, h.x - 8, h.y - 40, h.x + 2, h.y - 56, h.x + 24 + side * 6, h.y - 60);
        cairo_curve_to(cr, h.x + 14, h.y - 44, h.x + 16, h.y - 30, h.x + 20 + side * 2, h.y - 13);
        cairo_close_path(cr);
        paintShaded(cr, c);
        roundedRect(cr, h.x - 17 + side * 2, h.y - 21, 37, 7, 2);
        paintFlat(cr, look.trim, 2);
        break;
    }
    case Headgear::Headband: {
        roundedRect(cr, h.x - kHeadR + 1, h.y - 12, 2 * kHeadR - 2, 7, 3);
        paintShaded(cr, c, 2.5);
        // The knot tails only show when the head is not seen from the front.
        if (facing != Facing::Front) {
            double tx = h.x + kHeadR - 2;
            cairo_move_to(cr, tx, h.y - 10);
            cairo_curve_to(cr, tx + 10, h.y - 12, tx + 14, h.y - 2, tx + 20, h.y - 6);
            cairo_line_to(cr, tx + 18, h.y + 2);
            cairo_curve_to(cr, tx + 12, h.y + 4, tx + 8, h.y - 4, tx, h.y - 5);
            cairo_close_path(cr);
            paintShaded(cr, c, 2.5);
        }
        break;
    }
    case Headgear::Hood: {
        cairo_new_path(cr);
        // The arc from 0.8π round over the top to 2.2π wraps the back and crown; drawFigure paints
        // the hood before the head so the face covers its inside.
        cairo_arc(cr, h.x + side * 2, h.y, kHeadR + 5, 0.8 * M_PI, 2.2 * M_PI);
        cairo_line_to(cr, h.x + kHeadR + 10 * side, h.y + 12);
        cairo_close_path(cr);
        paintShaded(cr, c);
        if (facing == Facing::Left) {
            polygonPath(cr, {{h.x + 14, h.y - 20}, {h.x + 34, h.y - 12}, {h.x + 22, h.y - 6}});
            paintShaded(cr, c, 2.5);
        }
        break;
    }
    case Headgear::FeatherCap: {
        cairo_move_to(cr, h.x + 12, h.y - 16);
        cairo_curve_to(cr, h.x + 26, h.y - 34, h.x + 38, h.y - 34, h.x + 40, h.y - 40);
        cairo_curve_to(cr, h.x + 34, h.y - 24, h.x + 24, h.y - 16, h.x + 12, h.y - 12);
        cairo_close_path(cr);
        paintShaded(cr, rgb(0xffe066), 2);
        ellipsePath(cr, h.x + side * 2, h.y - 15, kHeadR + 4, 10);
        paintShaded(cr, c);
        ellipsePath(cr, h.x + side * 2, h.y - 20, kHeadR - 4, 8);
        paintShaded(cr, c, 2.5);
        break;
    }
    case Headgear::Topknot: {
        ellipsePath(cr, h.x + 4 * side, h.y - kHeadR - 4, 7, 6);
        paintShaded(cr, look.hairColor, 2.5);
        roundedRect(cr, h.x - kHeadR + 2, h.y - 11, 2 * kHeadR - 4, 6, 3);
        paintShaded(cr, c, 2.5);
        break;
    }
    case Headgear::Mitre: {
        cairo_move_to(cr, h.x - 16, h.y - 12);
        cairo_curve_to(cr, h.x - 20, h.y - 36, h.x - 8, h.y - 48, h.x, h.y - 54);
        cairo_curve_to(cr, h.x + 8, h.y - 48, h.x + 20, h.y - 36, h.x + 16, h.y - 12);
        cairo_close_path(cr);
        paintShaded(cr, c);
        cairo_move_to(cr, h.x, h.y - 50);
        cairo_line_to(cr, h.x, h.y - 14);
        cairo_move_to(cr, h.x - 8, h.y - 34);
        cairo_line_to(cr, h.x + 8, h.y - 34);
        strokePath(cr, look.trim, 3.5);
        roundedRect(cr, h.x - 18, h.y - 16, 36, 7, 3);
        paintShaded(cr, look.trim, 2.5);
        break;
    }
    case Headgear::Crown: {
        polygonPath(cr, {{h.x - 14, h.y - 16},
                         {h.x - 16, h.y - 34},
                         {h.x - 8, h.y - 26},
                         {h.x, h.y - 38},
                         {h.x + 8, h.y - 26},
                         {h.x + 16, h.y - 34},
                         {h.x + 14, h.y - 16}});
        paintShaded(cr, c);
        circlePath(cr, h.x, h.y - 22, 3);
        paintFlat(cr, rgb(0x4ad1ff), 1.5);
        break;
    }
    }
}

// Flutter shifts the cape's lower end by stride·3. In side view the cape trails to the right,
// behind a left-facing figure; otherwise it is a trapezoid, wider from the back (26) than from the
// front (22).
void cape(cairo_t* cr, const Look& look, double cx, double top, double baseY, Facing facing, double stride)
{
    if (!look.cape)
        return;
    double flutter = stride * 3;
    if (facing == Facing::Left) {
        cairo_move_to(cr, cx - 2, top);
        cairo_curve_to(cr, cx + 20, top + 10, cx + 26 + flutter, baseY - 30, cx + 30 + flutter, baseY - 10);
        cairo_line_to(cr, cx + 6, baseY - 14);
        cairo_curve_to(cr, cx + 10, baseY - 30, cx + 8, top + 16, cx - 2, top + 8);
        cairo_close_path(cr);
    } else {
        double w = facing == Facing::Back ? 26 : 22;
        cairo_move_to(cr, cx - 16, top);
        cairo_line_to(cr, cx + 16, top);
        cairo_line_to(cr, cx + w + flutter, baseY - 8);
        cairo_line_to(cr, cx - w + flutter, baseY - 8);
        cairo_close_path(cr);
    }
    paintShaded(cr, look.capeColor);
}

void weaponedArm(cairo_t* cr, const Look& look, Point shoulder, double armAngle, double weaponAngle)
{
    // The hand lands 17 px along the arm angle. Bow and Staff are painted before the arm so the
    // arm and hand lie over them, while other weapons go over the arm; the hand comes last either
    // way.
    Point handP = along(shoulder, armAngle, 17);
    bool behind = look.weapon == Weapon::Bow || look.weapon == Weapon::Staff;
    if (behind)
        drawWeapon(cr, look.weapon, look.weaponColor, handP.x, handP.y, weaponAngle);
    limb(cr, shoulder, handP, 9, look.robe ? look.outfit : lighten(look.outfit, 0.1));
    if (!behind)
        drawWeapon(cr, look.weapon, look.weaponColor, handP.x, handP.y, weaponAngle);
    // Fists get a larger (r = 8) hand in the gear colour as a glove.
    Color glove = look.weapon == Weapon::Fists ? look.gearColor : look.skin;
    hand(cr, handP, glove, look.weapon == Weapon::Fists ? 8 : 5);
}

}  // namespace

void drawWeapon(cairo_t* cr, Weapon weapon, Color color, double gripX, double gripY, double angle)
{
    if (weapon == Weapon::None || weapon == Weapon::Fists)
        return;
    // Rotating by angle + 180° makes the weapon's local -y (tip) point in the direction along()
    // gives for the same angle, so weapon and arm angles share one convention. save/restore keeps
    // the transform local.
    cairo_save(cr);
    cairo_translate(cr, gripX, gripY);
    cairo_rotate(cr, angle * kDeg + M_PI);
    Color wood = rgb(0x9a5b2e);
    switch (weapon) {
    case Weapon::Sword:
    case Weapon::BigSword: {
        bool big = weapon == Weapon::BigSword;
        double len = big ? 46 : 32, bw = big ? 11 : 7;
        // The big sword is 46 long and 11 wide with a glow behind it; the plain sword is 32 by 7.
        if (big)
            glow(cr, 0, -len / 2 - 4, len * 0.7, withAlpha(color, 0.45));
        roundedRect(cr, -2.5, -3, 5, 11, 2);
        paintFlat(cr, wood, 2);
        polygonPath(cr, {{-bw / 2, -4}, {bw / 2, -4}, {bw / 2, -len + 4}, {0, -len - 4}, {-bw / 2, -len + 4}});
        paintShaded(cr, color, 2.5);
        cairo_move_to(cr, 0, -6);
        cairo_line_to(cr, 0, -len + 2);
        strokePath(cr, withAlpha(kWhite, 0.8), 1.5);
        roundedRect(cr, -(big ? 11 : 8), -6, big ? 22 : 16, 5, 2);
        paintShaded(cr, big ? kGold : rgb(0xffc83a), 2);
        break;
    }
    case Weapon::Katana: {
        roundedRect(cr, -2.5, -2, 5, 12, 2);
        paintFlat(cr, rgb(0x2e2a4a), 2);
        cairo_move_to(cr, -2.5, -4);
        cairo_curve_to(cr, -3, -20, -1, -32, 4, -42);
        cairo_curve_to(cr, 3, -30, 3, -18, 2.5, -4);
        cairo_close_path(cr);
        paintShaded(cr, color, 2);
        ellipsePath(cr, 0, -4, 6, 2.5);
        paintFlat(cr, kGold, 1.5);
        break;
    }
    case Weapon::Axe: {
        roundedRect(cr, -3, -34, 6, 44, 3);
        paintShaded(cr, wood, 2.5);
        cairo_move_to(cr, -2, -34);
        cairo_curve_to(cr, -22, -40, -24, -18, -20, -14);
        cairo_curve_to(cr, -12, -20, -6, -22, -2, -20);
        cairo_close_path(cr);
        paintShaded(cr, color, 2.5);
        break;
    }
    case Weapon::Staff: {
        roundedRect(cr, -2.5, -40, 5, 56, 2.5);
        paintShaded(cr, wood, 2.5);
        glow(cr, 0, -46, 16, withAlpha(color, 0.6));
        circlePath(cr, 0, -46, 7);
        paintShaded(cr, color, 2.5);
        gloss(cr, -2, -49, 3, 2, 0.8);
        break;
    }
    case Weapon::Ribbon: {
        roundedRect(cr, -2, -16, 4, 20, 2);
        paintFlat(cr, kGold, 1.5);
        cairo_move_to(cr, 0, -16);
        cairo_curve_to(cr, -18, -26, 16, -36, -4, -46);
        cairo_curve_to(cr, -20, -54, 8, -62, 14, -56);
        inkedStroke(cr, color, 4, 1.5);
        break;
    }
    case Weapon::Bow: {
        cairo_move_to(cr, -22, 2);
        cairo_curve_to(cr, -10, -12, 10, -12, 22, 2);
        inkedStroke(cr, wood, 4, 1.5);
        cairo_move_to(cr, -22, 2);
        cairo_line_to(cr, 22, 2);
        strokePath(cr, rgb(0xf0f0f0), 1.2);
        cairo_move_to(cr, 0, 6);
        cairo_line_to(cr, 0, -20);
        inkedStroke(cr, rgb(0xd8c090), 2, 0.75);
        polygonPath(cr, {{-3.5, -18}, {3.5, -18}, {0, -25}});
        paintFlat(cr, color, 1.5);
        break;
    }
    case Weapon::Whip: {
        roundedRect(cr, -2.5, -12, 5, 16, 2);
        paintFlat(cr, rgb(0x5a3a2a), 2);
        cairo_move_to(cr, 0, -12);
        cairo_curve_to(cr, 14, -22, -14, -32, 6, -42);
        cairo_curve_to(cr, 18, -48, 10, -56, 18, -60);
        inkedStroke(cr, color, 2.5, 1.25);
        break;
    }
    default: break;
    }
    cairo_restore(cr);
}

void drawFigure(cairo_t* cr, const Look& look, const Pose& pose, double baseX, double baseY, double scale)
{
    cairo_save(cr);
    // baseX, baseY is the ground point under the feet, and `scale` sizes the whole figure around
    // it.
    cairo_translate(cr, baseX, baseY);
    cairo_scale(cr, scale, scale);
    const double by = 0, bx = 0;
    const bool side = pose.facing == Facing::Left;
    const double crouchDrop = pose.crouch * 10;
    const double lift = pose.bob - crouchDrop;
    // Bobbing up raises the hips as much as the body, but a crouch (negative lift) lowers the hips
    // only half as far as the torso, so the legs bend. For example, crouch 1 and bob 0 give lift
    // -10: body from -44 to -14 and hips at -19.
    const double hipY = by - 24 + (-lift > 0 ? -lift * 0.5 : -lift);
    const double bodyTop = by - 54 - lift;
    const double bodyBottom = by - 24 - lift;
    // Only the side view leans the upper body, towards -x.
    const double upperX = bx + (side ? -pose.lean : 0);
    const Point head{upperX - (side ? 2 : 0), by - 76 - lift};

    groundShadow(cr, bx, by - 2, 22, 5);
    if (pose.facing == Facing::Back) {
        // from behind the cape hides the body; draw legs first
    }
    if (pose.facing != Facing::Back)
        cape(cr, look, upperX, bodyTop + 2, by, pose.facing, pose.stride);
    hairBehind(cr, look, head, pose.facing);

    // back arm
    if (side) {
        Point sh{upperX + 8, bodyTop + 8};
        Point hp = along(sh, pose.backArmAngle, 15);
        limb(cr, sh, hp, 8, darken(look.outfit, 0.25));
        hand(cr, hp, darken(look.skin, 0.15), 4.5);
    }
    // legs
    if (!look.robe || pose.crouch > 0) {
        if (side) {
            // In side view the back leg, 6 px behind, takes the opposite stride and is drawn first
            // and darkened.
            leg(cr, {bx + 6, hipY}, -pose.stride, pose.crouch, look, true, by, true);
            leg(cr, {bx - 3, hipY}, pose.stride, pose.crouch, look, false, by, true);
        } else {
            leg(cr, {bx - 8, hipY}, pose.stride, pose.crouch, look, false, by, false);
            leg(cr, {bx + 8, hipY}, -pose.stride, pose.crouch, look, false, by, false);
        }
    } else {
        // feet peeking out under the robe
        for (double fx :
             side ? std::vector<double>{-8 - pose.stride * 5, 4 + pose.stride * 5} : std::vector<double>{-9, 9}) {
            // Boot tips under the robe spread with the stride in side view and are fixed at ±9
            // otherwise.
            roundedRect(cr, fx - 8, by - 9, 15, 9, 4);
            paintShaded(cr, look.boots, 2.5);
        }
    }
    drawBody(cr, look, upperX, bodyTop, bodyBottom, !side);
    // From behind, the cape is painted after the body so it covers it.
    if (pose.facing == Facing::Back)
        cape(cr, look, upperX, bodyTop + 2, by, pose.facing, pose.stride);

    // arms of the front and back views (both at the sides, or both raised)
    if (!side) {
        for (int s : {-1, 1}) {
            Point sh{upperX + s * 17, bodyTop + 7};
            double swing = pose.armsUp ? 160 : 12 + s * pose.stride * 18;
            // Raised hands sit 18 above the shoulder; lowered hands sit 16 below it, swinging
            // opposite each other with the stride.
            Point hp{sh.x + s * (pose.armsUp ? 8 : 4), pose.armsUp ? sh.y - 18 : sh.y + 16 + pose.stride * s * 2};
            (void)swing;
            limb(cr, sh, hp, 8, lighten(look.outfit, 0.1));
            hand(cr, hp, look.skin, 4.5);
        }
        // Only a front-facing Sword user with lowered arms shows the sheath at the hip.
        if (pose.facing == Facing::Front && look.weapon == Weapon::Sword && !pose.armsUp) {
            // sword in its sheath at the hip
            cairo_save(cr);
            cairo_translate(cr, upperX + 16, bodyBottom - 2);
            cairo_rotate(cr, -0.5);
            roundedRect(cr, -3, -2, 6, 24, 3);
            paintShaded(cr, rgb(0x6a4a9a), 2);
            cairo_restore(cr);
        }
    }

    // head
    if (pose.facing != Facing::Back) {
        // a hood hangs behind the head and frames the face
        if (look.gear == Headgear::Hood)
            headgear(cr, look, head, pose.facing);
        // The side view adds an ear behind the face.
        circlePath(cr, head.x, head.y, kHeadR);
        paintShaded(cr, look.skin);
        if (side) {
            ellipsePath(cr, head.x + 9, head.y + 4, 4, 5.5);
            paintShaded(cr, look.skin, 2);
        }
        face(cr, look, head, pose.facing, pose.expression);
        // Under a wizard hat or horn helmet, the hair is drawn 4 px lower so the brim sits on it.
        if (look.gear == Headgear::WizardHat || look.gear == Headgear::HornHelmet)
            hairTop(cr, look, {head.x, head.y + 4}, pose.facing);
        else
            hairTop(cr, look, head, pose.facing);
        // A hood gets only its rim stroked over the hair, because its body was painted before the
        // head.
        if (look.gear == Headgear::Hood) {
            // the hood's rim over the hair
            cairo_new_path(cr);
            cairo_arc(cr, head.x, head.y + 2, kHeadR + 1, 1.05 * M_PI, 1.95 * M_PI);
            inkedStroke(cr, look.gearColor, 7, 2);
        } else {
            headgear(cr, look, head, pose.facing);
        }
        if (pose.expression == Expression::Angry) {
            // the cross-shaped anger mark of comics
            double ax = head.x + 14, ay = head.y - 18;
            for (int k = 0; k < 4; ++k) {
                double a = k * M_PI / 2 + M_PI / 4;
                cairo_move_to(cr, ax + std::cos(a) * 2, ay + std::sin(a) * 2);
                cairo_line_to(cr, ax + std::cos(a) * 7, ay + std::sin(a) * 7);
            }
            strokePath(cr, rgb(0xff2d55), 3);
        }
    } else {
        // From behind, the hair covers the head; headgear is drawn as Front so no side shifts or
        // side-only parts such as headband tails appear.
        hairTop(cr, look, head, Facing::Back);
        if (look.gear != Headgear::None)
            headgear(cr, look, head, Facing::Front);
    }

    // front arm with the weapon
    if (side)
        weaponedArm(cr, look, {upperX - 4, bodyTop + 8}, pose.armAngle, pose.weaponAngle);
    // Undoes the translate and scale from the start, so the caller's transform is unchanged.
    cairo_restore(cr);
}

}  // namespace art
