/*
 * Maps every sound file of the game to its kind and to a function that renders its samples, for
 * soundgen's main to encode and list in the manifest. Effects point straight at their generators.
 * Music entries go through the loop template, which renders a song's loop, softens it and sets its
 * loudness. The table is built once, on the first call, and the same reference is returned after
 * that. kindName turns a kind into the word written in the manifest's second column.
 */
#include "catalogue.h"

#include "effects.h"
#include "songs.h"

namespace soundgen {
namespace {

// Music loops are rendered seamless and then lightly softened as a loop, so
// the filter leaves no step at the seam either.
template <Song (*song)()>
Samples loop()
{
    // renderLoop makes the buffer a whole number of steps long, so the encoded file repeats
    // without drift.
    Samples s = renderLoop(song());
    // The true flag filters the buffer as a loop, as the comment above describes; the effects'
    // finish passes false instead.
    lowPass(s, 9000.0, true);
    // Music peaks at 0.6, near the middle of the effects' 0.45 to 0.7 range.
    normalise(s, 0.6f);
    return s;
}

}  // namespace

const std::vector<SoundEntry>& soundCatalogue()
{
    // A function-local static is built on the first call only, so repeated calls hand back the
    // same vector; its path strings must match the names the game loads.
    static const std::vector<SoundEntry> entries = {
        {"sounds/S321-0916.mp3", SoundKind::Effect, heroSummoned},
        {"sounds/S282-39.mp3", SoundKind::Effect, swordSlash},
        {"sounds/S282-44.mp3", SoundKind::Effect, fireSpell},
        {"sounds/S101-0505.mp3", SoundKind::Effect, punch},
        {"sounds/S391-014.mp3", SoundKind::Effect, dancerTwirl},
        {"sounds/S321-0826.mp3", SoundKind::Effect, arrowShot},
        {"sounds/S321-1006.mp3", SoundKind::Effect, whipCrack},
        {"sounds/S172-59.mp3", SoundKind::Effect, katanaSlash},
        {"sounds/S282-46.mp3", SoundKind::Effect, holyChime},
        {"sounds/S282-38.mp3", SoundKind::Effect, heroicStrike},
        {"sounds/S321-0710.mp3", SoundKind::Effect, heroDown},
        {"sounds/S302-63.mp3", SoundKind::Effect, coinBurst},
        {"sounds/S071-0101.mp3", SoundKind::Effect, bossDefeated},
        {"sounds/S391-046.mp3", SoundKind::Effect, chestOpened},
        {"sounds/S282-64.mp3", SoundKind::Effect, summonCutIn},
        {"sounds/S391-020.mp3", SoundKind::Effect, purchase},
        {"sounds/S391-026.mp3", SoundKind::Effect, lockedButton},
        {"sounds/S282-15.mp3", SoundKind::Effect, cassetteDrop},
        {"sounds/S391-175.mp3", SoundKind::Effect, nameRevealed},
        {"sounds/258-56.mp3", SoundKind::Effect, resultFanfare},
        {"sounds/S282-18.mp3", SoundKind::Effect, doorTransition},
        {"sounds/378-14.mp3", SoundKind::Music, loop<playSceneSong>},
        {"sounds/SC-6240.mp3", SoundKind::Music, loop<gameWorldSong>},
        {"sounds/SC-7450.mp3", SoundKind::Music, loop<outburstSong>},
        {"sounds/S082-76.mp3", SoundKind::Music, loop<flightSong>},
        {"sounds/SC-7698.mp3", SoundKind::Music, loop<mapSong>},
        {"sounds/374-08.mp3", SoundKind::Music, loop<nameRevealSong>},
    };
    return entries;
}

const char* kindName(SoundKind kind)
{
    // Any kind other than Music, including a value added to the enum later, is printed as
    // "effect".
    return kind == SoundKind::Music ? "music" : "effect";
}

}  // namespace soundgen
