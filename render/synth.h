// The building blocks of every game sound: tones with an exponential envelope and
// glide, low-pass noise bursts, their plain mix and the 16-bit conversion.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <variant>
#include <vector>

namespace Synth {

inline constexpr int RATE = 22050;

using Samples = std::vector<double>;  // in [-1, 1], more while mixing
using Pcm = std::vector<std::int16_t>;
// A uniform source of numbers in [0, 1), used for noise only.
using NoiseSource = std::function<double()>;

enum class Wave { Sine, Triangle, Square, Sawtooth };

struct Tone {
    double freq = 0.0;
    Wave wave = Wave::Sine;
    double dur = 0.0;
    double gain = 0.0;
    double delay = 0.0;
    std::optional<double> slide_to{};  // glide exponentially to this frequency over dur
    double attack = 0.004;
};

// White noise fading linearly to silence, through a one-pole low-pass at cutoff Hz.
struct Noise {
    double dur = 0.0;
    double gain = 0.0;
    double cutoff = 0.0;
};

using Part = std::variant<Tone, Noise>;
using Recipe = std::vector<Part>;

Samples tone(const Tone& t);
Samples noise(const Noise& n, const NoiseSource& uniform);
// Adds part into mix sample by sample, lengthening mix to the longer of the two.
void mix_into(Samples& mix, const Samples& part);
// Clamps to [-1, 1] and scales by 32767, truncating toward zero.
Pcm to_pcm(const Samples& samples);
// Synthesises the parts in order (so noise draws come in recipe order), mixes, converts.
Pcm render(const Recipe& recipe, const NoiseSource& uniform);

// A generator of numbers in [0, 1) that repeats for the same seed.
NoiseSource seeded_noise(std::uint32_t seed);

}  // namespace Synth
