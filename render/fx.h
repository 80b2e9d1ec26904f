// The effects layer over the board: particles, floating texts, rings, shockwaves,
// lightning, portal flashes, banners and streaks, and the screen shake. Every effect
// lives in a list of fixed capacity, oldest first; a full list gives up its oldest
// entry to a new one. Works in board units and real (unscaled) frame time.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/color.h"
#include "platform/font.h"
#include "platform/geometry.h"
#include "platform/system.h"
#include "render/palette.h"
#include "render/peg_colors.h"

class Fx {
public:
    static constexpr std::size_t MAX_PARTICLES = 500;
    static constexpr std::size_t MAX_FLOATS = 70;
    static constexpr std::size_t MAX_RINGS = 30;
    static constexpr std::size_t MAX_SHOCKWAVES = 16;
    static constexpr std::size_t MAX_BOLTS = 16;
    static constexpr std::size_t MAX_PORTAL_FX = 12;
    static constexpr std::size_t MAX_BANNERS = 4;
    static constexpr std::size_t MAX_STREAKS = 8;
    // A floating text made this soon and this close to the same words in the same
    // colour replaces them, so a busy board shows one "REBOUND!" rather than a pile.
    static constexpr double FLOAT_MERGE_SECONDS = 0.25;
    static constexpr double FLOAT_MERGE_DISTANCE = 40;
    static constexpr double BOARD_W = 900;
    static constexpr double BOARD_H = 720;
    static constexpr platform::Color BOLT_COLOR = PegColors::of(PegType::Bolt);
    static constexpr platform::Color PORTAL_COLOR = PegColors::of(PegType::Portal);
    static constexpr platform::Color BANNER_COLOR = Palette::GOLD;

    // Uniform numbers in [0, 1): the look of effects only, never reproducible.
    using Random = std::function<double()>;

    struct Particle {
        platform::Vec2 p, v;
        double life, max, size;
        platform::Color color;
    };
    struct FloatText {
        platform::Vec2 p;
        platform::Vec2 start;  // where it was made; p rises from there
        std::string text;
        platform::Color color;
        double scale, life, max;
    };
    struct Ring {
        platform::Vec2 p;
        platform::Color color;
        double life, max;
    };
    struct Shockwave {
        platform::Vec2 p;
        double radius;
        platform::Color color;
        double life, max;
    };
    struct Bolt {
        platform::Vec2 from;
        std::vector<platform::Vec2> to;
        double life, max;
    };
    struct PortalFx {
        platform::Vec2 from, to;
        double life, max;
    };
    struct Banner {
        std::string text;
        platform::Color color;
        double scale, life, max;
    };
    struct Streak {
        platform::Vec2 from, to;
        double life, max;
    };

    // font: the texts' weight-600 font; banner_font: the banners' weight-700 font.
    Fx(platform::Font font, platform::Font banner_font, Random random = platform::random_unit);

    void burst(platform::Vec2 pos, platform::Color color, int count);
    void puff(platform::Vec2 pos, platform::Color color, int count);
    // Replaces the alike texts made within FLOAT_MERGE_SECONDS and FLOAT_MERGE_DISTANCE.
    void float_text(platform::Vec2 pos, std::string text, platform::Color color, double scale_k = 1);
    void ring(platform::Vec2 pos, platform::Color color);
    void shockwave(platform::Vec2 pos, double radius, platform::Color color);
    // A bolt from `from` chaining through the targets in order; none without targets.
    void lightning(platform::Vec2 from, std::span<const platform::Vec2> to);
    void portal_flash(platform::Vec2 from, platform::Vec2 to);
    void streak(platform::Vec2 from, platform::Vec2 to);
    void banner(std::string text, platform::Color color = BANNER_COLOR, double scale_k = 1);
    std::size_t banner_count() const { return _banners.size(); }
    // The strongest shake wins, capped at 14 board units; shakes do not add up.
    void shake(double amount);
    // Drops every effect at once; a shake runs on.
    void clear();

    bool reduced_motion() const { return _reduced_motion; }
    // Turning it on also drops the particles and stops the shake.
    void set_reduced_motion(bool on);

    // Ages every effect by the frame time (capped at 0.1 s) and moves the shake.
    void update(double frame_dt);
    // Draws in the board's own transform, displaced by shake_offset().
    void draw(platform::Canvas& canvas);

    platform::Vec2 shake_offset() const { return _shake_offset; }
    double shake_amount() const { return _shake_amt; }

    const std::deque<Particle>& particles() const { return _particles; }
    const std::deque<FloatText>& floats() const { return _floats; }
    const std::deque<Ring>& rings() const { return _rings; }
    const std::deque<Shockwave>& shockwaves() const { return _shockwaves; }
    const std::deque<Bolt>& bolts() const { return _bolts; }
    const std::deque<PortalFx>& portal_fx() const { return _portal_fx; }
    const std::deque<Banner>& banners() const { return _banners; }
    const std::deque<Streak>& streaks() const { return _streaks; }

private:
    // Uniform in [-1, 1].
    double _signed_unit();
    struct Spray;  // how fast, how long and how big the particles of a burst or puff are
    void _spray(platform::Vec2 pos, platform::Color color, int count, const Spray& shape);
    void _drop_alike_floats(platform::Vec2 start, const std::string& text, platform::Color color);

    void _draw_rings(platform::Canvas& canvas) const;
    void _draw_shockwaves(platform::Canvas& canvas) const;
    void _draw_bolts(platform::Canvas& canvas);
    void _draw_portal_fx(platform::Canvas& canvas) const;
    void _draw_streaks(platform::Canvas& canvas) const;
    void _draw_particles(platform::Canvas& canvas) const;
    void _draw_floats(platform::Canvas& canvas) const;
    void _draw_banners(platform::Canvas& canvas) const;

    std::deque<Particle> _particles;
    std::deque<FloatText> _floats;
    std::deque<Ring> _rings;
    std::deque<Shockwave> _shockwaves;
    std::deque<Bolt> _bolts;
    std::deque<PortalFx> _portal_fx;
    std::deque<Banner> _banners;
    std::deque<Streak> _streaks;

    platform::Vec2 _shake_offset;
    double _shake_amt = 0;
    bool _reduced_motion = false;
    platform::Font _font;
    platform::Font _banner_font;
    Random _random;
};
