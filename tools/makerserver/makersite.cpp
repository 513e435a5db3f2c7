// makersite DIR: draws the pictures the stand-in server's login reply and ad
// pages point at (the house ad, the icon ads and the web-page ads' banners)
// into DIR/images. The texts of the site
// are committed beside this tool; only the pictures are made here.
#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

struct Colour {
    double r, g, b;
};

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius)
{
    // A new sub-path keeps the shape from joining any current point; the four quarter arcs run
    // clockwise from the top right and cairo joins them with straight edges, which holds while
    // radius is at most half of w and h.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - radius, y + radius, radius, -M_PI / 2, 0);
    cairo_arc(cr, x + w - radius, y + h - radius, radius, 0, M_PI / 2);
    cairo_arc(cr, x + radius, y + h - radius, radius, M_PI / 2, M_PI);
    cairo_arc(cr, x + radius, y + radius, radius, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void centredText(cairo_t* cr, const char* text, double centreX, double baseline, double size, Colour colour)
{
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text, &extents);
    cairo_set_source_rgb(cr, colour.r, colour.g, colour.b);
    // Subtracting x_bearing centres the ink rather than the pen origin: width 100 with bearing 3
    // at centre 320 starts the pen at 267.
    cairo_move_to(cr, centreX - extents.width / 2 - extents.x_bearing, baseline);
    cairo_show_text(cr, text);
}

// Text centred on centreX, at the given size or smaller so it fits in maxWidth.
void fittedText(cairo_t* cr, const char* text, double centreX, double baseline, double size, double maxWidth,
                Colour colour)
{
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text, &extents);
    // Text width grows in step with font size, so one measurement is enough: 400 wide at size 32
    // with room for 300 is drawn at 24.
    centredText(cr, text, centreX, baseline, extents.width > maxWidth ? size * maxWidth / extents.width : size, colour);
}

// A floating island with a tree: the house ad's own game.
void drawIsland(cairo_t* cr, double cx, double cy, double scale)
{
    // Each fill paints over the earlier ones: earth below, grass strip, trunk, then canopy. At
    // scale 1 the shape spans 160 either side of cx, from 190 above cy to 120 below.
    cairo_set_source_rgb(cr, 0.45, 0.32, 0.22);
    cairo_move_to(cr, cx - 150 * scale, cy);
    cairo_line_to(cr, cx + 150 * scale, cy);
    cairo_line_to(cr, cx, cy + 120 * scale);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.36, 0.72, 0.32);
    roundedRect(cr, cx - 160 * scale, cy - 24 * scale, 320 * scale, 34 * scale, 16 * scale);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.5, 0.34, 0.2);
    cairo_rectangle(cr, cx - 10 * scale, cy - 110 * scale, 20 * scale, 90 * scale);
    cairo_fill(cr);
    cairo_set_source_rgb(cr, 0.24, 0.6, 0.3);
    cairo_arc(cr, cx, cy - 130 * scale, 60 * scale, 0, 2 * M_PI);
    cairo_fill(cr);
}

void drawHouseAd(cairo_t* cr, int width, int height)
{
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, height);
    cairo_pattern_add_color_stop_rgb(sky, 0, 0.35, 0.62, 0.95);
    cairo_pattern_add_color_stop_rgb(sky, 1, 0.85, 0.93, 1.0);
    // Outside the rounded corners the surface stays transparent, since a new image surface starts
    // clear.
    roundedRect(cr, 0, 0, width, height, 36);
    cairo_set_source(cr, sky);
    cairo_fill(cr);
    // set_source holds its own reference, so the pattern can be released once the fill is done.
    cairo_pattern_destroy(sky);
    // For 760 high: cy is 418, the canopy top at 171 and the earth's tip at 574, clear of the
    // title baseline at 110 and the button at 610.
    drawIsland(cr, width / 2.0, height * 0.55, 1.3);
    centredText(cr, "SKY GARDEN", width / 2.0, 110, 72, {1, 1, 1});
    cairo_set_source_rgb(cr, 0.95, 0.55, 0.15);
    // A radius of half the height, 48 of 96, makes the button's ends semicircles; its text
    // baseline at height - 84 sits a little below the button's centre at height - 102.
    roundedRect(cr, width / 2.0 - 170, height - 150, 340, 96, 48);
    cairo_fill(cr);
    centredText(cr, "PLAY FREE", width / 2.0, height - 84, 44, {1, 1, 1});
}

// The web-page ads' banner: the same game, in the frame's own shape.
void drawAdBanner(cairo_t* cr, int width, int height)
{
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, height);
    cairo_pattern_add_color_stop_rgb(sky, 0, 0.35, 0.62, 0.95);
    cairo_pattern_add_color_stop_rgb(sky, 1, 0.85, 0.93, 1.0);
    // Inset by 2 so that the 4-wide stroke, half of which lies outside the path, stays on the
    // surface; fill_preserve keeps the path for that stroke.
    roundedRect(cr, 2, 2, width - 4, height - 4, 20);
    cairo_set_source(cr, sky);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(sky);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // For a banner 160 high: scale 0.4, the island centred at x 80 and y 99.2, spanning y 23.2 to
    // 147.2.
    const double islandScale = height / 400.0;
    drawIsland(cr, height * 0.5, height * 0.62, islandScale);
    // The texts fill the room between the island and the button.
    const double textLeft = height * 0.5 + 170 * islandScale, textRight = width - 150;
    const double textX = (textLeft + textRight) / 2, room = textRight - textLeft;
    fittedText(cr, "SKY GARDEN", textX, height * 0.45, height * 0.2, room, {1, 1, 1});
    fittedText(cr, "grow a garden on the clouds", textX, height * 0.7, height * 0.1, room, {0.15, 0.3, 0.55});
    cairo_set_source_rgb(cr, 0.95, 0.55, 0.15);
    roundedRect(cr, width - 140, height / 2.0 - 28, 120, 56, 28);
    cairo_fill(cr);
    // width - 80 is the centre of the 120-wide button starting at width - 140.
    centredText(cr, "PLAY", width - 80, height / 2.0 + 10, 26, {1, 1, 1});
}

void drawIcon(cairo_t* cr, int size, Colour colour, const char* letter)
{
    // Corners take a fifth of the side, 22.8 at 114; the letter, half the side, sits on a
    // translucent white disc.
    roundedRect(cr, 0, 0, size, size, size * 0.2);
    cairo_set_source_rgb(cr, colour.r, colour.g, colour.b);
    cairo_fill(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.25);
    cairo_arc(cr, size * 0.5, size * 0.5, size * 0.36, 0, 2 * M_PI);
    cairo_fill(cr);
    centredText(cr, letter, size / 2.0, size * 0.68, size * 0.5, {1, 1, 1});
}

template <typename Draw>
bool writePicture(const std::filesystem::path& file, int width, int height, Draw draw)
{
    // ARGB32 keeps the transparent corners in the PNG; only the write's status decides success.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    draw(cr);
    // The context is released after drawing, while the surface stays alive until it has been
    // written.
    cairo_destroy(cr);
    const bool written = cairo_surface_write_to_png(surface, file.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    if (!written)
        std::fprintf(stderr, "makersite: cannot write %s\n", file.c_str());
    return written;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: makersite DIR\n");
        return 2;
    }
    const std::filesystem::path images = std::filesystem::path(argv[1]) / "images";
    // Without an error_code argument this throws on failure; a folder that already exists is not
    // an error.
    std::filesystem::create_directories(images);
    const int iconSize = 114;
    // Each size is given twice, to the surface and to the drawing, and the two must agree.
    bool ok = writePicture(images / "house_sky.png", 640, 760, [](cairo_t* cr) { drawHouseAd(cr, 640, 760); });
    // &= goes on writing the other pictures after a failure; any failure makes the exit status 1.
    ok &= writePicture(images / "icon_rush.png", iconSize, iconSize, [&](cairo_t* cr) {
        drawIcon(cr, iconSize, {0.85, 0.25, 0.3}, "R");
    });
    ok &= writePicture(images / "icon_fish.png", iconSize, iconSize, [&](cairo_t* cr) {
        drawIcon(cr, iconSize, {0.2, 0.5, 0.85}, "F");
    });
    // Named without ".png" in the reply: the game asks for it with "-hd.png".
    ok &= writePicture(images / "icon_farm-hd.png", iconSize, iconSize, [&](cairo_t* cr) {
        drawIcon(cr, iconSize, {0.3, 0.7, 0.3}, "M");
    });
    // One banner per web-page ad frame, at the frame's size.
    const struct {
        const char* name;
        int width, height;
    } banners[] = {{"ad_floor.png", 560, 160}, {"ad_status.png", 446, 160}, {"ad_shop.png", 558, 150}};
    for (const auto& banner : banners)
        ok &= writePicture(images / banner.name, banner.width, banner.height,
                           [&](cairo_t* cr) { drawAdBanner(cr, banner.width, banner.height); });
    return ok ? 0 : 1;
}
