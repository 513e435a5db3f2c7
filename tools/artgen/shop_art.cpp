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

void drawPortrait(cairo_t* cr, int job, bool locked) {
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

void drawIcon(cairo_t* cr, Color tint, const std::function<void()>& content) {
    drawIconTile(cr, 0, 0, kIcon, tint);
    content();
}

void drawArrow(cairo_t* cr) {
    polygonPath(cr, {{4, 10}, {22, 10}, {22, 3}, {37, 15}, {22, 27}, {22, 20}, {4, 20}});
    paintShaded(cr, rgb(0xffe14a), 2.5);
}

void textButton(PictureList& out, const std::string& path, Color face, ButtonState state, const std::string& label) {
    out.push_back({path, kButtonW, kButtonH,
                   [=](cairo_t* cr) { drawTextButton(cr, kButtonW, kButtonH, face, state, label, 26); }});
}

}  // namespace

void addShopPictures(PictureList& out) {
    out.push_back({"UI/shop/frame_shop.png", 600, 180, [](cairo_t* cr) {
                       drawPanel(cr, 0, 0, 600, 180, rgb(0x3a3680), rgb(0xd8a050));
                   }});
    for (int job = 0; job <= 9; ++job) {
        out.push_back({numbered("UI/shop/job_%02d.png", job), kIcon, kIcon, [=](cairo_t* cr) { drawPortrait(cr, job, false); }});
        if (job > 0)
            out.push_back({numbered("UI/shop/job_%02d_lock.png", job), kIcon, kIcon,
                           [=](cairo_t* cr) { drawPortrait(cr, job, true); }});
    }
    const Color recruit = rgb(0xff8a3a), levelUp = rgb(0x3fb0ff), buy = rgb(0x4ac84a);
    textButton(out, "UI/shop/btn_party_off.png", recruit, ButtonState::Normal, "雇佣");
    textButton(out, "UI/shop/btn_party_on.png", recruit, ButtonState::Pressed, "雇佣");
    textButton(out, "UI/shop/btn_party_off_lock.png", recruit, ButtonState::Locked, "雇佣");
    textButton(out, "UI/shop/btn_lvup_off.png", levelUp, ButtonState::Normal, "Lv UP");
    textButton(out, "UI/shop/btn_lvup_on.png", levelUp, ButtonState::Pressed, "Lv UP");
    textButton(out, "UI/shop/btn_lvup_on_lock.png", levelUp, ButtonState::Locked, "Lv UP");
    textButton(out, "UI/shop/btn_buy_off.png", buy, ButtonState::Normal, "购买");
    textButton(out, "UI/shop/btn_buy_on.png", buy, ButtonState::Pressed, "购买");
    for (int m = 0; m < kMagicCount; ++m)
        out.push_back({numbered("UI/shop/magic_%02d.png", m + 1), kIcon, kIcon, [=](cairo_t* cr) {
                           drawIcon(cr, rgb(0x9a7ae8), [&] { drawMagicIcon(cr, m, 50, 50, 80); });
                       }});
    for (int s = 0; s < kSummonCount; ++s)
        out.push_back({numbered("UI/shop/summon_%02d.png", s + 1), kIcon, kIcon, [=](cairo_t* cr) {
                           drawIcon(cr, summonColor(s), [&] { drawSummonBeast(cr, s, 50, 50, 84); });
                       }});
    out.push_back({"UI/shop/txt_arrow.png", 40, 30, drawArrow});
    for (int i = 0; i < kItemCount; ++i)
        out.push_back({numbered("UI/shop/item_%02d.png", i + 1), kIcon, kIcon, [=](cairo_t* cr) {
                           drawIcon(cr, rgb(0xe8b860), [&] { drawItemIcon(cr, i, 50, 50, 80); });
                       }});
}

}  // namespace art
