/*
 * Draws shared interface pieces with cairo: framed panels, raised buttons, a padlock, a coin, icon
 * tiles, a close button, a speech bubble and a ribbon title. Each routine paints back to front:
 * shadow or side first, then the face, then highlights and content. drawTextButton wraps
 * drawButton with a text label, and drawButton calls drawPadlock over locked content. Positions
 * come either from x and y arguments or from a box that starts at the current origin.
 */
#include "ui_kit.h"

#include <cmath>

namespace art {

const Color kPanelInside = rgb(0x2e2b66);
const Color kPanelFrame = rgb(0xf6b73c);
const Color kCream = rgb(0xfff6e0);

void drawPanel(cairo_t* cr, double x, double y, double w, double h, Color inside, Color frame, double frameWidth)
{
    // The corner radius is capped at 22 and at a quarter of the shorter side, and the frame band
    // at an eighth. For a 440 by 160 board, r = 22 and the band is min(frameWidth, 20).
    double r = std::min(22.0, std::min(w, h) / 4);
    double band = std::min(frameWidth, std::min(w, h) / 8);
    // drop shadow
    roundedRect(cr, x + 2, y + 5, w - 4, h - 5, r);
    fillPath(cr, withAlpha(kInk, 0.35));
    roundedRect(cr, x + 1.5, y + 1.5, w - 3, h - 6, r);
    paintShaded(cr, frame, 3);
    // The inner face is 4 shorter at the bottom, which leaves a thicker lower border.
    roundedRect(cr, x + band, y + band, w - 2 * band, h - 2 * band - 4, r * 0.6);
    // The gradient runs from y to y + h in user space, so it follows the panel wherever it is
    // placed.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
    Color top = lighten(inside, 0.12), bottom = darken(inside, 0.15);
    cairo_pattern_add_color_stop_rgba(g, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(g, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    strokePath(cr, darken(frame, 0.5), 2);
    // light rim on the frame's top edge
    roundedRect(cr, x + 5, y + 4, w - 10, band - 2, r * 0.5);
    fillPath(cr, withAlpha(kWhite, 0.25));
    // studs in the corners
    for (double sx : {x + band / 2 + 2, x + w - band / 2 - 2})
        for (double sy : {y + band / 2 + 2, y + h - band / 2 - 5}) {
            circlePath(cr, sx, sy, std::max(1.5, band / 3));
            paintFlat(cr, lighten(frame, 0.5), 1, darken(frame, 0.5));
        }
}

void drawButton(cairo_t* cr, double w, double h, Color face, ButtonState state,
                const std::function<void(double cx, double cy)>& content)
{
    // The side depth is at least 3 or 8% of the height, and the radius is at most 20. For h = 80,
    // depth is 6.4 and r = min(28, 20) = 20.
    const double depth = std::max(3.0, h * 0.08);
    const double r = std::min(h * 0.35, 20.0);
    if (state == ButtonState::Locked)
        face = rgb(0x9a97a8);
    if (state == ButtonState::Pressed)
        face = darken(face, 0.18);
    // A pressed face drops by depth - 1, leaving one point of the side visible beneath it.
    double lift = state == ButtonState::Pressed ? depth - 1 : 0;
    // base (the button's side)
    roundedRect(cr, 2, 2 + depth, w - 4, h - 4 - depth, r);
    paintFlat(cr, darken(face, 0.45), 3);
    // face
    roundedRect(cr, 2, 2 + lift, w - 4, h - 4 - depth, r);
    paintShaded(cr, face, 3);
    if (state != ButtonState::Pressed)
        gloss(cr, w / 2, 2 + lift + (h - depth) * 0.28, w * 0.38, (h - depth) * 0.2, 0.5);
    double cx = w / 2, cy = 2 + lift + (h - 4 - depth) / 2;
    if (state == ButtonState::Locked) {
        // The content is drawn into a group and composited once at 45%, so its overlapping parts
        // do not show through each other.
        cairo_push_group(cr);
        content(cx, cy);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, 0.45);
        drawPadlock(cr, w - std::min(w, h) * 0.22 - 2, cy + (h - depth) * 0.12, std::min(w, h) * 0.38);
    } else {
        content(cx, cy);
    }
}

void drawTextButton(cairo_t* cr, double w, double h, Color face, ButtonState state, const std::string& label,
                    double labelSize)
{
    drawButton(cr, w, h, face, state, [&](double cx, double cy) {
        TextStyle style;
        style.size = labelSize;
        // drawButton changes only its own copy of face, so the locked grey has to be repeated here
        // for the outline.
        style.outline = darken(state == ButtonState::Locked ? rgb(0x9a97a8) : face, 0.55);
        style.outlineWidth = std::max(3.0, labelSize / 6);
        // The label is held 10 points inside each side of the button.
        style.maxWidth = w - 20;
        drawText(cr, label, cx, cy, style);
    });
}

void drawPadlock(cairo_t* cr, double cx, double cy, double size)
{
    double bw = size * 0.7, bh = size * 0.5;
    // The path is cleared so the shackle arc does not join any earlier current point.
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy - bh * 0.3, bw * 0.32, M_PI, 2 * M_PI);
    strokePath(cr, kInk, size * 0.2);
    // The shackle is stroked twice, thick ink and then thinner grey on top, which gives an
    // outlined bar.
    cairo_arc(cr, cx, cy - bh * 0.3, bw * 0.32, M_PI, 2 * M_PI);
    strokePath(cr, rgb(0xc9ccd8), size * 0.1);
    roundedRect(cr, cx - bw / 2, cy - bh * 0.3, bw, bh, size * 0.08);
    paintShaded(cr, rgb(0xffc83a), std::max(2.0, size * 0.06));
    circlePath(cr, cx, cy - bh * 0.3 + bh * 0.42, size * 0.07);
    fillPath(cr, kInk);
}

void drawCoin(cairo_t* cr, double cx, double cy, double r)
{
    circlePath(cr, cx, cy, r);
    paintShaded(cr, rgb(0xf5a623), std::max(2.0, r * 0.12));
    // The inner disc sits slightly high, so the rim looks thicker at the bottom.
    circlePath(cr, cx, cy - r * 0.05, r * 0.72);
    paintShaded(cr, rgb(0xffd54a), 0);
    TextStyle style;
    style.size = r * 1.15;
    style.fill = rgb(0xfff3b0);
    style.outline = rgb(0xb36b00);
    style.outlineWidth = std::max(1.5, r * 0.12);
    drawText(cr, "G", cx, cy, style);
    gloss(cr, cx - r * 0.3, cy - r * 0.45, r * 0.35, r * 0.2, 0.7);
}

void drawIconTile(cairo_t* cr, double x, double y, double size, Color tint)
{
    roundedRect(cr, x + 2, y + 2, size - 4, size - 4, size * 0.2);
    cairo_pattern_t* g =
        cairo_pattern_create_radial(x + size / 2, y + size * 0.4, size * 0.1, x + size / 2, y + size / 2, size * 0.7);
    Color c1 = lighten(tint, 0.55), c2 = tint;
    cairo_pattern_add_color_stop_rgba(g, 0, c1.r, c1.g, c1.b, 1);
    cairo_pattern_add_color_stop_rgba(g, 1, c2.r, c2.g, c2.b, 1);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    strokePath(cr, kInk, 3);
}

void drawCloseButton(cairo_t* cr, double size, ButtonState state)
{
    Color face = state == ButtonState::Pressed ? rgb(0xc23a3a) : rgb(0xff5a5a);
    double lift = state == ButtonState::Pressed ? 3 : 0;
    // The dark disc sits 3 lower. An unpressed face leaves it showing as the button's side, and a
    // pressed face, lifted by 3, covers it.
    circlePath(cr, size / 2, size / 2 + 3, size / 2 - 3);
    fillPath(cr, darken(face, 0.45));
    circlePath(cr, size / 2, size / 2 + lift, size / 2 - 4);
    paintShaded(cr, face, 3);
    circlePath(cr, size / 2, size / 2 + lift, size / 2 - 9);
    strokePath(cr, kWhite, 3);
    double a = size * 0.17;
    for (int k = 0; k < 2; ++k) {
        // k flips the sign so the two strokes form the two diagonals of the X.
        cairo_move_to(cr, size / 2 - a, size / 2 + lift - a * (k ? -1 : 1));
        cairo_line_to(cr, size / 2 + a, size / 2 + lift + a * (k ? -1 : 1));
    }
    // The X is stroked in ink first and then in thinner white, which gives white strokes with a
    // dark outline.
    strokePath(cr, kInk, size * 0.14);
    for (int k = 0; k < 2; ++k) {
        cairo_move_to(cr, size / 2 - a, size / 2 + lift - a * (k ? -1 : 1));
        cairo_line_to(cr, size / 2 + a, size / 2 + lift + a * (k ? -1 : 1));
    }
    strokePath(cr, kWhite, size * 0.08);
}

void drawSpeechBubble(cairo_t* cr, double x, double y, double w, double h, double tailX, Color fill, double shine)
{
    // The tail is at most 18 high or 20% of h, and the body takes the rest less 4.
    double tail = std::min(18.0, h * 0.2);
    double bodyH = h - tail - 4;
    cairo_new_path(cr);
    roundedRect(cr, x + 2, y + 2, w - 4, bodyH, bodyH * 0.35);
    polygonPath(cr, {{x + tailX - 12, y + bodyH - 2}, {x + tailX + 12, y + bodyH - 2}, {x + tailX - 4, y + h - 2}});
    // The winding rule fills the overlapping body and tail as one shape.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // outline of the union: stroke first, fill over it
    cairo_path_t* path = cairo_copy_path(cr);
    strokePath(cr, kInk, 6);
    cairo_append_path(cr, path);
    fillPath(cr, fill);
    cairo_path_destroy(path);
    // The shine strip covers the top 30% of the body, with its alpha taken from shine.
    roundedRect(cr, x + 10, y + 7, w - 20, bodyH * 0.3, bodyH * 0.15);
    fillPath(cr, withAlpha(kWhite, shine));
}

void drawRibbonTitle(cairo_t* cr, double w, double h, const std::string& text, Color c)
{
    // The two tails are drawn before the centre band so it covers their inner ends.
    polygonPath(cr, {{0, h * 0.3}, {24, h * 0.3}, {24, h - 4}, {12, h * 0.8}, {0, h - 4}});
    paintShaded(cr, darken(c, 0.3), 2.5);
    polygonPath(cr, {{w, h * 0.3}, {w - 24, h * 0.3}, {w - 24, h - 4}, {w - 12, h * 0.8}, {w, h - 4}});
    paintShaded(cr, darken(c, 0.3), 2.5);
    roundedRect(cr, 14, 4, w - 28, h - 14, 10);
    paintShaded(cr, c, 3);
    TextStyle t;
    t.size = h * 0.45;
    t.outline = darken(c, 0.6);
    t.outlineWidth = 5;
    // The text is centred on the band, which is h - 14 high starting at y = 4.
    drawText(cr, text, w / 2, (h - 10) / 2 + 4, t);
}

}  // namespace art
