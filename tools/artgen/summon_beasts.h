// The five summoned beasts as bust portraits (griffin, demon wolf, sea
// monster, wyvern, Odin), used by the cut-ins, the shop icons and buttons.
#pragma once

#include "paint.h"

namespace art {

constexpr int kSummonCount = 5;
// Theme colour of each summon (buttons, cut-in backgrounds, books, fruits).
Color summonColor(int summon);
// Draws summon `summon` centred on (cx, cy), fitting a size x size square.
void drawSummonBeast(cairo_t* cr, int summon, double cx, double cy, double size);

}  // namespace art
