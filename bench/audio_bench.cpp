#include <benchmark/benchmark.h>

#include "render/game_audio.h"
#include "render/sound_recipes.h"
#include "render/synth.h"

// The longest sound, about 2.6 s of samples, synthesised on its first request.
static void BM_SynthesiseJackpot(benchmark::State& state) {
    const Synth::NoiseSource noise = Synth::seeded_noise(GameAudio::NOISE_SEED);
    for (auto _ : state) {
        Synth::Pcm pcm = Synth::render(SoundRecipes::recipe(Sound::Jackpot), noise);
        benchmark::DoNotOptimize(pcm.data());
    }
    state.SetLabel("target < 20 ms");
}
BENCHMARK(BM_SynthesiseJackpot)->Unit(benchmark::kMillisecond);
