/*
 * Creates short-lived visual effects and ages them until they expire. Each call that makes an
 * effect appends an entry to its own capped list, with life and max both set to the full duration;
 * update then lowers life by the frame time and removes what has run out. The screen shake is kept
 * apart as a single decaying amount that gives a new random offset each frame. Reduced motion
 * suppresses particles and shake, while the other effects still run.
 */
#include "render/fx.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using platform::Color;
using platform::Vec2;

namespace {

constexpr double MAX_SHAKE = 14;
constexpr double SHAKE_STOP = 0.05;    // below this the shake is over
constexpr double SHAKE_DECAY = 0.002;  // what remains of a shake after a second
constexpr double GRAVITY = 500;        // on particles, units per second squared
constexpr double PARTICLE_DRAG = 0.2;  // horizontal speed kept after a second
constexpr double FLOAT_RISE = 40;      // units per second
// After a long stall, effects advance by this much at most, so they do not jump or vanish in one
// step.
constexpr double MAX_FRAME = 0.1;

constexpr double FLOAT_LIFE = 0.9;
constexpr double RING_LIFE = 0.6;
constexpr double SHOCKWAVE_LIFE = 0.4;
constexpr double BOLT_LIFE = 0.25;
constexpr double PORTAL_LIFE = 0.35;
constexpr double BANNER_LIFE = 1.2;
constexpr double STREAK_LIFE = 0.6;
constexpr double FLOAT_LIFT = 10;  // a floating text starts this far above its point

// Appends to a list at its capacity by first letting its oldest entry go.
template <typename T>
void add_capped(std::deque<T>& list, std::size_t capacity, T entry) {
    // Capacity must be at least 1, because pop_front on an empty deque is undefined.
    if (list.size() >= capacity) list.pop_front();
    list.push_back(std::move(entry));
}

// Ages every entry and drops the expired ones, keeping the order of the rest.
template <typename T>
void age(std::deque<T>& list, double dt) {
    for (T& e : list) e.life -= dt;
    std::erase_if(list, [](const T& e) { return e.life <= 0; });
}

}  // namespace

// Each pair is a base and a random span added to it, so a value lies between base and base + span.
struct Fx::Spray {
    double speed0, speed_span;
    double kick;  // upward, units per second
    double life0, life_span;
    double size0, size_span;
};

Fx::Fx(platform::Font font, platform::Font banner_font, Random random)
    : _font(std::move(font)), _banner_font(std::move(banner_font)), _random(std::move(random)) {}

double Fx::_signed_unit() { return 2.0 * _random() - 1.0; }

void Fx::_spray(Vec2 pos, Color color, int count, const Spray& shape) {
    if (_reduced_motion) return;
    for (int i = 0; i < count; ++i) {
        const double a = 2.0 * std::numbers::pi * _random();
        const double speed = shape.speed0 + shape.speed_span * _random();
        // Directions are uniform over the circle. y points down, so subtracting kick pushes the
        // particles upward.
        const Vec2 v{std::cos(a) * speed, std::sin(a) * speed - shape.kick};
        const double life = shape.life0 + shape.life_span * _random();
        const double size = shape.size0 + shape.size_span * _random();
        add_capped(_particles, MAX_PARTICLES, Particle{pos, v, life, life, size, color});
    }
}

void Fx::burst(Vec2 pos, Color color, int count) {
    // Speeds of 60 to 240 with an upward kick of 60, lives of 0.35 to 0.7 s and sizes of 1.5 to 4.
    _spray(pos, color, count, Spray{60, 180, 60, 0.35, 0.35, 1.5, 2.5});
}

void Fx::puff(Vec2 pos, Color color, int count) { _spray(pos, color, count, Spray{30, 60, 0, 0.25, 0.1, 1.2, 1.6}); }

void Fx::float_text(Vec2 pos, std::string text, Color color, double scale_k) {
    const Vec2 start = pos + Vec2{0, -FLOAT_LIFT};
    // Must run before the text is moved into the new entry, and before that entry joins the list,
    // or it would match itself.
    _drop_alike_floats(start, text, color);
    add_capped(_floats, MAX_FLOATS, FloatText{start, start, std::move(text), color, scale_k, FLOAT_LIFE, FLOAT_LIFE});
}

void Fx::_drop_alike_floats(Vec2 start, const std::string& text, Color color) {
    // Every text lives as long, so the list runs oldest to newest: look back only as
    // far as texts young enough to merge.
    for (auto it = _floats.end(); it != _floats.begin();) {
        // Steps back first because end() is not an entry. After an erase, it points just past the
        // gap, so the next step back reaches the next older text.
        --it;
        if (it->max - it->life > FLOAT_MERGE_SECONDS) break;
        // Compares starting points, since p has already risen by a different amount for each text.
        const Vec2 d = it->start - start;
        const bool near = d.x * d.x + d.y * d.y <= FLOAT_MERGE_DISTANCE * FLOAT_MERGE_DISTANCE;
        if (near && it->color == color && it->text == text) it = _floats.erase(it);
    }
}

void Fx::ring(Vec2 pos, Color color) { add_capped(_rings, MAX_RINGS, Ring{pos, color, RING_LIFE, RING_LIFE}); }

void Fx::shockwave(Vec2 pos, double radius, Color color) {
    add_capped(_shockwaves, MAX_SHOCKWAVES, Shockwave{pos, radius, color, SHOCKWAVE_LIFE, SHOCKWAVE_LIFE});
}

void Fx::lightning(Vec2 from, std::span<const Vec2> to) {
    if (to.empty()) return;
    add_capped(_bolts, MAX_BOLTS, Bolt{from, {to.begin(), to.end()}, BOLT_LIFE, BOLT_LIFE});
}

void Fx::portal_flash(Vec2 from, Vec2 to) {
    add_capped(_portal_fx, MAX_PORTAL_FX, PortalFx{from, to, PORTAL_LIFE, PORTAL_LIFE});
}

void Fx::streak(Vec2 from, Vec2 to) { add_capped(_streaks, MAX_STREAKS, Streak{from, to, STREAK_LIFE, STREAK_LIFE}); }

void Fx::banner(std::string text, Color color, double scale_k) {
    add_capped(_banners, MAX_BANNERS, Banner{std::move(text), color, scale_k, BANNER_LIFE, BANNER_LIFE});
}

void Fx::shake(double amount) {
    if (_reduced_motion) return;
    // A weaker shake leaves a stronger one untouched: 5 during a shake of 8 keeps 8, and 20 is cut
    // to 14.
    _shake_amt = std::min(MAX_SHAKE, std::max(_shake_amt, amount));
}

void Fx::clear() {
    _particles.clear();
    _floats.clear();
    _rings.clear();
    _shockwaves.clear();
    _bolts.clear();
    _portal_fx.clear();
    _banners.clear();
    _streaks.clear();
}

void Fx::set_reduced_motion(bool on) {
    _reduced_motion = on;
    if (on) {
        _particles.clear();
        _shake_amt = 0;
        _shake_offset = {};
    }
}

void Fx::update(double frame_dt) {
    const double dt = std::min(MAX_FRAME, frame_dt);

    if (_shake_amt > SHAKE_STOP && !_reduced_motion) {
        const double u1 = _signed_unit();
        const double u2 = _signed_unit();
        _shake_offset = Vec2{u1, u2} * _shake_amt;
        // Raising the decay to the power dt makes the fade independent of the frame rate. About 54
        // percent is left after 0.1 s, and a full shake of 14 ends after roughly 0.9 s.
        _shake_amt *= std::pow(SHAKE_DECAY, dt);
    } else {
        _shake_amt = 0;
        _shake_offset = {};
    }

    const double drag = std::pow(PARTICLE_DRAG, dt);
    for (Particle& q : _particles) {
        q.life -= dt;
        if (q.life <= 0) continue;  // dropped below
        // Velocity changes before position, so the particle moves with this frame's gravity and
        // drag already applied.
        q.v.y += GRAVITY * dt;
        q.v.x *= drag;
        q.p = q.p + q.v * dt;
    }
    std::erase_if(_particles, [](const Particle& q) { return q.life <= 0; });

    // Over its 0.9 s life a text rises about 36 units; start stays put for the merge test.
    for (FloatText& f : _floats) f.p.y -= FLOAT_RISE * dt;
    // Removal keeps the oldest-first order that _drop_alike_floats and add_capped rely on.
    age(_floats, dt);
    age(_rings, dt);
    age(_shockwaves, dt);
    age(_bolts, dt);
    age(_portal_fx, dt);
    age(_banners, dt);
    age(_streaks, dt);
}
