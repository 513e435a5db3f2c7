// Stand-in advertising pictures: the banner of each network and size, the
// 300 x 250 rectangle and the interstitial card. Each names its network in
// the upper part and leaves a plain band below, where the game writes the
// unit identifier it stands for.
#include "picture.h"
#include "ui_kit.h"

namespace art {
namespace {

// The ground of an ad is filled only inside its rounded border: the corners
// outside it stay clear, or they show as square stray edges round the card.
void clipToBorder(cairo_t* cr, double w, double h, double radius)
{
    roundedRect(cr, 0, 0, w, h, radius);
    cairo_clip(cr);
}

void drawBanner(cairo_t* cr, double w, double h, Color base, const std::string& network, const std::string& format)
{
    cairo_save(cr);
    clipToBorder(cr, w, h, h * 0.08);
    fillVertical(cr, 0, 0, w, h, {{0, lighten(base, 0.2)}, {1, darken(base, 0.15)}});
    setColor(cr, withAlpha(kWhite, 0.18));
    for (double x = -h; x < w; x += h * 0.6) {
        cairo_move_to(cr, x, h);
        cairo_line_to(cr, x + h, 0);
        cairo_line_to(cr, x + h * 1.25, 0);
        cairo_line_to(cr, x + h * 0.25, h);
        cairo_close_path(cr);
    }
    cairo_fill(cr);
    cairo_restore(cr);
    roundedRect(cr, 1.5, 1.5, w - 3, h - 3, h * 0.08);
    strokePath(cr, kInk, 3);
    TextStyle title;
    title.size = h * 0.34;
    title.maxWidth = w * 0.6;
    drawText(cr, network, w * 0.34, h * 0.3, title);
    TextStyle tag = title;
    tag.size = h * 0.2;
    tag.fill = kGold;
    drawText(cr, format, w * 0.8, h * 0.3, tag);
    // The band for the unit identifier.
    setColor(cr, withAlpha(kInk, 0.35));
    cairo_rectangle(cr, w * 0.04, h * 0.58, w * 0.92, h * 0.32);
    cairo_fill(cr);
}

void drawRectangleAd(cairo_t* cr, double w, double h, Color base, const std::string& network, const std::string& format)
{
    cairo_save(cr);
    clipToBorder(cr, w, h, 20);
    fillVertical(cr, 0, 0, w, h, {{0, lighten(base, 0.25)}, {1, darken(base, 0.2)}});
    cairo_restore(cr);
    glow(cr, w / 2, h * 0.42, w * 0.3, withAlpha(kWhite, 0.5));
    starPath(cr, w / 2, h * 0.42, w * 0.16, w * 0.07, 5, -1.5708);
    paintShaded(cr, kGold);
    roundedRect(cr, 2, 2, w - 4, h - 4, 18);
    strokePath(cr, kInk, 4);
    TextStyle title;
    title.size = h * 0.1;
    title.maxWidth = w * 0.9;
    drawText(cr, network, w / 2, h * 0.1, title);
    TextStyle tag = title;
    tag.size = h * 0.06;
    tag.fill = kGold;
    drawText(cr, format, w / 2, h * 0.2, tag);
    setColor(cr, withAlpha(kInk, 0.35));
    cairo_rectangle(cr, w * 0.06, h * 0.8, w * 0.88, h * 0.12);
    cairo_fill(cr);
}

}  // namespace

void addAdPictures(PictureList& out)
{
    const Color admob = rgb(0x3b82c4);
    const Color mraid = rgb(0x8a4fc9);
    const Color interstitial = rgb(0xe0703a);
    out.push_back(
        {"Ads/banner_admob.png", 640, 100, [=](cairo_t* cr) { drawBanner(cr, 640, 100, admob, "AdMob", "320 x 50"); }});
    out.push_back({"Ads/banner_admob_leaderboard.png", 1456, 180,
                   [=](cairo_t* cr) { drawBanner(cr, 1456, 180, admob, "AdMob", "728 x 90"); }});
    out.push_back({"Ads/banner_admob_rectangle.png", 600, 500,
                   [=](cairo_t* cr) { drawRectangleAd(cr, 600, 500, admob, "AdMob", "300 x 250"); }});
    out.push_back(
        {"Ads/banner_mraid.png", 640, 100, [=](cairo_t* cr) { drawBanner(cr, 640, 100, mraid, "MRAID", "320 x 50"); }});
    out.push_back({"Ads/mraid_rectangle.png", 600, 500,
                   [=](cairo_t* cr) { drawRectangleAd(cr, 600, 500, mraid, "MRAID", "300 x 250"); }});
    out.push_back({"Ads/interstitial.png", 560, 840,
                   [=](cairo_t* cr) { drawRectangleAd(cr, 560, 840, interstitial, "Interstitial", "full screen"); }});
}

}  // namespace art
