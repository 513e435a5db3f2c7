#pragma once

// The typeface every text of the game is set in: the face's name, which the
// engine's font aliases stand in for, and its file under the resources folder.
constexpr char kGameFontFace[] = "Hiragino Kaku Gothic ProN W6";
constexpr char kGameFont[] = "fonts/Hiragino Kaku Gothic ProN W6.otf";
