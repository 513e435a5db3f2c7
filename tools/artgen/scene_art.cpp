// Pictures of the other scenes: the tower-clear screen, the opening, the
// tower selection map, the rewarded-video offer, the tutorial hand, the house
// ad and the application icon.
#include "figure.h"
#include "paint.h"
#include "picture.h"
#include "summon_beasts.h"
#include "ui_kit.h"

#include <cmath>

namespace art {
namespace {

void solid(cairo_t* cr, double r, double g, double b, double a = 1)
{
    cairo_set_source_rgba(cr, r, g, b, a);
    cairo_paint(cr);
}

void bigTitle(cairo_t* cr, const std::string& text, double cx, double cy, double size, Color fill, Color outline)
{
    TextStyle shadow;
    shadow.size = size;
    shadow.fill = withAlpha(kInk, 0.5);
    shadow.outline = withAlpha(kInk, 0.5);
    shadow.outlineWidth = size / 5;
    drawText(cr, text, cx + 3, cy + 4, shadow);
    TextStyle t;
    t.size = size;
    t.fill = fill;
    t.outline = outline;
    t.outlineWidth = size / 5;
    drawText(cr, text, cx, cy, t);
    gloss(cr, cx, cy - size * 0.22, size * 1.4, size * 0.12, 0.35);
}

// ---- tower clear ------------------------------------------------------------

// The hero's bubble holds up to three 21-point lines of 23 characters in white,
// centred 10 points above its middle, with the tail under the hero.
constexpr int kHeroBubbleW = 560, kHeroBubbleH = 170;
// The god's window hangs, turned over, from the top strip (UI/black.png, the
// panels' indigo) and holds his lines in the middle of strip and window
// together, so it must be tall enough for three lines there. In the opening
// it stands the right way up on the screen's bottom edge. Either way its
// bottom edge meets a screen edge or the strip: it is as wide as the widest
// screen, one flat indigo up to its trim, so strip and window read as one
// panel.
constexpr int kGodWindowW = 720, kGodWindowH = 250;

void drawDialogueWindow(cairo_t* cr)
{
    const double w = kGodWindowW, h = kGodWindowH;
    const double trim = 14;
    cairo_rectangle(cr, 0, trim, w, h - trim);
    fillPath(cr, kPanelInside);
    cairo_save(cr);
    cairo_rectangle(cr, 0, trim + 8, w, h - trim - 8);
    cairo_clip(cr);
    for (double y = trim + 24; y < h; y += 32)
        for (double x = (int(y / 32) % 2) * 16; x < w; x += 32) {
            starPath(cr, x, y, 3, 1, 4);
            fillPath(cr, withAlpha(kWhite, 0.06));
        }
    cairo_restore(cr);
    // the gold trim along the free edge, with a soft shadow onto the body
    cairo_rectangle(cr, 0, trim, w, 6);
    fillPath(cr, withAlpha(kInk, 0.3));
    cairo_rectangle(cr, -4, 3, w + 8, trim - 3);
    paintShaded(cr, kPanelFrame, 2.5);
    for (double x = 20; x < w; x += 40) {
        starPath(cr, x, 3 + (trim - 3) / 2, 4.5, 2, 4);
        fillPath(cr, lighten(kPanelFrame, 0.5));
    }
}

void drawGod(cairo_t* cr)
{
    // drawn at half size on screen
    const double cx = 120;
    glow(cr, cx, 130, 130, rgb(0xfff6a8, 0.7));
    // cloud seat
    for (int k = 0; k < 5; ++k) {
        circlePath(cr, cx - 80 + k * 40, 280 - (k % 2) * 14, 36);
        paintShaded(cr, kWhite, 5);
    }
    // robe
    cairo_move_to(cr, cx - 60, 270);
    cairo_curve_to(cr, cx - 60, 180, cx - 40, 150, cx, 150);
    cairo_curve_to(cr, cx + 40, 150, cx + 60, 180, cx + 60, 270);
    cairo_close_path(cr);
    paintShaded(cr, rgb(0xf4f1ff), 5);
    // head, beard, halo
    ellipsePath(cr, cx, 40, 50, 12);
    strokePath(cr, kGold, 8);
    circlePath(cr, cx, 104, 44);
    paintShaded(cr, rgb(0xffd9b8), 5);
    cairo_move_to(cr, cx - 40, 110);
    cairo_curve_to(cr, cx - 40, 200, cx + 40, 200, cx + 40, 110);
    cairo_curve_to(cr, cx + 20, 130, cx - 20, 130, cx - 40, 110);
    paintShaded(cr, kWhite, 5);
    for (int s : {-1, 1}) {
        cairo_arc(cr, cx + s * 16, 100, 8, 1.1 * M_PI, 1.9 * M_PI);
        strokePath(cr, kInk, 5);
        cairo_move_to(cr, cx + s * 30, 82);
        cairo_line_to(cr, cx + s * 6, 86);
        strokePath(cr, kWhite, 9);
    }
    // staff
    cairo_move_to(cr, cx + 86, 90);
    cairo_line_to(cr, cx + 80, 260);
    inkedStroke(cr, rgb(0xc89a5a), 8);
    circlePath(cr, cx + 86, 80, 16);
    paintShaded(cr, rgb(0x6ef0ff), 5);
}

// The statistics rows stand 25 points apart, their captions 180 left of the
// frame's middle and their values ending 180 right of it; the first row is 32
// above the middle and the last 43 below it, so the frame is taller below.
// Divider lines would cross the 20-point texts: the rows stand on a plain field.
constexpr int kScoreW = 400, kScoreH = 150;
// The screenshot button stands 240 right of the screen's middle: narrow enough
// to stay clear of the score frame and inside the 640-point screen.
constexpr int kCameraW = 140, kCameraH = 70;

void drawScoreFrame(cairo_t* cr)
{
    drawPanel(cr, 0, 0, kScoreW, kScoreH);
}

void drawCameraButton(cairo_t* cr, ButtonState state)
{
    drawButton(cr, kCameraW, kCameraH, rgb(0x35a0ff), state, [&](double cx, double cy) {
        roundedRect(cr, cx - 54, cy - 14, 40, 28, 6);
        paintShaded(cr, rgb(0x4a4a5a), 2.5);
        circlePath(cr, cx - 34, cy, 9);
        paintShaded(cr, rgb(0x9ad8ff), 2.5);
        TextStyle t;
        t.size = 24;
        t.outline = rgb(0x1a4a8a);
        drawText(cr, "分享", cx + 24, cy, t);
    });
}

void drawBonusBadge(cairo_t* cr)
{
    starPath(cr, 40, 18, 22, 15, 12);
    paintShaded(cr, rgb(0xff4a6a), 2.5);
    TextStyle t;
    t.size = 14;
    t.outline = rgb(0x8a1a2a);
    t.outlineWidth = 3;
    t.maxWidth = 72;
    drawText(cr, "BONUS", 40, 18, t);
}

// ---- opening ----------------------------------------------------------------

// The fantasy world where the hero beat the demon king: castle, hills and a
// dusk sky. 768 wide so it covers a tablet's visible width too; the top of the
// sky is dark, so the white caption written there reads, and the road runs
// under the hero's feet (20 left of the middle, 207 below it).
void drawOpeningWorld(cairo_t* cr)
{
    const double w = 768, h = 1136;
    fillVertical(cr, 0, 0, w, h,
                 {{0, rgb(0x1e1a52)},
                  {0.24, rgb(0x463a8c)},
                  {0.38, rgb(0xb05c86)},
                  {0.47, rgb(0xffa978)},
                  {0.56, rgb(0xffd49a)},
                  {1, rgb(0xb3e0ff)}});
    Dice dice(5);
    for (int i = 0; i < 40; ++i) {
        starPath(cr, dice.range(10, w - 10), dice.range(10, 360), dice.range(2, 5), 1.2, 4);
        fillPath(cr, withAlpha(kWhite, dice.range(0.4, 0.9)));
    }
    glow(cr, 560, 470, 160, rgb(0xfff6a8, 0.8));
    circlePath(cr, 560, 470, 56);
    fillPath(cr, rgb(0xfff2b0));
    // far mountains
    cairo_move_to(cr, 0, 640);
    for (int i = 0; i <= 8; ++i)
        cairo_line_to(cr, i * 96, i % 2 ? 520 : 600);
    cairo_line_to(cr, w, h);
    cairo_line_to(cr, 0, h);
    cairo_close_path(cr);
    paintShaded(cr, rgb(0x9a8ad8), 0);
    // the demon king's castle on its crag, quiet now that he is beaten
    polygonPath(cr, {{164, 660}, {214, 560}, {294, 548}, {334, 660}});
    paintShaded(cr, rgb(0x7a6aa8), 3);
    const Color castle = rgb(0x5a4a7a);
    roundedRect(cr, 204, 500, 100, 60, 3);
    paintShaded(cr, castle, 2.5);
    for (int k = 0; k < 3; ++k) {
        double tx = 196 + k * 46, top = k == 1 ? 430 : 462;
        cairo_rectangle(cr, tx, top, 24, 560 - top);
        paintShaded(cr, castle, 2.5);
        polygonPath(cr, {{tx - 4, top}, {tx + 12, top - 30}, {tx + 28, top}});
        paintShaded(cr, rgb(0x3a2a5a), 2.5);
        roundedRect(cr, tx + 8, top + 14, 8, 12, 4);
        fillPath(cr, rgb(0xffe88a));
    }
    roundedRect(cr, 242, 530, 24, 30, 12);
    paintShaded(cr, rgb(0x3a2a4a), 2);
    // a white flag of surrender on the keep
    cairo_move_to(cr, 254, 400);
    cairo_line_to(cr, 254, 372);
    strokePath(cr, kInk, 3);
    polygonPath(cr, {{255, 373}, {278, 379}, {255, 386}});
    paintShaded(cr, kWhite, 2);
    // green hills and the road the hero came along
    hillBand(cr, w, h, {{0, 720}, {240, 640}, {480, 700}, {w, 660}}, rgb(0x7ed957), 3);
    hillBand(cr, w, h, {{0, 860}, {260, 800}, {500, 900}, {w, 820}}, rgb(0x5ac84a), 3);
    polygonPath(cr, {{340, 690}, {388, 690}, {494, h}, {234, h}});
    paintShaded(cr, rgb(0xf0d8a0), 0);
    // outlined but for the picture's bottom edge, which a tall screen shows
    cairo_move_to(cr, 234, h);
    cairo_line_to(cr, 340, 690);
    cairo_line_to(cr, 388, 690);
    cairo_line_to(cr, 494, h);
    strokePath(cr, kInk, 3);
    // a victory banner on the hill
    cairo_move_to(cr, 590, 820);
    cairo_line_to(cr, 590, 700);
    strokePath(cr, kInk, 5);
    polygonPath(cr, {{592, 702}, {650, 716}, {592, 734}});
    paintShaded(cr, rgb(0xff4a5a), 2.5);
    for (int i = 0; i < 6; ++i) {
        double tx = 40 + i * 138, ty = 900 + (i % 2) * 60;
        if (std::abs(tx - 364) < 130)
            continue;  // off the road
        roundedRect(cr, tx - 4, ty, 8, 30, 3);
        paintShaded(cr, rgb(0x8a5a2e), 2);
        circlePath(cr, tx, ty - 10, 26);
        paintShaded(cr, rgb(0x4ab84a));
    }
}

// What the hero sees while jumping out of his game: a tunnel of pixels.
void drawDigitalSky(cairo_t* cr)
{
    const double w = 768, h = 1400;
    fillVertical(cr, 0, 0, w, h, {{0, rgb(0x1a144d)}, {0.5, rgb(0x40268c)}, {1, rgb(0x1a59a6)}});
    Dice dice(77);
    const Color pixels[] = {rgb(0x4ad1ff), rgb(0xff6fae), rgb(0xffe14a), rgb(0x7ed957)};
    for (int i = 0; i < 160; ++i) {
        double x = dice.range(0, w), y = dice.range(0, h), s = dice.range(6, 22);
        cairo_rectangle(cr, std::round(x / 8) * 8, std::round(y / 8) * 8, s, s);
        fillPath(cr, withAlpha(pixels[i % 4], dice.range(0.25, 0.8)));
    }
    for (int i = 0; i < 40; ++i) {
        double x = dice.range(0, w), y = dice.range(0, h);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x, y + dice.range(60, 200));
        strokePath(cr, withAlpha(kWhite, 0.35), 3);
    }
}

// ---- tower selection ------------------------------------------------------------

// 768 wide so it covers a tablet's visible width; the towers stand where the
// tower selection puts them, by x from the middle and y from the bottom.
constexpr double kMapW = 768, kMapH = 1240;
double mapY(double y)
{
    return kMapH - y;
}
// The hero is placed by his middle; his feet are this far below it, and the
// roads run where his feet go.
constexpr double kHeroFeet = 67;

struct MapStreet {
    double feetY, doorX, towerFootY;
};

void drawMapRoads(cairo_t* cr, double cx)
{
    const double path = cx - 20;
    // Tower 0's street is also where the opening walks the hero, 15 lower.
    const MapStreet streets[4] = {{185 - kHeroFeet - 7, cx - 185, 205},
                                  {530 - kHeroFeet, cx + 150, 590},
                                  {675 - kHeroFeet, cx - 235, 735},
                                  {820 - kHeroFeet, cx + 220, 870}};
    const double topDoorFeet = 990 - kHeroFeet;
    auto road = [&](double x1, double y1, double x2, double y2) {
        cairo_move_to(cr, x1, mapY(y1));
        cairo_line_to(cr, x2, mapY(y2));
    };
    // Outlines first, then the road colour over them, so crossings join cleanly.
    for (int pass = 0; pass < 2; ++pass) {
        road(path, -20, path, topDoorFeet - 40);
        road(path, topDoorFeet - 40, cx - 5, topDoorFeet);
        road(cx - 5, topDoorFeet, cx - 5, 968);
        for (const MapStreet& s : streets) {
            road(path, s.feetY, s.doorX, s.feetY);
            road(s.doorX, s.feetY, s.doorX, s.towerFootY + 8);
        }
        strokePath(cr, pass ? rgb(0xf4deaa) : kInk, pass ? 34 : 40);
        road(path, streets[0].feetY, streets[0].doorX, streets[0].feetY);
        strokePath(cr, pass ? rgb(0xf4deaa) : kInk, pass ? 44 : 50);
    }
    // bridge over the river
    cairo_rectangle(cr, path - 24, mapY(420), 48, 70);
    paintShaded(cr, rgb(0xc8884a), 3);
    for (int k = 0; k < 5; ++k) {
        cairo_move_to(cr, path - 24, mapY(420) + 10 + k * 12);
        cairo_line_to(cr, path + 24, mapY(420) + 10 + k * 12);
    }
    strokePath(cr, darken(rgb(0xc8884a), 0.4), 2);
}

void drawMapVillage(cairo_t* cr)
{
    const Color roofs[] = {rgb(0xe8453c), rgb(0x3f8cff), rgb(0xffa03a), rgb(0x9b59d0)};
    const Point houses[] = {{470, 50}, {560, 120}, {650, 50}, {110, 40}};
    for (int k = 0; k < 4; ++k) {
        double hx = houses[k].x, hy = mapY(houses[k].y);
        roundedRect(cr, hx - 26, hy - 34, 52, 34, 3);
        paintShaded(cr, kCream, 2.5);
        polygonPath(cr, {{hx - 34, hy - 30}, {hx, hy - 58}, {hx + 34, hy - 30}});
        paintShaded(cr, roofs[k], 2.5);
        roundedRect(cr, hx - 6, hy - 20, 12, 20, 5);
        paintShaded(cr, rgb(0x8a5a3a), 2);
        roundedRect(cr, hx + 10, hy - 26, 10, 10, 2);
        paintFlat(cr, rgb(0x9ad8ff), 2);
    }
}

// Trees stand clear of the roads, the towers, the village and the river.
bool treeBlocked(double x, double mapYOfTree, double cx)
{
    const double path = cx - 20;
    if (std::abs(x - path) < 45 || mapYOfTree < 170 || (mapYOfTree > 280 && mapYOfTree < 500))
        return true;
    const double streetFeet[] = {111, 463, 608, 753};
    for (double y : streetFeet)
        if (std::abs(mapYOfTree - y) < 50)
            return true;
    const Point towers[] = {{cx - 165, 205}, {cx + 170, 590}, {cx - 215, 735}, {cx + 240, 870}, {cx + 15, 960}};
    for (const Point& t : towers)
        if (std::abs(t.x - x) < 100 && mapYOfTree > t.y - 80 && mapYOfTree < t.y + 240)
            return true;
    return false;
}

void drawMap(cairo_t* cr)
{
    const double cx = kMapW / 2;
    cairo_rectangle(cr, 0, 0, kMapW, kMapH);
    paintShaded(cr, rgb(0x8ee06a), 0);
    Dice dice(12);
    // meadow texture
    for (int i = 0; i < 260; ++i) {
        double x = dice.range(0, kMapW), y = dice.range(0, kMapH);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + 3, y - 6);
        cairo_move_to(cr, x + 5, y);
        cairo_line_to(cr, x + 6, y - 7);
        strokePath(cr, withAlpha(rgb(0x4aa84a), 0.6), 2);
    }
    // a river across the map
    cairo_move_to(cr, -10, mapY(380));
    cairo_curve_to(cr, 240, mapY(300), 500, mapY(470), kMapW + 10, mapY(400));
    inkedStroke(cr, rgb(0x5ab8ff), 40);
    drawMapRoads(cr, cx);
    drawMapVillage(cr);
    for (int i = 0; i < 70; ++i) {
        double x = dice.range(10, kMapW - 10), y = dice.range(0, kMapH);
        if (treeBlocked(x, mapY(y), cx))
            continue;
        roundedRect(cr, x - 3, y, 6, 14, 2);
        paintShaded(cr, rgb(0x8a5a2e), 2);
        circlePath(cr, x, y - 6, 14);
        paintShaded(cr, i % 3 ? rgb(0x4ab84a) : rgb(0x3aa05a));
    }
    // clouds at the top of the map
    for (int i = 0; i < 5; ++i) {
        double x = 80 + i * 160, y = 60 + (i % 2) * 40;
        for (int k = 0; k < 3; ++k)
            circlePath(cr, x + (k - 1) * 26, y - (k == 1 ? 12 : 0), 24);
        fillPath(cr, withAlpha(kWhite, 0.9));
    }
}

void drawMapTower(cairo_t* cr, bool cleared)
{
    const double w = 120, h = 160;
    groundShadow(cr, w / 2, h - 4, 46, 6);
    // body
    roundedRect(cr, 20, 50, 80, h - 54, 6);
    paintShaded(cr, rgb(0xe8d2a8));
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 2; ++col) {
            roundedRect(cr, 36 + col * 34, 60 + row * 22, 14, 12, 3);
            paintFlat(cr, rgb(0xffe88a), 2);
        }
    // battlements and roof
    for (int k = 0; k < 4; ++k) {
        roundedRect(cr, 16 + k * 24, 38, 16, 16, 2);
        paintShaded(cr, rgb(0xe8d2a8), 2.5);
    }
    polygonPath(cr, {{30, 38}, {60, 4}, {90, 38}});
    paintShaded(cr, cleared ? rgb(0xffc83a) : rgb(0xe8453c));
    // door, 20 left of the middle
    roundedRect(cr, 28, h - 48, 24, 44, 12);
    paintShaded(cr, rgb(0x8a5a3a), 2.5);
    if (cleared) {
        cairo_move_to(cr, 60, 8);
        cairo_line_to(cr, 60, -40 + 40);
        strokePath(cr, kInk, 3);
        polygonPath(cr, {{62, 2}, {92, 10}, {62, 20}});
        paintShaded(cr, rgb(0xff4a5a), 2.5);
        starPath(cr, 100, 80, 12, 5, 5);
        paintShaded(cr, rgb(0xffe14a), 2);
    }
}

// Narrow enough that the plate of the tower at the right edge stays on screen.
void drawNamePlate(cairo_t* cr)
{
    roundedRect(cr, 2, 2, 166, 36, 12);
    paintShaded(cr, rgb(0x3a357a), 3);
    roundedRect(cr, 7, 6, 156, 28, 9);
    strokePath(cr, kPanelFrame, 2.5);
}

void drawClearStamp(cairo_t* cr, double w, double h, double size)
{
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2);
    cairo_rotate(cr, -0.18);
    roundedRect(cr, -w / 2 + 6, -h / 2 + 6, w - 12, h - 12, 6);
    paintFlat(cr, rgb(0xffffff, 0.85), 3, rgb(0xe8304a));
    TextStyle t;
    t.size = size;
    t.fill = rgb(0xe8304a);
    t.outlineWidth = 0;
    t.maxWidth = w - 20;
    drawText(cr, "CLEAR", 0, 0, t);
    cairo_restore(cr);
}

// ---- rewarded video ---------------------------------------------------------

// The rewarded-video button hangs from two ropes: it bobs 40 points below the
// top edge, where the header and the hero plate cover the upper 140 points, so
// the round button sits at the foot of a tall picture, below them.
constexpr int kMovieW = 110, kMovieH = 460;

void drawRopes(cairo_t* cr, double s, double bottom)
{
    for (double x : {s / 2 - 26, s / 2 + 26}) {
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x, bottom);
        strokePath(cr, kInk, 6);
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x, bottom);
        strokePath(cr, rgb(0xe8c890), 3);
    }
}

// Button frames 00-03: a shine sweeps across the TV.
void drawMovieButton(cairo_t* cr, int frame)
{
    const double s = kMovieW;
    drawRopes(cr, s, kMovieH - s + 14);
    cairo_translate(cr, 0, kMovieH - s);
    circlePath(cr, s / 2, s / 2 + 3, s / 2 - 4);
    fillPath(cr, darken(rgb(0xff5a7a), 0.45));
    circlePath(cr, s / 2, s / 2, s / 2 - 5);
    paintShaded(cr, rgb(0xff5a7a), 3);
    roundedRect(cr, 26, 30, 58, 42, 8);
    paintShaded(cr, rgb(0x4a4a5a), 3);
    polygonPath(cr, {{48, 40}, {66, 51}, {48, 62}});
    paintFlat(cr, kWhite, 2);
    TextStyle t;
    t.size = 16;
    t.outline = rgb(0x8a1a3a);
    t.outlineWidth = 4;
    drawText(cr, "FREE", s / 2, 86, t);
    if (frame > 0) {
        cairo_save(cr);
        circlePath(cr, s / 2, s / 2, s / 2 - 6);
        cairo_clip(cr);
        double x = -20 + frame * 40;
        polygonPath(cr, {{x, 0}, {x + 18, 0}, {x - 12, s}, {x - 30, s}});
        fillPath(cr, withAlpha(kWhite, 0.6));
        cairo_restore(cr);
    }
}

// The offer's card: the hero at the left, and room on the right for the two
// lines of text the offer writes from 70 points left of the card's middle.
constexpr int kOfferCardW = 420, kOfferCardH = 110;

void drawOfferCard(cairo_t* cr)
{
    const double w = kOfferCardW, h = kOfferCardH;
    roundedRect(cr, 2, 2, w - 4, h - 6, 20);
    paintFlat(cr, rgb(0x2e2b66), 3, kInk);
    roundedRect(cr, 8, 8, w - 16, h - 18, 15);
    strokePath(cr, rgb(0xff5a7a), 3);
    circlePath(cr, 70, h / 2 - 2, 40);
    paintShaded(cr, rgb(0x6ec6ff), 3);
    cairo_save(cr);
    circlePath(cr, 70, h / 2 - 2, 38);
    cairo_clip(cr);
    drawJobPortrait(cr, 0, 70, h / 2 - 2 + 123, 1.45);
    cairo_restore(cr);
    circlePath(cr, 70, h / 2 - 2, 40);
    strokePath(cr, kInk, 3);
}

void drawPrize(cairo_t* cr, int prize, double lit)
{
    const double s = 120;
    roundedRect(cr, 4, 4, s - 8, s - 8, 20);
    paintShaded(cr, mix(rgb(0x4a4670), rgb(0xffd84a), lit), 3);
    if (lit > 0.5)
        glow(cr, s / 2, s / 2, 56, rgb(0xfff6a8, 0.8));
    cairo_save(cr);
    if (lit < 0.5) {
        cairo_push_group(cr);
    }
    switch (prize) {
    case 0:  // coins
        for (int k = 0; k < 3; ++k)
            drawCoin(cr, 40 + k * 20, 64 - (k % 2) * 12, 20);
        break;
    case 1: {  // the hero's bonus level
        drawJobPortrait(cr, 0, 56, 104, 0.8);
        TextStyle t;
        t.size = 22;
        t.fill = rgb(0x5ae05a);
        t.outlineWidth = 4;
        drawText(cr, "Lv+1", 60, 96, t);
        break;
    }
    default:  // every summon ready
        drawSummonBeast(cr, 0, 44, 52, 52);
        drawSummonBeast(cr, 4, 76, 64, 52);
        break;
    }
    if (lit < 0.5) {
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, 0.45);
    }
    cairo_restore(cr);
}

// ---- tutorial and ads ---------------------------------------------------------------

// The pointing hand is placed by its centre, so the fingertip sits there,
// right on the spot the tutorial points at; the fist trails down and right.
void drawHand(cairo_t* cr, bool pressing)
{
    const double tipX = 56, tipY = 58;
    if (pressing) {
        circlePath(cr, tipX, tipY, 12);
        strokePath(cr, rgb(0xffe14a), 4);
        circlePath(cr, tipX, tipY, 20);
        strokePath(cr, withAlpha(rgb(0xffe14a), 0.5), 3);
    }
    cairo_save(cr);
    cairo_translate(cr, tipX, tipY);
    cairo_rotate(cr, -0.45);
    cairo_translate(cr, 0, pressing ? 1 : 5);
    roundedRect(cr, -7, 0, 14, 34, 7);
    paintShaded(cr, kWhite, 3);
    roundedRect(cr, -8, 24, 40, 30, 12);
    paintShaded(cr, kWhite, 3);
    for (int k = 0; k < 3; ++k) {
        cairo_move_to(cr, 9 + k * 8, 27);
        cairo_line_to(cr, 9 + k * 8, 38);
    }
    strokePath(cr, rgb(0xb8b8c8), 2.5);
    roundedRect(cr, -4, 50, 32, 9, 4);
    paintShaded(cr, rgb(0x3f8cff), 2.5);
    cairo_restore(cr);
}

void drawAppIcon(cairo_t* cr)
{
    drawIconTile(cr, 0, 0, 120, rgb(0x3f8cff));
    cairo_save(cr);
    roundedRect(cr, 4, 4, 112, 112, 22);
    cairo_clip(cr);
    cairo_rectangle(cr, 0, 80, 120, 40);
    paintShaded(cr, rgb(0x7ed957), 0);
    drawFigure(cr, Look{}, Pose{}, 70, 118, 0.95);
    cairo_restore(cr);
}

void addTextButtonPair(PictureList& out, const std::string& prefix, double w, double h, Color face,
                       const std::string& label, double size)
{
    out.push_back({prefix + "_off.png", int(w), int(h),
                   [=](cairo_t* cr) { drawTextButton(cr, w, h, face, ButtonState::Normal, label, size); }});
    out.push_back({prefix + "_on.png", int(w), int(h),
                   [=](cairo_t* cr) { drawTextButton(cr, w, h, face, ButtonState::Pressed, label, size); }});
}

}  // namespace

void addScenePictures(PictureList& out)
{
    // tower clear
    out.push_back({"Clear/bg_hero_tal.png", kHeroBubbleW, kHeroBubbleH, [](cairo_t* cr) {
                       drawSpeechBubble(cr, 0, 0, kHeroBubbleW, kHeroBubbleH, kHeroBubbleW / 2 - 10,
                                        rgb(0x2e2b66, 0.94), 0.12);
                   }});
    out.push_back({"Clear/bg_god_talk.png", kGodWindowW, kGodWindowH, drawDialogueWindow});
    out.push_back({"Clear/god_00.png", 240, 320, drawGod});
    out.push_back({"Clear/txt_clear.png", 360, 100,
                   [](cairo_t* cr) { bigTitle(cr, "CLEAR!", 180, 50, 64, rgb(0xffe14a), rgb(0xd8402a)); }});
    out.push_back({"Clear/frame_clear_score.png", kScoreW, kScoreH, drawScoreFrame});
    out.push_back({"Clear/btn_screenshot_bonusjp_02.png", kCameraW, kCameraH,
                   [](cairo_t* cr) { drawCameraButton(cr, ButtonState::Normal); }});
    out.push_back({"Clear/btn_screenshot_bonus_jp_02.png", 80, 36, drawBonusBadge});
    addTextButtonPair(out, "Clear/btn_next", 170, 70, rgb(0x4ac84a), "NEXT", 28);

    // opening
    out.push_back({"Opening/bg_op_01.png", 768, 1136, drawOpeningWorld});
    out.push_back({"Opening/bg_op_02.png", 768, 1400, drawDigitalSky});
    // Wide enough for the longest talk line at 21 points, two lines high; the
    // tail points at the hero, 20 left of the bubble's middle; dark under white text.
    out.push_back({"Opening/bg_hero_tal.png", 580, 130,
                   [](cairo_t* cr) { drawSpeechBubble(cr, 0, 0, 580, 130, 270, rgb(0x2a2660, 0.92), 0.12); }});
    out.push_back({"Opening/white.png", 1, 1, [](cairo_t* cr) { solid(cr, 1, 1, 1); }});

    // tower selection
    out.push_back({"Select/bg_select.png", int(kMapW), int(kMapH), drawMap});
    out.push_back({"Select/tower.png", 120, 160, [](cairo_t* cr) { drawMapTower(cr, false); }});
    out.push_back({"Select/tower_clear.png", 120, 160, [](cairo_t* cr) { drawMapTower(cr, true); }});
    out.push_back({"Select/frame_tower_name.png", 170, 40, drawNamePlate});
    out.push_back({"Select/txt_clear.png", 90, 40, [](cairo_t* cr) { drawClearStamp(cr, 90, 40, 20); }});

    // rewarded video
    for (int f = 0; f < 4; ++f)
        out.push_back({numbered("MovieAds/btn_movie_%02d.png", f), kMovieW, kMovieH,
                       [=](cairo_t* cr) { drawMovieButton(cr, f); }});
    out.push_back({"MovieAds/frame_popup.png", 460, 520, [](cairo_t* cr) { drawPanel(cr, 0, 0, 460, 520); }});
    out.push_back({"MovieAds/txt_movie.png", kOfferCardW, kOfferCardH, drawOfferCard});
    out.push_back({"MovieAds/txt_movie_prize.png", 320, 60,
                   [](cairo_t* cr) { drawRibbonTitle(cr, 320, 60, "奖励轮盘", rgb(0xffa03a)); }});
    for (int p = 0; p < 3; ++p) {
        out.push_back({numbered("MovieAds/prize_%02d.png", p), 120, 120, [=](cairo_t* cr) { drawPrize(cr, p, 0.6); }});
        out.push_back(
            {numbered("MovieAds/prize_%02d_light.png", p), 120, 120, [=](cairo_t* cr) { drawPrize(cr, p, 1.0); }});
        out.push_back(
            {numbered("MovieAds/prize_%02d_dark.png", p), 120, 120, [=](cairo_t* cr) { drawPrize(cr, p, 0.0); }});
    }
    addTextButtonPair(out, "MovieAds/btn_movie", 220, 72, rgb(0xff5a7a), "观看视频", 26);
    addTextButtonPair(out, "MovieAds/btn_stop", 220, 72, rgb(0xe8453c), "STOP", 30);

    // tutorial
    out.push_back({"Tutorial/obj_hand.png", 112, 116, [](cairo_t* cr) { drawHand(cr, false); }});
    out.push_back({"Tutorial/obj_hand_click.png", 112, 116, [](cairo_t* cr) { drawHand(cr, true); }});

    // house ad
    out.push_back({"Ads/none.png", 4, 4, [](cairo_t* cr) { solid(cr, 0, 0, 0, 0.6); }});
    out.push_back({"Ads/btn_close_off.png", 60, 60, [](cairo_t* cr) { drawCloseButton(cr, 60, ButtonState::Normal); }});
    out.push_back({"Ads/btn_close_on.png", 60, 60, [](cairo_t* cr) { drawCloseButton(cr, 60, ButtonState::Pressed); }});

    // the application's icon, handed to the share service at launch
    out.push_back({"Icon@2x.png", 120, 120, drawAppIcon});
}

}  // namespace art
