// Renders the game's sounds to WAV files, to listen to and to measure:
//   pegfall-audio-preview OUT_DIR
// writes one OUT_DIR/<sound>.wav per sound, the pegs at the bottom, middle and top of
// their scale and the orange boost at its lowest, middle and top step.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "render/game_audio.h"

namespace {

// A voice pool that never sounds: it keeps the last buffer handed to it.
class CapturingOutput : public VoiceOutput {
public:
    int voice_count() const override { return GameAudio::MAX_VOICES; }
    bool playing(int) const override { return false; }
    void play(int, const std::int16_t* pcm, std::size_t samples, double) override { last.assign(pcm, pcm + samples); }
    void stop(int) override {}

    std::vector<std::int16_t> last;
};

void put_u32(std::ofstream& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xff));
}

void put_u16(std::ofstream& out, std::uint16_t v) {
    out.put(static_cast<char>(v & 0xff));
    out.put(static_cast<char>(v >> 8));
}

bool write_wav(const std::filesystem::path& path, const std::vector<std::int16_t>& pcm) {
    std::ofstream out(path, std::ios::binary);
    if (!out) return false;
    const auto data_bytes = static_cast<std::uint32_t>(pcm.size() * 2);
    out.write("RIFF", 4);
    put_u32(out, 36 + data_bytes);
    out.write("WAVEfmt ", 8);
    put_u32(out, 16);  // PCM format chunk
    put_u16(out, 1);   // integer PCM
    put_u16(out, 1);   // mono
    put_u32(out, GameAudio::RATE);
    put_u32(out, GameAudio::RATE * 2);  // bytes per second
    put_u16(out, 2);                    // bytes per frame
    put_u16(out, 16);                   // bits per sample
    out.write("data", 4);
    put_u32(out, data_bytes);
    for (const std::int16_t s : pcm) put_u16(out, static_cast<std::uint16_t>(s));
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: pegfall-audio-preview OUT_DIR\n");
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);

    CapturingOutput output;
    GameAudio audio(output);
    using Preview = std::pair<std::string, std::function<void()>>;
    std::vector<Preview> sounds;
    for (const Sound sound : Sounds::ALL) {
        sounds.emplace_back(std::string(name_of(sound)), [&audio, sound] { audio.play(sound); });
    }
    for (const PegType type : {PegType::Blue, PegType::Orange, PegType::Purple, PegType::Green}) {
        for (const int combo : {0, 12, 24}) {
            sounds.emplace_back("peg_" + std::string(name_of(type)) + "_" + std::to_string(combo),
                                [&audio, type, combo] { audio.peg_hit(combo, type); });
        }
    }
    // 1.25 to the power of the step is the board multiplier of that step.
    const std::pair<int, double> boosts[] = {{0, 1.0}, {6, 3.8147}, {12, 14.5519}};
    for (const auto& [step, mult] : boosts) {
        sounds.emplace_back("orange_boost_" + std::to_string(step),
                            // clang 14 cannot capture a structured binding by name.
                            [&audio, mult = mult] { audio.orange_boost(mult); });
    }

    int failures = 0;
    for (const auto& [name, play] : sounds) {
        output.last.clear();
        play();
        const auto path = dir / (name + ".wav");
        if (!write_wav(path, output.last)) {
            std::fprintf(stderr, "could not write %s\n", path.c_str());
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
