#include "render/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace Synth {

namespace {

// Envelopes rise from and fall to this level rather than 0, which an exponential
// curve never reaches.
constexpr double ENVELOPE_FLOOR = 0.0001;
// Every tone ends with this much silence after its envelope.
constexpr double TONE_TAIL = 0.02;

// Whole samples in a span of seconds, truncated; a negative span is empty.
std::size_t samples_in(double seconds) {
    const double n = std::trunc(seconds * RATE);
    return n > 0.0 ? static_cast<std::size_t>(n) : 0;
}

double wave_value(Wave wave, double phase) {
    switch (wave) {
        case Wave::Triangle:
            return 1.0 - 4.0 * std::abs(phase - 0.5);
        case Wave::Square:
            return phase < 0.5 ? 1.0 : -1.0;
        case Wave::Sawtooth:
            return 2.0 * phase - 1.0;
        case Wave::Sine:
            break;
    }
    return std::sin(2.0 * std::numbers::pi * phase);
}

}  // namespace

Samples tone(const Tone& t) {
    const std::size_t start = samples_in(t.delay);
    const std::size_t n = samples_in(t.dur + TONE_TAIL);
    Samples out(start + n, 0.0);
    const double lo = ENVELOPE_FLOOR;
    const double fall_time = std::max(0.001, t.dur - t.attack);
    double phase = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        const double time = static_cast<double>(i) / RATE;
        // From dur on the envelope is 0, so the rest stays silent.
        if (time >= t.dur) break;
        double f = t.freq;
        if (t.slide_to) {
            f = t.freq * std::pow(std::max(20.0, *t.slide_to) / t.freq, std::min(1.0, time / t.dur));
        }
        phase += f / RATE;
        phase -= std::floor(phase);
        const double envelope = time < t.attack ? lo * std::pow(t.gain / lo, time / t.attack)
                                                : t.gain * std::pow(lo / t.gain, (time - t.attack) / fall_time);
        out[start + i] = wave_value(t.wave, phase) * envelope;
    }
    return out;
}

Samples noise(const Noise& n, const NoiseSource& uniform) {
    const std::size_t count = std::max<std::size_t>(1, samples_in(n.dur));
    const double a = 1.0 - std::exp(-2.0 * std::numbers::pi * n.cutoff / RATE);
    Samples out(count);
    double y = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        const double fade = 1.0 - static_cast<double>(i) / static_cast<double>(count);
        const double x = (2.0 * uniform() - 1.0) * fade;
        y += a * (x - y);
        out[i] = n.gain * y;
    }
    return out;
}

void mix_into(Samples& mix, const Samples& part) {
    if (mix.size() < part.size()) mix.resize(part.size(), 0.0);
    for (std::size_t i = 0; i < part.size(); ++i) mix[i] += part[i];
}

Pcm to_pcm(const Samples& samples) {
    Pcm out(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // A mix louder than full scale clips here; nothing is normalised.
        const double s = std::clamp(samples[i], -1.0, 1.0);
        out[i] = static_cast<std::int16_t>(std::trunc(s * 32767.0));
    }
    return out;
}

Pcm render(const Recipe& recipe, const NoiseSource& uniform) {
    Samples mix;
    for (const Part& part : recipe) {
        if (const Tone* t = std::get_if<Tone>(&part)) {
            mix_into(mix, tone(*t));
        } else {
            mix_into(mix, noise(std::get<Noise>(part), uniform));
        }
    }
    return to_pcm(mix);
}

NoiseSource seeded_noise(std::uint32_t seed) {
    // minstd_rand yields 1 … 2147483646.
    return [engine = std::minstd_rand(seed)]() mutable { return static_cast<double>(engine() - 1) / 2147483646.0; };
}

}  // namespace Synth
