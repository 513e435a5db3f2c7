#pragma once

#include <string>
#include <vector>

// What a saved value's text is, as the game writes it and can read it back.
enum class SavedKind {
    // 1, or 0.
    Flag,
    // A whole number within an int, negative ones too (-1: no tower, no step).
    Whole,
    // Seconds as the float's stream form (12.5), 0 or more.
    Seconds,
    // Seconds since the epoch in plain digits, above 0.
    Time,
    // A 64-bit count in plain digits.
    Count,
    // A huge number's plain decimal digits.
    Huge,
};

// What each saved value holds, one line a key: the save tool's help prints
// these lines, and the table of keys in docs/saved-games.md is copied from
// them by hand.
// A key added to SaveKeys.h gets its line here.
struct SaveKeyHelp {
    const char* key;
    // Elements of an indexed key (KEY_[0] to KEY_[count - 1]); 0 for a plain key.
    int count;
    SavedKind kind;
    const char* holds;
};

const std::vector<SaveKeyHelp>& saveKeyHelp();

// The line of a key in the store (an element of an indexed key as KEY_[n]),
// or nullptr for a key the game does not save.
const SaveKeyHelp* saveKeyLine(const std::string& storeKey);

// Whether the text is a value of the kind; a text that is not would be read
// back as something else, most often the key's default.
bool kindHolds(SavedKind kind, const std::string& text);
// What a kind's texts are, for a refusal: "a whole number", ...
std::string kindWords(SavedKind kind);
