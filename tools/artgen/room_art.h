// Room backgrounds of the floors: five tower themes, each with an ordinary
// and a boss variant, and the curtains over locked floors.
#pragma once

#include <cairo.h>

namespace art {

constexpr int kRoomW = 560, kRoomH = 187;
// The floor line: units and monsters stand 30 above the room's bottom edge.
constexpr double kRoomFloorY = kRoomH - 30;

// Themes: 0 housing estate, 1 sweet shop, 2 classroom, 3 secret base, 4 shrine.
void drawRoom(cairo_t* cr, int theme, bool boss);
void drawLockedCurtain(cairo_t* cr, bool bossFloor);

}  // namespace art
