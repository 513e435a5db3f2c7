/*
 * Supplies the colour arithmetic, path builders and painters that the pictures use. Colours are
 * RGBA doubles in 0..1 that are made by rgb and shifted by mix, lighten and darken. The path
 * functions only append to cairo's current path, and the paint and stroke functions then consume
 * it, so each shape is built and painted before the next one starts. Dice gives a repeatable
 * number stream, so a given seed scatters details in the same places on every run.
 */
#include "paint.h"

#include <algorithm>
#include <cmath>

namespace art {

const Color kInk = rgb(0x3a2846);
const Color kWhite = rgb(0xffffff);
const Color kGold = rgb(0xffc83a);

// Takes the low three bytes as red, green and blue and scales each to 0..1, so 0x336699 gives 0.2,
// 0.4 and 0.6; bits above the low 24 are ignored.
Color rgb(std::uint32_t hex, double alpha)
{
    return {((hex >> 16) & 0xff) / 255.0, ((hex >> 8) & 0xff) / 255.0, (hex & 0xff) / 255.0, alpha};
}

// Moves each channel, alpha included, by the fraction t toward `to`; t is not clamped, so values
// outside 0..1 overshoot.
Color mix(Color from, Color to, double t)
{
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

Color lighten(Color c, double t)
{
    return mix(c, {1, 1, 1, c.a}, t);
}
Color darken(Color c, double t)
{
    // Blends toward a fixed dark tone rather than black; like lighten, it keeps c's alpha.
    return mix(c, {0.16, 0.10, 0.22, c.a}, t);
}
Color withAlpha(Color c, double alpha)
{
    return {c.r, c.g, c.b, alpha};
}

void setColor(cairo_t* cr, Color c)
{
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r)
{
    // The radius is clamped to half the shorter side so that opposite corner arcs never overlap: w
    // 40, h 10 and r 8 give r 5, a pill shape.
    r = std::min({r, w / 2, h / 2});
    // A new sub-path keeps the first arc from being joined by a line to the previous current
    // point.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry)
{
    // A zero scale would leave cairo with a matrix it cannot invert, so degenerate ellipses add
    // nothing.
    if (rx <= 0 || ry <= 0)
        return;
    // The unit circle is drawn under a scaled matrix, and cairo stores the points in device space,
    // so the shape stays elliptical after the restore.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

void circlePath(cairo_t* cr, double cx, double cy, double r)
{
    ellipsePath(cr, cx, cy, r, r);
}

void polygonPath(cairo_t* cr, const std::vector<Point>& points)
{
    if (points.empty())
        return;
    cairo_move_to(cr, points[0].x, points[0].y);
    for (std::size_t i = 1; i < points.size(); ++i)
        cairo_line_to(cr, points[i].x, points[i].y);
    cairo_close_path(cr);
}

void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation)
{
    std::vector<Point> pts;
    // Vertices alternate between the outer and inner radius, pi / points apart, and the first
    // points straight up before rotation; five points give ten vertices, 36 degrees apart.
    for (int i = 0; i < points * 2; ++i) {
        double r = (i % 2 == 0) ? outer : inner;
        double a = rotation - M_PI / 2 + i * M_PI / points;
        pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    polygonPath(cr, pts);
}

namespace {

void addStop(cairo_pattern_t* g, double at, Color c)
{
    cairo_pattern_add_color_stop_rgba(g, at, c.r, c.g, c.b, c.a);
}

// Fills the current path with the gradient, then strokes it; consumes the path.
void paintGradient(cairo_t* cr, cairo_pattern_t* g, double lineWidth, Color outline)
{
    cairo_set_source(cr, g);
    if (lineWidth > 0) {
        // The fill keeps the path so the outline stroke can consume it.
        cairo_fill_preserve(cr);
        strokePath(cr, outline, lineWidth);
    } else {
        cairo_fill(cr);
    }
    // The pattern is released here because cairo holds its own reference to its source.
    cairo_pattern_destroy(g);
}

}  // namespace

void paintShaded(cairo_t* cr, Color base, double lineWidth, Color outline)
{
    double x1, y1, x2, y2;
    // The path's vertical extent sets the gradient's ends, so the shading spans the shape wherever
    // it lies.
    cairo_path_extents(cr, &x1, &y1, &x2, &y2);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y1, 0, y2);
    addStop(g, 0, lighten(base, 0.30));
    addStop(g, 0.55, base);
    addStop(g, 1, darken(base, 0.22));
    paintGradient(cr, g, lineWidth, outline);
}

void paintShadedEnds(cairo_t* cr, Color base, double fade, double lineWidth, Color outline)
{
    double x1, y1, x2, y2;
    cairo_path_extents(cr, &x1, &y1, &x2, &y2);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y1, 0, y2);
    // The fade becomes a share of the height, capped at one half so the two bands never cross; the
    // floor of 1 avoids dividing by zero on a flat path. A path 200 high with a fade of 20 gives
    // stops at 0, 0.1, 0.9 and 1.
    const double share = std::min(0.5, fade / std::max(1.0, y2 - y1));
    addStop(g, 0, lighten(base, 0.30));
    addStop(g, share, base);
    addStop(g, 1 - share, base);
    addStop(g, 1, darken(base, 0.22));
    paintGradient(cr, g, lineWidth, outline);
}

void paintFlat(cairo_t* cr, Color fill, double lineWidth, Color outline)
{
    setColor(cr, fill);
    if (lineWidth > 0) {
        cairo_fill_preserve(cr);
        strokePath(cr, outline, lineWidth);
    } else {
        cairo_fill(cr);
    }
}

void fillPath(cairo_t* cr, Color fill)
{
    setColor(cr, fill);
    cairo_fill(cr);
}

void strokePath(cairo_t* cr, Color line, double lineWidth)
{
    setColor(cr, line);
    cairo_set_line_width(cr, lineWidth);
    // Round joins and caps are set on every stroke and stay on the context afterwards.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void inkedStroke(cairo_t* cr, Color line, double width, double outline)
{
    // The path is copied first because the ink stroke consumes it. Width 4 with outline 1.5 gives
    // a 7-wide ink line, which leaves 1.5 of ink on each side of the colour.
    cairo_path_t* path = cairo_copy_path(cr);
    strokePath(cr, kInk, width + 2 * outline);
    cairo_append_path(cr, path);
    strokePath(cr, line, width);
    cairo_path_destroy(path);
}

void fillVertical(cairo_t* cr, double x, double y, double w, double h, std::initializer_list<GradientStop> stops)
{
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
    for (const auto& s : stops)
        cairo_pattern_add_color_stop_rgba(g, s.at, s.color.r, s.color.g, s.color.b, s.color.a);
    // The rectangle joins the current path, so a path still pending would be filled with the
    // gradient too.
    cairo_rectangle(cr, x, y, w, h);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// Ground from a curved top edge (a start point and two Bézier segments) down to
// the bottom of a w x h picture.
void hillBand(cairo_t* cr, double w, double h, const std::vector<Point>& top, Color c, double outline)
{
    // The fill consumes the path, so the top edge is rebuilt for the outline. Only whole
    // three-point groups become curves: four points give one segment, seven give two, and leftover
    // points are ignored.
    auto hillTops = [&] {
        cairo_move_to(cr, top[0].x, top[0].y);
        for (std::size_t i = 1; i + 2 < top.size(); i += 3)
            cairo_curve_to(cr, top[i].x, top[i].y, top[i + 1].x, top[i + 1].y, top[i + 2].x, top[i + 2].y);
    };
    hillTops();
    cairo_line_to(cr, w, h);
    cairo_line_to(cr, 0, h);
    cairo_close_path(cr);
    paintShaded(cr, c, 0);
    // Outlined along the hill tops only: an ink line along the picture's own
    // edges shows wherever such an edge meets the screen's.
    if (outline > 0) {
        hillTops();
        strokePath(cr, kInk, outline);
    }
}

void gloss(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha)
{
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    // In the unit circle, the inner circle sits 0.3 above the centre, so the brightest spot is
    // high on the ellipse and the highlight fades to clear at its rim.
    cairo_pattern_t* g = cairo_pattern_create_radial(0, -0.3, 0.1, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, alpha);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

void glow(cairo_t* cr, double cx, double cy, double radius, Color c)
{
    if (radius <= 0)
        return;
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, c.a);
    // Alpha falls to 45% of c.a at 45% of the radius and then to zero at the rim, so the glow
    // fades faster near its centre.
    cairo_pattern_add_color_stop_rgba(g, 0.45, c.r, c.g, c.b, c.a * 0.45);
    cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

void groundShadow(cairo_t* cr, double cx, double cy, double rx, double ry)
{
    ellipsePath(cr, cx, cy, rx, ry);
    fillPath(cr, withAlpha(kInk, 0.25));
}

void drawText(cairo_t* cr, const std::string& utf8, double cx, double cy, const TextStyle& style)
{
    // Font, size and source are set between save and restore, so the caller's settings come back
    // afterwards.
    cairo_save(cr);
    cairo_select_font_face(cr, "Noto Sans CJK JP", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    double size = style.size;
    cairo_set_font_size(cr, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, utf8.c_str(), &ext);
    // Width grows almost in proportion to size, so one rescale and a fresh measurement are enough:
    // text 200 wide with maxWidth 150 gets 0.75 of the size.
    if (style.maxWidth > 0 && ext.width > style.maxWidth) {
        size *= style.maxWidth / ext.width;
        cairo_set_font_size(cr, size);
        cairo_text_extents(cr, utf8.c_str(), &ext);
    }
    // The bearings give the offset of the inked box from the origin, so the box's centre, not the
    // baseline, lands on (cx, cy).
    cairo_move_to(cr, cx - ext.width / 2 - ext.x_bearing, cy - ext.height / 2 - ext.y_bearing);
    cairo_text_path(cr, utf8.c_str());
    // The outline is stroked before the fill, so the fill covers its inner half and only the outer
    // half shows.
    if (style.outlineWidth > 0) {
        setColor(cr, style.outline);
        cairo_set_line_width(cr, style.outlineWidth);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
    }
    setColor(cr, style.fill);
    cairo_fill(cr);
    cairo_restore(cr);
}

double Dice::unit()
{
    // A 13, 17, 5 xorshift step on the 32-bit state; the low 24 bits over 2^24 give a value in [0,
    // 1).
    _state ^= _state << 13;
    _state ^= _state >> 17;
    _state ^= _state << 5;
    return (_state & 0xffffff) / double(0x1000000);
}

double Dice::range(double lo, double hi)
{
    return lo + (hi - lo) * unit();
}

int Dice::below(int n)
{
    // A count of zero or less returns 0 without advancing the state, so later draws are unchanged.
    return n <= 0 ? 0 : static_cast<int>(unit() * n) % n;
}

}  // namespace art
