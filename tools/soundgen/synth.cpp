/*
 * Makes mono chiptune sound. An Oscillator returns one waveform sample per call and advances its
 * phase by freq / kSampleRate. addTone drives it sample by sample, applying glide, vibrato and
 * envelopeLevel before adding each value into the buffer. Pulse and saw edges are smoothed with
 * polyBlep, and the noise source has a fixed seed, so repeated renders match. lowPass, addEcho,
 * normalise and fadeOut then work in place on a whole mixed buffer, and the circular modes treat
 * it as a loop so its seam stays continuous.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace soundgen {
namespace {

constexpr double kPi = 3.14159265358979323846;

// Removes the step discontinuity of a naive waveform edge (polynomial BLEP),
// which keeps high notes free of aliasing hiss.
double polyBlep(double phase, double phaseStep)
{
    // For t in [0, 1) just after the wrap, returns 2t - t² - 1, rising from -1 to 0.
    if (phase < phaseStep) {
        const double t = phase / phaseStep;
        return t + t - t * t - 1.0;
    }
    // For t in (-1, 0] just before the wrap, returns t² + 2t + 1, rising from 0 to 1.
    if (phase > 1.0 - phaseStep) {
        const double t = (phase - 1.0) / phaseStep;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// Here t counts seconds from the gate's opening and gate is its length. With the lead envelope and
// gate 0.05, held(0.05) = 1 - 0.35 × 0.046 / 0.1 ≈ 0.84, and at t = 0.075 the release has halved
// that to about 0.42.
double envelopeLevel(const Envelope& env, double t, double gate)
{
    auto held = [&env](double u) {
        if (u < env.attack)
            return u / env.attack;
        if (u < env.attack + env.decay)
            return 1.0 - (1.0 - env.sustain) * (u - env.attack) / env.decay;
        return env.sustain;  // also reached at once when attack or decay is zero
    };
    if (t < gate)
        return held(t);
    // The release starts from wherever the held curve stands at the gate, so a note shorter than
    // its attack fades without a jump.
    const double level = held(gate);
    if (t - gate >= env.release)
        return 0.0;
    return level * (1.0 - (t - gate) / env.release);
}

// Deterministic noise source (xorshift32), the same sequence on every run.
class Noise
{
public:
    double next()
    {
        _state ^= _state << 13;
        _state ^= _state >> 17;
        _state ^= _state << 5;
        // Dividing by 2^31 maps the 32-bit state to [-1, 1); a nonzero seed never reaches a zero
        // state.
        return static_cast<double>(_state) / 2147483648.0 - 1.0;
    }

private:
    std::uint32_t _state = 0x9E3779B9u;
};

class Oscillator
{
public:
    // _noise is declared before _held, so it is constructed first and supplies the first held
    // value.
    explicit Oscillator(const Tone& tone) : _tone(tone), _held(_noise.next()) {}

    double sample(double freq)
    {
        // The cap at half a cycle keeps the polyBlep regions near phase 0 and phase 1 from
        // overlapping.
        const double step = std::min(freq / kSampleRate, 0.5);
        double value = 0.0;
        switch (_tone.wave) {
        case Wave::Pulse: {
            // With duty 0.25 the naive pulse has mean -0.5; removing that mean leaves levels of
            // +1.5 and -0.5.
            value = _phase < _tone.duty ? 1.0 : -1.0;
            value += polyBlep(_phase, step);
            // Shifting by the duty moves the falling edge onto the wrap point, where polyBlep can
            // correct it.
            value -= polyBlep(std::fmod(_phase + 1.0 - _tone.duty, 1.0), step);
            value -= 2.0 * _tone.duty - 1.0;  // zero mean: no thump when the envelope moves
            break;
        }
        case Wave::Triangle: value = 4.0 * std::fabs(_phase - 0.5) - 1.0; break;
        case Wave::Sine: value = std::sin(2.0 * kPi * _phase); break;
        case Wave::Saw: value = 2.0 * _phase - 1.0 - polyBlep(_phase, step); break;
        case Wave::Noise: value = _held; break;
        }
        _phase += freq / kSampleRate;
        if (_phase >= 1.0) {
            // Taking the floor keeps the phase in [0, 1) even when freq exceeds the sample rate.
            _phase -= std::floor(_phase);
            if (_tone.wave == Wave::Noise)
                _held = _noise.next();
        }
        return value;
    }

private:
    // The Tone is held by reference, so it must outlive the oscillator.
    const Tone& _tone;
    Noise _noise;
    double _phase = 0.0;
    double _held;
};

}  // namespace

double noteFrequency(int midiNote)
{
    // Note 60, for example, gives 440 × 2^(-9/12) ≈ 261.6 Hz.
    return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0);
}

std::size_t secondsToSamples(double seconds)
{
    return static_cast<std::size_t>(std::llround(seconds * kSampleRate));
}

void addTone(Samples& out, double start, double length, const Tone& tone, bool wrap)
{
    // This also keeps the wrap's modulo from dividing by zero.
    if (out.empty())
        return;
    const std::size_t first = secondsToSamples(start);
    const std::size_t count = secondsToSamples(length + tone.env.release);
    const double glideEnd = tone.freqEnd > 0.0 ? tone.freqEnd : tone.freq;
    Oscillator osc(tone);
    for (std::size_t i = 0; i < count; ++i) {
        std::size_t at = first + i;
        if (at >= out.size()) {
            if (!wrap)
                break;
            // A modulo rather than a single subtraction also copes with tones longer than the
            // buffer.
            at %= out.size();
        }
        const double t = static_cast<double>(i) / kSampleRate;
        const double progress = std::min(t / length, 1.0);
        // The glide is exponential: from 440 to 880 Hz it is at about 622 Hz halfway, and it stays
        // at the end pitch once progress reaches 1.
        double freq = tone.freq * std::pow(glideEnd / tone.freq, progress);
        if (tone.vibratoDepth > 0.0) {
            freq *= std::pow(2.0, tone.vibratoDepth / 12.0 * std::sin(2.0 * kPi * tone.vibratoRate * t));
        }
        const double value = osc.sample(freq);
        out[at] += static_cast<float>(value * tone.gain * envelopeLevel(tone.env, t, length));
    }
}

void lowPass(Samples& samples, double cutoffHz, bool circular)
{
    // A cutoff of 4000 Hz, for example, gives a ≈ 1 - exp(-0.570) ≈ 0.43.
    const double a = 1.0 - std::exp(-2.0 * kPi * cutoffHz / kSampleRate);
    double y = 0.0;
    if (circular) {
        // One lap to settle the state, so that the kept lap starts where it ends.
        for (float x : samples)
            y += a * (x - y);
    }
    for (float& x : samples) {
        y += a * (x - y);
        x = static_cast<float>(y);
    }
}

void addEcho(Samples& samples, std::size_t delaySamples, double level, bool circular)
{
    // Echoes are taken from this dry copy, so they never echo each other.
    const Samples dry = samples;
    const std::size_t n = dry.size();
    double gain = level;
    // Gains run level, level², level³; a level of 0.3 gives 0.3, 0.09 and 0.027.
    for (int repeat = 1; repeat <= 3; ++repeat, gain *= level) {
        const std::size_t shift = delaySamples * static_cast<std::size_t>(repeat);
        for (std::size_t i = 0; i < n; ++i) {
            const std::size_t at = i + shift;
            if (at < n)
                samples[at] += static_cast<float>(gain * dry[i]);
            else if (circular)
                samples[at % n] += static_cast<float>(gain * dry[i]);
        }
    }
}

void normalise(Samples& samples, float peak)
{
    float largest = 0.0f;
    for (float x : samples)
        largest = std::max(largest, std::fabs(x));
    // A silent buffer stays as it is, avoiding a division by zero.
    if (largest <= 0.0f)
        return;
    const float scale = peak / largest;
    for (float& x : samples)
        x *= scale;
}

void fadeOut(Samples& samples, double seconds)
{
    const std::size_t n = std::min(samples.size(), secondsToSamples(seconds));
    for (std::size_t i = 0; i < n; ++i) {
        // Since i counts back from the end, the last sample gets 0 and the n-th from the end gets
        // (n - 1) / n.
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(n);
    }
}

}  // namespace soundgen
