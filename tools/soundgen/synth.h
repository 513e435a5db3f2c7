// Small chiptune synthesiser: band-limited pulse waves, triangles, sines and
// noise with envelopes, pitch glides and vibrato, mixed into a mono buffer.
#pragma once

#include <cstddef>
#include <vector>

namespace soundgen {

constexpr int kSampleRate = 44100;

using Samples = std::vector<float>;

enum class Wave { Pulse, Triangle, Sine, Saw, Noise };

// Attack and release are linear, the decay falls linearly to the sustain level.
struct Envelope {
    double attack = 0.004;
    double decay = 0.08;
    double sustain = 0.7;
    double release = 0.04;
};

struct Tone {
    Wave wave = Wave::Pulse;
    double freq = 440.0;   // Hz; for noise the rate at which a new value is drawn
    double freqEnd = 0.0;  // glide target over the gate length, 0 = no glide
    double duty = 0.5;     // pulse width, 0..1
    double gain = 0.3;
    Envelope env;
    double vibratoDepth = 0.0;  // semitones
    double vibratoRate = 0.0;   // Hz
};

// Frequency of a MIDI note number (69 = A4 = 440 Hz).
double noteFrequency(int midiNote);

// Number of samples closest to a duration in seconds.
std::size_t secondsToSamples(double seconds);

// Mixes one tone into `out`: its gate opens at `start` seconds and lasts `length`
// seconds, then the release follows. With `wrap` the tone continues at the
// beginning of the buffer when it runs past the end, so a loop stays seamless;
// without it the part past the end is dropped.
void addTone(Samples& out, double start, double length, const Tone& tone, bool wrap = false);

// One-pole low-pass filter. A circular buffer is filtered as an endless loop,
// so the filter state at the seam matches on both sides.
void lowPass(Samples& samples, double cutoffHz, bool circular);

// Adds echoes `delaySamples` apart, each `level` times the one before (three
// of them). A circular buffer echoes past its end into its beginning.
void addEcho(Samples& samples, std::size_t delaySamples, double level, bool circular);

// Scales the buffer so that its largest magnitude equals `peak`.
void normalise(Samples& samples, float peak);

// Ramps the last `seconds` down to silence so a one-shot never ends on a step.
void fadeOut(Samples& samples, double seconds);

}  // namespace soundgen
