/*
 * Builds each one-shot effect by layering tones into a silent buffer of fixed length and then
 * passing it through finish. The small helpers fill in a Tone: note for a MIDI pitch, glide for a
 * sweep between two frequencies, noise for a noise layer, and run for a quick arpeggio. struck and
 * held give the two usual envelope shapes. Effects that need vibrato build their Tone with make,
 * set the vibrato fields and call addTone themselves. finish filters, normalises and fades the
 * buffer, so a gain passed to a layer only sets its share of the mix, not the final loudness.
 */
#include "effects.h"

#include <initializer_list>

namespace soundgen {
namespace {

// A struck sound that dies away over `decay` seconds.
Envelope struck(double decay)
{
    // Fields are given in order, beginning with attack and decay: a 2 ms attack, a fall over
    // `decay`, 0 in the third field and a 10 ms fourth.
    return {0.002, decay, 0.0, 0.01};
}

// A held note that rings out over `release` seconds after its gate closes.
Envelope held(double release)
{
    // A 3 ms attack and a 60 ms decay, 0.75 in the third field, and `release` in the fourth.
    return {0.003, 0.06, 0.75, release};
}

// duty is used only by Pulse tones, for the share of each cycle spent high; 0.5 is the default,
// and the effects pass 0.25 or 0.125 for thinner tones.
Tone make(Wave wave, double freq, double freqEnd, double gain, Envelope env, double duty = 0.5)
{
    Tone t;
    t.wave = wave;
    t.freq = freq;
    t.freqEnd = freqEnd;
    t.gain = gain;
    t.env = env;
    t.duty = duty;
    return t;
}

void note(Samples& out, double at, double length, Wave wave, int midi, double gain, Envelope env, double duty = 0.5)
{
    // note passes 0.0 as freqEnd, where glide passes a real target frequency.
    addTone(out, at, length, make(wave, noteFrequency(midi), 0.0, gain, env, duty));
}

void glide(Samples& out, double at, double length, Wave wave, double from, double to, double gain, Envelope env,
           double duty = 0.5)
{
    addTone(out, at, length, make(wave, from, to, gain, env, duty));
}

// Noise whose grain rate moves from `from` to `to`: falling reads as a swoosh
// downwards, rising as a swell.
void noise(Samples& out, double at, double length, double from, double to, double gain, Envelope env)
{
    // Here freq and freqEnd hold the noise's grain rate rather than a pitch.
    addTone(out, at, length, make(Wave::Noise, from, to, gain, env));
}

// Notes one after another, `step` seconds apart, each ringing for `ring` seconds.
void run(Samples& out, double at, double step, double ring, std::initializer_list<int> midis, Wave wave, double gain,
         double duty = 0.5)
{
    // For example, dancerTwirl's run(s, 0.0, 0.05, 0.12, {81, 85, 88, 93}) starts notes at 0,
    // 0.05, 0.10 and 0.15 s, and the last one ends at 0.27 s, inside its 0.32 s buffer.
    double t = at;
    for (int midi : midis) {
        note(out, t, ring, wave, midi, gain, struck(ring), duty);
        t += step;
    }
}

Samples silence(double seconds)
{
    // The buffer's length fixes the effect's length, for example 0.35 s for heroSummoned, and
    // soundgen's manifest records that count of samples.
    return Samples(secondsToSamples(seconds), 0.0f);
}

// Softens the top end, sets the loudness and makes sure the sound ends in silence.
Samples finish(Samples s, double cutoffHz, float peak)
{
    // false filters the buffer as a one-shot; catalogue's music loops pass true.
    lowPass(s, cutoffHz, false);
    normalise(s, peak);
    // The fade comes after normalising, so the last 10 ms fall to silence whatever peak was set.
    fadeOut(s, 0.01);
    return s;
}

}  // namespace

Samples heroSummoned()
{
    Samples s = silence(0.35);
    // A rising pulse sweep from 330 to 990 Hz, then two higher notes at 0.09 and 0.15 s.
    glide(s, 0.0, 0.09, Wave::Pulse, 330.0, 990.0, 0.3, struck(0.1), 0.25);
    note(s, 0.09, 0.06, Wave::Pulse, 88, 0.22, struck(0.08));
    note(s, 0.15, 0.15, Wave::Pulse, 95, 0.18, struck(0.15), 0.25);
    return finish(s, 9000.0, 0.55f);
}

Samples swordSlash()
{
    Samples s = silence(0.22);
    noise(s, 0.0, 0.12, 30000.0, 3000.0, 0.5, {0.01, 0.11, 0.0, 0.01});
    glide(s, 0.06, 0.09, Wave::Sine, 220.0, 70.0, 0.5, struck(0.09));
    return finish(s, 10000.0, 0.5f);
}

Samples fireSpell()
{
    Samples s = silence(0.4);
    // vibratoDepth and vibratoRate are set on the Tone after make, because make takes no vibrato
    // arguments.
    Tone zap = make(Wave::Pulse, 1400.0, 180.0, 0.25, {0.003, 0.2, 0.3, 0.05});
    zap.vibratoDepth = 1.0;
    zap.vibratoRate = 30.0;
    addTone(s, 0.0, 0.25, zap);
    noise(s, 0.05, 0.3, 6000.0, 1500.0, 0.35, struck(0.3));
    return finish(s, 8000.0, 0.5f);
}

Samples punch()
{
    Samples s = silence(0.2);
    glide(s, 0.0, 0.12, Wave::Sine, 180.0, 50.0, 0.8, struck(0.12));
    noise(s, 0.0, 0.04, 8000.0, 8000.0, 0.4, struck(0.04));
    glide(s, 0.0, 0.03, Wave::Triangle, 400.0, 200.0, 0.3, struck(0.03));
    return finish(s, 7000.0, 0.55f);
}

Samples dancerTwirl()
{
    Samples s = silence(0.32);
    run(s, 0.0, 0.05, 0.12, {81, 85, 88, 93}, Wave::Pulse, 0.22, 0.125);
    noise(s, 0.0, 0.2, 20000.0, 30000.0, 0.08, {0.08, 0.12, 0.0, 0.02});
    return finish(s, 9000.0, 0.45f);
}

Samples arrowShot()
{
    Samples s = silence(0.3);
    glide(s, 0.0, 0.06, Wave::Pulse, 880.0, 620.0, 0.3, struck(0.08));
    glide(s, 0.03, 0.15, Wave::Sine, 2400.0, 1200.0, 0.15, {0.02, 0.12, 0.0, 0.02});
    glide(s, 0.2, 0.05, Wave::Sine, 300.0, 120.0, 0.5, struck(0.06));
    return finish(s, 9000.0, 0.5f);
}

Samples whipCrack()
{
    Samples s = silence(0.3);
    noise(s, 0.0, 0.05, 4000.0, 20000.0, 0.2, {0.03, 0.02, 0.0, 0.01});
    // A single burst at 40000 grain rate and gain 0.8 makes the crack, after a 50 ms rising swell.
    noise(s, 0.05, 0.02, 40000.0, 40000.0, 0.8, struck(0.03));
    Tone growl = make(Wave::Saw, 110.0, 90.0, 0.25, {0.01, 0.1, 0.6, 0.04});
    growl.vibratoDepth = 1.5;
    growl.vibratoRate = 25.0;
    addTone(s, 0.1, 0.15, growl);
    return finish(s, 6000.0, 0.5f);
}

Samples katanaSlash()
{
    Samples s = silence(0.32);
    noise(s, 0.0, 0.07, 40000.0, 8000.0, 0.45, {0.006, 0.064, 0.0, 0.01});
    // Equal from and to frequencies give two steady sine rings, at 2637 and 3951 Hz, both starting
    // at 0.04 s.
    glide(s, 0.04, 0.25, Wave::Sine, 2637.0, 2637.0, 0.18, struck(0.25));
    glide(s, 0.04, 0.2, Wave::Sine, 3951.0, 3951.0, 0.1, struck(0.2));
    return finish(s, 11000.0, 0.5f);
}

Samples holyChime()
{
    Samples s = silence(0.45);
    run(s, 0.0, 0.06, 0.3, {84, 91, 100}, Wave::Sine, 0.25);
    Tone shimmer = make(Wave::Triangle, noteFrequency(96), 0.0, 0.06, {0.05, 0.2, 0.0, 0.05});
    shimmer.vibratoDepth = 0.3;
    shimmer.vibratoRate = 12.0;
    addTone(s, 0.1, 0.25, shimmer);
    return finish(s, 12000.0, 0.45f);
}

Samples heroicStrike()
{
    Samples s = silence(0.42);
    noise(s, 0.0, 0.12, 30000.0, 2000.0, 0.5, struck(0.12));
    glide(s, 0.05, 0.25, Wave::Sine, 120.0, 40.0, 0.7, struck(0.25));
    // All three notes start at 0.05 s, so they sound together as one chord rather than as a run.
    for (int midi : {72, 76, 79})
        note(s, 0.05, 0.12, Wave::Pulse, midi, 0.12, {0.002, 0.1, 0.3, 0.05}, 0.25);
    return finish(s, 9000.0, 0.55f);
}

Samples heroDown()
{
    Samples s = silence(0.5);
    Tone fall = make(Wave::Pulse, 660.0, 165.0, 0.3, {0.005, 0.1, 0.8, 0.08});
    fall.vibratoDepth = 0.8;
    fall.vibratoRate = 12.0;
    addTone(s, 0.0, 0.4, fall);
    return finish(s, 7000.0, 0.45f);
}

Samples coinBurst()
{
    Samples s = silence(0.6);
    // held(0.01) notes stop almost at once; the struck notes that follow ring on.
    note(s, 0.0, 0.06, Wave::Pulse, 83, 0.25, held(0.01));
    note(s, 0.06, 0.25, Wave::Pulse, 88, 0.25, struck(0.3));
    note(s, 0.18, 0.05, Wave::Pulse, 95, 0.12, held(0.01), 0.25);
    note(s, 0.23, 0.2, Wave::Pulse, 100, 0.12, struck(0.25), 0.25);
    return finish(s, 10000.0, 0.55f);
}

Samples bossDefeated()
{
    Samples s = silence(1.2);
    // The longest effect: a 1.2 s buffer with a one-second noise fall under a low sine drop from
    // 70 to 30 Hz.
    noise(s, 0.0, 1.0, 9000.0, 800.0, 0.7, {0.002, 1.0, 0.0, 0.05});
    glide(s, 0.0, 0.8, Wave::Sine, 70.0, 30.0, 0.6, {0.005, 0.8, 0.0, 0.05});
    noise(s, 0.25, 0.5, 6000.0, 1000.0, 0.4, struck(0.5));
    return finish(s, 7000.0, 0.7f);
}

Samples chestOpened()
{
    Samples s = silence(0.7);
    Tone creak = make(Wave::Saw, 180.0, 260.0, 0.15, {0.01, 0.05, 0.8, 0.03});
    creak.vibratoDepth = 2.0;
    creak.vibratoRate = 18.0;
    addTone(s, 0.0, 0.18, creak);
    run(s, 0.2, 0.07, 0.2, {84, 88, 91, 96}, Wave::Pulse, 0.2, 0.25);
    return finish(s, 9000.0, 0.55f);
}

Samples summonCutIn()
{
    Samples s = silence(0.8);
    // A 0.45 s attack makes the noise swell in, timed with the rising pulse glide; a low thump
    // lands at 0.6 s.
    noise(s, 0.0, 0.6, 1500.0, 20000.0, 0.35, {0.45, 0.15, 0.0, 0.1});
    glide(s, 0.0, 0.6, Wave::Pulse, 200.0, 1600.0, 0.15, {0.05, 0.5, 0.5, 0.1}, 0.25);
    glide(s, 0.6, 0.15, Wave::Sine, 150.0, 50.0, 0.6, struck(0.15));
    return finish(s, 9000.0, 0.6f);
}

Samples purchase()
{
    Samples s = silence(0.5);
    run(s, 0.0, 0.05, 0.1, {72, 76, 79}, Wave::Pulse, 0.25, 0.25);
    for (int midi : {84, 88})
        note(s, 0.15, 0.2, Wave::Pulse, midi, 0.2, {0.003, 0.1, 0.6, 0.12}, 0.25);
    return finish(s, 9000.0, 0.5f);
}

Samples lockedButton()
{
    Samples s = silence(0.3);
    // The same low buzz twice, 0.14 s apart; the low 4000 Hz cutoff in finish dulls it further.
    glide(s, 0.0, 0.1, Wave::Pulse, 147.0, 130.0, 0.3, {0.003, 0.02, 0.9, 0.02});
    glide(s, 0.14, 0.1, Wave::Pulse, 147.0, 130.0, 0.3, {0.003, 0.02, 0.9, 0.02});
    return finish(s, 4000.0, 0.45f);
}

Samples cassetteDrop()
{
    Samples s = silence(0.35);
    // Each row is {start time, loudness scale}; for example, the second bounce at 0.12 s plays its
    // noise at 0.3 and its glide at 0.2.
    const double bounces[][2] = {{0.0, 1.0}, {0.12, 0.5}, {0.2, 0.25}};
    for (const auto& bounce : bounces) {
        noise(s, bounce[0], 0.015, 20000.0, 20000.0, 0.6 * bounce[1], struck(0.02));
        glide(s, bounce[0], 0.05, Wave::Triangle, 523.0, 400.0, 0.4 * bounce[1], struck(0.06));
    }
    return finish(s, 9000.0, 0.55f);
}

Samples nameRevealed()
{
    Samples s = silence(1.2);
    note(s, 0.0, 0.1, Wave::Pulse, 79, 0.25, held(0.02), 0.25);
    note(s, 0.13, 0.1, Wave::Pulse, 79, 0.25, held(0.02), 0.25);
    // The held top note uses make so it can carry a slow vibrato; the notes at 0.26 s form a chord
    // over a low triangle note.
    Tone top = make(Wave::Pulse, noteFrequency(84), 0.0, 0.25, {0.004, 0.1, 0.7, 0.25}, 0.25);
    top.vibratoDepth = 0.2;
    top.vibratoRate = 6.0;
    addTone(s, 0.26, 0.65, top);
    for (int midi : {76, 79})
        note(s, 0.26, 0.65, Wave::Pulse, midi, 0.1, {0.004, 0.1, 0.7, 0.25}, 0.125);
    note(s, 0.26, 0.65, Wave::Triangle, 48, 0.35, {0.004, 0.1, 0.8, 0.25});
    run(s, 0.3, 0.05, 0.15, {96, 100, 103, 108}, Wave::Sine, 0.06);
    return finish(s, 9000.0, 0.65f);
}

Samples resultFanfare()
{
    Samples s = silence(2.0);
    // Each row is {start, MIDI note, length}; the note is stored as a double and cast back to int
    // at the call.
    const double melody[][3] = {{0.0, 72, 0.09},  {0.12, 76, 0.09}, {0.24, 79, 0.09}, {0.36, 84, 0.33},
                                {0.75, 81, 0.12}, {0.9, 83, 0.12},  {1.05, 84, 0.6}};
    for (const auto& n : melody) {
        note(s, n[0], n[2], Wave::Pulse, static_cast<int>(n[1]), 0.25, held(0.2), 0.25);
    }
    for (int midi : {76, 79})
        note(s, 1.05, 0.6, Wave::Pulse, midi, 0.1, held(0.25), 0.125);
    // Bass notes begin with the melody's long notes at 0.36, 0.75 and 1.05 s.
    const double bassLine[][3] = {{0.36, 48, 0.33}, {0.75, 43, 0.25}, {1.05, 48, 0.6}};
    for (const auto& n : bassLine) {
        note(s, n[0], n[2], Wave::Triangle, static_cast<int>(n[1]), 0.35, held(0.2));
    }
    // Fast noise under the final chord at 1.05 s.
    noise(s, 1.05, 0.6, 40000.0, 40000.0, 0.1, struck(0.6));
    return finish(s, 9000.0, 0.7f);
}

Samples doorTransition()
{
    Samples s = silence(0.6);
    // A rising noise swell, then a wobbling creak at 0.2 s and a low thump at 0.42 s.
    noise(s, 0.0, 0.3, 2000.0, 12000.0, 0.3, {0.15, 0.15, 0.0, 0.05});
    Tone creak = make(Wave::Saw, 150.0, 110.0, 0.12, {0.02, 0.05, 0.8, 0.03});
    creak.vibratoDepth = 3.0;
    creak.vibratoRate = 15.0;
    addTone(s, 0.2, 0.2, creak);
    glide(s, 0.42, 0.12, Wave::Sine, 110.0, 50.0, 0.6, struck(0.15));
    return finish(s, 8000.0, 0.5f);
}

}  // namespace soundgen
