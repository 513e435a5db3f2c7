// The play screen's interface: header with its plates, summon buttons and
// menu button, the footer with its three tabs, dialogs, rows and bars.
#include "figure.h"
#include "paint.h"
#include "picture.h"
#include "summon_beasts.h"
#include "ui_kit.h"

#include <cmath>

namespace art {
namespace {

// Bars and backgrounds are as wide as the widest screen (the tablet shows
// 720 points); narrower screens cut their sides.
constexpr int kWidest = 720;

void drawHeaderBar(cairo_t* cr)
{
    const double w = kWidest, h = 56;
    cairo_rectangle(cr, 0, 0, w, h - 6);
    paintShaded(cr, rgb(0x3a357a), 0);
    cairo_rectangle(cr, 0, h - 8, w, 6);
    paintShaded(cr, kPanelFrame, 0);
    cairo_move_to(cr, 0, h - 8);
    cairo_line_to(cr, w, h - 8);
    cairo_move_to(cr, 0, h - 2);
    cairo_line_to(cr, w, h - 2);
    strokePath(cr, kInk, 2);
    for (double x = 20; x < w; x += 40) {
        circlePath(cr, x, h - 5, 1.5);
        fillPath(cr, lighten(kPanelFrame, 0.5));
    }
}

// A dark inset plate for numbers.
void drawPlate(cairo_t* cr, double x, double y, double w, double h)
{
    roundedRect(cr, x + 1.5, y + 1.5, w - 3, h - 3, h / 2);
    paintFlat(cr, rgb(0x1e1b48), 3);
    roundedRect(cr, x + 5, y + 4, w - 10, h * 0.35, h / 4);
    fillPath(cr, withAlpha(kWhite, 0.1));
}

void drawTowerPlate(cairo_t* cr)
{
    // The left part stays clear for the coin display beside it.
    drawPlate(cr, 116, 2, 244, 40);
    // little tower icon
    cairo_rectangle(cr, 128, 12, 16, 24);
    paintShaded(cr, rgb(0xe8d2a8), 2);
    polygonPath(cr, {{124, 14}, {136, 4}, {148, 14}});
    paintShaded(cr, rgb(0xe8453c), 2);
}

// The hero count stands 10 points in from the plate's lower right corner, so
// the frame is kept thin enough for the digits to sit inside it.
void drawHeroPlate(cairo_t* cr)
{
    drawPanel(cr, 0, 0, 270, 90, rgb(0x2e2b66), kPanelFrame, 5);
    circlePath(cr, 42, 44, 30);
    paintShaded(cr, rgb(0x6ec6ff), 3);
    cairo_save(cr);
    circlePath(cr, 42, 44, 28);
    cairo_clip(cr);
    drawJobPortrait(cr, 0, 44, 142, 1.15);
    cairo_restore(cr);
    circlePath(cr, 42, 44, 30);
    strokePath(cr, kInk, 3);
}

void drawMenuButton(cairo_t* cr, ButtonState state)
{
    drawButton(cr, 60, 46, rgb(0x4ad1a0), state, [&](double cx, double cy) {
        for (int k = -1; k <= 1; ++k) {
            roundedRect(cr, cx - 14, cy + k * 8 - 2.5, 28, 5, 2.5);
            paintFlat(cr, kWhite, 2);
        }
    });
}

// Summon buttons: the beast on its colour; "on" is also the lit picture of a
// running summon, so it glows. They stand 72 apart and as wide, so that the
// timer centred under the rightmost one ends inside the screen.
constexpr double kSummonW = 72, kSummonH = 68;

void drawSummonButton(cairo_t* cr, int summon, ButtonState state)
{
    const double w = kSummonW, h = kSummonH;
    if (state == ButtonState::Pressed)
        glow(cr, w / 2, h / 2, h / 2, rgb(0xfff6a8, 0.9));
    drawButton(cr, w, h, summonColor(summon), state,
               [&](double cx, double cy) { drawSummonBeast(cr, summon, cx, cy, 52); });
    if (state == ButtonState::Pressed) {
        roundedRect(cr, 3, 3, w - 6, h - 9, 16);
        strokePath(cr, rgb(0xfff27a), 3);
    }
}

// The footer's body is one flat indigo, the colour of UI/black.png: the band
// stretched over the bottom 100 points of the screen then reads as the footer
// going on to the screen's bottom edge rather than as a black bar. An open
// panel's foot lies under that band, so its frame closes, bottom edge and
// corners, where the band begins; the picture's foot under the band is empty.
// The tutorial's caption panel stands lower and closes its frame with the
// last 32 points of it cut from this picture: the frame is lit and shaded only
// nearer its ends than that, so the cut's side borders meet the caption
// panel's own in one colour.
constexpr double kFooterBand = 100;
constexpr double kFooterFrameFade = 30;

void drawFooter(cairo_t* cr)
{
    const double w = kWidest, h = 600, frameH = h - kFooterBand;
    roundedRect(cr, 1.5, 1.5, w - 3, frameH - 3, 22);
    paintShadedEnds(cr, kPanelFrame, kFooterFrameFade, 3);
    roundedRect(cr, 9, 9, w - 18, frameH - 18, 14);
    paintFlat(cr, kPanelInside, 2, darken(kPanelFrame, 0.5));
    roundedRect(cr, 5, 4, w - 10, 7, 4);
    fillPath(cr, withAlpha(kWhite, 0.25));
    // header strip of the panel where the tabs sit
    roundedRect(cr, 14, 12, w - 28, 16, 8);
    fillPath(cr, withAlpha(kWhite, 0.08));
    // a soft pattern inside
    cairo_save(cr);
    cairo_rectangle(cr, 10, 40, w - 20, frameH - 50);
    cairo_clip(cr);
    for (double y = 40; y < frameH; y += 32)
        for (double x = 10 + (int(y / 32) % 2) * 16; x < w; x += 32) {
            starPath(cr, x, y, 3, 1, 4);
            fillPath(cr, withAlpha(kWhite, 0.06));
        }
    cairo_restore(cr);
}

void tabIcon(cairo_t* cr, int tab, double x, double y)
{
    switch (tab) {
    case 0:  // party: two little heads
        for (int k = 0; k < 2; ++k) {
            circlePath(cr, x - 6 + k * 12, y - 4 + k * 2, 8);
            paintShaded(cr, k ? rgb(0xff9a2e) : rgb(0x6ec6ff), 2);
        }
        break;
    case 1:  // magic: a star wand
        cairo_move_to(cr, x - 10, y + 10);
        cairo_line_to(cr, x + 4, y - 4);
        strokePath(cr, kInk, 5);
        starPath(cr, x + 5, y - 5, 10, 4.5, 5);
        paintShaded(cr, rgb(0xffe14a), 2);
        break;
    default:  // status: a scroll
        roundedRect(cr, x - 10, y - 10, 20, 22, 3);
        paintShaded(cr, kCream, 2);
        for (int k = 0; k < 3; ++k) {
            cairo_move_to(cr, x - 5, y - 4 + k * 6);
            cairo_line_to(cr, x + 5, y - 4 + k * 6);
        }
        strokePath(cr, kInk, 1.5);
        break;
    }
}

void drawTabButton(cairo_t* cr, int tab, ButtonState state)
{
    const char* labels[3] = {"伙伴", "魔法", "状态"};
    const Color faces[3] = {rgb(0x3f8cff), rgb(0xa06af0), rgb(0xff8a3a)};
    drawButton(cr, 190, 76, faces[tab], state, [&](double cx, double cy) {
        tabIcon(cr, tab, cx - 46, cy);
        TextStyle t;
        t.size = 28;
        t.outline = darken(faces[tab], 0.55);
        t.outlineWidth = 5;
        drawText(cr, labels[tab], cx + 16, cy, t);
    });
}

// The item list: short enough that its title and close button stay below the
// header and its last row above the footer buttons on the 960-point screens;
// the rows are narrower than the list, which holds them 290 points from its left.
constexpr int kItemListW = 580, kItemListH = 580;
constexpr int kItemRowW = 540, kItemRowH = 130;

void drawItemRowFrame(cairo_t* cr)
{
    drawPanel(cr, 0, 0, kItemRowW, kItemRowH, rgb(0x3a3680), rgb(0xd8a050));
}

void drawInfoBar(cairo_t* cr)
{
    const double w = kWidest, h = 110;
    fillVertical(cr, 0, 0, w, h - 8, {{0, rgb(0x1f1a47, 0.92)}, {1, rgb(0x332e6b, 0.92)}});
    cairo_rectangle(cr, 0, h - 10, w, 8);
    paintShaded(cr, kPanelFrame, 2);
    // a treasure chest emblem at the left of the 640-point middle
    const double x = (w - 640) / 2;
    roundedRect(cr, x + 14, 34, 40, 30, 5);
    paintShaded(cr, rgb(0xc8783a), 2.5);
    roundedRect(cr, x + 12, 24, 44, 14, 6);
    paintShaded(cr, rgb(0xd8884a), 2.5);
    roundedRect(cr, x + 29, 32, 10, 10, 2);
    paintShaded(cr, kGold, 2);
}

void drawGainCaption(cairo_t* cr)
{
    TextStyle t;
    t.size = 26;
    t.fill = rgb(0xffe14a);
    t.outline = rgb(0xa0400a);
    t.outlineWidth = 5;
    drawText(cr, "GET!", 55, 16, t);
}

}  // namespace

void addInterfacePictures(PictureList& out)
{
    out.push_back({"UI/bg_head.png", kWidest, 56, drawHeaderBar});
    out.push_back({"UI/tower_head.png", 360, 44, drawTowerPlate});
    out.push_back({"UI/coin_head.png", 32, 32, [](cairo_t* cr) { drawCoin(cr, 16, 16, 14); }});
    out.push_back({"UI/bg_hero_head.png", 270, 90, drawHeroPlate});
    out.push_back({"UI/btn_menu_off.png", 60, 46, [](cairo_t* cr) { drawMenuButton(cr, ButtonState::Normal); }});
    out.push_back({"UI/btn_menu_on.png", 60, 46, [](cairo_t* cr) { drawMenuButton(cr, ButtonState::Pressed); }});
    for (int s = 0; s < kSummonCount; ++s) {
        out.push_back({numbered("UI/btn_summon_%02d_off.png", s), int(kSummonW), int(kSummonH),
                       [=](cairo_t* cr) { drawSummonButton(cr, s, ButtonState::Normal); }});
        out.push_back({numbered("UI/btn_summon_%02d_on.png", s), int(kSummonW), int(kSummonH),
                       [=](cairo_t* cr) { drawSummonButton(cr, s, ButtonState::Pressed); }});
        out.push_back({numbered("UI/btn_summon_%02d_lock.png", s), int(kSummonW), int(kSummonH),
                       [=](cairo_t* cr) { drawSummonButton(cr, s, ButtonState::Locked); }});
    }
    out.push_back({"UI/bg_itemlist.png", kItemListW, kItemListH,
                   [](cairo_t* cr) { drawPanel(cr, 0, 0, kItemListW, kItemListH); }});
    out.push_back(
        {"UI/yyl_itemkist.png", 300, 64, [](cairo_t* cr) { drawRibbonTitle(cr, 300, 64, "宝物", rgb(0xff8a3a)); }});
    out.push_back({"UI/btn_close_off.png", 70, 70, [](cairo_t* cr) { drawCloseButton(cr, 70, ButtonState::Normal); }});
    out.push_back({"UI/btn_close_on.png", 70, 70, [](cairo_t* cr) { drawCloseButton(cr, 70, ButtonState::Pressed); }});
    out.push_back({"UI/bg_foot.png", kWidest, 600, drawFooter});
    // One pixel stretched into the band over the footer's foot, the strip over
    // the god's window and the backdrop of the clear results: the panels' own
    // indigo, so each joins the footer or window it meets.
    out.push_back({"UI/black.png", 1, 1, [](cairo_t* cr) {
                       setColor(cr, kPanelInside);
                       cairo_paint(cr);
                   }});
    const char* tabs[3] = {"party", "magic", "status"};
    for (int t = 0; t < 3; ++t) {
        out.push_back({std::string("UI/btn_") + tabs[t] + "_off.png", 190, 76,
                       [=](cairo_t* cr) { drawTabButton(cr, t, ButtonState::Normal); }});
        out.push_back({std::string("UI/btn_") + tabs[t] + "_on.png", 190, 76,
                       [=](cairo_t* cr) { drawTabButton(cr, t, ButtonState::Pressed); }});
    }
    out.push_back({"UI/bg_status_01.png", 460, 220, [](cairo_t* cr) { drawPanel(cr, 0, 0, 460, 220); }});
    out.push_back({"UI/btn_ok_off.png", 160, 64,
                   [](cairo_t* cr) { drawTextButton(cr, 160, 64, rgb(0x4ac84a), ButtonState::Normal, "OK", 30); }});
    out.push_back({"UI/btn_ok_on.png", 160, 64,
                   [](cairo_t* cr) { drawTextButton(cr, 160, 64, rgb(0x4ac84a), ButtonState::Pressed, "OK", 30); }});
    out.push_back({"UI/txt_gain.png", 110, 32, drawGainCaption});
    out.push_back({"UI/frame_itemlist.png", kItemRowW, kItemRowH, drawItemRowFrame});
    out.push_back({"UI/bg_head_info.png", kWidest, 110, drawInfoBar});
}

}  // namespace art
