#pragma once
// The texts the screens form in code rather than take from the game's tables
// or the localisation files: captions, the forms numbers are shown in, the
// tutorial's lines and the game's messages. The screens read them here, and
// the set of characters the font draws ahead reads them here too, so a text
// changed or added here never has its glyphs drawn in the frame that shows it.
#include <string>
#include <vector>

#include "game/state/GameTables.h"

// Floors: "12层".
extern const char floorCountFormat[];
// Seconds with two decimals: a unit's walking time in the party panel.
extern const char secondsFormat[];
// The summon of heroes: how many, and how many a second, on two lines.
extern const char heroesPerSecondFormat[];
// The save-point magic's requirement: the top floor it needs.
extern const char savePointRequirementFormat[];
// Units an item's effect is counted in, beside the percent sign.
extern const char secondsUnit[];
extern const char heroesUnit[];
// Each item's effect, formatted with its value and unit.
extern const char* const itemEffectFormats[itemCount];

// Captions of a party row: HP, attack and walking time.
extern const char* const partyStatCaptions[3];
// The status panel: the title of the totals board, the captions of the tower's
// board (coins, play time, floor) and of the totals (coins, play time, heroes
// summoned, top floor, towers cleared).
extern const char statusTotalsTitle[];
extern const char* const statusTowerCaptions[3];
extern const char* const statusTotalCaptions[5];
// The result panel of a cleared tower: total coins, time and top floor.
extern const char* const clearResultCaptions[3];

// The tutorial's lines: tap the first floor, then buy a hero level.
extern const char tutorialFirstTapLine[];
extern const char tutorialLevelUpLine[];
// The message bar when a unit opens a chest, with the item's name.
extern const char treasureFoundFormat[];
// The rewarded-video offer, with the hero's name.
extern const char movieOfferFormat[];
// The post of a cleared tower, with its name and the hero's new name.
extern const char clearShareFormat[];
// The daily reminder's two texts, shown by the system's notifier.
extern const char* const dailyReminderTexts[2];

/** Every text above, for the set of characters drawn ahead. */
std::vector<std::string> shownTexts();
