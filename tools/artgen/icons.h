// Icons of the 13 magics and the 24 treasure items, drawn into a square.
#pragma once

#include <cairo.h>

namespace art {

constexpr int kMagicCount = 13;
constexpr int kItemCount = 24;

// Each draws its icon centred on (cx, cy) in a size x size square.
void drawMagicIcon(cairo_t* cr, int magic, double cx, double cy, double size);
void drawItemIcon(cairo_t* cr, int item, double cx, double cy, double size);

}  // namespace art
