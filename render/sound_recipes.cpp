/*
 * Builds, for a sound or a peg hit, the list of tones and noise bursts that Synth::render mixes
 * into samples. No state is kept, so the same arguments give the same recipe. The parts of a
 * recipe share one clock: a tone waits for its own delay, a noise burst starts at once, and
 * overlapping parts add up. Gains therefore have to be weighed together, as to_pcm clips a sum
 * beyond full scale.
 */
#include "render/sound_recipes.h"

#include <initializer_list>

namespace SoundRecipes {

using Synth::Noise;
using Synth::Recipe;
using Synth::Tone;
using Synth::Wave;

// The recipes are a table, written to be read a tone to a line.
// clang-format off
namespace {

// A rising run of notes, each a triangle with a sine an octave below; the last note
// rings longer.
Recipe arpeggio(std::initializer_list<double> notes, double spacing, double dur,
                double last_triangle_dur, double last_sine_dur) {
    Recipe parts;
    std::size_t i = 0;
    for (const double note : notes) {
        // The range loop gives no position, so i is kept by hand, to pick out the last note and to
        // space the delays.
        const bool last = i + 1 == notes.size();
        const double delay = spacing * static_cast<double>(i);
        parts.push_back(Tone{.freq = note, .wave = Wave::Triangle, .dur = last ? last_triangle_dur : dur,
                             .gain = 0.3, .delay = delay});
        parts.push_back(Tone{.freq = note / 2, .wave = Wave::Sine, .dur = last ? last_sine_dur : dur,
                             .gain = 0.16, .delay = delay});
        ++i;
    }
    return parts;
}

// Notes start at 0, 0.07, 0.14 and 0.21 s and last 0.12 s each, so neighbours overlap and the last
// ends at 0.33 s. The jackpot's lead-in of 0.32 s meets that end: a change of timing here moves
// the seam there.
Recipe prestige() {
    Recipe parts;
    int i = 0;
    for (const double note : {523, 659, 784, 1047}) {
        parts.push_back(
            Tone{.freq = note, .wave = Wave::Triangle, .dur = 0.12, .gain = 0.3, .delay = 0.07 * i++});
    }
    return parts;
}

Recipe unlock() {
    Recipe parts;
    int i = 0;
    for (const double note : {392, 523, 659, 784}) {
        parts.push_back(Tone{.freq = note, .wave = Wave::Sine, .dur = 0.22, .gain = 0.16,
                             .delay = 0.09 * i++, .attack = 0.012});
    }
    // Two quiet tones swell in at 0.3 s, while the run's last note (0.27 to 0.49 s) still sounds,
    // and carry the end on to 0.8 s.
    parts.push_back(Tone{.freq = 523, .wave = Wave::Triangle, .dur = 0.5, .gain = 0.08, .delay = 0.3,
                         .attack = 0.04});
    parts.push_back(Tone{.freq = 784, .wave = Wave::Sine, .dur = 0.5, .gain = 0.06, .delay = 0.3,
                         .attack = 0.04});
    return parts;
}

Recipe jackpot() {
    // 0.32 s of silence first: the prestige arpeggio, started with it, leads in.
    constexpr double LEAD_IN = 0.32;
    constexpr double SPACING = 0.095;
    Recipe parts;
    int i = 0;
    for (const double note : {523, 659, 784, 1047, 784, 1047, 1319, 1568, 1319, 1568, 2093}) {
        const double delay = LEAD_IN + SPACING * i;
        parts.push_back(Tone{.freq = note, .wave = Wave::Triangle, .dur = 0.16, .gain = 0.28, .delay = delay});
        // Even places, 0 to 10, get the octave below: six of the eleven notes. The list holds ints
        // but note is a double, so 659 / 2 gives 329.5.
        if (i % 2 == 0) {
            parts.push_back(Tone{.freq = note / 2, .wave = Wave::Sine, .dur = 0.2, .gain = 0.18, .delay = delay});
        }
        ++i;
    }
    // The 11 is the number of notes in the run above and must change with it. The chord starts at
    // 0.32 + 1.045 + 0.06 = 1.425 s, just as the run's last triangle, started at 1.27 s, ends at
    // 1.43 s.
    const double chord = LEAD_IN + 11 * SPACING + 0.06;
    for (const double note : {1047, 1319, 1568, 2093}) {
        parts.push_back(Tone{.freq = note, .wave = Wave::Sine, .dur = 1.1, .gain = 0.16, .delay = chord,
                             .attack = 0.03});
    }
    parts.push_back(Tone{.freq = 523, .wave = Wave::Triangle, .dur = 1.2, .gain = 0.2, .delay = chord,
                         .attack = 0.03});
    return parts;
}

}  // namespace

// A kind that is to have its own sound needs a case here as well as in peg_hit; without one it
// reaches the switch there as Blue.
PegType peg_voice(PegType type) {
    switch (type) {
        case PegType::Orange:
        case PegType::Purple:
        case PegType::Green:
            return type;
        default:
            return PegType::Blue;
    }
}

Recipe peg_hit(PegType type, double f) {
    switch (peg_voice(type)) {
        case PegType::Orange:
            return {Tone{.freq = f, .wave = Wave::Triangle, .dur = 0.11, .gain = 0.45},
                    Tone{.freq = f / 2, .wave = Wave::Sine, .dur = 0.13, .gain = 0.35}};
        // Three harmonics of f, each starting before the previous one ends: f = 440 gives 440, 880
        // and 1320 Hz at 0, 0.045 and 0.085 s. 3 * f has to stay under half of RATE, 11025 Hz, or
        // it folds back to a lower pitch.
        case PegType::Purple:
            return {Tone{.freq = f, .wave = Wave::Triangle, .dur = 0.07, .gain = 0.4},
                    Tone{.freq = 2 * f, .wave = Wave::Sine, .dur = 0.06, .gain = 0.25, .delay = 0.045},
                    Tone{.freq = 3 * f, .wave = Wave::Sine, .dur = 0.06, .gain = 0.18, .delay = 0.085}};
        case PegType::Green:
            return {Tone{.freq = f, .wave = Wave::Square, .dur = 0.08, .gain = 0.18},
                    Tone{.freq = 1.5 * f, .wave = Wave::Sine, .dur = 0.1, .gain = 0.25, .delay = 0.03}};
        default:
            return {Tone{.freq = f, .wave = Wave::Sine, .dur = 0.08, .gain = 0.4}};
    }
}

Recipe orange_boost(double f) {
    return {Tone{.freq = f, .wave = Wave::Triangle, .dur = 0.08, .gain = 0.25, .delay = 0.03},
            Tone{.freq = 1.5 * f, .wave = Wave::Sine, .dur = 0.1, .gain = 0.18, .delay = 0.07}};
}

// With no default case, a compiler can warn when a Sound lacks one. A value outside the list drops
// to the empty recipe, which renders to zero samples.
Recipe recipe(Sound sound) {
    switch (sound) {
        case Sound::WallHit:
            return {Tone{.freq = 140, .wave = Wave::Triangle, .dur = 0.04, .gain = 0.15, .slide_to = 90}};
        case Sound::Revive:
            return {Tone{.freq = 880, .wave = Wave::Sine, .dur = 0.12, .gain = 0.18, .attack = 0.02},
                    Tone{.freq = 1320, .wave = Wave::Sine, .dur = 0.12, .gain = 0.12, .delay = 0.03,
                         .attack = 0.02}};
        case Sound::BucketCatch:
            return {Noise{.dur = 0.08, .gain = 0.5, .cutoff = 600},
                    Tone{.freq = 110, .wave = Wave::Sine, .dur = 0.12, .gain = 0.5, .slide_to = 60}};
        case Sound::Fire:
            return {Noise{.dur = 0.05, .gain = 0.25, .cutoff = 2000},
                    Tone{.freq = 260, .wave = Wave::Triangle, .dur = 0.08, .gain = 0.3, .slide_to = 520}};
        case Sound::Blocked:
            // The cutoff sets loudness as well as colour: at 300 Hz the filter moves about 8
            // percent of the way to each new noise value, at the bolt's 5000 Hz about 76 percent.
            return {Noise{.dur = 0.05, .gain = 0.18, .cutoff = 300},
                    Tone{.freq = 120, .wave = Wave::Sine, .dur = 0.09, .gain = 0.25, .slide_to = 80}};
        case Sound::Buy:
            return {Tone{.freq = 660, .wave = Wave::Triangle, .dur = 0.06, .gain = 0.3},
                    Tone{.freq = 990, .wave = Wave::Triangle, .dur = 0.08, .gain = 0.3, .delay = 0.05}};
        case Sound::Power:
            return {Tone{.freq = 440, .wave = Wave::Sawtooth, .dur = 0.14, .gain = 0.15, .slide_to = 1320},
                    Tone{.freq = 660, .wave = Wave::Sine, .dur = 0.12, .gain = 0.25, .delay = 0.02}};
        case Sound::Bomb:
            return {Noise{.dur = 0.22, .gain = 0.7, .cutoff = 900},
                    Tone{.freq = 150, .wave = Wave::Sine, .dur = 0.3, .gain = 0.6, .slide_to = 45},
                    Tone{.freq = 90, .wave = Wave::Triangle, .dur = 0.2, .gain = 0.3, .delay = 0.02,
                         .slide_to = 40}};
        case Sound::Bolt:
            // Noise has no delay, so the burst listed last still sounds from the start, together
            // with the first tone.
            return {Tone{.freq = 1800, .wave = Wave::Sawtooth, .dur = 0.07, .gain = 0.12, .slide_to = 600},
                    Tone{.freq = 2400, .wave = Wave::Square, .dur = 0.05, .gain = 0.07, .delay = 0.04,
                         .slide_to = 900},
                    Noise{.dur = 0.06, .gain = 0.25, .cutoff = 5000}};
        case Sound::Portal:
            // The second tone picks up at 1200 Hz, where the first arrives, and overlaps its last
            // 0.02 s, so the two join into one rise and fall. Keep those two pitches equal when
            // changing either.
            return {Tone{.freq = 300, .wave = Wave::Sine, .dur = 0.12, .gain = 0.3, .slide_to = 1200},
                    Tone{.freq = 1200, .wave = Wave::Sine, .dur = 0.14, .gain = 0.22, .delay = 0.1,
                         .slide_to = 400}};
        case Sound::Bumper:
            return {Tone{.freq = 520, .wave = Wave::Square, .dur = 0.06, .gain = 0.12, .slide_to = 780},
                    Tone{.freq = 1560, .wave = Wave::Sine, .dur = 0.16, .gain = 0.18, .delay = 0.01}};
        case Sound::Rebound:
            return {Tone{.freq = 200, .wave = Wave::Triangle, .dur = 0.14, .gain = 0.35, .slide_to = 700},
                    Tone{.freq = 700, .wave = Wave::Sine, .dur = 0.08, .gain = 0.2, .delay = 0.12}};
        case Sound::LastCall:
            return {Tone{.freq = 784, .wave = Wave::Triangle, .dur = 0.1, .gain = 0.3},
                    Tone{.freq = 1175, .wave = Wave::Triangle, .dur = 0.12, .gain = 0.3, .delay = 0.07},
                    Tone{.freq = 1568, .wave = Wave::Sine, .dur = 0.18, .gain = 0.2, .delay = 0.14}};
        case Sound::BoardReset:
            return {Tone{.freq = 1047, .wave = Wave::Sine, .dur = 0.35, .gain = 0.12, .attack = 0.02},
                    Tone{.freq = 1568, .wave = Wave::Sine, .dur = 0.4, .gain = 0.08, .delay = 0.08,
                         .attack = 0.03}};
        case Sound::Sweep:
            return {Tone{.freq = 660, .wave = Wave::Triangle, .dur = 0.22, .gain = 0.25, .slide_to = 1320},
                    Tone{.freq = 990, .wave = Wave::Sine, .dur = 0.14, .gain = 0.18, .delay = 0.12},
                    Tone{.freq = 1320, .wave = Wave::Sine, .dur = 0.2, .gain = 0.16, .delay = 0.2}};
        case Sound::Vanish:
            return {Noise{.dur = 0.03, .gain = 0.12, .cutoff = 1800},
                    Tone{.freq = 620, .wave = Wave::Sine, .dur = 0.06, .gain = 0.18, .slide_to = 260}};
        case Sound::LongShot:
            // Notes start at 0, 0.11 and 0.22 s; the last rings to 0.6 s as a triangle and to 0.62
            // s as a sine.
            return arpeggio({523, 659, 1047}, 0.11, 0.12, 0.38, 0.4);
        case Sound::FullClear:
            return arpeggio({523, 659, 784, 1047, 1319}, 0.13, 0.14, 0.7, 0.75);
        case Sound::Prestige:
            return prestige();
        case Sound::Unlock:
            return unlock();
        case Sound::Jackpot:
            return jackpot();
    }
    return {};  // not a sound of the list
}

// clang-format on
}  // namespace SoundRecipes
