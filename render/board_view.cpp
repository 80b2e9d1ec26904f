// The board view's frame: per-frame update, the draw order, the shake, and the
// board furniture (background, vignette, walls, rail, relight wave, bucket,
// launcher and the fever frame).
#include "render/board_view.h"
#include "render/board_view_draw.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <numbers>

#include "game/sim.h"
#include "platform/files.h"

using namespace BoardDraw;

// Turns the simulation's state and a few countdown timers into one picture of the board per
// displayed frame. update() advances the timers and remembers the aim, and draw() reads them, so
// update() comes first in a frame. draw() first records the canvas transform it was called with,
// because _at() builds on it and on the placement from place(). Without a simulation the
// background, walls, launcher and effects are still drawn; without an effects layer there is
// simply no shake or overlay.
BoardView::BoardView(std::unique_ptr<Fx> fx, platform::Picture background, platform::Font font)
    : _fx(std::move(fx)),
      _bg_tex(std::move(background)),
      _vignette(BoardSprites::vignette_pixels(), true),
      _font(std::move(font)) {
    if (_fx) _fx->set_reduced_motion(_reduced_motion);
}

std::unique_ptr<BoardView> make_board_view() {
    // A missing picture is no error: the board is then filled flat.
    const std::string bg_path = platform::resource_path("art/bg.jpg");
    std::error_code ec;
    // With the error_code overload a failed check does not throw: it counts as no picture, like a
    // missing file.
    platform::Picture bg =
        std::filesystem::exists(bg_path, ec) ? platform::Picture::load(bg_path) : platform::Picture();
    auto fx = std::make_unique<Fx>(platform::game_font(600), platform::game_font(700));
    return std::make_unique<BoardView>(std::move(fx), std::move(bg), platform::game_font(700));
}

void BoardView::set_reduced_motion(bool on) {
    _reduced_motion = on;
    if (_fx) _fx->set_reduced_motion(on);
}

// The scale applies to board units first and the offset is added afterwards, so the offset is in
// the caller's units and is not scaled.
void BoardView::place(Vec2 offset, double scale) {
    _placement = platform::Transform::translation(offset) * platform::Transform::scaling(scale, scale);
}

void BoardView::update(double delta) {
    // A long stall advances the view's own timers by at most 0.1 s, so a 0.5 s wave survives a 2 s
    // hitch; the effects layer gets the uncapped delta.
    const double dt = std::min(0.1, delta);
    _frame_dt = dt;
    _clock += dt;
    _wave = std::max(0.0, _wave - dt);
    _nudge = std::max(0.0, _nudge - dt);
    // Kept when the aim is released, so the launcher goes on pointing where it last aimed.
    if (aim_angle) _last_aim = *aim_angle;
    if (_fx) _fx->update(delta);
}

const DiscSprite& BoardView::disc(const std::string& name, double r, Color color, double glow, Color glow_color) {
    // Only name and radius form the key: a different colour or glow needs a different name, or the
    // first sprite made comes back. Map entries stay put as others are added, so the returned
    // reference remains valid.
    auto key = std::make_pair(name, r);
    auto it = _sprites.find(key);
    if (it == _sprites.end()) {
        it = _sprites.emplace(std::move(key), BoardSprites::make_disc(r, color, glow, glow_color)).first;
    }
    return it->second;
}

void BoardView::_blit(Canvas& canvas, const DiscSprite& sprite, Vec2 pos, double alpha) const {
    const double h = sprite.half;
    canvas.picture(sprite.picture, {pos.x - h, pos.y - h, 2 * h, 2 * h}, with_alpha(platform::WHITE, alpha));
}

// Replaces rather than accumulates, so any earlier shake or rotation is gone after a call. t is in
// board units.
void BoardView::_at(Canvas& canvas, Vec2 t) const {
    canvas.set_transform(_drawn_in * _placement * platform::Transform::translation(t));
}

void BoardView::draw(Canvas& canvas) {
    _drawn_in = canvas.transform();  // the interface's own scale, when it has one
    canvas.push();
    _at(canvas, {0, 0});
    _draw_background(canvas);
    const Vec2 shake = _fx ? _fx->shake_offset() : Vec2{};
    _at(canvas, shake);
    // Falls from top to bottom as the timer runs out: with 0.25 s left it is 150 + 470 * 0.5 =
    // 385. Set before the pegs and the band are drawn, so both belong to the same frame.
    _wave_y = _wave > 0 ? WAVE_Y0 + (WAVE_Y1 - WAVE_Y0) * (1 - _wave / WAVE_SECONDS) : -1;
    _draw_walls(canvas);
    if (sim) {
        _prune_minion_anims();
        if (!sim->minions.empty()) {
            _draw_rail(canvas);
            _draw_minions(canvas, shake);
        }
        _draw_preview(canvas);
        _draw_magnet_fields(canvas);
        _draw_wave_band(canvas);
        _draw_pegs(canvas);
        _draw_bucket(canvas);
        _draw_balls(canvas);
    }
    _draw_launcher(canvas, shake);
    _at(canvas, {0, 0});
    if (_fx) _fx->draw(canvas);
    // Reset again so that the fever frame does not depend on the transform the effects leave
    // behind.
    _at(canvas, {0, 0});
    _draw_fever_frame(canvas);
    canvas.pop();
}

void BoardView::_draw_background(Canvas& canvas) const {
    const platform::Rect board{0, 0, BOARD_W, BOARD_H};
    if (!_bg_tex.empty()) {
        canvas.picture(_bg_tex, board);
        canvas.fill_rect(board, rgb255(6, 8, 24, 0.22));
    } else {
        canvas.fill_rect(board, hex("#0f1530"));
    }
    canvas.picture(_vignette, board);
}

void BoardView::_draw_walls(Canvas& canvas) const {
    const Color a = rgb255(120, 140, 255, 0.35);
    // Same colour at zero alpha, so the strip fades out without shifting in hue.
    const Color z = with_alpha(a, 0);
    quad(canvas, {{{0, 0}, {8, 0}, {8, BOARD_H}, {0, BOARD_H}}}, {a, z, z, a});
    // 892, 898 and 900 are BOARD_W written out; they must change along with it.
    quad(canvas, {{{892, 0}, {900, 0}, {900, BOARD_H}, {892, BOARD_H}}}, {z, a, a, z});
    const Color edge = rgb255(160, 180, 255, 0.6);
    canvas.fill_rect({0, 0, 2, BOARD_H}, edge);
    canvas.fill_rect({898, 0, 2, BOARD_H}, edge);
}

void BoardView::_draw_rail(Canvas& canvas) const {
    canvas.line({4, MINION_RAIL_Y}, {896, MINION_RAIL_Y}, rgb255(160, 170, 220, 0.35), 2);
}

void BoardView::_draw_wave_band(Canvas& canvas) const {
    if (_wave_y < 0) return;
    const double t = 1 - _wave / WAVE_SECONDS;
    // Fades in over the first fifth of the run and out over the last: at t = 0.1 the strength is
    // 0.5, from 0.2 to 0.8 it is 1.
    const double a = std::min({1.0, 5 * t, 5 * (1 - t)});
    const Color mid = rgb255(190, 210, 255, 0.16 * a);
    const Color z = with_alpha(mid, 0);
    const double y = _wave_y;
    quad(canvas, {{{0, y - WAVE_BAND}, {BOARD_W, y - WAVE_BAND}, {BOARD_W, y}, {0, y}}}, {z, z, mid, mid});
    quad(canvas, {{{0, y}, {BOARD_W, y}, {BOARD_W, y + WAVE_BAND}, {0, y + WAVE_BAND}}}, {mid, mid, z, z});
}

void BoardView::_draw_bucket(Canvas& canvas) const {
    const Bucket& b = sim->bucket;
    const double x0 = b.x - b.w / 2;
    const double f = std::clamp(b.flash, 0.0, 1.0);
    if (f > 0.05) {
        canvas.push();
        canvas.translate({b.x, b.y + b.h / 2});
        // Stretches a circle of radius 20 into an ellipse reaching 14 past the bucket's sides and
        // 12 past its top and bottom.
        canvas.scale((b.w / 2 + 14) / 20, (b.h / 2 + 12) / 20);
        canvas.fill_circle({0, 0}, 20, rgb255(255, 214, 120, 0.35 * f));
        canvas.pop();
    }
    const Color top = mix(hex("#E8C46A"), platform::WHITE, 0.7 * f);
    const Color mid = mix(hex("#B8862F"), hex("#fff3c0"), 0.6 * f);
    const Color bottom = mix(hex("#7A5518"), hex("#ffe08a"), 0.5 * f);
    // The sides taper by 12% of the width, at most 10: a width of 50 gives 6, 100 gives 10. Half
    // of it at mid-height keeps the two stacked quads' sides straight.
    const double inset = std::min(10.0, 0.12 * b.w);
    const double ym = b.y + b.h / 2;
    const double xl = x0 + inset / 2, xr = x0 + b.w - inset / 2;
    quad(canvas, {{{x0, b.y}, {x0 + b.w, b.y}, {xr, ym}, {xl, ym}}}, {top, top, mid, mid});
    quad(canvas, {{{xl, ym}, {xr, ym}, {x0 + b.w - inset, b.y + b.h}, {x0 + inset, b.y + b.h}}},
         {mid, mid, bottom, bottom});
    canvas.fill_rect({x0 - 3, b.y - 3, b.w + 6, 5}, mix(hex("#F6DA8E"), platform::WHITE, f));
    canvas.fill_rect({x0 + 4, b.y + 2, b.w - 8, 4}, rgb255(40, 20, 0, 0.45));
}

void BoardView::_draw_launcher(Canvas& canvas, Vec2 shake) const {
    Vec2 offset = shake;
    const double k = _nudge / NUDGE_TIME;
    // Three full swings that die away as k goes from 1 to 0, starting and ending at rest. With
    // 0.11 s left, k is about 0.92 and the offset about 3.7.
    if (k > 0 && !_reduced_motion) offset.x += NUDGE_AMP * k * std::sin((1 - k) * 6 * PI);

    _at(canvas, LAUNCHER + offset);
    // The barrel is modelled pointing straight down from the pivot, which is what an aim of 0
    // shows.
    canvas.rotate(-_last_aim);
    const Color edge_l = hex("#5a6a9a"), shine = hex("#c9d4f5"), edge_r = hex("#4a5888");
    quad(canvas, {{{-8, 0}, {0, 0}, {0, 34}, {-8, 34}}}, {edge_l, shine, shine, edge_l});
    quad(canvas, {{{0, 0}, {8, 0}, {8, 34}, {0, 34}}}, {shine, edge_r, edge_r, shine});
    canvas.fill_rect({-9, 28, 18, 6}, hex("#2a3358"));

    // Drops the rotation, so the highlights on the hub stay at its upper left whatever the aim.
    _at(canvas, offset);
    canvas.fill_circle(LAUNCHER, 17, hex("#2d3768"));
    canvas.fill_circle(LAUNCHER + Vec2{-2, -2.5}, 12, hex("#4a5a9a"));
    canvas.fill_circle(LAUNCHER + Vec2{-4, -5}, 6, hex("#9fb0e8"));
    canvas.arc(LAUNCHER, 17, 0, 2 * PI, 40, with_alpha(platform::WHITE, 0.25), 1.5);
    _at(canvas, shake);
}

void BoardView::_draw_fever_frame(Canvas& canvas) const {
    if (!sim || !(sim->time < sim->fever_until)) return;
    // Reduced motion holds the glow at the middle of its range, alpha 0.375, instead of swinging
    // between 0.25 and 0.5.
    const double pulse = _reduced_motion ? 0.5 : 0.5 + 0.5 * std::sin(7 * _clock);
    const double a = 0.25 + 0.25 * pulse;
    const double d = 46;
    const Color hot = rgb255(255, 140, 60, a);
    const Color z = rgb255(255, 90, 40, 0);
    quad(canvas, {{{0, 0}, {BOARD_W, 0}, {BOARD_W, d}, {0, d}}}, {hot, hot, z, z});
    quad(canvas, {{{0, BOARD_H - d}, {BOARD_W, BOARD_H - d}, {BOARD_W, BOARD_H}, {0, BOARD_H}}}, {z, z, hot, hot});
    quad(canvas, {{{0, 0}, {d, 0}, {d, BOARD_H}, {0, BOARD_H}}}, {hot, z, z, hot});
    quad(canvas, {{{BOARD_W - d, 0}, {BOARD_W, 0}, {BOARD_W, BOARD_H}, {BOARD_W - d, BOARD_H}}}, {z, hot, hot, z});
    const char* caption = "FEVER ×3";
    const double size = 22;
    const double width = _font.width(caption, size);
    canvas.text(_font, size, caption, {450 - width / 2, 66 + size}, rgb255(255, 200, 120, 0.6 + 0.4 * pulse));
}
