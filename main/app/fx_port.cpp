/*
 * Converts board points and colour strings into the platform's types and passes each effect on to
 * the effects layer. It keeps no effect state, and counts, radii and scales go through unchanged.
 */
#include "main/app/fx_port.h"

namespace {

// Both coordinates are copied as they are, with no scaling or offset.
platform::Vec2 vec(Point p) { return {p.x, p.y}; }

}  // namespace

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

// Targets keep the order they were given in; an empty list is still passed on, as an empty one.
void FxPort::lightning(Point from, const std::vector<Point>& to) {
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
