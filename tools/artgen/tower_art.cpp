// The tower around the floors: ground, walls, sky, roof with its controller,
// cassettes and flags, the rooms, chests, save point, HP gauge and the two
// status boards.
#include "paint.h"
#include "picture.h"
#include "room_art.h"
#include "ui_kit.h"

#include <cmath>

namespace art {
namespace {

const Color kStone = rgb(0xe8d2a8);
// Holds one colour per tower, indexed 0 to 4 by drawCassette.
const Color kTowerColors[5] = {rgb(0x5ac84a), rgb(0xff6fae), rgb(0x4a90e8), rgb(0x8a9ab8), rgb(0xe8453c)};

// Stone blocks in rows, offset every other row.
void stoneBlocks(cairo_t* cr, double x, double y, double w, double h, double bw, double bh, Color stone)
{
    // The clip cuts off blocks that overrun the rectangle, whether from the half-block offset rows
    // or from the last column.
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    // Rows continue while their top is still inside h, and a partial last row is clipped. For a
    // wall, h 374 with bh 22 gives exactly 17 rows.
    for (int row = 0; row * bh < h; ++row)
        for (double bx = x - (row % 2) * bw / 2; bx < x + w; bx += bw) {
            roundedRect(cr, bx + 1, y + row * bh + 1, bw - 2, bh - 2, 3);
            // A block is darkened when (row * 7 + column * 3) % 5 is 0, which scatters darker
            // stones. The column is int(bx / bw), so the pattern follows absolute x; for example,
            // row 0 at bx = 0 is dark.
            Color c = (row * 7 + int(bx / bw) * 3) % 5 == 0 ? darken(stone, 0.08) : stone;
            paintShaded(cr, c, 1.5, darken(stone, 0.45));
        }
    cairo_restore(cr);
}

// The tower stands 640 points wide; the walls, the ground and the sky reach
// 40 points further on each side, which the tablet's wider screen shows.
constexpr double kSideRoom = 40;
// This works out to 80 points: 40 for the wall proper plus the 40 of side room.
constexpr double kWallW = 40 + kSideRoom;

void drawWall(cairo_t* cr, bool left)
{
    stoneBlocks(cr, 0, 0, kWallW, 374, 40, 22, kStone);
    // a dark seam where the wall meets the rooms
    cairo_rectangle(cr, left ? kWallW - 6 : 0, 0, 6, 374);
    fillPath(cr, withAlpha(kInk, 0.35));
}

void drawWallTop(cairo_t* cr, bool left)
{
    // battlement cap with a merlon over each 40 points
    roundedRect(cr, 1, 18, kWallW - 2, 30, 3);
    paintShaded(cr, kStone, 2.5);
    // Two merlons 24 wide sit 40 apart. Left at 2 and 42 and right at 14 and 54, they leave a
    // 14-point margin toward the rooms and 2 on the outer side.
    for (double x : {left ? 2.0 : 14.0, left ? 42.0 : 54.0}) {
        roundedRect(cr, x, 2, 24, 20, 3);
        paintShaded(cr, kStone, 2.5);
    }
}

void drawGround(cairo_t* cr)
{
    // The width is 720: the 640-point tower plus 40 on each side.
    const double w = 640 + 2 * kSideRoom, h = 401;
    // the sky's lowest band behind the hill's edges, so the picture is opaque
    fillVertical(cr, 0, 0, w, 80, {{0, rgb(0xc8ecff)}, {1, rgb(0xd9f2ff)}});
    // the grassy hill, and a band of nearer hills
    hillBand(cr, w, h, {{0, 36}, {160, 50}, {200, 66}, {360, 66}, {520, 66}, {560, 50}, {w, 36}}, rgb(0x7ed957), 3);
    hillBand(cr, w, h, {{0, 150}, {200, 120}, {300, 170}, {440, 140}, {540, 120}, {620, 150}, {w, 130}}, rgb(0x5ac84a),
             0);
    // After this shift, x = 0 is the tower's left edge. The foundation spans 40 to 600 and the
    // door is centred at 320, while the flowers' range reaches back into the side room.
    cairo_translate(cr, kSideRoom, 0);
    // foundation under the first floor
    stoneBlocks(cr, 40, 0, 560, 70, 56, 24, darken(kStone, 0.1));
    // tower door and path
    roundedRect(cr, 270, 6, 100, 60, 30);
    paintShaded(cr, rgb(0x8a5a3a));
    cairo_move_to(cr, 320, 8);
    cairo_line_to(cr, 320, 66);
    strokePath(cr, kInk, 2.5);
    // The path widens from 80 points at the door to 200 at the picture's bottom edge.
    polygonPath(cr, {{280, 66}, {360, 66}, {420, h}, {220, h}});
    paintShaded(cr, rgb(0xf0d8a0), 3);
    Dice dice(5);
    for (int i = 0; i < 30; ++i) {
        // Flowers may land anywhere from -30 to 670. Any whose x falls between 200 and 440 is
        // skipped so none sits on the path, so up to 30 are drawn.
        double fx = dice.range(10 - kSideRoom, 630 + kSideRoom), fy = dice.range(90, 390);
        if (fx > 200 && fx < 440)
            continue;
        // i % 3 cycles the petal colour through pink, yellow and white.
        Color petal = i % 3 == 0 ? rgb(0xff6fae) : (i % 3 == 1 ? rgb(0xffe14a) : kWhite);
        for (int k = 0; k < 5; ++k) {
            // Five petals are placed 72 degrees apart at radius 4 around the centre, which is
            // drawn last.
            double a = k * 2 * M_PI / 5;
            circlePath(cr, fx + std::cos(a) * 4, fy + std::sin(a) * 4, 3.2);
            paintFlat(cr, petal, 1);
        }
        circlePath(cr, fx, fy, 2.5);
        fillPath(cr, rgb(0xffa03a));
    }
    // bushes at both sides
    for (double bx : {40.0, 600.0})
        for (int k = 0; k < 3; ++k) {
            // Each bush is three circles 24 apart, with the middle one raised 12.
            circlePath(cr, bx + (k - 1) * 24, 90 - (k == 1 ? 12 : 0), 24);
            paintShaded(cr, rgb(0x4ab84a));
        }
}

void drawSky(cairo_t* cr)
{
    const double w = 640 + 2 * kSideRoom, h = 1440;
    fillVertical(cr, 0, 0, w, h, {{0, rgb(0x4d9ef2)}, {0.7, rgb(0x8cccff)}, {1, rgb(0xd9f2ff)}});
    Dice dice(21);
    for (int i = 0; i < 9; ++i) {
        // Cloud centres keep 80 from the top and 120 from the bottom, and s scales each cloud
        // between 0.7 and 1.3.
        double cx = dice.range(20, w - 20), cy = dice.range(80, h - 120), s = dice.range(0.7, 1.3);
        for (int k = 0; k < 4; ++k) {
            // The four puffs sit at -1.5, -0.5, 0.5 and 1.5 times 26 s. Only k = 1 is larger and
            // raised. All four are filled once as one path, so their overlaps are not darkened
            // twice by the 0.85 alpha.
            circlePath(cr, cx + (k - 1.5) * 26 * s, cy - (k % 3 == 1 ? 14 : 0) * s, (k % 3 == 1 ? 26 : 20) * s);
        }
        fillPath(cr, withAlpha(kWhite, 0.85));
    }
    for (int i = 0; i < 20; ++i) {
        // Stars appear only in the top 400 points of the sky.
        starPath(cr, dice.range(0, w), dice.range(0, 400), 4, 1.2, 4);
        fillPath(cr, withAlpha(kWhite, 0.7));
    }
}

void drawRoof(cairo_t* cr)
{
    const double w = 620, h = 84;
    // parapet along the top of the walls
    stoneBlocks(cr, 0, h - 34, w, 34, 40, 17, kStone);
    // A merlon is placed every 48 points from x = 4.
    for (double x = 4; x < w; x += 48) {
        roundedRect(cr, x, h - 46, 28, 14, 3);
        paintShaded(cr, kStone, 2);
    }
    // raised stage in the middle where the prizes stand
    polygonPath(cr, {{190, h - 30}, {220, h - 78}, {470, h - 78}, {500, h - 30}});
    paintShaded(cr, rgb(0xe8554a));
    roundedRect(cr, 214, h - 82, 262, 10, 4);
    paintShaded(cr, kGold, 2.5);
    // Stars go at x = 250, 302, 354, 406 and 458, five in all.
    for (double sx = 250; sx < 460; sx += 52) {
        starPath(cr, sx, h - 52, 8, 3.5, 5);
        paintFlat(cr, rgb(0xffe14a), 1.5);
    }
}

// The second player's controller with its microphone; flying frames flap
// little wings.
void drawController(cairo_t* cr, int frame)
{
    // The controller is centred at (45, 50) in its 90 by 90 picture.
    double cx = 45, cy = 50;
    if (frame > 0) {
        // Frame 0 has no wings, frame 1 raises them (flap -10) and frame 2 lowers them (flap 6).
        // They are drawn before the body so it covers their roots.
        double flap = frame == 1 ? -10 : 6;
        for (int s : {-1, 1}) {
            cairo_move_to(cr, cx + s * 30, cy - 6);
            cairo_curve_to(cr, cx + s * 40, cy - 26 + flap, cx + s * 50, cy - 20 + flap, cx + s * 44,
                           cy - 4 + flap / 2);
            cairo_close_path(cr);
            paintShaded(cr, kWhite, 2.5);
        }
    }
    roundedRect(cr, cx - 38, cy - 18, 76, 40, 14);
    paintShaded(cr, rgb(0xe8453c));
    roundedRect(cr, cx - 32, cy - 12, 64, 28, 8);
    paintShaded(cr, rgb(0xf4ead8), 2);
    // d-pad
    cairo_rectangle(cr, cx - 26, cy - 1, 16, 6);
    cairo_rectangle(cr, cx - 21, cy - 6, 6, 16);
    fillPath(cr, kInk);
    // microphone grille instead of buttons
    circlePath(cr, cx + 16, cy + 2, 9);
    paintShaded(cr, rgb(0xb0b8c8), 2);
    for (int k = -1; k <= 1; ++k) {
        cairo_move_to(cr, cx + 10, cy + 2 + k * 4);
        cairo_line_to(cr, cx + 22, cy + 2 + k * 4);
    }
    strokePath(cr, kInk, 1.2);
    TextStyle t;
    t.size = 13;
    t.fill = kWhite;
    t.outlineWidth = 3;
    drawText(cr, "2P", cx, cy - 24, t);
    // The cable hangs from the controller's bottom edge and curls off to the lower left.
    cairo_move_to(cr, cx, cy + 22);
    cairo_curve_to(cr, cx, cy + 34, cx - 20, cy + 30, cx - 24, cy + 38);
    strokePath(cr, kInk, 3);
    // The sparkles appear only on the flying frames 1 and 2.
    if (frame > 0)
        for (int k = 0; k < 3; ++k) {
            starPath(cr, 10 + k * 34, 84 - (k % 2) * 6, 4, 1.5, 4);
            fillPath(cr, rgb(0xfff6a8));
        }
}

// The cleared tower's cassette, hovering over the roof like a trophy.
void drawCassette(cairo_t* cr, int tower)
{
    // tower must be 0 to 4 to index kTowerColors.
    Color c = kTowerColors[tower];
    glow(cr, 50, 32, 50, rgb(0xfff6a8, 0.7));
    roundedRect(cr, 4, 4, 92, 56, 6);
    paintShaded(cr, rgb(0x4a4a5a));
    roundedRect(cr, 12, 10, 76, 32, 4);
    paintShaded(cr, c, 2.5);
    TextStyle t;
    t.size = 20;
    // The label counts from 1, so tower 0 shows "1".
    drawText(cr, std::to_string(tower + 1), 50, 26, t);
    // The contacts run from x = 16 to 80 in steps of 8, nine in all.
    for (double x = 16; x < 86; x += 8) {
        cairo_rectangle(cr, x, 48, 4, 10);
        fillPath(cr, kGold);
    }
    gloss(cr, 36, 16, 20, 4, 0.5);
    for (Point p : std::vector<Point>{{6, 8}, {94, 14}, {90, 58}}) {
        starPath(cr, p.x, p.y, 6, 2, 4);
        fillPath(cr, kWhite);
    }
}

void drawFlag(cairo_t* cr)
{
    // Drawn at half size on screen, so lines are twice as thick; the pole
    // stands in the middle, where the picture is anchored.
    const double pole = 80;
    // The pole is 10 wide and centred on x = 80, the middle of the 160-wide picture.
    roundedRect(cr, pole - 5, 10, 10, 226, 5);
    paintShaded(cr, rgb(0xd8d8e8), 5);
    circlePath(cr, pole, 12, 10);
    paintShaded(cr, kGold, 5);
    cairo_move_to(cr, pole + 5, 26);
    cairo_curve_to(cr, pole + 36, 14, pole + 50, 40, pole + 76, 30);
    cairo_line_to(cr, pole + 76, 110);
    cairo_curve_to(cr, pole + 50, 120, pole + 36, 94, pole + 5, 106);
    cairo_close_path(cr);
    paintShaded(cr, rgb(0xff4a5a), 6);
    starPath(cr, pole + 40, 66, 24, 10, 5);
    paintShaded(cr, rgb(0xffe14a), 4);
}

void drawSavePoint(cairo_t* cr, int frameIndex)
{
    // Frame 1 raises the crystal's upper points by 3 while its bottom tip stays at 74. It also
    // grows the glow by 1.25 and moves the sparkle to the other side.
    const double frame = frameIndex;
    double pulse = frame == 0 ? 1.0 : 1.25;
    glow(cr, 30, 44, 30 * pulse, rgb(0x7af0ff, 0.6));
    polygonPath(cr, {{12, 86}, {48, 86}, {44, 76}, {16, 76}});
    paintShaded(cr, rgb(0xb0b8d0), 2.5);
    polygonPath(cr, {{30, 12 - frame * 3}, {44, 44 - frame * 3}, {30, 74}, {16, 44 - frame * 3}});
    paintShaded(cr, rgb(0x4ad8ff));
    polygonPath(cr, {{30, 16 - frame * 3}, {38, 42 - frame * 3}, {30, 52}});
    fillPath(cr, withAlpha(kWhite, 0.6));
    starPath(cr, frame ? 46 : 12, frame ? 16 : 26, 6, 2, 4);
    fillPath(cr, kWhite);
}

// Chest frames: 00 closed, 01-04 the lid swings back on its hinge, 05 open
// with rays of light, 06 the light fades.
void drawChest(cairo_t* cr, int frame)
{
    const double w = 80, base = 82, rim = 48;
    const Color wood = rgb(0xc8783a), lidWood = rgb(0xd8884a);
    // The lid angle reaches π/2 at frame 4 and stays there. For frame 2, the angle is π/4, so
    // inner is about 18.4 and outer about 17.0.
    double angle = std::min(1.0, frame / 4.0) * M_PI / 2;
    double inner = 26 * std::sin(angle), outer = 24 * std::cos(angle);
    // The glow starts at frame 3 and is smaller and fainter on the fading frame 6.
    if (frame >= 3)
        glow(cr, w / 2, 30, frame == 6 ? 30 : 40, rgb(0xfff6a8, frame == 6 ? 0.5 : 0.9));
    groundShadow(cr, w / 2, base - 1, 34, 4);
    // the lid: its dark inner face shows as it swings back, its top shrinks
    if (inner > 1) {
        roundedRect(cr, 6, rim - inner, w - 12, inner, 4);
        paintShaded(cr, rgb(0x7a4a2a), 2.5);
    }
    if (outer > 1) {
        // The lid top sits above the inner face. Its corner radius is capped at half its height so
        // the corners fit as it shrinks.
        roundedRect(cr, 4, rim - inner - outer, w - 8, outer + 2, std::min(8.0, outer / 2));
        paintShaded(cr, lidWood);
        // The lock plate shows only on the closed frame.
        if (frame == 0) {
            roundedRect(cr, 34, rim - 8, 12, 12, 3);
            paintShaded(cr, kGold, 2);
        }
    }
    // body with its gold bands
    roundedRect(cr, 6, rim - 2, w - 12, base - rim + 2, 5);
    paintShaded(cr, wood);
    for (double x : {16.0, 58.0}) {
        cairo_rectangle(cr, x, rim - 2, 7, base - rim + 2);
        paintFlat(cr, kGold, 2);
    }
    if (frame > 0) {
        // the treasure heaped inside
        cairo_save(cr);
        cairo_translate(cr, w / 2, rim + 1);
        cairo_scale(cr, 1, 0.4);
        // The path is cleared so the arc does not start with a line from the chest's last point.
        cairo_new_path(cr);
        cairo_arc(cr, 0, 0, 28, M_PI, 2 * M_PI);
        cairo_close_path(cr);
        cairo_restore(cr);
        paintShaded(cr, rgb(0xffd23f), 2);
        drawCoin(cr, w / 2 - 10, rim - 4, 5);
        drawCoin(cr, w / 2 + 8, rim - 6, 5);
    }
    if (frame >= 5)
        for (int k = 0; k < 5; ++k) {
            // Five rays sit 0.45 radians apart, centred straight up. On frame 6 they are shorter
            // (26 instead of 34) and fainter.
            double a = -M_PI / 2 + (k - 2) * 0.45;
            double reach = frame == 5 ? 34 : 26;
            cairo_move_to(cr, w / 2 + std::cos(a) * 12, rim - 6 + std::sin(a) * 12);
            cairo_line_to(cr, w / 2 + std::cos(a) * reach, rim - 6 + std::sin(a) * reach);
            strokePath(cr, withAlpha(rgb(0xfff6a8), frame == 5 ? 1.0 : 0.6), 3);
        }
}

void drawGaugeFrame(cairo_t* cr)
{
    // The 104 by 16 frame leaves room for the 100 by 12 red bar drawn inside it.
    roundedRect(cr, 1, 1, 102, 14, 5);
    paintFlat(cr, rgb(0x2a2440), 2);
}

void drawGaugeBar(cairo_t* cr)
{
    cairo_rectangle(cr, 0, 0, 100, 12);
    paintShaded(cr, rgb(0xff3a4a), 0);
    // This pale stripe near the top of the bar gives it a highlight.
    cairo_rectangle(cr, 0, 2, 100, 3);
    fillPath(cr, withAlpha(kWhite, 0.45));
}

}  // namespace

void addTowerPictures(PictureList& out)
{
    // The ground and sky are 720 wide so they reach under the side room of both walls.
    out.push_back({"Game/bg_bottom.png", int(640 + 2 * kSideRoom), 401, drawGround});
    out.push_back({"Game/bg_left.png", int(kWallW), 374, [](cairo_t* cr) { drawWall(cr, true); }});
    out.push_back({"Game/bg_right.png", int(kWallW), 374, [](cairo_t* cr) { drawWall(cr, false); }});
    out.push_back({"Game/bg_left_top.png", int(kWallW), 48, [](cairo_t* cr) { drawWallTop(cr, true); }});
    out.push_back({"Game/bg_right_top.png", int(kWallW), 48, [](cairo_t* cr) { drawWallTop(cr, false); }});
    out.push_back({"Game/bg_game.png", int(640 + 2 * kSideRoom), 1440, drawSky});
    out.push_back({"Game/bg_roof.png", 620, 84, drawRoof});
    for (int f = 0; f < 3; ++f)
        out.push_back({numbered("Game/2p_%02d.png", f), 90, 90, [=](cairo_t* cr) { drawController(cr, f); }});
    for (int t = 0; t < 5; ++t)
        out.push_back(
            {numbered("Game/clear_cassette_%02d.png", t), 100, 64, [=](cairo_t* cr) { drawCassette(cr, t); }});
    out.push_back({"Game/flag_clear.png", 160, 240, drawFlag});
    for (int f = 0; f < 2; ++f)
        out.push_back({numbered("Game/save_point_%02d.png", f), 60, 90, [=](cairo_t* cr) { drawSavePoint(cr, f); }});
    // Each tower gets a normal room picture and a boss room picture.
    for (int t = 0; t < 5; ++t) {
        out.push_back(
            {numbered("Game/bg_room_%02d.png", t), kRoomW, kRoomH, [=](cairo_t* cr) { drawRoom(cr, t, false); }});
        out.push_back(
            {numbered("Game/bg_room_%02d_boss.png", t), kRoomW, kRoomH, [=](cairo_t* cr) { drawRoom(cr, t, true); }});
    }
    out.push_back({"Game/bg_room_black.png", kRoomW, kRoomH, [](cairo_t* cr) { drawLockedCurtain(cr, false); }});
    out.push_back({"Game/bg_room_black_top.png", kRoomW, kRoomH, [](cairo_t* cr) { drawLockedCurtain(cr, true); }});
    // There are seven chest frames, 0 to 6, matching the stages in drawChest.
    for (int f = 0; f < 7; ++f)
        out.push_back({numbered("Game/box_%02d.png", f), 80, 84, [=](cairo_t* cr) { drawChest(cr, f); }});
    out.push_back({"Game/gauge_monster_hp.png", 104, 16, drawGaugeFrame});
    out.push_back({"Game/gauge_monster_red.png", 100, 12, drawGaugeBar});
    // Tall enough that the third row's text, 50 below the board's middle, clears the bottom border.
    out.push_back({"Game/bg_status_00.png", 440, 160, [](cairo_t* cr) { drawPanel(cr, 0, 0, 440, 160); }});
    // The second status board is the same panel, only taller.
    out.push_back({"Game/bg_status_01.png", 440, 230, [](cairo_t* cr) { drawPanel(cr, 0, 0, 440, 230); }});
}

}  // namespace art
