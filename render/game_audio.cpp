#include "render/game_audio.h"

#include <algorithm>
#include <cmath>

#include "render/sound_recipes.h"

namespace {

constexpr std::int64_t TOP_PEG_STEP = 24;  // four octaves and a major sixth up
constexpr int TOP_BOOST_STEP = 12;
constexpr double BOOST_FACTOR = 1.25;  // board multiplier per boost step
constexpr int BOOST_BASE_INDEX = 5;    // the boost starts an octave above the base

}  // namespace

GameAudio::GameAudio(VoiceOutput& output, Synth::NoiseSource noise) : _output(output), _noise(std::move(noise)) {}

GameAudio::~GameAudio() {
    for (int v = 0; v < _output.voice_count(); ++v) _output.stop(v);
}

void GameAudio::set_muted(bool muted) {
    _muted = muted;
    if (muted) {
        for (int v = 0; v < _output.voice_count(); ++v) _output.stop(v);
    }
}

double GameAudio::penta_freq(int index) {
    // Floor division keeps an index below 0 on the scale, an octave lower per five steps.
    const std::int64_t size = PENTA.size();
    const std::int64_t i = index;
    const std::int64_t octave = i >= 0 ? i / size : -((size - 1 - i) / size);
    const int step = PENTA[static_cast<std::size_t>(i - octave * size)];
    return BASE_HZ * std::pow(2.0, static_cast<double>(octave) + step / 12.0);
}

void GameAudio::peg_hit(std::int64_t combo, PegType type) {
    const int index = static_cast<int>(std::clamp<std::int64_t>(combo, 0, TOP_PEG_STEP));
    const PegType voice = SoundRecipes::peg_voice(type);
    const std::string key = "peg_" + std::string(name_of(voice)) + "_" + std::to_string(index);
    _play(key, [voice, index] { return SoundRecipes::peg_hit(voice, penta_freq(index)); });
}

void GameAudio::orange_boost(double mult) {
    // Anything not above 1, NaN included, is no boost at all.
    const double factor = mult > 1.0 ? mult : 1.0;
    const double steps = std::round(std::log(factor) / std::log(BOOST_FACTOR));
    const int step = static_cast<int>(std::min<double>(steps, TOP_BOOST_STEP));
    _play("boost_" + std::to_string(step),
          [step] { return SoundRecipes::orange_boost(penta_freq(BOOST_BASE_INDEX + step)); });
}

void GameAudio::play(Sound sound) {
    _play(name_of(sound), [sound] { return SoundRecipes::recipe(sound); });
}

int GameAudio::_free_voice() const {
    const int voices = std::min(MAX_VOICES, _output.voice_count());
    for (int v = 0; v < voices; ++v) {
        if (!_output.playing(v)) return v;
    }
    return -1;
}

void GameAudio::_play(std::string_view key, const std::function<Synth::Recipe()>& recipe) {
    if (_muted) return;
    // A sounding voice is never cut off: with none free the request is dropped, before
    // anything is synthesised.
    const int voice = _free_voice();
    if (voice < 0) return;
    auto it = _cache.find(key);
    if (it == _cache.end()) {
        it = _cache.emplace(std::string(key), Synth::render(recipe(), _noise)).first;
    }
    _output.play(voice, it->second.data(), it->second.size(), MASTER_GAIN);
}
