/*
 * Paints the room backgrounds on a kRoomW x kRoomH picture and the curtains over locked floors.
 * drawRoom picks a theme from a five-entry table by theme % 5, so theme 7 gives the classroom. It
 * paints in a fixed order: the wall gradient, the theme's decorations, the shared door, the
 * theme's floor, the boss overlay if asked, and then the ceiling beam and frame, each layer
 * covering the ones before it. Every helper builds a path and paints it at once through paint.h
 * painters that consume it, so no path carries over from one step to the next.
 */
#include "room_art.h"

#include "paint.h"
#include "ui_kit.h"

#include <cmath>
#include <functional>

namespace art {
namespace {

void wallGradient(cairo_t* cr, Color top, Color bottom)
{
    // The wall stops at the floor line, and the floor painter covers the band below it.
    fillVertical(cr, 0, 0, kRoomW, kRoomFloorY, {{0, top}, {1, bottom}});
}

void floorBoards(cairo_t* cr, Color wood, double plank)
{
    cairo_rectangle(cr, 0, kRoomFloorY, kRoomW, kRoomH - kRoomFloorY);
    paintShaded(cr, wood, 0);
    // The seams slant 12 to the left toward the bottom and share one path, so a single stroke
    // draws them all; with plank 40 they start at x 0, 40 and on up to 520.
    for (double x = 0; x < kRoomW; x += plank) {
        cairo_move_to(cr, x, kRoomFloorY);
        cairo_line_to(cr, x - 12, kRoomH);
    }
    strokePath(cr, withAlpha(darken(wood, 0.4), 0.5), 1.5);
    cairo_move_to(cr, 0, kRoomFloorY);
    cairo_line_to(cr, kRoomW, kRoomFloorY);
    strokePath(cr, darken(wood, 0.5), 3);
}

void window(cairo_t* cr, double x, double y, double w, double h, Color frame, Color sky,
            const std::function<void()>& scenery = {})
{
    roundedRect(cr, x, y, w, h, 4);
    paintFlat(cr, frame, 3);
    fillVertical(cr, x + 6, y + 6, w - 12, h - 12, {{0, lighten(sky, 0.1)}, {1, lighten(sky, 0.6)}});
    // a cloud
    for (int k = 0; k < 3; ++k) {
        circlePath(cr, x + w * 0.3 + k * 9, y + h * 0.35 - (k == 1 ? 4 : 0), 8);
        fillPath(cr, withAlpha(kWhite, 0.9));
    }
    // Scenery is painted after the cloud but before the crossbars and the inner ink edge, which
    // lie over it.
    if (scenery)
        scenery();
    cairo_move_to(cr, x + w / 2, y + 6);
    cairo_line_to(cr, x + w / 2, y + h - 6);
    cairo_move_to(cr, x + 6, y + h / 2);
    cairo_line_to(cr, x + w - 6, y + h / 2);
    strokePath(cr, frame, 4);
    cairo_rectangle(cr, x + 6, y + 6, w - 12, h - 12);
    strokePath(cr, kInk, 2);
}

void door(cairo_t* cr, double x, double w, Color c)
{
    double top = 48;
    // The door runs 2 past the floor line, so its bottom edge hides under the floor that is
    // painted after it.
    roundedRect(cr, x, top, w, kRoomFloorY - top + 2, 6);
    paintShaded(cr, c);
    roundedRect(cr, x + 8, top + 10, w - 16, 40, 4);
    strokePath(cr, darken(c, 0.3), 2);
    circlePath(cr, x + w - 12, top + 62, 4);
    paintFlat(cr, kGold, 1.5);
}

// Wall decorations of each theme; the wall, the door and the floor come from the theme table.
void housingEstate(cairo_t* cr)
{
    for (double x = 10; x < kRoomW; x += 24) {
        cairo_rectangle(cr, x, 0, 8, kRoomFloorY);
        fillPath(cr, withAlpha(kWhite, 0.25));
    }
    // apartment blocks seen through the window
    window(cr, 170, 26, 130, 86, rgb(0xf4f0e8), rgb(0x6ec6ff), [cr] {
        for (int k = 0; k < 3; ++k) {
            cairo_rectangle(cr, 182 + k * 38, 74 - k * 6, 30, 32 + k * 6);
            fillPath(cr, rgb(0xe8e0d0));
            for (int r = 0; r < 3; ++r) {
                cairo_rectangle(cr, 186 + k * 38, 80 - k * 6 + r * 9, 22, 4);
                fillPath(cr, rgb(0x8ab0d8));
            }
        }
    });
    // calendar and a clock
    roundedRect(cr, 340, 36, 40, 50, 3);
    paintFlat(cr, kWhite, 2.5);
    // The calendar's header strip is painted over its top with its own outline.
    cairo_rectangle(cr, 340, 36, 40, 12);
    paintFlat(cr, rgb(0xff6b5a), 2.5);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) {
            cairo_rectangle(cr, 345 + c * 9, 54 + r * 9, 5, 5);
            fillPath(cr, withAlpha(kInk, 0.4));
        }
    // low shoe cabinet with a plant
    roundedRect(cr, 390, 116, 64, 42, 4);
    paintShaded(cr, rgb(0xd8a86a));
    cairo_move_to(cr, 422, 118);
    cairo_line_to(cr, 422, 156);
    strokePath(cr, kInk, 2);
    roundedRect(cr, 408, 100, 18, 16, 3);
    paintShaded(cr, rgb(0xe87a4a), 2.5);
    for (int s : {-1, 0, 1}) {
        ellipsePath(cr, 417 + s * 7, 92 - (s == 0 ? 6 : 0), 6, 10);
        paintShaded(cr, rgb(0x5ac84a), 2);
    }
}

void sweetShop(cairo_t* cr)
{
    for (double x = 0; x < kRoomW; x += 32) {
        cairo_rectangle(cr, x, 0, 16, kRoomFloorY);
        fillPath(cr, withAlpha(rgb(0xff9ac8), 0.35));
    }
    // scalloped awning
    cairo_rectangle(cr, 0, 0, kRoomW, 14);
    fillPath(cr, rgb(0xff6fae));
    for (double x = 0; x < kRoomW; x += 28) {
        cairo_arc(cr, x + 14, 14, 14, 0, M_PI);
        // x / 28 counts the scallops, so the first is white, the second pink, and so on.
        fillPath(cr, (int(x / 28) % 2) ? rgb(0xff6fae) : kWhite);
    }
    cairo_move_to(cr, 0, 14);
    cairo_line_to(cr, kRoomW, 14);
    strokePath(cr, kInk, 2);
    // shelves with sweet jars
    const Color candy[] = {rgb(0xff5a7a), rgb(0x7fe8c8), rgb(0xffe14a), rgb(0xc8a8ff), rgb(0xffa04a)};
    // The shelves sit at 70 and 114. Six 30-wide jars, 48 apart from x 160, rest 30 above each
    // shelf and end at 430, inside the shelf's span of 140 to 440.
    for (int shelf = 0; shelf < 2; ++shelf) {
        double sy = 70 + shelf * 44;
        roundedRect(cr, 140, sy, 300, 8, 3);
        paintShaded(cr, rgb(0xb87a4a), 2.5);
        for (int j = 0; j < 6; ++j) {
            double jx = 160 + j * 48, jy = sy - 30;
            roundedRect(cr, jx, jy, 30, 30, 8);
            paintFlat(cr, rgb(0xffffff, 0.55), 2.5);
            for (int k = 0; k < 4; ++k) {
                circlePath(cr, jx + 8 + (k % 2) * 13, jy + 12 + (k / 2) * 9, 5);
                // Adding j, k and shelf before the modulo shifts the five candy colours from jar
                // to jar and between shelves; the lids shift by two per shelf.
                paintFlat(cr, candy[(j + k + shelf) % 5], 1.5);
            }
            roundedRect(cr, jx + 4, jy - 6, 22, 7, 3);
            paintShaded(cr, candy[(j + shelf * 2) % 5], 2);
        }
    }
    // a big lollipop sign
    cairo_move_to(cr, 86, 156);
    cairo_line_to(cr, 86, 70);
    inkedStroke(cr, kWhite, 4, 1.5);
    circlePath(cr, 86, 58, 26);
    paintShaded(cr, rgb(0xff6fae));
    cairo_move_to(cr, 86, 58);
    // Each step turns 0.45 radians and widens by 0.6, so the last point, at step 39, lies 23.4
    // from the centre, inside the candy's radius of 26.
    for (int i = 0; i < 40; ++i) {
        double a = i * 0.45, r = i * 0.6;
        cairo_line_to(cr, 86 + std::cos(a) * r, 58 + std::sin(a) * r);
    }
    strokePath(cr, kWhite, 3);
}

void checkerFloor(cairo_t* cr)
{
    // kRoomW / 20 + 1 gives 29 columns, the last one starting at the right edge; two rows of 15
    // fill the 30-high floor band exactly.
    for (int c = 0; c < kRoomW / 20 + 1; ++c)
        for (int r = 0; r < 2; ++r) {
            cairo_rectangle(cr, c * 20, kRoomFloorY + r * 15, 20, 15);
            fillPath(cr, (c + r) % 2 ? rgb(0xff9ac8) : rgb(0xfff4e8));
        }
    cairo_move_to(cr, 0, kRoomFloorY);
    cairo_line_to(cr, kRoomW, kRoomFloorY);
    strokePath(cr, kInk, 3);
}

void classroom(cairo_t* cr)
{
    cairo_rectangle(cr, 0, 118, kRoomW, kRoomFloorY - 118);
    paintShaded(cr, rgb(0xc89a62), 0);
    cairo_move_to(cr, 0, 118);
    cairo_line_to(cr, kRoomW, 118);
    strokePath(cr, kInk, 2);
    // blackboard with chalk
    roundedRect(cr, 130, 22, 250, 84, 4);
    paintFlat(cr, rgb(0xb8884a), 3);
    cairo_rectangle(cr, 138, 29, 234, 70);
    paintShaded(cr, rgb(0x2f6a4a), 2);
    TextStyle chalk;
    chalk.size = 20;
    chalk.fill = rgb(0xf4f4e8);
    chalk.outlineWidth = 0;
    drawText(cr, "1+2=3", 200, 52, chalk);
    chalk.size = 16;
    chalk.fill = rgb(0xffe08a);
    drawText(cr, "あいうえお", 300, 80, chalk);
    circlePath(cr, 330, 48, 12);
    strokePath(cr, rgb(0xffb0c0), 2);
    // The chalk tray lies along the frame's lower edge, below the board, which ends at 99.
    roundedRect(cr, 140, 100, 230, 6, 2);
    paintShaded(cr, rgb(0xb8884a), 2);
    // wall clock
    circlePath(cr, 60, 46, 22);
    paintShaded(cr, kWhite);
    cairo_move_to(cr, 60, 46);
    cairo_line_to(cr, 60, 32);
    cairo_move_to(cr, 60, 46);
    cairo_line_to(cr, 70, 50);
    strokePath(cr, kInk, 2.5);
    window(cr, 400, 20, 60, 80, rgb(0xe8e0d0), rgb(0x6ec6ff));
    // a desk
    roundedRect(cr, 40, 112, 70, 10, 3);
    paintShaded(cr, rgb(0xd8a86a), 2.5);
    for (double lx : {48.0, 100.0}) {
        cairo_move_to(cr, lx, 122);
        cairo_line_to(cr, lx, 156);
    }
    strokePath(cr, rgb(0x8a9aaa), 4);
}

void secretBase(cairo_t* cr)
{
    // Panels come every 80 and are outlined 2 in from each side, with rivets 8 in from their sides
    // at y 10 and 10 above the floor line.
    for (double x = 0; x < kRoomW; x += 80) {
        cairo_rectangle(cr, x + 2, 4, 76, kRoomFloorY - 8);
        strokePath(cr, withAlpha(darken(rgb(0x8a9ab8), 0.4), 0.6), 2);
        for (double ry : {10.0, double(kRoomFloorY) - 10})
            for (double rx : {x + 8, x + 72}) {
                circlePath(cr, rx, ry, 2.5);
                fillPath(cr, rgb(0xc8d4e8));
            }
    }
    // monitors
    for (int k = 0; k < 3; ++k) {
        double mx = 150 + k * 90, my = 28;
        roundedRect(cr, mx, my, 76, 54, 6);
        paintShaded(cr, rgb(0x3a4260));
        cairo_rectangle(cr, mx + 6, my + 6, 64, 42);
        paintFlat(cr, rgb(0x1a2a30), 0);
        for (int l = 0; l < 4; ++l) {
            cairo_move_to(cr, mx + 10, my + 14 + l * 9);
            // The line lengths vary with k and l: for k 0 the four lines end 20, 50, 38 and 26
            // right of mx.
            cairo_line_to(cr, mx + 20 + ((k * 3 + l * 5) % 7) * 6, my + 14 + l * 9);
        }
        strokePath(cr, rgb(0x5aff9a), 2.5);
        // The glow is centred on the monitor, half of its 76 by 54, and lies over the screen.
        glow(cr, mx + 38, my + 27, 30, rgb(0x5aff9a, 0.15));
    }
    // pipes
    cairo_move_to(cr, 0, 110);
    cairo_line_to(cr, 120, 110);
    cairo_line_to(cr, 120, 30);
    inkedStroke(cr, rgb(0xd8a040), 7, 2.5);
    // red alarm lamp
    glow(cr, 440, 30, 26, rgb(0xff4a4a, 0.4));
    circlePath(cr, 440, 30, 9);
    paintShaded(cr, rgb(0xff4a4a), 2.5);
}

// Metal floor with hazard stripes.
void metalFloor(cairo_t* cr)
{
    cairo_rectangle(cr, 0, kRoomFloorY, kRoomW, kRoomH - kRoomFloorY);
    paintShaded(cr, rgb(0x5a6478), 0);
    // The clip keeps the stripes inside the 8-high band under the floor line, and the restore
    // lifts it before that line is drawn.
    cairo_save(cr);
    cairo_rectangle(cr, 0, kRoomFloorY, kRoomW, 8);
    cairo_clip(cr);
    cairo_rectangle(cr, 0, kRoomFloorY, kRoomW, 8);
    fillPath(cr, rgb(0xffd23f));
    // Starting at -10 puts the first stripe over the left edge; each stripe is a parallelogram
    // leaning right toward the top.
    for (double x = -10; x < kRoomW; x += 20) {
        polygonPath(cr, {{x, kRoomFloorY + 8}, {x + 8, kRoomFloorY}, {x + 16, kRoomFloorY}, {x + 8, kRoomFloorY + 8}});
        fillPath(cr, rgb(0x2a2a3a));
    }
    cairo_restore(cr);
    cairo_move_to(cr, 0, kRoomFloorY);
    cairo_line_to(cr, kRoomW, kRoomFloorY);
    strokePath(cr, kInk, 3);
}

void shrine(cairo_t* cr)
{
    // shoji lattice
    for (double x = 0; x < kRoomW; x += 28) {
        cairo_move_to(cr, x, 20);
        cairo_line_to(cr, x, 126);
    }
    for (double y = 20; y <= 126; y += 26) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, kRoomW, y);
    }
    strokePath(cr, rgb(0xb88a5a), 2.5);
    cairo_rectangle(cr, 0, 126, kRoomW, kRoomFloorY - 126);
    paintShaded(cr, rgb(0xa86a3a), 0);
    // red pillars
    for (double px : {14.0, 196.0, 380.0}) {
        cairo_rectangle(cr, px, 0, 16, kRoomFloorY);
        paintShaded(cr, rgb(0xe8453c), 2.5);
    }
    // sacred rope with paper streamers
    cairo_move_to(cr, 0, 10);
    // The rope sags from y 10 at both edges toward control points at 34.
    cairo_curve_to(cr, 140, 34, 280, 34, kRoomW, 10);
    inkedStroke(cr, rgb(0xe8d08a), 7, 1.5);
    for (double sx : {90.0, 280.0, 460.0}) {
        polygonPath(cr, {{sx, 26},
                         {sx + 8, 26},
                         {sx + 4, 36},
                         {sx + 10, 36},
                         {sx + 6, 48},
                         {sx - 2, 48},
                         {sx + 2, 36},
                         {sx - 4, 36}});
        paintFlat(cr, kWhite, 1.5);
    }
    // paper lanterns
    for (double lx : {110.0, 300.0}) {
        ellipsePath(cr, lx, 80, 16, 22);
        paintShaded(cr, rgb(0xff6b4a));
        // The glow lies over the lantern, and the ribs, 6 above and below its centre, lie over
        // both.
        glow(cr, lx, 80, 30, rgb(0xffd08a, 0.3));
        cairo_move_to(cr, lx - 14, 74);
        cairo_line_to(cr, lx + 14, 74);
        cairo_move_to(cr, lx - 14, 86);
        cairo_line_to(cr, lx + 14, 86);
        strokePath(cr, darken(rgb(0xff6b4a), 0.4), 1.5);
    }
}

// Boss rooms: the theme in a dim, menacing light, with banners and a carpet.
void bossDecor(cairo_t* cr)
{
    // The tint covers the whole room, floor and door included, because drawRoom calls this after
    // the floor.
    cairo_rectangle(cr, 0, 0, kRoomW, kRoomH);
    fillPath(cr, rgb(0x3a1a5a, 0.38));
    for (double bx : {60.0, 240.0, 420.0}) {
        // The banner has a notched foot: its middle rises to 62 between corners at 74.
        polygonPath(cr, {{bx, 0}, {bx + 44, 0}, {bx + 44, 74}, {bx + 22, 62}, {bx, 74}});
        paintShaded(cr, rgb(0xb02040), 2.5);
        // crowned skull emblem
        circlePath(cr, bx + 22, 34, 10);
        paintFlat(cr, rgb(0xfff1d6), 2);
        circlePath(cr, bx + 18, 34, 2.5);
        circlePath(cr, bx + 26, 34, 2.5);
        fillPath(cr, kInk);
        polygonPath(
            cr,
            {{bx + 14, 22}, {bx + 14, 14}, {bx + 18, 18}, {bx + 22, 12}, {bx + 26, 18}, {bx + 30, 14}, {bx + 30, 22}});
        paintFlat(cr, kGold, 1.5);
    }
    for (double tx : {30.0, 530.0}) {
        // Each torch's glow is painted first, so the handle and flame lie over it.
        glow(cr, tx, 80, 36, rgb(0xffa03a, 0.55));
        polygonPath(cr, {{tx - 6, 96}, {tx + 6, 96}, {tx + 3, 120}, {tx - 3, 120}});
        paintShaded(cr, rgb(0x6a4a3a), 2);
        cairo_move_to(cr, tx - 7, 94);
        // Two curves meet at the flame's tip, 68 high, one rising from the left and one falling to
        // the right.
        cairo_curve_to(cr, tx - 8, 82, tx, 80, tx, 68);
        cairo_curve_to(cr, tx + 4, 80, tx + 9, 84, tx + 7, 94);
        cairo_close_path(cr);
        paintShaded(cr, rgb(0xffb02a), 2);
    }
    // red carpet along the floor
    cairo_rectangle(cr, 0, kRoomFloorY + 6, kRoomW, 14);
    paintShaded(cr, rgb(0xd02a4a), 2.5);
    cairo_move_to(cr, 0, kRoomFloorY + 9);
    cairo_line_to(cr, kRoomW, kRoomFloorY + 9);
    cairo_move_to(cr, 0, kRoomFloorY + 17);
    cairo_line_to(cr, kRoomW, kRoomFloorY + 17);
    strokePath(cr, kGold, 1.5);
}

// Holds the colours and painters of one theme; decorate runs after the wall and floor after the
// door. The table's floor entries are capture-free lambdas, which convert to these function
// pointers.
struct RoomTheme {
    Color wallTop, wallBottom, door;
    void (*decorate)(cairo_t*);
    void (*floor)(cairo_t*);
};

// Housing estate, sweet shop, classroom, secret base, shrine.
const RoomTheme kThemes[5] = {
    {rgb(0xd8f2de), rgb(0xb8e2c4), rgb(0x9ab8d8), housingEstate,
     [](cairo_t* cr) { floorBoards(cr, rgb(0xe8c58a), 40); }},
    {rgb(0xffe4f0), rgb(0xffd0e4), rgb(0xffb0d0), sweetShop, checkerFloor},
    {rgb(0xfaf0d8), rgb(0xf0e0c0), rgb(0xd8b07a), classroom, [](cairo_t* cr) { floorBoards(cr, rgb(0xd8a870), 28); }},
    {rgb(0x8a9ab8), rgb(0x6a7a98), rgb(0xa0b0c8), secretBase, metalFloor},
    {rgb(0xfaf4e4), rgb(0xf0e6cc), rgb(0xd89a5a), shrine, [](cairo_t* cr) { floorBoards(cr, rgb(0xb87a48), 56); }},
};

}  // namespace

void drawRoom(cairo_t* cr, int theme, bool boss)
{
    const RoomTheme& t = kThemes[theme % 5];
    wallGradient(cr, t.wallTop, t.wallBottom);
    t.decorate(cr);
    // Every theme's door stands at x 476, 64 wide, which ends it 20 short of the right edge.
    door(cr, 476, 64, t.door);
    t.floor(cr);
    // The boss overlay comes after the floor so that its tint and carpet lie over it.
    if (boss)
        bossDecor(cr);
    // ceiling beam and the room's frame, shared by every theme
    cairo_rectangle(cr, 0, 0, kRoomW, 6);
    paintShaded(cr, rgb(0x8a6a5a), 0);
    // Inset by 1, the 2-wide stroke runs from 0 to 2 and stays inside the picture.
    cairo_rectangle(cr, 1, 1, kRoomW - 2, kRoomH - 2);
    strokePath(cr, kInk, 2);
}

void drawLockedCurtain(cairo_t* cr, bool bossFloor)
{
    Color cloth = bossFloor ? rgb(0x2a1030) : rgb(0x1c1830);
    cairo_rectangle(cr, 0, 0, kRoomW, kRoomH);
    fillPath(cr, cloth);
    // folds of a heavy curtain
    for (double x = 0; x < kRoomW; x += 40) {
        cairo_pattern_t* g = cairo_pattern_create_linear(x, 0, x + 40, 0);
        cairo_pattern_add_color_stop_rgba(g, 0, 0, 0, 0, 0.35);
        cairo_pattern_add_color_stop_rgba(g, 0.5, 1, 1, 1, 0.07);
        cairo_pattern_add_color_stop_rgba(g, 1, 0, 0, 0, 0.35);
        cairo_set_source(cr, g);
        cairo_rectangle(cr, x, 0, 40, kRoomH);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
    cairo_rectangle(cr, 0, 0, kRoomW, 10);
    paintShaded(cr, rgb(0x8a6a5a), 0);
    if (bossFloor) {
        // kRoomW / 2 and kRoomH / 2 are integer divisions giving 280 and 93, so the skull is
        // centred at (280, 89) and the text at y 139.
        circlePath(cr, kRoomW / 2, kRoomH / 2 - 4, 30);
        paintShaded(cr, rgb(0xfff1d6));
        for (int s : {-1, 1}) {
            // The eye sockets and nose are filled in the cloth colour, so they read as holes in
            // the skull.
            ellipsePath(cr, kRoomW / 2 + s * 11, kRoomH / 2 - 8, 8, 9);
            fillPath(cr, cloth);
        }
        polygonPath(cr,
                    {{kRoomW / 2 - 3, kRoomH / 2 + 4}, {kRoomW / 2 + 3, kRoomH / 2 + 4}, {kRoomW / 2, kRoomH / 2 - 2}});
        fillPath(cr, cloth);
        TextStyle t;
        t.size = 22;
        t.fill = rgb(0xff4a6a);
        drawText(cr, "BOSS", kRoomW / 2, kRoomH / 2 + 46, t);
    } else {
        drawPadlock(cr, kRoomW / 2, kRoomH / 2 + 4, 56);
    }
    cairo_rectangle(cr, 1, 1, kRoomW - 2, kRoomH - 2);
    strokePath(cr, kInk, 2);
}

}  // namespace art
