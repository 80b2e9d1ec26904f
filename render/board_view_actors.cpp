// The board view's moving things: the minions on the rail with their wind-up,
// drop squash, waddle and blink; the aim preview dots; the balls with trails.
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <set>

#include "game/sim.h"
#include "render/board_view.h"
#include "render/board_view_draw.h"
#include "render/palette.h"

using namespace BoardDraw;

namespace {

// A fixed value in [0, 1) per minion, for its hue and blink rhythm.
double seed(double v) {
    // Keeps the fractional part of a large sine product, so ids that lie close together still give
    // scattered values. Subtracting the floor keeps the result non-negative when w is negative,
    // and the same id gives the same value every frame.
    const double w = std::sin(12.9898 * v + 1.7) * 43758.5453;
    return w - std::floor(w);
}

double smoothstep(double u) {
    u = std::clamp(u, 0.0, 1.0);
    return 3 * u * u - 2 * u * u * u;
}

// Standard hexcone HSV to RGB; hue in turns.
Color hsv(double h, double s, double v) {
    // Wraps the hue into one turn and scales it to six sectors: 1.25 becomes 0.25, then 1.5, so
    // sector 1 with f = 0.5. The % 6 below keeps the index in range if a tiny negative hue rounds
    // up to a full turn.
    h = (h - std::floor(h)) * 6;
    const int sector = static_cast<int>(h) % 6;
    const double f = h - std::floor(h);
    const double p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    const std::array<std::array<double, 3>, 6> rgb = {
        {{v, t, p}, {q, v, p}, {p, v, t}, {p, q, v}, {t, p, v}, {v, p, q}}};
    const auto& c = rgb[static_cast<std::size_t>(sector)];
    return {static_cast<float>(c[0]), static_cast<float>(c[1]), static_cast<float>(c[2]), 1};
}

// Capacity of every Ellipse. A larger count would write past pts, since the constructor does not
// check it.
constexpr std::size_t MAX_ELL = 36;

// The points of an ellipse, rotated by rot.
struct Ellipse {
    std::array<Vec2, MAX_ELL> pts;
    std::size_t n;

    // Point i sits at angle 2*PI*i/n before rotation, so the last point stops one step short of
    // the first and the outline has no doubled corner.
    Ellipse(Vec2 c, double rx, double ry, double rot = 0, std::size_t count = 28) : n(count) {
        const double cr = std::cos(rot), sr = std::sin(rot);
        for (std::size_t i = 0; i < n; ++i) {
            const double a = 2 * PI * static_cast<double>(i) / static_cast<double>(n);
            const double x = rx * std::cos(a), y = ry * std::sin(a);
            pts[i] = c + Vec2{x * cr - y * sr, x * sr + y * cr};
        }
    }
    // The span views this object's own array, so it is valid only while the Ellipse lives. A
    // temporary lasts to the end of the full expression, which covers the draw call it is passed
    // to.
    std::span<const Vec2> points() const { return {pts.data(), n}; }
};

void fill_outlined(platform::Canvas& canvas, const Ellipse& e, Color fill, Color line, double width) {
    canvas.fill_polygon(e.points(), fill);
    canvas.polyline(e.points(), line, width, true, true);
}

}  // namespace

void BoardView::_prune_minion_anims() {
    // Drawing adds an entry for each new minion, so the map outgrows the list once entries of
    // departed minions linger. Until then a stale entry may stay; the set is built only when there
    // is something to remove.
    if (_minion_anim.size() <= sim->minions.size()) return;
    std::set<std::int64_t> live;
    for (const Minion& m : sim->minions) live.insert(m.id);
    std::erase_if(_minion_anim, [&](const auto& entry) { return !live.contains(entry.first); });
}

void BoardView::_draw_minions(Canvas& canvas, Vec2 shake) {
    for (const Minion& m : sim->minions) _draw_minion(canvas, m, shake);
    // The last minion leaves its own offset, rotation or scale on the canvas, so the plain shake
    // offset is put back for what is drawn next.
    _at(canvas, shake);
}

void BoardView::_draw_minion(Canvas& canvas, const Minion& m, Vec2 shake) {
    auto [it, fresh] = _minion_anim.try_emplace(m.id);
    MinionAnim& anim = it->second;
    if (fresh) anim = {m.timer, std::max(1.0, m.timer), 0};
    // The timer counts down, so a rise of more than 0.05 since the last frame means it was
    // restarted after a drop. With prev 0.02 and timer 3, the squash starts and 3 becomes the new
    // interval.
    if (m.timer > anim.prev + 0.05) {
        anim.squash = MINION_SQUASH_TIME;
        anim.interval = m.timer;
    }
    anim.prev = m.timer;
    anim.squash = std::max(0.0, anim.squash - _frame_dt);

    const double id = static_cast<double>(m.id);
    const double hs = seed(id), s2 = seed(id + 101);
    // Hues run from 185 to 265 degrees, divided by 360 because hsv takes turns. s2 uses a shifted
    // id so that the blink rhythm does not follow the hue.
    const double hue = (185 + 80 * hs) / 360;
    const Color c_top = hsv(hue, 0.18, 1.0), c_mid = hsv(hue, 0.4, 0.95);
    const Color c_bot = hsv(hue, 0.55, 0.74), c_line = hsv(hue, 0.6, 0.4);

    const double dx = m.target_x - m.x;
    const bool walking = std::fabs(dx) > 2;
    const double dir = dx > 0 ? 1 : dx < 0 ? -1 : 0;
    // The wind-up fills the last second of the countdown, or the whole interval if that is
    // shorter. With wind_dur 1 and timer 0.25, the eased value is about 0.84; a timer below zero
    // holds it at 1.
    const double wind_dur = std::min(1.0, anim.interval);
    const double wind = m.timer < wind_dur ? smoothstep(1 - std::max(0.0, m.timer) / wind_dur) : 0;

    double rot = 0, lift = 0, step_l = 0, step_r = 0;
    if (walking && !_reduced_motion) {
        // s swings through a full cycle for every 2 units of bob. Its sign picks the raised foot,
        // while the body rises on both halves of the cycle. Reduced motion takes the other branch
        // even when walking.
        const double s = std::sin(PI * m.bob);
        rot = s * MINION_WADDLE;
        lift = -2 * std::fabs(s);
        step_l = 3 * std::max(0.0, s);
        step_r = 3 * std::max(0.0, -s);
    } else {
        lift = 1.5 * std::sin(0.4 * PI * m.bob);
    }
    double sx = 1, sy = 1;
    if (!_reduced_motion) {
        // k falls from 1 to 0 after a drop. A full wind-up stretches the body to 0.94 by 1.08, and
        // a fresh squash flattens it to 1.15 by 0.85.
        const double k = anim.squash / MINION_SQUASH_TIME;
        sx = 1 - 0.06 * wind + 0.15 * k;
        sy = 1 + 0.08 * wind - 0.15 * k;
    }

    const Vec2 foot{m.x, MINION_FOOT_Y};
    _at(canvas, shake);
    canvas.fill_polygon(Ellipse({m.x, 47}, 15 * sx, 3).points(), rgb255(0, 0, 20, 0.28));

    _at(canvas, shake + foot);
    // The feet are drawn before lift, rotation and scale are applied, so the standing foot stays
    // on the rail while the body sways. A raised foot also shifts 1.5 units toward the walking
    // direction.
    for (const auto& [fx, up] : {std::pair{-7.0, step_l}, std::pair{7.0, step_r}}) {
        const double x = up > 0 ? fx + 1.5 * dir : fx;
        fill_outlined(canvas, Ellipse({x, -3.5 - up}, 6, 3.5), c_bot, c_line, 2);
    }

    _at(canvas, shake + foot + Vec2{0, lift});
    canvas.rotate(rot);
    canvas.scale(sx, sy);
    for (const double side : {-1.0, 1.0}) {
        const Vec2 shoulder{13 * side, -18};
        // At rest the hands hang at (±21, -12); at full wind-up they reach (±8, -41), on either
        // side of the ball held overhead. The wider dark line under each arm forms its outline.
        const Vec2 hand{side * (21 - 13 * wind), -12 - 29 * wind};
        canvas.line(shoulder, hand, c_line, 7.5);
        canvas.line(shoulder, hand, c_mid, 4.5);
        fill_outlined(canvas, Ellipse(hand, 3.6, 3.6, 0, 16), c_mid, c_line, 2);
    }
    const Ellipse body({0, MINION_BODY_CY}, MINION_RX, MINION_RY, 0, 36);
    std::array<Color, 36> shades;
    for (std::size_t i = 0; i < body.n; ++i) {
        // Maps y = -35 to 0 and y = -5 to 1, for one colour per body vertex. At y = -20, t is 0.5,
        // just past the switch at 0.45, so the shade is c_mid with a little c_bot.
        const double t = (body.pts[i].y + 35) / 30;
        shades[i] = t < 0.45 ? mix(c_top, c_mid, t / 0.45) : mix(c_mid, c_bot, (t - 0.45) / 0.55);
    }
    canvas.fill_polygon(body.points(), std::span<const Color>(shades.data(), body.n));
    canvas.polyline(body.points(), c_line, 2, true, true);
    canvas.fill_polygon(Ellipse({-7, -28}, 6, 3.6, -0.5).points(), white(0.55));

    const double period = 3 + 3 * s2;
    // Each minion blinks once every 3 to 6 seconds, with its phase shifted by s2. The value is
    // exactly 0.1 or 1, so the equality test below reliably hides the pupils while the eyes are
    // shut.
    const double blink = std::fmod(_clock + 7 * s2, period) < MINION_BLINK_TIME ? 0.1 : 1;
    const Vec2 look = wind > 0 ? Vec2{0, 1.8} : walking ? Vec2{1.8 * dir, 0.3} : Vec2{0, 0.6};
    for (const Vec2 e : {Vec2{-6.5, -23}, Vec2{6.5, -23}}) {
        fill_outlined(canvas, Ellipse(e, 5, 5.4 * blink, 0, 20), platform::WHITE, c_line, 1.2);
        if (blink == 1) {
            canvas.fill_circle(e + look, 2.6, hex("#10142a"));
            canvas.fill_circle(e + look + Vec2{-0.9, -1.0}, 0.9, platform::WHITE);
        }
    }
    if (wind > 0.15) {
        canvas.fill_polygon(Ellipse({0, -13}, 1.6 + 1.2 * wind, 1.8 + 1.4 * wind, 0, 16).points(), hex("#3a1830"));
    } else {
        canvas.arc({0, -16}, 4, 0.2 * PI, 0.8 * PI, 10, c_line, 1.6);
    }

    if (wind > 0.05) {
        _at(canvas, shake);
        // The ball is drawn outside the body's transform so that squash and stretch do not deform
        // it. Its place above the head is therefore worked out by hand: the height is scaled by
        // sy, turned by rot, then moved by foot and lift.
        const double ly = (-20 - 15 - 7) * sy;
        const Vec2 local{-ly * std::sin(rot), ly * std::cos(rot)};
        const Vec2 centre = foot + Vec2{0, lift} + local;
        const DiscSprite& ball = disc("mball", 7, Palette::ICE, has_background() ? 7 : 5);
        // The ball grows with the wind-up from almost nothing to its full size.
        const double h = ball.half * wind;
        canvas.picture(ball.picture, {centre.x - h, centre.y - h, 2 * h, 2 * h}, white(0.85));
    }
}

void BoardView::_draw_preview(Canvas& canvas) const {
    const std::size_t n = preview_path.size();
    if (n < 2) return;
    // Draws every third point from index 2, so a path of two points shows no dots. Dots shrink and
    // fade along the path; when firing is blocked they are smaller and fainter.
    for (std::size_t i = 2; i < n; i += 3) {
        const double t = static_cast<double>(i) / static_cast<double>(n);
        const Vec2 p{preview_path[i].x, preview_path[i].y};
        if (can_fire) {
            canvas.fill_circle(p, 4 - 2.6 * t, white(0.85 - 0.6 * t));
        } else {
            canvas.fill_circle(p, 2.6 - 1.6 * t, with_alpha(BLOCKED_PREVIEW, 0.35 * (1 - 0.5 * t)));
        }
    }
}

void BoardView::_draw_balls(Canvas& canvas) {
    const bool has_bg = has_background();
    for (const auto& owned : sim->balls) {
        const Ball& ball = *owned;
        const bool fire = ball.fireball_until > sim->time;
        const bool minion = ball.source == BallSource::Minion;
        // Fire takes precedence over the minion look in colour, width and body, but a burning
        // minion ball keeps the minion's fainter trail alpha of 0.25.
        const Color trail = fire ? hex("#FF8C42") : minion ? Palette::ICE : platform::WHITE;
        const double width = (fire ? 1.4 : minion ? 0.7 : 0.9) * ball.r;
        _draw_trail(canvas, ball, trail, width, minion ? 0.25 : 0.4);

        const Vec2 c{ball.x, ball.y};
        if (fire) {
            // The size flickers by 12 percent either way, and the id shifts the phase so that
            // several fireballs do not pulse together.
            const double flick = 1 + 0.12 * std::sin(40 * _clock + static_cast<double>(ball.id));
            const double rr = 2.4 * ball.r * flick;
            canvas.fill_circle(c, rr, rgb255(255, 60, 0, 0.12));
            canvas.fill_circle(c, 0.8 * rr, rgb255(255, 100, 30, 0.3));
            canvas.fill_circle(c, 0.55 * rr, rgb255(255, 190, 80, 0.8));
            canvas.fill_circle(c, 0.3 * rr, rgb255(255, 255, 220, 1));
        } else if (minion) {
            _blit(canvas, disc("mball", ball.r, Palette::ICE, has_bg ? 7 : 5), c, 0.85);
        } else {
            _blit(canvas, disc("ball", ball.r, platform::WHITE, has_bg ? 12 : 9, hex("#cfe4ff")), c);
        }
    }
}

void BoardView::_draw_trail(Canvas& canvas, const Ball& ball, Color color, double width, double alpha) const {
    const std::size_t n = ball.trail.size();
    if (n < 2) return;
    for (std::size_t i = 1; i < n; ++i) {
        // Older segments are thinner and fainter. With 4 points, k is 0.25, 0.5 and 0.75, giving
        // 0.475, 0.65 and 0.825 of the width.
        const double k = static_cast<double>(i) / static_cast<double>(n);
        const Point a = ball.trail[i - 1], b = ball.trail[i];
        canvas.line({a.x, a.y}, {b.x, b.y}, with_alpha(color, alpha * k), width * (0.3 + 0.7 * k));
    }
    // Bridges the gap from the newest recorded point to the ball's present position, at full width
    // and alpha.
    const Point last = ball.trail[n - 1];
    canvas.line({last.x, last.y}, {ball.x, ball.y}, with_alpha(color, alpha), width);
}
