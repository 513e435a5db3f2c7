// Interface parts shared by every screen: framed panels, three-state
// buttons, padlocks, coins and icon tiles, all in the same frame and palette.
#pragma once

#include "paint.h"

#include <functional>
#include <string>

namespace art {

// Panel interior and frame colours used across the screens.
extern const Color kPanelInside;  // deep indigo, white text reads on it
extern const Color kPanelFrame;   // warm gold frame
extern const Color kCream;        // light interiors (speech bubbles, popups)

enum class ButtonState { Normal, Pressed, Locked };

// A framed panel filling the rectangle (rounded corners, gold frame, studs);
// the frame is at most frameWidth wide, less on a small panel.
void drawPanel(cairo_t* cr, double x, double y, double w, double h, Color inside = kPanelInside,
               Color frame = kPanelFrame, double frameWidth = 9);

// A pill button filling w x h: a raised face over a darker base when normal,
// pushed down onto the base when pressed, greyed with a padlock when locked.
// `content` draws the label or icon centred on (cx, cy) of the face.
void drawButton(cairo_t* cr, double w, double h, Color face, ButtonState state,
                const std::function<void(double cx, double cy)>& content);
// The common case: a text label on the button.
void drawTextButton(cairo_t* cr, double w, double h, Color face, ButtonState state, const std::string& label,
                    double labelSize);

void drawPadlock(cairo_t* cr, double cx, double cy, double size);
void drawCoin(cairo_t* cr, double cx, double cy, double r);
// A rounded icon tile with a soft coloured background, used behind shop icons.
void drawIconTile(cairo_t* cr, double x, double y, double size, Color tint);
// A round close button (a cross on red).
void drawCloseButton(cairo_t* cr, double size, ButtonState state);
// Speech bubble filling the rectangle with its tail at the bottom (tailX relative to x);
// a dark fill with a faint shine carries white text.
void drawSpeechBubble(cairo_t* cr, double x, double y, double w, double h, double tailX, Color fill = kCream,
                      double shine = 0.6);

// A title on a ribbon with folded ends, filling w x h.
void drawRibbonTitle(cairo_t* cr, double w, double h, const std::string& text, Color c);

}  // namespace art
