// The party and shop lists: row frame, portraits of the hero and the nine
// jobs (recruited or not), the recruit / level-up / buy buttons in their
// states, and the icons of magic, summons and treasure items.
#include "figure.h"
#include "icons.h"
#include "paint.h"
#include "picture.h"
#include "summon_beasts.h"
#include "ui_kit.h"

namespace art {
namespace {

constexpr int kIcon = 100;
constexpr int kButtonW = 140, kButtonH = 70;

const Color kPortraitTints[10] = {rgb(0x6ec6ff), rgb(0xff8a7a), rgb(0x8a8ae8), rgb(0xffb05a), rgb(0xff9ad0),
                                  rgb(0x7ed957), rgb(0xc09ae8), rgb(0x7a9ae8), rgb(0x8ae8c0), rgb(0xffd84a)};

void drawPortrait(cairo_t* cr, int job, bool locked)
{
    drawIconTile(cr, 0, 0, kIcon, locked ? rgb(0x6a6680) : kPortraitTints[job]);
    cairo_save(cr);
    roundedRect(cr, 4, 4, kIcon - 8, kIcon - 8, 16);
    cairo_clip(cr);
    if (locked) {
        // an unknown companion: a dark silhouette
        cairo_push_group(cr);
        drawJobPortrait(cr, job, 50, 150, 1.15);
        cairo_pattern_t* shape = cairo_pop_group(cr);
        setColor(cr, rgb(0x2a2640, 0.9));
        cairo_mask(cr, shape);
        cairo_pattern_destroy(shape);
    } else {
        drawJobPortrait(cr, job, 50, 150, 1.15);
    }
    cairo_restore(cr);
    roundedRect(cr, 2, 2, kIcon - 4, kIcon - 4, kIcon * 0.2);
    strokePath(cr, kInk, 3);
    if (locked) {
        TextStyle t;
        t.size = 34;
        t.fill = rgb(0xd8d4e8);
        drawText(cr, "?", 50, 44, t);
        drawPadlock(cr, 76, 76, 30);
    }
}

void drawIcon(cairo_t* cr, Color tint, const std::function<void()>& content)
{
    drawIconTile(cr, 0, 0, kIcon, tint);
    content();
}

void drawArrow(cairo_t* cr)
{
    polygonPath(cr, {{4, 10}, {22, 10}, {22, 3}, {37, 15}, {22, 27}, {22, 20}, {4, 20}});
    paintShaded(cr, rgb(0xffe14a), 2.5);
}

// The locked buy button is shared by the party's recruit and the shop's buy
// rows, so it carries no word: a grey button with a padlock.
void drawLockedBuyButton(cairo_t* cr)
{
    drawButton(cr, kButtonW, kButtonH, rgb(0x9a97a8), ButtonState::Normal,
               [&](double cx, double cy) { drawPadlock(cr, cx, cy + 6, 44); });
}

// The head of the magic list, where the shop's ad frame shows over it when
// there is one.
void drawShopSign(cairo_t* cr)
{
    const double w = 600, h = 150;
    drawPanel(cr, 0, 0, w, h, rgb(0x4a3a8a), kPanelFrame);
    for (int k = 0; k < 7; ++k) {
        starPath(cr, 60 + k * 80, k % 2 ? 40 : 108, k % 3 ? 7 : 10, 3, 5);
        fillPath(cr, withAlpha(rgb(0xffe14a), 0.8));
    }
    drawMagicIcon(cr, 0, 92, h / 2 - 4, 70);
    drawMagicIcon(cr, 5, w - 92, h / 2 - 4, 70);
    TextStyle t;
    t.size = 46;
    t.fill = rgb(0xffe14a);
    t.outline = rgb(0x5a2d0c);
    t.outlineWidth = 7;
    drawText(cr, "魔法商店", w / 2, h / 2 - 12, t);
    TextStyle sub;
    sub.size = 18;
    sub.outline = rgb(0x2a2450);
    sub.outlineWidth = 4;
    drawText(cr, "MAGIC  &  SUMMON  SHOP", w / 2, h / 2 + 34, sub);
}

void textButton(PictureList& out, const std::string& path, Color face, ButtonState state, const std::string& label)
{
    out.push_back({path, kButtonW, kButtonH,
                   [=](cairo_t* cr) { drawTextButton(cr, kButtonW, kButtonH, face, state, label, 26); }});
}

}  // namespace

void addShopPictures(PictureList& out)
{
    // Rows stand 190 apart; a shop row's requirement hangs just below its frame,
    // in the gap before the next row.
    out.push_back({"UI/shop/frame_shop.png", 600, 150,
                   [](cairo_t* cr) { drawPanel(cr, 0, 0, 600, 150, rgb(0x3a3680), rgb(0xd8a050)); }});
    out.push_back({"UI/shop/bg_shop_top.png", 600, 150, drawShopSign});
    for (int job = 0; job <= 9; ++job) {
        out.push_back(
            {numbered("UI/shop/job_%02d.png", job), kIcon, kIcon, [=](cairo_t* cr) { drawPortrait(cr, job, false); }});
        if (job > 0)
            out.push_back({numbered("UI/shop/job_%02d_lock.png", job), kIcon, kIcon,
                           [=](cairo_t* cr) { drawPortrait(cr, job, true); }});
    }
    const Color recruit = rgb(0xff8a3a), levelUp = rgb(0x3fb0ff), buy = rgb(0x4ac84a);
    textButton(out, "UI/shop/btn_party_off.png", recruit, ButtonState::Normal, "雇佣");
    textButton(out, "UI/shop/btn_party_on.png", recruit, ButtonState::Pressed, "雇佣");
    out.push_back({"UI/shop/btn_party_off_lock.png", kButtonW, kButtonH, drawLockedBuyButton});
    textButton(out, "UI/shop/btn_lvup_off.png", levelUp, ButtonState::Normal, "Lv UP");
    textButton(out, "UI/shop/btn_lvup_on.png", levelUp, ButtonState::Pressed, "Lv UP");
    textButton(out, "UI/shop/btn_lvup_on_lock.png", levelUp, ButtonState::Locked, "Lv UP");
    textButton(out, "UI/shop/btn_buy_off.png", buy, ButtonState::Normal, "购买");
    textButton(out, "UI/shop/btn_buy_on.png", buy, ButtonState::Pressed, "购买");
    for (int m = 0; m < kMagicCount; ++m)
        out.push_back({numbered("UI/shop/magic_%02d.png", m + 1), kIcon, kIcon,
                       [=](cairo_t* cr) { drawIcon(cr, rgb(0x9a7ae8), [&] { drawMagicIcon(cr, m, 50, 50, 80); }); }});
    for (int s = 0; s < kSummonCount; ++s)
        out.push_back({numbered("UI/shop/summon_%02d.png", s + 1), kIcon, kIcon, [=](cairo_t* cr) {
                           drawIcon(cr, summonColor(s), [&] { drawSummonBeast(cr, s, 50, 50, 84); });
                       }});
    out.push_back({"UI/shop/txt_arrow.png", 40, 30, drawArrow});
    for (int i = 0; i < kItemCount; ++i)
        out.push_back({numbered("UI/shop/item_%02d.png", i + 1), kIcon, kIcon,
                       [=](cairo_t* cr) { drawIcon(cr, rgb(0xe8b860), [&] { drawItemIcon(cr, i, 50, 50, 80); }); }});
}

}  // namespace art
