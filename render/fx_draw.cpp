// The drawing of every effect, each list oldest first, under the layer's shake.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "render/fx.h"
#include "render/fx_looks.h"
#include "render/peg_colors.h"

using platform::Canvas;
using platform::Color;
using platform::Vec2;
using platform::with_alpha;

namespace {

// One full turn in radians, the end angle that makes an arc a closed circle.
constexpr double TURN = 2.0 * std::numbers::pi;
// Streaks burn in the orange peg's colour.
constexpr Color STREAK_COLOR = PegColors::of(PegType::Orange);
constexpr Color STREAK_CORE = platform::rgb255(255, 248, 225);
constexpr Color SHOCKWAVE_RIM{1.0f, 0.94f, 0.86f, 1};
constexpr Color BOLT_CORE{0.94f, 0.99f, 1.0f, 1};
constexpr Color COMET_HEAD{0.91f, 1.0f, 0.98f, 1};
constexpr Color TEXT_OUTLINE{0.03f, 0.04f, 0.12f, 1};
constexpr double FLOAT_OUTLINE_WIDTH = 4;
constexpr Color BANNER_SHADOW = platform::rgb255(8, 10, 30);
constexpr double BANNER_SIZE = 64;
constexpr double BANNER_SPACING = 70;  // banners alive at once stack downward

// The age fraction of an effect: 0 when made, 1 when it expires.
double age_of(double life, double max) { return 1.0 - life / max; }

void circle(Canvas& canvas, Vec2 centre, double radius, int points, Color c, double width) {
    canvas.arc(centre, radius, 0, TURN, points, c, width);
}

}  // namespace

// Later calls paint over earlier ones, so texts and banners stay on top of sparks and rings. The
// push and pop keep the shake offset from leaking into whatever is drawn next. The method can't be
// const because the bolts take fresh random numbers while drawing.
void Fx::draw(Canvas& canvas) {
    canvas.push();
    canvas.translate(_shake_offset);
    _draw_rings(canvas);
    _draw_shockwaves(canvas);
    _draw_bolts(canvas);
    _draw_portal_fx(canvas);
    _draw_streaks(canvas);
    _draw_particles(canvas);
    _draw_floats(canvas);
    _draw_banners(canvas);
    canvas.pop();
}

void Fx::_draw_rings(Canvas& canvas) const {
    for (const Ring& r : _rings) {
        const double t = age_of(r.life, r.max);
        // Grows from radius 10 to 38 while fading and thinning. Half-way through its life it has
        // radius 24, alpha 0.45 and width 2.
        circle(canvas, r.p, 10 + 28 * t, 40, with_alpha(r.color, 0.9 * (1 - t)), 3 * (1 - t) + 0.5);
    }
}

void Fx::_draw_shockwaves(Canvas& canvas) const {
    for (const Shockwave& s : _shockwaves) {
        const double t = age_of(s.life, s.max);
        const double rad = FxLooks::shockwave_radius(t, s.radius);
        const double a = 1 - t;
        // Four faint bands at 0.6, 0.7, 0.8 and 0.9 of the front form a glow that brightens
        // outwards. Each is as wide as their spacing plus half a unit, so no gap shows between
        // them at any radius.
        for (int i = 0; i < 4; ++i) {
            circle(canvas, s.p, rad * (0.6 + 0.1 * i), 48, with_alpha(s.color, 0.05 * a * (i + 1)), 0.1 * rad + 0.5);
        }
        circle(canvas, s.p, rad, 56, with_alpha(s.color, 0.9 * a), 2 + 5 * a);
        circle(canvas, s.p, 0.82 * rad, 48, with_alpha(SHOCKWAVE_RIM, 0.7 * a), 1.2);
    }
}

void Fx::_draw_bolts(Canvas& canvas) {
    // Lends this object's random draws to the free function that builds the path.
    const auto signed_unit = [this] { return _signed_unit(); };
    for (const Bolt& b : _bolts) {
        const double remaining = b.life / b.max;
        // The bolt flickers anew every frame, unless motion is reduced.
        const double flick = _reduced_motion ? 1.0 : (_random() < 0.2 ? 0.25 : 1.0);
        // Holds full strength until 62.5 % of the life remains, then fades evenly: with a quarter
        // left it is 0.4.
        const double a = std::min(1.0, 1.6 * remaining) * flick;
        // The bolt is a chain: each hop starts where the last one ended, so the order of the
        // targets shapes it.
        Vec2 prev = b.from;
        for (const Vec2 target : b.to) {
            const double length = std::hypot(target.x - prev.x, target.y - prev.y);
            // About one segment per 14 units, but at least four so that a short hop still looks
            // jagged. A hop of 100 gets 7 segments and an amplitude of 10; the amplitude stops
            // growing at 14, from a length of about 167.
            const int segs = std::max(4, static_cast<int>(std::round(length / 14)));
            const double amp = std::min(14.0, 4 + 0.06 * length);
            // The glow and the core each build their own path, so they cross and part instead of
            // lying exactly on each other. The wide glow goes first, or it would cover the core.
            canvas.polyline(FxLooks::jagged(prev, target, segs, amp, signed_unit), with_alpha(BOLT_COLOR, 0.35 * a), 6);
            canvas.polyline(FxLooks::jagged(prev, target, segs, amp, signed_unit), with_alpha(BOLT_CORE, 0.95 * a),
                            1.8);
            prev = target;
        }
    }
}

void Fx::_draw_portal_fx(Canvas& canvas) const {
    for (const PortalFx& f : _portal_fx) {
        const double t = age_of(f.life, f.max);
        const double a = 1 - t;
        const Color ring_color = with_alpha(PORTAL_COLOR, 0.95 * a);
        circle(canvas, f.from, 10 + 22 * t, 36, ring_color, 3 * a + 0.8);
        // The exit ring runs 0.4 ahead of the entry ring, so it is 8.8 units larger throughout.
        circle(canvas, f.to, 10 + 22 * (t + 0.4), 36, ring_color, 3 * a + 0.8);
        // The comet crosses from entry to exit in the first 45 % of the flash.
        const double s0 = std::min(1.0, 2.2 * t);
        // The tail waits at the entry until the head is a quarter of the way, then follows at that
        // distance. At t = 0.25 the head is at 0.55 and the tail at 0.30. Once the head arrives,
        // the comet rests on the last quarter and fades.
        const double tail = std::max(0.0, s0 - 0.25);
        const Vec2 points[] = {f.from + (f.to - f.from) * tail, f.from + (f.to - f.from) * s0};
        // One colour per point, in the same order as the points: clear at the tail, bright at the
        // head.
        const Color colors[] = {with_alpha(PORTAL_COLOR, 0), with_alpha(COMET_HEAD, 0.9 * a)};
        canvas.polyline(points, colors, 4);
    }
}

void Fx::_draw_streaks(Canvas& canvas) const {
    for (const Streak& s : _streaks) {
        // This is the life left, not the age, so it runs from 1 down to 0. The glow narrows from
        // 12 to 2 while the core keeps its width and only fades.
        const double a = s.life / s.max;
        canvas.line(s.from, s.to, with_alpha(STREAK_COLOR, 0.45 * a), 10 * a + 2);
        canvas.line(s.from, s.to, with_alpha(STREAK_CORE, 0.95 * a), 2.5);
    }
}

void Fx::_draw_particles(Canvas& canvas) const {
    for (const Particle& q : _particles) {
        const double a = q.life / q.max;
        // Shrinks to half its size, not to nothing; the alpha does the vanishing.
        canvas.fill_circle(q.p, q.size * (0.5 + 0.5 * a), with_alpha(q.color, a));
    }
}

void Fx::_draw_floats(Canvas& canvas) const {
    for (const FloatText& f : _floats) {
        const FxLooks::TextLook look = FxLooks::float_text(age_of(f.life, f.max), f.scale);
        const double w = _font.width(f.text, look.size);
        // Centred on its point, but never pushed past the board's sides ("REBOUND!"
        // of a ball by the wall).
        const double m = FLOAT_OUTLINE_WIDTH;
        // The inner max keeps the upper bound from falling below the lower one, which std::clamp
        // requires. A text too wide for the board therefore starts at the left margin and runs
        // over on the right.
        const double left = std::clamp(f.p.x - w / 2, m, std::max(m, BOARD_W - w - m));
        canvas.text(_font, look.size, f.text, {left, f.p.y + 0.35 * look.size}, with_alpha(f.color, look.alpha),
                    {with_alpha(TEXT_OUTLINE, 0.8 * look.alpha), m});
    }
}

void Fx::_draw_banners(Canvas& canvas) const {
    const double ascent = _banner_font.ascent(BANNER_SIZE);
    const double descent = _banner_font.descent(BANNER_SIZE);
    // The slot is the position in the list, so when an older banner goes, the later ones move up.
    for (std::size_t i = 0; i < _banners.size(); ++i) {
        const Banner& b = _banners[i];
        const FxLooks::BannerLook look = FxLooks::banner(age_of(b.life, b.max), b.scale, _reduced_motion);
        const double a = look.alpha;
        // Centred on the origin, which sits at the banner's slot.
        const Vec2 baseline{-_banner_font.width(b.text, BANNER_SIZE) / 2, (ascent - descent) / 2};
        canvas.push();
        // Move first, then zoom: the banner grows about its own centre and the spacing between
        // slots is not scaled.
        canvas.translate({BOARD_W / 2, BOARD_H * 0.4 + BANNER_SPACING * static_cast<double>(i)});
        canvas.scale(look.zoom);
        // The fill is transparent, so this lays down the outline alone.
        const auto outline = [&](Color c, double width) {
            canvas.text(_banner_font, BANNER_SIZE, b.text, baseline, platform::TRANSPARENT, {c, width});
        };
        // Widest first, since each pass covers the inner part of the one before: two glows, a dark
        // rim, then the lightened letters.
        outline(with_alpha(b.color, 0.18 * a), 28);
        outline(with_alpha(b.color, 0.3 * a), 18);
        outline(with_alpha(BANNER_SHADOW, 0.85 * a), 10);
        canvas.text(_banner_font, BANNER_SIZE, b.text, baseline,
                    with_alpha(platform::mix(b.color, platform::WHITE, 0.35), a));
        canvas.pop();
    }
}
