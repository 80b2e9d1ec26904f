/*
 * Translates the controller's calls into the terms of the drawing and sound layers: points become
 * platform vectors, colours go through platform::hex, and a sound value selects one method of the
 * synthesiser. The ports keep nothing between calls; each call goes on at once to the object the
 * port refers to.
 */
#include "main/app/render_ports.h"

namespace {

// Coordinates are carried over unscaled, so a point must already be in the space the effects layer
// draws in.
platform::Vec2 vec(Point p) { return {p.x, p.y}; }

}  // namespace

void BoardViewPort::show_aim(std::optional<double> aim_angle, bool can_fire,
                             const std::vector<Point>& preview_path) {
    // An empty angle is assigned like any other, so it replaces the one set by the call before.
    _view.aim_angle = aim_angle;
    _view.can_fire = can_fire;
    _view.preview_path = preview_path;
}

void FxPort::float_text(Point pos, const std::string& text, const Ports::Color& color,
                        double scale) {
    _fx.float_text(vec(pos), text, platform::hex(color), scale);
}

void FxPort::burst(Point pos, const Ports::Color& color, int count) {
    _fx.burst(vec(pos), platform::hex(color), count);
}

void FxPort::puff(Point pos, const Ports::Color& color, int count) {
    _fx.puff(vec(pos), platform::hex(color), count);
}

void FxPort::ring(Point pos, const Ports::Color& color) { _fx.ring(vec(pos), platform::hex(color)); }

void FxPort::shockwave(Point pos, double radius, const Ports::Color& color) {
    _fx.shockwave(vec(pos), radius, platform::hex(color));
}

void FxPort::lightning(Point from, const std::vector<Point>& to) {
    // The points are converted in order into a list that lives only for this call. An empty `to`
    // still reaches the effects layer, with no targets.
    std::vector<platform::Vec2> targets;
    targets.reserve(to.size());
    for (const Point& p : to) targets.push_back(vec(p));
    _fx.lightning(vec(from), targets);
}

void FxPort::portal_flash(Point from, Point to) { _fx.portal_flash(vec(from), vec(to)); }

void FxPort::banner(const std::string& text, const Ports::Color& color, double scale) {
    _fx.banner(text, platform::hex(color), scale);
}

void FxPort::streak(Point from, Point to) { _fx.streak(vec(from), vec(to)); }

void AudioPort::play(Ports::Sound sound) {
    using Ports::Sound;
    // Each case returns and there is no default, so a value without a case drops out of the switch
    // and plays nothing. A sound added to the enum needs its own case here.
    switch (sound) {
        case Sound::WallHit: return _audio.wall_hit();
        case Sound::Revive: return _audio.revive();
        case Sound::BucketCatch: return _audio.bucket_catch();
        case Sound::Fire: return _audio.fire();
        case Sound::Blocked: return _audio.blocked();
        case Sound::Buy: return _audio.buy();
        case Sound::Power: return _audio.power();
        case Sound::Bomb: return _audio.bomb();
        case Sound::Bolt: return _audio.bolt();
        case Sound::Portal: return _audio.portal();
        case Sound::Bumper: return _audio.bumper();
        case Sound::Rebound: return _audio.rebound();
        case Sound::LastCall: return _audio.last_call();
        case Sound::BoardReset: return _audio.board_reset();
        case Sound::Sweep: return _audio.sweep();
        case Sound::Vanish: return _audio.vanish();
        case Sound::LongShot: return _audio.long_shot();
        case Sound::FullClear: return _audio.full_clear();
        case Sound::Prestige: return _audio.prestige();
        case Sound::Unlock: return _audio.unlock();
        case Sound::Jackpot: return _audio.jackpot();
    }
}
