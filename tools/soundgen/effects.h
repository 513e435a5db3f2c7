// One-shot sound effects, each built for the game event it accompanies.
#pragma once

#include "synth.h"

namespace soundgen {

// Summons and battle.
Samples heroSummoned();  // a hero pops out of the floor
Samples swordSlash();    // hero and warrior attack
Samples fireSpell();     // black mage attack
Samples punch();         // martial artist attack
Samples dancerTwirl();   // dancer attack
Samples arrowShot();     // hunter attack
Samples whipCrack();     // monster tamer attack
Samples katanaSlash();   // samurai attack
Samples holyChime();     // sage attack
Samples heroicStrike();  // legendary hero attack
Samples heroDown();      // a hero falls
Samples coinBurst();     // the coin monster bursts into coins
Samples bossDefeated();  // a boss explodes
Samples chestOpened();   // treasure chest creaks open
Samples summonCutIn();   // a summoned beast sweeps across the screen

// Menus, story and scene changes.
Samples purchase();        // level-up, recruit or purchase
Samples lockedButton();    // refused tap on a locked button
Samples cassetteDrop();    // the cleared tower's cassette lands on the roof
Samples nameRevealed();    // fanfare sting as the new name is given
Samples resultFanfare();   // the result panel of a cleared tower
Samples doorTransition();  // stepping through the door into the tower

}  // namespace soundgen
