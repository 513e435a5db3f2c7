/*
 * Turns a Song into one bar-exact looping buffer: the chord names give one bar each, and every bar
 * has 16 steps of a quarter beat. Each part's notes come either from melody text of "name/steps"
 * tokens or from a 16-character pattern of chord tones, repeated over every bar. Each part is
 * drawn into its own buffer, echoed if asked, and added to the loop. The 16-step drum pattern then
 * goes straight into the loop. Any malformed chord, token, pattern or drum letter, and any length
 * mismatch, throws std::invalid_argument.
 */
#include "music.h"

#include <cctype>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace soundgen {
namespace {

constexpr int kStepsPerBar = 16;

int pitchClass(char letter)
{
    // Letters are matched case-insensitively against the C major scale; anything else throws.
    switch (std::tolower(static_cast<unsigned char>(letter))) {
    case 'c': return 0;
    case 'd': return 2;
    case 'e': return 4;
    case 'f': return 5;
    case 'g': return 7;
    case 'a': return 9;
    case 'b': return 11;
    default: throw std::invalid_argument(std::string("not a note letter: ") + letter);
    }
}

// Reads a note letter and an optional accidental at `pos`; returns the pitch class.
int readPitch(const std::string& text, std::size_t& pos)
{
    if (pos >= text.size())
        throw std::invalid_argument("missing note in '" + text + "'");
    int pc = pitchClass(text[pos++]);
    // A 'b' straight after the letter means flat, so "Bb" is 10 and "Cb" is -1.
    if (pos < text.size() && text[pos] == '#')
        ++pc, ++pos;
    else if (pos < text.size() && text[pos] == 'b')
        --pc, ++pos;
    return pc;
}

struct Chord {
    int root = 0;  // pitch class
    std::vector<int> intervals;
};

Chord parseChord(const std::string& name)
{
    std::size_t pos = 0;
    Chord chord;
    // Adding 12 before the modulo wraps a flat below C: "Cb" gives (-1 + 12) % 12 = 11.
    chord.root = (readPitch(name, pos) + 12) % 12;
    // The text after the pitch must be exactly one of six qualities; the empty text means a major
    // triad.
    const std::string quality = name.substr(pos);
    if (quality.empty())
        chord.intervals = {0, 4, 7};
    else if (quality == "m")
        chord.intervals = {0, 3, 7};
    else if (quality == "7")
        chord.intervals = {0, 4, 7, 10};
    else if (quality == "m7")
        chord.intervals = {0, 3, 7, 10};
    else if (quality == "maj7")
        chord.intervals = {0, 4, 7, 11};
    else if (quality == "sus4")
        chord.intervals = {0, 5, 7};
    else
        throw std::invalid_argument("unknown chord: " + name);
    return chord;
}

// Chord tone k, climbing into the next octave past the chord's own tones.
int chordTone(const Chord& chord, int k)
{
    const int size = static_cast<int>(chord.intervals.size());
    // For C major {0, 4, 7} and k = 4: intervals[1] = 4, plus 12 * 1, gives 16, the E an octave
    // up. The pattern digit 9 climbs three octaves.
    return chord.root + chord.intervals[k % size] + 12 * (k / size);
}

struct Note {
    int midi;
    int startStep;
    int steps;
};

std::vector<Note> melodyNotes(const std::string& melody)
{
    std::vector<Note> notes;
    std::istringstream tokens(melody);
    std::string token;
    int step = 0;
    // Tokens are separated by spaces; for example "C#4/2" gives 12 * (4 + 1) + 1 = 61 and lasts 2
    // steps, and "-/4" is a 4-step rest.
    while (tokens >> token) {
        const std::size_t slash = token.find('/');
        if (slash == std::string::npos || slash == 0)
            throw std::invalid_argument("bad token: " + token);
        // std::stoi throws if the length is not a number.
        const int steps = std::stoi(token.substr(slash + 1));
        if (steps <= 0)
            throw std::invalid_argument("bad length: " + token);
        const std::string name = token.substr(0, slash);
        if (name != "-") {
            std::size_t pos = 0;
            const int pc = readPitch(name, pos);
            if (pos >= name.size())
                throw std::invalid_argument("missing octave: " + token);
            const int octave = std::stoi(name.substr(pos));
            notes.push_back({12 * (octave + 1) + pc, step, steps});
        }
        step += steps;
    }
    // The marker's startStep is the total number of steps, which renderLoop checks and then
    // removes.
    notes.push_back({-1, step, 0});  // end marker: where the melody stops
    return notes;
}

std::vector<Note> patternNotes(const SongPart& part, const std::vector<Chord>& chords)
{
    // The same 16-character pattern plays in every bar, over that bar's chord.
    if (part.pattern.size() != kStepsPerBar) {
        throw std::invalid_argument("a pattern has 16 steps: " + part.pattern);
    }
    std::vector<Note> notes;
    for (std::size_t bar = 0; bar < chords.size(); ++bar) {
        for (int s = 0; s < kStepsPerBar; ++s) {
            const char c = part.pattern[s];
            const int step = static_cast<int>(bar) * kStepsPerBar + s;
            if (std::isdigit(static_cast<unsigned char>(c))) {
                // A digit picks a chord tone above rootOctaveC and lasts one step.
                notes.push_back({part.rootOctaveC + chordTone(chords[bar], c - '0'), step, 1});
            } else if (c == '.') {
                // '.' lengthens only a note that ends exactly here, so one after a rest does
                // nothing, and the bar's last note can run into the next bar.
                if (!notes.empty() && notes.back().startStep + notes.back().steps == step)
                    ++notes.back().steps;
            } else if (c != '-') {
                throw std::invalid_argument("bad pattern step: " + part.pattern);
            }
        }
    }
    return notes;
}

Tone drumTone(char kind)
{
    Tone tone;
    switch (kind) {
    case 'k':  // kick: a sine dropping fast
        tone.wave = Wave::Sine;
        tone.freq = 160.0;
        tone.freqEnd = 45.0;
        tone.gain = 0.55;
        tone.env = {0.001, 0.09, 0.0, 0.01};
        break;
    case 's':  // snare: mid-rate noise
        tone.wave = Wave::Noise;
        tone.freq = 9000.0;
        tone.gain = 0.22;
        tone.env = {0.001, 0.11, 0.0, 0.01};
        break;
    case 'h':  // closed hat: fast noise, very short
        tone.wave = Wave::Noise;
        tone.freq = 40000.0;
        tone.gain = 0.09;
        tone.env = {0.001, 0.03, 0.0, 0.005};
        break;
    case 'o':  // open hat
        tone.wave = Wave::Noise;
        tone.freq = 40000.0;
        tone.gain = 0.08;
        tone.env = {0.001, 0.14, 0.0, 0.01};
        break;
    default: throw std::invalid_argument(std::string("unknown drum: ") + kind);
    }
    return tone;
}

}  // namespace

Samples renderLoop(const Song& song)
{
    if (song.chords.empty())
        throw std::invalid_argument("a song needs at least one bar");
    std::vector<Chord> chords;
    for (const std::string& name : song.chords)
        chords.push_back(parseChord(name));

    // Whole samples per step, so every note starts on a sample and the loop length is exact.
    const std::size_t stepSamples = secondsToSamples(60.0 / song.bpm / 4.0);
    const int totalSteps = static_cast<int>(chords.size()) * kStepsPerBar;
    const double stepSeconds = static_cast<double>(stepSamples) / kSampleRate;
    Samples loop(stepSamples * static_cast<std::size_t>(totalSteps), 0.0f);

    for (const SongPart& part : song.parts) {
        std::vector<Note> notes;
        if (!part.melody.empty()) {
            notes = melodyNotes(part.melody);
            // The melody must cover the song exactly; two bars need 32 steps.
            if (notes.back().startStep != totalSteps) {
                throw std::invalid_argument("melody fills " + std::to_string(notes.back().startStep) + " of " +
                                            std::to_string(totalSteps) + " steps");
            }
            notes.pop_back();
        } else {
            notes = patternNotes(part, chords);
        }
        Samples voice(loop.size(), 0.0f);
        for (const Note& note : notes) {
            Tone tone = part.voice;
            tone.freq = noteFrequency(note.midi);
            // gate shortens each note: with a gate of 0.5, a 2-step note sounds for 1 step.
            addTone(voice, note.startStep * stepSeconds, note.steps * stepSeconds * part.gate, tone, true);
        }
        if (part.echo > 0.0)
            addEcho(voice, 3 * stepSamples, part.echo, true);
        // Parts are mixed by plain addition; the loop's overall level is set later by its caller.
        for (std::size_t i = 0; i < loop.size(); ++i)
            loop[i] += voice[i];
    }

    if (!song.drums.empty()) {
        if (song.drums.size() != kStepsPerBar)
            throw std::invalid_argument("drums have 16 steps");
        for (int step = 0; step < totalSteps; ++step) {
            // In the drum pattern '.' is silence, while parts use '-' for a rest; the pattern
            // repeats every bar.
            const char kind = song.drums[step % kStepsPerBar];
            if (kind == '.')
                continue;
            Tone tone = drumTone(kind);
            tone.gain *= song.drumGain;
            // A drum lasts for its attack plus its decay.
            addTone(loop, step * stepSeconds, tone.env.attack + tone.env.decay, tone, true);
        }
    }
    return loop;
}

}  // namespace soundgen
