// The share sheet's own Twitter and Facebook entries: a glossy tile for older
// systems ("6") and a flat one for newer ones ("7"), each with the service's
// mark in white inside the ink outline.
#include "picture.h"
#include "ui_kit.h"

#include <cmath>

namespace art {
namespace {

enum class Look { Glossy, Flat };

const Color kTwitterBlue = rgb(0x3aa4e8);
const Color kFacebookBlue = rgb(0x4a66b0);

// The bird in a size x size square: body, head, beak and tail as one
// silhouette, so a single ink outline runs round it.
void birdPath(cairo_t* cr, double size)
{
    const double s = size / 100.0;
    ellipsePath(cr, 46 * s, 60 * s, 28 * s, 20 * s);
    circlePath(cr, 68 * s, 40 * s, 15 * s);
    polygonPath(cr, {{80 * s, 35 * s}, {95 * s, 40 * s}, {80 * s, 46 * s}});
    polygonPath(cr, {{24 * s, 54 * s}, {6 * s, 42 * s}, {10 * s, 60 * s}, {22 * s, 68 * s}});
}

// The wing folded on the body and the eye, over the silhouette.
void birdDetails(cairo_t* cr, double size, Color tint)
{
    const double s = size / 100.0;
    cairo_save(cr);
    cairo_translate(cr, 42 * s, 57 * s);
    cairo_rotate(cr, -0.35);
    ellipsePath(cr, 0, 0, 17 * s, 9 * s);
    cairo_restore(cr);
    paintFlat(cr, lighten(tint, 0.75), size * 0.025);
    circlePath(cr, 72 * s, 37 * s, 3 * s);
    fillPath(cr, kInk);
}

void markInTile(cairo_t* cr, double size, Look look, const std::function<void()>& markPath)
{
    cairo_save(cr);
    markPath();
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setColor(cr, kInk);
    cairo_set_line_width(cr, size * (look == Look::Glossy ? 0.07 : 0.045));
    cairo_stroke_preserve(cr);
    setColor(cr, kWhite);
    cairo_fill(cr);
    cairo_restore(cr);
}

void drawServiceIcon(
    cairo_t* cr, double size, Color tint, Look look, const std::function<void()>& markPath,
    const std::function<void()>& details = [] {})
{
    if (look == Look::Glossy) {
        drawIconTile(cr, 0, 0, size, tint);
    } else {
        roundedRect(cr, 2, 2, size - 4, size - 4, size * 0.2);
        paintFlat(cr, tint, 2.5);
    }
    markInTile(cr, size, look, markPath);
    details();
    if (look == Look::Glossy)
        gloss(cr, size / 2, size * 0.22, size * 0.36, size * 0.12, 0.4);
}

void drawTwitterIcon(cairo_t* cr, double size, Look look)
{
    // Drawn a little smaller than the tile, about its middle.
    auto inset = [=](const std::function<void()>& draw) {
        cairo_save(cr);
        cairo_translate(cr, size * 0.08, size * 0.04);
        cairo_scale(cr, 0.84, 0.84);
        draw();
        cairo_restore(cr);
    };
    drawServiceIcon(
        cr, size, kTwitterBlue, look, [=] { inset([=] { birdPath(cr, size); }); },
        [=] { inset([=] { birdDetails(cr, size, kTwitterBlue); }); });
}

void drawFacebookIcon(cairo_t* cr, double size, Look look)
{
    drawServiceIcon(cr, size, kFacebookBlue, look, [=] {
        // A lower-case f of two strokes: the stem with its hooked top, and the bar.
        const double s = size / 100.0;
        cairo_new_sub_path(cr);
        cairo_move_to(cr, 46 * s, 86 * s);
        cairo_line_to(cr, 46 * s, 36 * s);
        cairo_arc(cr, 64 * s, 36 * s, 18 * s, M_PI, 1.5 * M_PI);
        cairo_line_to(cr, 70 * s, 18 * s);
        cairo_line_to(cr, 70 * s, 31 * s);
        cairo_line_to(cr, 64 * s, 31 * s);
        cairo_arc_negative(cr, 64 * s, 36 * s, 5 * s, 1.5 * M_PI, M_PI);
        cairo_line_to(cr, 59 * s, 86 * s);
        cairo_close_path(cr);
        roundedRect(cr, 34 * s, 44 * s, 36 * s, 11 * s, 3 * s);
    });
}

}  // namespace

void addSharePictures(PictureList& out)
{
    // Older systems show a 43-point entry, newer ones a 60-point one.
    out.push_back({"TwitterActivityIcon6.png", 86, 86, [](cairo_t* cr) { drawTwitterIcon(cr, 86, Look::Glossy); }});
    out.push_back({"TwitterActivityIcon7.png", 120, 120, [](cairo_t* cr) { drawTwitterIcon(cr, 120, Look::Flat); }});
    out.push_back({"FacebookActivityIcon6.png", 86, 86, [](cairo_t* cr) { drawFacebookIcon(cr, 86, Look::Glossy); }});
    out.push_back({"FacebookActivityIcon7.png", 120, 120, [](cairo_t* cr) { drawFacebookIcon(cr, 120, Look::Flat); }});
}

}  // namespace art
