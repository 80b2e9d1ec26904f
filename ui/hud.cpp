/*
 * Draws the play screen's readouts over a board of 900 by 720 units and holds its buttons, hint
 * and tooltip areas. Values such as coins, combo and reset_in are read here and never written.
 * update() ages the pulses, refreshes the button texts and places the tooltip areas, and draw()
 * paints from the same values. column() and ring() compute the geometry for both, which keeps a
 * hover area on the thing it explains. Sizes come from two factors, the board's scale given to
 * layout_buttons() and the player's interface size, which growth() combines.
 */
#include "ui/hud.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/numbers.h"
#include "kit/lists.h"
#include "ui/ui_theme.h"

using platform::Color;
using platform::hex;
using platform::rgb255;
using platform::Vec2;

namespace {

constexpr double BOARD_W = 900;
constexpr double BOARD_H = 720;

std::string speed_text(std::int64_t speed) { return std::to_string(speed) + "\xC3\x97"; }

// The literal is split before the 1 because a hex escape takes every hex digit that follows and
// would swallow it.
constexpr const char* BOARD_TIP =
    "Orange hits raise every payout; a reset brings it back toward \xC3\x97"
    "1";

// A hover area for a tooltip over something the HUD draws: it lets every press and
// drag through to the board beneath.
kit::Widget& add_tip(kit::Widget& hud) {
    auto& tip = hud.add<kit::Widget>();
    tip.free_placement = true;
    tip.visible = false;
    return tip;
}

}  // namespace

Hud::Hud() {
    rect = {0, 0, BOARD_W, BOARD_H};
    free_placement = true;
    mouse_filter = kit::MouseFilter::ignore;

    _speed = &add<kit::Button>(speed_text(1), "BarButton");
    _speed->font_override = UiTheme::font(700);
    _speed->on_pressed = [this] {
        if (speed_pressed) speed_pressed();
    };
    _mute = &add<kit::Button>("", "BarButton");
    _mute->tooltip = "Mute";
    _mute->on_pressed = [this] {
        if (mute_pressed) mute_pressed();
    };
    auto& icon = _mute->add<kit::DrawArea>();
    icon.on_draw = [this](platform::Canvas& c, Vec2 size) { _draw_mute_icon(c, size); };

    _ring_tip = &add_tip(*this);
    _board_tip = &add_tip(*this);
    _board_tip->tooltip = BOARD_TIP;

    _hint = &add<kit::Panel>();
    _hint->box_override =
        UiTheme::box(Color{0.03f, 0.05f, 0.14f, 0.78f}, 18, platform::with_alpha(platform::WHITE, 0.16), 1, 22, 12);
    _hint->mouse_filter = kit::MouseFilter::ignore;
    _hint->min_size = {340, 0};
    auto& lines = _hint->add<kit::VList>();
    lines.separation = 2;
    auto& big = lines.add<kit::Label>("Drag anywhere to aim");
    big.font_override = UiTheme::font(700);
    big.size_override = 30;
    big.color_override = UiTheme::TEXT;
    big.align = kit::TextAlign::center;
    auto& small = lines.add<kit::Label>("release to fire");
    small.size_override = 22;
    small.color_override = UiTheme::TEXT_DIM;
    small.align = kit::TextAlign::center;

    layout_buttons(1.0);
}

void Hud::layout_buttons(double scale_of_board) {
    _board_scale = scale_of_board;
    invalidate_layout();  // the hint grows on a small board
    // Aims at 48 units as seen on the scaled board, within 56 to 84 board units before the
    // interface factor. At interface size 1 a scale of 1 gives 56, 0.6 gives 80 and 0.5 gives 84.
    // The 0.01 floor prevents a division by zero.
    const double s = std::clamp(48 / std::max(0.01, scale_of_board * _interface), 56.0, 84.0) * _interface;
    _speed->size_override = std::round(0.4 * s);
    const double gap = 0.18 * s;
    // Laid out from the right edge: with s = 56 the mute button starts at 830 and the speed
    // button, 70 wide, at 749.92.
    _mute->rect = {BOARD_W - 14 - s, 14, s, s};
    _speed->rect = {_mute->rect.x - gap - 1.25 * s, 14, 1.25 * s, s};
    // The resting place, kept apart because the shake in update() moves the rect; ring() measures
    // from it and so stays still.
    _speed_x = _speed->rect.x;
    for (auto& c : _mute->children()) c->rect = {0, 0, s, s};
}

void Hud::show_hint(bool on) { _hint->visible = on; }

void Hud::update(double frame_dt) {
    const double dt = std::min(0.1, frame_dt);
    // The setting is a percentage: 125 becomes 1.25. Zero and negative values leave the last size
    // in force.
    if (const double size = static_cast<double>(interface_size) / 100; size != _interface && size > 0) {
        _interface = size;
        layout_buttons(_board_scale);
    }
    // From 1, the combo pulse dies in a quarter of a second and the board pulse in a third. The
    // cap on dt keeps a long frame from ending them at once.
    _combo_pulse = std::max(0.0, _combo_pulse - 4 * dt);
    _board_pulse = std::max(0.0, _board_pulse - 3 * dt);
    // Counts one unbroken spell of blocked aiming; a single free frame starts it over.
    _blocked_time = aim_blocked ? _blocked_time + dt : 0;
    _blocked_flash = std::max(0.0, _blocked_flash - dt);
    if (std::fabs(board_mult - _last_board_mult) > 1e-9) {
        if (board_mult > _last_board_mult) _board_pulse = 1;
        _last_board_mult = board_mult;
    }
    const std::string label = speed_text(speed);
    if (_speed->text != label) _speed->text = label;
    _speed->opacity = max_speed <= 1 ? 0.6 : 1.0;
    _speed->tooltip = max_speed > 1 ? "Cycle game speed" : "Faster speeds unlock with the Time Warp gem upgrade";
    if (_btn_shake > 0) {
        _btn_shake = std::max(0.0, _btn_shake - 3 * dt);
        // Repeats the place from layout_buttons() and adds a swing that shrinks with the shake:
        // the last step, at 0, adds nothing and leaves the button at rest. A change to that gap or
        // order has to be made here too.
        _speed->rect.x =
            _mute->rect.x - 0.18 * _mute->rect.w - _speed->rect.w + 6 * _btn_shake * std::sin(30 * _btn_shake);
    }
    _mute->tooltip = sound ? "Mute" : "Unmute";
    _place_tips();
}

void Hud::_place_tips() {
    const Ring r = ring();
    _ring_tip->visible = r.shown;
    if (r.shown) {
        const double half = r.r + 3 * r.k;
        _ring_tip->rect = {r.centre.x - half, r.centre.y - half, 2 * half, 2 * half};
        const std::string tip = "The board relights in " + r.digits + " s";
        if (_ring_tip->tooltip != tip) _ring_tip->tooltip = tip;
    }
    // This is the test column() makes for its last line, so back() below is the board line only
    // while the two agree.
    _board_tip->visible = board_mult > 1;
    if (_board_tip->visible) {
        const auto lines = column();
        const Line& last = lines.back();  // the board line closes the column
        const double g = growth();
        const double w = UiTheme::font(700).width(last.text, last.size);
        // The column is drawn scaled by growth(), while this area is not, so place and size are
        // multiplied here.
        _board_tip->rect = {last.at.x * g, last.at.y * g, w * g, last.size * 1.25 * g};
    }
}

void Hud::layout() {
    // The buttons keep the places layout_buttons gave them; the hint is centred.
    if (_hint->visible) {
        const Vec2 m = _hint->combined_min_size();
        const double h = _hint->height_for_width(m.x);
        _hint->rect = {LAUNCHER_X - m.x / 2, 470, m.x, h};
        _hint->scale = growth();
        _hint->pivot = {m.x / 2, h / 2};
    }
}

double Hud::_outlined(platform::Canvas& canvas, Vec2 top_left, const std::string& text, double size, Color color,
                      int weight) const {
    const platform::Font& f = UiTheme::font(weight);
    const Vec2 baseline = top_left + Vec2{0, f.ascent(size)};
    // Integer division, with 4 as the least: size 38 gives 9, size 12 gives 4.
    const double outline = std::max(4, static_cast<int>(size) / 4);
    canvas.text(f, size, text, baseline, color, {Color{6 / 255.0f, 8 / 255.0f, 24 / 255.0f, 0.75f}, outline});
    return f.width(text, size);
}

std::vector<Hud::Line> Hud::column() const {
    // Each line moves up when a line above it is absent.
    std::vector<Line> lines;
    lines.push_back({Numbers::format_number(coins, notation), 38, hex("#FFE9A6"), {48, 26}});
    lines.push_back({Numbers::format_number(cps, notation) + "/s", 18, rgb255(220, 228, 255, 0.8), {18, 74}});
    // With everything shown the gems stand at 97, the vault at 124, the combo at 152 and the board
    // at 192; with only the board line left it stands at 98.
    double y = 98;
    if (gems > 0 || pending_gems >= 1) {
        lines.push_back({Numbers::format_number(gems, notation), 18, hex("#BDF1FF"), {38, y - 1}});
        y += 26;
    }
    if (vault) {
        lines.push_back({"VAULT OPEN", 12, hex("#3A2300"), {18, y}});
        y += 28;
    }
    if (combo > 1) {
        const Color c = combo >= 20 ? hex("#FF6BD5") : combo >= 10 ? hex("#FF8C42") : platform::WHITE;
        // Truncated so the font size stays whole while the pulse shrinks: a pulse of 0.5 gives 31.
        lines.push_back({"\xC3\x97" + std::to_string(combo), std::trunc(26 + 10 * _combo_pulse), c, {18, y}});
        y += 40;
    }
    if (board_mult > 1) {
        const Color c =
            _board_pulse > 0.05 ? platform::mix(hex("#FF8C42"), hex("#FFF1D6"), 0.7 * _board_pulse) : hex("#FF8C42");
        lines.push_back({"Board \xC3\x97" + Numbers::to_fixed(board_mult, 2),
                         std::trunc(20 * (1 + 0.2 * _board_pulse)),
                         c,
                         {18, y}});
    }
    return lines;
}

void Hud::draw(platform::Canvas& canvas) {
    _draw_ring(canvas);
    canvas.push();
    canvas.scale(growth());  // about the board's corner, where the column starts
    _draw_column(canvas);
    canvas.pop();
    _draw_pill(canvas);
    _draw_save_warning(canvas);
}

void Hud::_draw_column(platform::Canvas& canvas) const {
    const auto lines = column();
    // Walks column() by index, so the conditions below must match that method's in kind and order;
    // otherwise a line is drawn in another's style or the index runs past the end.
    std::size_t li = 0;
    canvas.fill_circle({30, 48}, 12, UiTheme::GOLD);
    canvas.fill_circle({30, 48}, 7, hex("#E0A800"));
    _outlined(canvas, lines[li].at, lines[li].text, lines[li].size, lines[li].color, 700);
    ++li;
    _outlined(canvas, lines[li].at, lines[li].text, lines[li].size, lines[li].color, 500);
    ++li;
    if (gems > 0 || pending_gems >= 1) {
        const double y = lines[li].at.y + 1;
        const Vec2 gem[] = {{25, y + 2}, {32, y + 9}, {25, y + 18}, {18, y + 9}};
        canvas.fill_polygon(gem, UiTheme::GEM);
        const double gw = _outlined(canvas, lines[li].at, lines[li].text, 18, lines[li].color, 600);
        // The pending amount follows the owned one, 6 units after its drawn width.
        if (pending_gems >= 1) {
            _outlined(canvas, {44 + gw, y + 4}, "+" + Numbers::format_number(pending_gems, notation), 12,
                      platform::with_alpha(UiTheme::GOLD, 0.7), 600);
        }
        ++li;
    }
    if (vault) {
        const double y = lines[li].at.y;
        const platform::Font& f = UiTheme::font(700);
        const double w = f.width("VAULT OPEN", 12) + 22;
        UiTheme::box(hex("#F2C04A"), 10, rgb255(255, 246, 200, 0.9), 1, 0, 0).draw(canvas, {18, y, w, 20});
        canvas.text(f, 12, "VAULT OPEN", {29, y + 15}, hex("#3A2300"));
        ++li;
    }
    if (combo > 1) {
        _outlined(canvas, lines[li].at, lines[li].text, lines[li].size, lines[li].color, 700);
        ++li;
    }
    if (board_mult > 1) _outlined(canvas, lines[li].at, lines[li].text, lines[li].size, lines[li].color, 700);
}

double Hud::growth() const {
    // The small board's growth judged at the scale the player's size makes of it.
    const double seen = std::max(0.01, _board_scale * _interface);
    return std::min(1.6, std::max(1.0, 0.75 / seen)) * _interface;
}

Hud::Ring Hud::ring() const {
    Ring r;
    // Written as a negation so a NaN interval also means no ring.
    if (!(reset_interval > 0) || !std::isfinite(reset_in)) return r;
    r.shown = true;
    r.k = growth();
    r.r = RESET_RING_R * r.k;
    // Moves out as it grows: k = 1.6 puts it 91 right of the launcher and 3.6 down, before the
    // limit set by the speed button.
    r.centre = {LAUNCHER_X + 70 * (0.5 + 0.5 * r.k), LAUNCHER_Y + 6 * (r.k - 1)};
    // A large interface widens the buttons toward the launcher: the ring keeps clear.
    r.centre.x = std::min(r.centre.x, _speed_x - r.r - 6 * r.k);
    const double left = std::clamp(reset_in, 0.0, reset_interval);
    r.frac = left / reset_interval;
    r.soon = left <= 3;
    // Rounds up to whole seconds, so 2.1 shows 3. The small subtraction keeps 3.0000001 from
    // showing 4.
    r.digits = std::to_string(static_cast<long long>(std::ceil(left - 0.000001)));
    r.digit_size = std::round((left >= 9.5 ? 13 : 14) * r.k);
    return r;
}

void Hud::_draw_ring(platform::Canvas& canvas) const {
    const Ring r = ring();
    if (!r.shown) return;
    constexpr double pi = std::numbers::pi;
    canvas.fill_circle(r.centre, r.r + 3 * r.k, rgb255(10, 14, 36, 0.72));
    canvas.arc(r.centre, r.r, 0, 2 * pi, 48, rgb255(140, 160, 255, 0.22), 4 * r.k);
    const Color col = r.soon ? hex("#FFB36B") : hex("#9BE7FF");
    if (r.frac > 0) {
        // Starts at the top and covers the share of time left: at one half it ends at the bottom,
        // with 24 points.
        const double a0 = -pi / 2, a1 = -pi / 2 + 2 * pi * r.frac;
        const int points = std::max(4, static_cast<int>(48 * r.frac));
        canvas.arc(r.centre, r.r, a0, a1, points, col, 4 * r.k);
        canvas.fill_circle(r.centre + Vec2{std::cos(a0) * r.r, std::sin(a0) * r.r}, 2 * r.k, col);
        canvas.fill_circle(r.centre + Vec2{std::cos(a1) * r.r, std::sin(a1) * r.r}, 2 * r.k, col);
    }
    const platform::Font& f = UiTheme::font(700);
    const double w = f.width(r.digits, r.digit_size);
    const Vec2 base = r.centre + Vec2{-w / 2, (f.ascent(r.digit_size) - f.descent(r.digit_size)) / 2 + 1};
    canvas.text(f, r.digit_size, r.digits, base, r.soon ? hex("#FFD9B0") : hex("#E6EEFF"));
}

double Hud::blocked_alpha() const {
    double a = std::clamp((_blocked_time - BLOCKED_HINT_DELAY) / BLOCKED_HINT_FADE, 0.0, 1.0);
    // A flash overrides the slow fade-in: it shows in full until its last 0.3 s, then fades, so
    // 0.15 s left gives at least 0.5.
    if (_blocked_flash > 0) a = std::max(a, std::min(1.0, _blocked_flash / 0.3));
    return a;
}

void Hud::_draw_pill(platform::Canvas& canvas) const {
    const double a = blocked_alpha();
    if (a <= 0) return;
    // Grown about its right end beside the launcher.
    canvas.push();
    canvas.translate({420, 40});
    canvas.scale(growth());
    canvas.translate({-420, -40});
    const platform::Font& f = UiTheme::font(600);
    const double w = f.width("Ball in play", 13) + 20;
    const platform::Rect box{420 - w, 40 - 11, w, 22};
    UiTheme::box(rgb255(10, 14, 36, 0.78 * a), 11, rgb255(154, 166, 214, 0.55 * a), 1, 0, 0).draw(canvas, box);
    canvas.text(f, 13, "Ball in play", {box.x + 10, box.y + (22 + f.ascent(13) - f.descent(13)) / 2},
                platform::with_alpha(hex("#C9D2F2"), a));
    canvas.pop();
}

platform::Rect Hud::save_warning_box() const {
    // Unscaled: _draw_save_warning() applies growth() about the right corner, so what is seen can
    // reach further left and down than this box.
    const double w = UiTheme::font(600).width(SAVE_FAILED_TEXT, 14) + 24;
    const double right = _mute->rect.x + _mute->rect.w;
    return {right - w, _mute->rect.y + _mute->rect.h + 10, w, 26};
}

void Hud::_draw_save_warning(platform::Canvas& canvas) const {
    if (!save_failed) return;
    const platform::Rect box = save_warning_box();
    // Grown about its top right corner, under the buttons.
    const Vec2 corner{box.x + box.w, box.y};
    canvas.push();
    canvas.translate(corner);
    canvas.scale(growth());
    canvas.translate({-corner.x, -corner.y});
    UiTheme::box(rgb255(92, 18, 30, 0.9), 13, rgb255(255, 128, 128, 0.7), 1, 0, 0).draw(canvas, box);
    const platform::Font& f = UiTheme::font(600);
    canvas.text(f, 14, SAVE_FAILED_TEXT, {box.x + 12, box.y + (26 + f.ascent(14) - f.descent(14)) / 2}, hex("#FFE1E1"));
    canvas.pop();
}

void Hud::_draw_mute_icon(platform::Canvas& canvas, Vec2 size) const {
    // The icon is laid out on a 24 by 24 grid, centred in the button: a size of 48 by 60 gives k =
    // 2 and 6 units above, so at(4, 9) is (8, 24).
    const double k = std::min(size.x, size.y) / 24;
    const Vec2 o{(size.x - 24 * k) / 2, (size.y - 24 * k) / 2};
    auto at = [&](double x, double y) { return o + Vec2{x * k, y * k}; };
    const Color c = sound ? UiTheme::TEXT : platform::with_alpha(UiTheme::TEXT_DIM, 0.9);
    const Vec2 speaker[] = {at(4, 9), at(8, 9), at(13, 5), at(13, 19), at(8, 15), at(4, 15)};
    canvas.fill_polygon(speaker, c);
    if (sound) {
        canvas.arc(at(13, 12), 4 * k, -0.9, 0.9, 10, c, 1.6 * k);
        canvas.arc(at(13, 12), 7.5 * k, -0.95, 0.95, 14, c, 1.6 * k);
    } else {
        canvas.line(at(16, 9), at(21, 15), c, 1.6 * k);
        canvas.line(at(21, 9), at(16, 15), c, 1.6 * k);
    }
}
