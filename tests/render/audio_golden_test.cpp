// Recorded sounds: the length and a hash of every buffer the game can play, so a
// change to any recipe, to the synthesis or to the 16-bit conversion moves at least
// one of them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "audio_fake_voices.h"
#include "render/game_audio.h"

namespace {

struct Recorded {
    std::size_t samples = 0;
    std::string hash;
};

// One line per sound: its name, its length in samples and its hash.
std::map<std::string, Recorded> read_fixture() {
    std::ifstream in(PEGFALL_TEST_FIXTURES "/sounds_golden.txt");
    std::map<std::string, Recorded> recorded;
    std::string name;
    Recorded r;
    while (in >> name >> r.samples >> r.hash) recorded[name] = r;
    return recorded;
}

// FNV-1a over every sample's two bytes, low byte first, as 16 hex digits.
std::string hash_of(const std::vector<std::int16_t>& pcm) {
    std::uint64_t h = 14695981039346656037ull;
    for (const std::int16_t s : pcm) {
        const auto bits = static_cast<std::uint16_t>(s);
        for (const int shift : {0, 8}) {
            h ^= (bits >> shift) & 0xffu;
            h *= 1099511628211ull;
        }
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
    return text;
}

using Request = std::function<void(GameAudio&)>;

// Every buffer the game can play, by name: each sound, the four peg voices at every
// step of the scale and the orange boost at every step.
std::vector<std::pair<std::string, Request>> every_sound() {
    std::vector<std::pair<std::string, Request>> sounds;
    for (const Sound sound : Sounds::ALL) {
        sounds.emplace_back(std::string(name_of(sound)), [sound](GameAudio& audio) { audio.play(sound); });
    }
    for (const PegType type : {PegType::Blue, PegType::Orange, PegType::Purple, PegType::Green}) {
        for (int step = 0; step <= 24; ++step) {
            sounds.emplace_back("peg_" + std::string(name_of(type)) + "_" + std::to_string(step),
                                [type, step](GameAudio& audio) { audio.peg_hit(step, type); });
        }
    }
    for (int step = 0; step <= 12; ++step) {
        // 1.25 to the power of the step is the board multiplier of that step.
        const double mult = std::pow(1.25, step);
        sounds.emplace_back("orange_boost_" + std::to_string(step),
                            [mult](GameAudio& audio) { audio.orange_boost(mult); });
    }
    return sounds;
}

TEST(AudioGolden, EverySoundSynthesisesToItsRecordedSamples) {
    const auto recorded = read_fixture();
    ASSERT_FALSE(recorded.empty()) << "tests/fixtures/sounds_golden.txt is missing or empty";
    std::set<std::string> played;
    for (const auto& [name, request] : every_sound()) {
        // A fresh audio for each, so the noise a sound draws does not depend on the
        // sounds played before it.
        FakeVoices voices;
        GameAudio audio(voices);
        request(audio);
        const std::vector<std::int16_t> pcm = voices.buffer(0);
        const std::string line = name + " " + std::to_string(pcm.size()) + " " + hash_of(pcm);
        played.insert(name);
        const auto it = recorded.find(name);
        if (it == recorded.end()) {
            ADD_FAILURE() << "not recorded; the line for it: " << line;
            continue;
        }
        EXPECT_EQ(pcm.size(), it->second.samples) << line;
        EXPECT_EQ(hash_of(pcm), it->second.hash) << line;
    }
    for (const auto& [name, r] : recorded) {
        EXPECT_TRUE(played.count(name)) << name << " is no longer played";
    }
}

}  // namespace
