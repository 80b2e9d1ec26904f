// How each reaction the controller reports looks and sounds on the board: the one
// table of the game's feedback texts, colours, particle bursts, shakes and sounds.
#pragma once

#include <cstddef>
#include <string>

#include "game/reaction.h"
#include "render/fx.h"
#include "render/game_audio.h"

class ReactionTable {
public:
    static constexpr int FULL_CLEAR_BURSTS = 8;
    static constexpr std::size_t MAX_VANISH_PUFFS = 20;

    // Either may be absent. random: uniform in [0, 1), where the full clear's bursts go.
    ReactionTable(Fx* fx, GameAudio* audio, Fx::Random random = platform::random_unit);

    void show(const Reaction& r);

private:
    // The effects and sounds a row is made of; each does nothing without its output.
    void _text(platform::Vec2 at, std::string text, platform::Color color, double scale);
    void _burst(platform::Vec2 at, platform::Color color, int count);
    void _ring(platform::Vec2 at, platform::Color color);
    void _banner(std::string text, platform::Color color, double scale);
    void _shake(double amount);
    void _play(Sound sound);

    Fx* _fx;
    GameAudio* _audio;
    Fx::Random _random;
};
