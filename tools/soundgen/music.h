// Looping music: a song is a chord progression (one chord per 4/4 bar of 16
// steps), voices that play either a written melody or a per-bar pattern over
// the chords, and a drum pattern. It renders to exactly one loop whose end
// flows into its beginning.
#pragma once

#include <string>
#include <vector>

#include "synth.h"

namespace soundgen {

struct SongPart {
    Tone voice;
    // Melody tokens "note/steps" separated by blanks, e.g. "c5/2 f#5/4 bb4/2 -/4"
    // ("-" is a rest); must fill the whole loop. Empty when `pattern` is used.
    std::string melody;
    // 16 step characters repeated every bar over that bar's chord: a digit starts
    // a chord tone (0 root, 1 third, 2 fifth, 3 seventh or octave...), "." holds
    // it, "-" is silence.
    std::string pattern;
    int rootOctaveC = 48;  // MIDI note of the C that chord roots sit above
    double gate = 0.85;    // share of its steps that a note sounds
    double echo = 0.0;     // level of the first echo, a dotted eighth later; 0 = dry
};

struct Song {
    double bpm = 120.0;
    std::vector<std::string> chords;  // "C", "Am", "G7", "Bb", "F#m", "Cmaj7", "Em7"
    std::vector<SongPart> parts;
    std::string drums;  // 16 characters per bar: k kick, s snare, h hat, o open hat, . none
    double drumGain = 1.0;
};

// Renders one loop of the song. Throws std::invalid_argument on a malformed
// melody, pattern or chord, or a melody that does not fill the loop.
Samples renderLoop(const Song& song);

}  // namespace soundgen
