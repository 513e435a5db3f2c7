#pragma once

#include <string>

// The one-line effect of treasure item `item` (0..23) at `level`.
std::string itemEffectText(int item, int level);
