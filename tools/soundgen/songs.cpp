/*
 * Builds the game's music as Song values for renderLoop. Four helpers return preset Tone voices: a
 * narrow pulse lead with vibrato, a thinner pulse arpeggio, a triangle bass and a sine bell with a
 * long fade. Each song function sets a tempo, one chord per bar, its parts and one drum bar. Each
 * SongPart is brace-initialised in member order (voice, melody, pattern, rootOctaveC, gate, echo),
 * so a melody part passes an empty pattern and a pattern part an empty melody, and any trailing
 * fields left out keep their defaults.
 */
#include "songs.h"

namespace soundgen {
namespace {

// The gain parameter lets a song rescale a preset without restating the rest; the envelope is
// attack, decay and release in seconds, with sustain as a level.
Tone lead(double gain = 0.2)
{
    Tone t;
    t.wave = Wave::Pulse;
    t.duty = 0.25;
    t.gain = gain;
    t.env = {0.004, 0.1, 0.65, 0.05};
    t.vibratoDepth = 0.12;
    t.vibratoRate = 5.5;
    return t;
}

// Duty 0.125 is half the lead's pulse width, and the envelope sinks to 0.35 within 0.07 s, so
// short steps stay separate.
Tone arpeggio(double gain = 0.07)
{
    Tone t;
    t.wave = Wave::Pulse;
    t.duty = 0.125;
    t.gain = gain;
    t.env = {0.002, 0.07, 0.35, 0.03};
    return t;
}

Tone bass(double gain = 0.34)
{
    Tone t;
    t.wave = Wave::Triangle;
    t.gain = gain;
    t.env = {0.004, 0.12, 0.8, 0.03};
    return t;
}

// The long 0.5 s decay to a low sustain of 0.25 makes each note fade rather than hold.
Tone bell(double gain = 0.22)
{
    Tone t;
    t.wave = Wave::Sine;
    t.gain = gain;
    t.env = {0.003, 0.5, 0.25, 0.25};
    return t;
}

}  // namespace

Song playSceneSong()
{
    Song s;
    // A step is a sixteenth: 60 / 144 / 4 ≈ 0.104 s, a bar 1.67 s, so sixteen chords give a loop
    // of about 26.7 s.
    s.bpm = 144.0;
    s.chords = {"C", "G", "Am", "F", "C", "G", "F", "G", "Am", "F", "C", "G", "F", "G", "C", "G7"};
    // The melody must total 16 × 16 = 256 steps; the first bar, 2+2+4+2+2+4, fills its 16. Octaves
    // are written in each token, and echo 0.3 puts the first echo three steps, about 0.31 s, after
    // the note.
    s.parts.push_back({lead(),
                       "e5/2 g5/2 c6/4 b5/2 g5/2 e5/4 "
                       "d5/2 g5/2 b5/4 a5/2 g5/2 d5/4 "
                       "c5/2 e5/2 a5/4 g5/2 e5/2 c5/4 "
                       "f5/4 a5/2 g5/2 f5/4 e5/2 d5/2 "
                       "e5/2 g5/2 c6/4 d6/2 c6/2 g5/4 "
                       "b5/2 a5/2 g5/4 d5/4 g5/4 "
                       "a5/4 c6/2 a5/2 g5/4 f5/2 e5/2 "
                       "d5/8 -/4 g4/2 b4/2 "
                       "c5/4 a4/2 c5/2 e5/4 a5/4 "
                       "a5/2 g5/2 f5/2 e5/2 f5/4 a5/4 "
                       "g5/4 e5/2 g5/2 c6/4 g5/4 "
                       "b5/2 a5/2 g5/2 a5/2 b5/4 d6/4 "
                       "c6/4 a5/4 f5/4 a5/4 "
                       "b5/4 g5/4 d5/4 g5/4 "
                       "e5/2 g5/2 c6/2 e6/2 d6/4 c6/4 "
                       "b5/2 g5/2 f5/2 d5/2 b4/4 -/4",
                       "", 0, 0.85, 0.3});
    // Over each bar's chord, indices 0, 1, 2, 1 step root, third, fifth and back on every other
    // sixteenth, with roots above MIDI 60; echo keeps its default of 0.
    s.parts.push_back({arpeggio(), "", "0-1-2-1-0-1-2-1-", 60, 0.9});
    s.parts.push_back({bass(), "", "0-0-2-0-0-0-2-0-", 36, 0.8});
    // Kick on beats one and three, snare on two and four, hats between, plus an extra hat on the
    // last step.
    s.drums = "k.h.s.h.k.h.s.hh";
    return s;
}

Song gameWorldSong()
{
    Song s;
    s.bpm = 96.0;
    s.chords = {"F", "Am", "Bb", "C", "F", "Dm", "Bb", "C"};
    // The lead is reshaped into a triangle voice; duty only affects Wave::Pulse in the oscillator,
    // and the gain of 0.3 set after it is the one that sounds.
    Tone melody = lead(0.18);
    melody.duty = 0.5;
    melody.wave = Wave::Triangle;
    melody.gain = 0.3;
    // Eight bars make 128 steps, closed by a 12-step hold and a 4-step rest.
    s.parts.push_back({melody,
                       "a5/6 g5/2 f5/4 c5/4 "
                       "e5/6 f5/2 g5/4 a5/4 "
                       "d6/6 c6/2 bb5/4 f5/4 "
                       "g5/8 e5/4 c5/4 "
                       "a5/6 bb5/2 c6/4 a5/4 "
                       "f5/6 e5/2 d5/4 f5/4 "
                       "d5/4 f5/4 bb5/4 a5/2 g5/2 "
                       "g5/12 -/4",
                       "", 0, 0.92, 0.35});
    // A "." holds each tone for a second step, and index 3 reaches the seventh or octave.
    s.parts.push_back({arpeggio(0.06), "", "0.1.2.3.2.1.0.1.", 60, 0.9});
    s.parts.push_back({bass(0.3), "", "0.......2.......", 36, 0.9});
    s.drums = "k.......s.......";
    s.drumGain = 0.6;
    return s;
}

Song outburstSong()
{
    Song s;
    s.bpm = 168.0;
    // At 168 bpm a step is about 0.089 s, so the four bars loop in about 5.7 s.
    s.chords = {"Am", "Am", "Dm", "E7"};
    // Each "-/1" after a one-step note makes a staccato repeat, and gate 0.8 shortens every note
    // further.
    s.parts.push_back({lead(0.2),
                       "a4/1 -/1 a4/1 -/1 c5/1 -/1 e5/2 d5/1 -/1 c5/1 -/1 b4/2 a4/2 "
                       "a4/1 -/1 a4/1 -/1 e5/1 -/1 a5/2 g5/2 e5/2 c5/2 e5/2 "
                       "d5/1 -/1 d5/1 -/1 f5/1 -/1 a5/2 g5/1 -/1 f5/1 -/1 e5/2 d5/2 "
                       "e5/2 g#5/2 b5/2 d6/2 c6/2 b5/2 g#5/4",
                       "", 0, 0.8});
    s.parts.push_back({arpeggio(0.06), "", "2-2-2-2-1-1-1-1-", 60, 0.7});
    s.parts.push_back({bass(0.36), "", "0.0.0.0.0.0.2.2.", 36, 0.7});
    s.drums = "k.s.k.s.k.s.kkss";
    return s;
}

Song flightSong()
{
    Song s;
    s.bpm = 160.0;
    // Two bars at 160 bpm give a loop of exactly 3 s.
    s.chords = {"D", "E"};
    Tone sweep = arpeggio(0.16);
    sweep.duty = 0.25;
    s.parts.push_back({sweep, "", "0123456543210123", 60, 0.9});
    s.parts.push_back({bass(0.34), "", "0.......0...2...", 36, 0.9});
    Tone wind = lead(0.06);
    wind.wave = Wave::Noise;
    wind.vibratoDepth = 0.0;
    // For a noise voice, pitch sets how often a new random value is drawn; here roots sit above
    // MIDI 96 and are held for the whole bar at full gate.
    s.parts.push_back({wind, "", "0...............", 96, 1.0});
    s.drums = "h.h.h.h.h.h.h.ho";
    return s;
}

Song mapSong()
{
    Song s;
    s.bpm = 120.0;
    s.chords = {"G", "D", "Em", "C", "G", "D", "C", "D"};
    s.parts.push_back({lead(),
                       "g4/2 b4/2 d5/4 g5/4 f#5/2 e5/2 "
                       "f#5/4 d5/4 a4/4 d5/4 "
                       "e5/2 g5/2 b5/4 a5/2 g5/2 f#5/2 e5/2 "
                       "g5/8 e5/4 c5/4 "
                       "b4/2 d5/2 g5/4 a5/2 b5/2 d6/4 "
                       "c6/2 b5/2 a5/4 f#5/4 d5/4 "
                       "e5/2 g5/2 c6/4 b5/2 a5/2 g5/4 "
                       "a5/8 f#5/4 d5/4",
                       "", 0, 0.85, 0.3});
    s.parts.push_back({arpeggio(), "", "0-2-1-2-0-2-1-2-", 60, 0.9});
    s.parts.push_back({bass(), "", "0...2...0...2...", 36, 0.6});
    // Kicks fall on steps 0, 8 and 10, and snares on beats two and four.
    s.drums = "k...s...k.k.s...";
    return s;
}

Song nameRevealSong()
{
    Song s;
    // At 84 bpm a bar lasts about 2.86 s, so the loop runs about 11.4 s.
    s.bpm = 84.0;
    s.chords = {"C", "Am", "F", "G"};
    s.parts.push_back({bell(),
                       "c5/4 e5/4 g5/6 e5/2 "
                       "a5/4 g5/4 e5/8 "
                       "f5/4 a5/4 c6/6 a5/2 "
                       "b5/8 g5/4 d5/4",
                       "", 0, 0.9, 0.35});
    s.parts.push_back({arpeggio(0.05), "", "0.1.2.1.0.1.2.1.", 60, 0.9});
    s.parts.push_back({bass(0.3), "", "0.......2.......", 36, 0.9});
    s.drums = "k.......s.......";
    s.drumGain = 0.5;
    return s;
}

}  // namespace soundgen
