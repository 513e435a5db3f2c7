#pragma once

#include <vector>

// What each saved value holds, one line a key: the save tool's help prints
// these lines, and the table of keys in docs/saved-games.md is copied from
// them by hand.
// A key added to SaveKeys.h gets its line here.
struct SaveKeyHelp {
    const char* key;
    // Elements of an indexed key (KEY_[0] to KEY_[count - 1]); 0 for a plain key.
    int count;
    const char* holds;
};

const std::vector<SaveKeyHelp>& saveKeyHelp();
