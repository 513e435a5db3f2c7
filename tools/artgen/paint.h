// Shared drawing helpers: colours, paths and the one painting style of the
// game (shaded fills inside a dark ink outline, glossy highlights, outlined text).
#pragma once

#include <cairo.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace art {

struct Color {
    double r, g, b, a;
};

Color rgb(std::uint32_t hex, double alpha = 1.0);
Color mix(Color from, Color to, double t);
Color lighten(Color c, double t);
Color darken(Color c, double t);
Color withAlpha(Color c, double alpha);
void setColor(cairo_t* cr, Color c);

// The dark plum ink that outlines everything, so all pictures read as one set.
extern const Color kInk;
extern const Color kWhite;
extern const Color kGold;

struct Point {
    double x, y;
};

// Paths (added to the current path; nothing is painted).
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);
void circlePath(cairo_t* cr, double cx, double cy, double r);
void polygonPath(cairo_t* cr, const std::vector<Point>& points);
void starPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation = 0.0);

// Painting of the current path; each consumes the path.
// Vertical gradient from a lit top to a shaded bottom, then the ink outline.
void paintShaded(cairo_t* cr, Color base, double lineWidth = 3.0, Color outline = kInk);
// The same, lit and shaded only within `fade` of the top and the bottom, the
// base colour between: a tall border keeps one colour along its middle.
void paintShadedEnds(cairo_t* cr, Color base, double fade, double lineWidth = 3.0, Color outline = kInk);
void paintFlat(cairo_t* cr, Color fill, double lineWidth = 3.0, Color outline = kInk);
void fillPath(cairo_t* cr, Color fill);
void strokePath(cairo_t* cr, Color line, double lineWidth);
// Strokes the current path in `line` over a wider ink outline; consumes the path.
void inkedStroke(cairo_t* cr, Color line, double width, double outline = 3.0);
struct GradientStop {
    double at;
    Color color;
};
// Fills the rectangle with a top-to-bottom gradient through the stops.
void fillVertical(cairo_t* cr, double x, double y, double w, double h, std::initializer_list<GradientStop> stops);
// Ground from a curved top edge (a start point, then Bézier segments of three
// points each) down to the bottom of a w x h picture.
void hillBand(cairo_t* cr, double w, double h, const std::vector<Point>& top, Color c, double outline);
// A soft white highlight ellipse, the "gloss" on round things and buttons.
void gloss(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.45);
// A radial glow that fades to transparent.
void glow(cairo_t* cr, double cx, double cy, double radius, Color c);
// A soft dark ellipse under things that stand on the ground.
void groundShadow(cairo_t* cr, double cx, double cy, double rx, double ry = 5.0);

// Text in the game's font (Noto Sans CJK JP Bold), centred on (cx, cy).
struct TextStyle {
    double size = 20.0;
    Color fill = kWhite;
    Color outline = kInk;
    double outlineWidth = 4.0;
    double maxWidth = 0.0;  // shrink the text to fit when > 0
};
void drawText(cairo_t* cr, const std::string& utf8, double cx, double cy, const TextStyle& style);

// Apply fn with the coordinate system mirrored around x = axis.
template <typename Fn>
void mirroredX(cairo_t* cr, double axis, Fn fn)
{
    cairo_save(cr);
    cairo_translate(cr, 2 * axis, 0);
    cairo_scale(cr, -1, 1);
    fn();
    cairo_restore(cr);
}

// A small deterministic random source for scattered details.
class Dice
{
public:
    explicit Dice(std::uint32_t seed) : _state(seed * 2654435761u + 12345u) {}
    double unit();                       // [0, 1)
    double range(double lo, double hi);  // [lo, hi)
    int below(int n);                    // [0, n)

private:
    std::uint32_t _state;
};

}  // namespace art
