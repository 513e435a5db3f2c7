#pragma once

// The digit strips of the game: where each lies, its cell size, the
// character of its first cell and the characters the game shows with it.
namespace artgen_test {

struct Strip {
    const char* path;
    int cellW, cellH;
    char first;        // the character of the first cell
    const char* used;  // the characters the game shows with it
};

inline const Strip kStrips[] = {
    {"Game/number_tower_f.png", 14, 24, '0', "0123456789"},
    {"UI/number/number_tower_head_small.png", 16, 20, ',', "0123456789"},
    {"UI/number/number_tower_head.png", 22, 28, ',', "0123456789"},
    {"UI/number/number_coin_head.png", 24, 32, ',', "0123456789"},
    {"UI/number/number_summon_gray.png", 12, 18, ',', "0123456789:"},
    {"UI/number/number_coin_shop.png", 16, 20, ',', "0123456789"},
};

}  // namespace artgen_test
