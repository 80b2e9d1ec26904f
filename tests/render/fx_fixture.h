// An effects layer for tests, fed by a seeded source instead of the platform's.
#pragma once

#include <memory>
#include <random>

#include "platform/font.h"
#include "render/fx.h"

inline constexpr platform::Color RED{1, 0, 0, 1};
inline constexpr platform::Color GREEN{0, 1, 0, 1};
inline constexpr platform::Color BLUE{0, 0, 1, 1};

inline Fx::Random seeded_random(unsigned seed = 7) {
    auto engine = std::make_shared<std::mt19937>(seed);
    return [engine] { return std::uniform_real_distribution<double>(0.0, 1.0)(*engine); };
}

inline Fx make_fx(Fx::Random random = seeded_random()) {
    return Fx(platform::game_font(600), platform::game_font(700), std::move(random));
}
