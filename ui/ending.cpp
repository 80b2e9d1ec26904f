/*
 * Shows the ending over its host: open() adds it and fills the tiles, layout() fits it to the
 * parent and tops up the confetti, and update() moves the pieces. close() first gives up focus and
 * dialog status, then fades everything out and disposes of the widget, so it lives on briefly with
 * _closing set. With reduced motion the confetti lies still.
 */
#include "ui/ending.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "kit/label.h"
#include "platform/system.h"
#include "ui/overlays.h"
#include "ui/ui_theme.h"

using platform::hex;
using platform::Vec2;

const platform::Color Ending::CONFETTI_COLORS[8] = {UiTheme::GOLD,  UiTheme::ORANGE, hex("#C56BFF"), hex("#5CE07E"),
                                                    hex("#4FA3FF"), hex("#FF7AD9"),  UiTheme::GEM,   hex("#FFF1C2")};

Ending& Ending::open(kit::Widget& host, const std::vector<Row>& rows, bool reduced) {
    Ending& e = host.add<Ending>(reduced);
    // Sized before set_stats(), which chooses two or three columns by the width.
    e.rect = {0, 0, host.rect.w, host.rect.h};
    e.set_stats(rows);
    return e;
}

Ending::Ending(bool reduced, std::function<double()> random)
    : reduced_motion(reduced), _random(random ? std::move(random) : platform::random_unit) {
    own_theme = &UiTheme::build();
    mouse_filter = kit::MouseFilter::ignore;
    Overlays::join(this);
    traps_focus = true;
    _backdrop = &add<Backdrop>(platform::Color{0.01f, 0.02f, 0.06f, 0.7f});
    _confetti = &add<kit::DrawArea>();
    _confetti->on_draw = [this](platform::Canvas& c, Vec2) { _draw_confetti(c); };
    _scroll = &add<kit::ScrollArea>();
    _scroll->mouse_filter = kit::MouseFilter::stop;
    auto& centre = _scroll->add<kit::Center>();
    _box = &centre.add<kit::Panel>();
    kit::StyleBox look = UiTheme::box(hex("#151e44"), 20, hex("#e3a61e"), 2, 28, 22);
    look.shadow = platform::Color{1.0f, 0.77f, 0.24f, 0.25f};
    look.shadow_size = 30;
    _box->box_override = look;
    auto& stack = _box->add<kit::VList>();
    stack.separation = 18;
    auto& title = stack.add<kit::Label>("The Jackpot Vault is open!");
    title.size_override = 44;
    title.font_override = UiTheme::font(700);
    title.color_override = hex("#ffe9a6");
    title.shadow_color = hex("#9a5d00");
    title.shadow_offset = {0, 3};
    title.align = kit::TextAlign::center;
    title.wrap = true;
    _grid = &stack.add<kit::Grid>(3);
    _button = &stack.add<kit::Button>("Back to the board", "GoldButton");
    _button->align_h = kit::Align::center;
    _button->min_size = {220, 52};
    _button->focusable = true;
    _button->on_pressed = [this] { close(); };
    _box->animate(0, 1, 0.3, kit::Ease::linear, [this](double v) { _box->opacity = v; });
}

// After close() this leaves a second time; it is needed for an ending destroyed without being
// closed.
Ending::~Ending() { Overlays::leave(this); }

std::size_t Ending::target_pieces(double width, double height) {
    // One piece per 7000 square units, kept between 80 and 220: 1280 by 720 gives 131, while 640
    // by 480 would give 43 and gets 80.
    const double n = std::floor(width * height / 7000);
    return static_cast<std::size_t>(std::clamp(n, 80.0, 220.0));
}

void Ending::set_stats(const std::vector<Row>& rows) {
    _rows = rows;
    _grid->dispose_children();
    _grid->columns = _visible().x < 640 ? 2 : 3;
    for (const auto& [caption, value] : rows) {
        auto& tile = _grid->add<kit::Panel>("Card");
        tile.expand_h = true;
        auto& stack = tile.add<kit::VList>();
        stack.separation = 0;
        auto& v = stack.add<kit::Label>(value);
        v.align = kit::TextAlign::center;
        v.font_override = UiTheme::font(700);
        v.size_override = 24;
        v.color_override = hex("#ffe9a6");
        auto& c = stack.add<kit::Label>(caption, "DimLabel");
        c.align = kit::TextAlign::center;
    }
}

Ending::Piece Ending::_spawn(bool above) const {
    const double W = rect.w, H = rect.h;
    auto u = [this] { return _random(); };
    Piece p;
    p.pos.x = u() * W;
    // Falling pieces start from 20 units above the top to 60% of the height further up, so they
    // arrive spread out.
    p.pos.y = above ? -20 - u() * H * 0.6 : u() * H;
    p.vel.x = (u() - 0.5) * 60;
    p.vel.y = 70 + u() * 110;
    p.rot = u() * 2 * std::numbers::pi;
    p.vr = (u() - 0.5) * 8;
    p.w = 6 + u() * 6;
    p.h = 9 + u() * 8;
    // A draw of 0.6 picks colour 4; the cap keeps a draw of 1 inside the table.
    p.color = CONFETTI_COLORS[std::min<std::size_t>(7, static_cast<std::size_t>(u() * 8))];
    p.phase = u() * 2 * std::numbers::pi;
    return p;
}

// Pieces are only added: a window made smaller keeps its extra ones.
void Ending::_fill() {
    const std::size_t target = target_pieces(rect.w, rect.h);
    while (_pieces.size() < target) _pieces.push_back(_spawn(!reduced_motion));
    // Still pieces never fall into a new area, so all are scattered afresh over the new size.
    if (reduced_motion) {
        for (auto& p : _pieces) p.pos = {_random() * rect.w, _random() * rect.h};
    }
    _filled_for = _visible();
}

void Ending::layout() {
    if (parent()) rect = {0, 0, parent()->rect.w, parent()->rect.h};
    // Leaves 16 units free on each side: a width of 400 gives a box of 368.
    const double box_w = std::min(560.0, rect.w - 32);
    _box->min_size.x = std::max(0.0, box_w);
    const int cols = rect.w < 640 ? 2 : 3;
    if (_grid->columns != cols) _grid->columns = cols;
    // Refilling at every layout would make still confetti jump, so it waits for a change of size.
    if (_visible() != _filled_for) _fill();
    kit::Widget::layout();
}

void Ending::update(double frame_dt) {
    if (_focus_pending && !_closing) {
        _button->grab_focus();
        _focus_pending = !_button->has_focus();
    }
    if (reduced_motion) return;
    const double dt = std::min(0.05, frame_dt);
    for (auto& p : _pieces) {
        p.phase += 6 * dt;
        p.pos = p.pos + Vec2{p.vel.x + 30 * std::sin(p.phase), p.vel.y} * dt;
        p.rot += p.vr * dt;
        if (p.pos.y > rect.h + 20) {
            // A new piece would start anywhere up to 60% of the height above; it is put just over
            // the edge to keep the fall steady.
            p = _spawn(true);
            p.pos.y = -20;
        }
    }
}

void Ending::_draw_confetti(platform::Canvas& canvas) const {
    for (const auto& p : _pieces) {
        // Narrowing the piece by the cosine looks like tumbling; near edge-on a factor of 0.05
        // remains, so the scale is never zero.
        double flutter = reduced_motion ? 1.0 : std::cos(p.phase);
        if (std::fabs(flutter) <= 0.05) flutter = 0.05;
        canvas.push();
        canvas.translate(p.pos);
        canvas.rotate(p.rot);
        canvas.scale(flutter, 1);
        canvas.fill_rect({-p.w / 2, -p.h / 2, p.w, p.h}, p.color);
        canvas.pop();
    }
}

void Ending::close() {
    if (_closing) return;
    // Set before the callback runs, so a close() from inside it returns at once.
    _closing = true;
    traps_focus = false;
    Overlays::leave(this);
    if (closed) closed();
    _box->animate(_box->opacity, 0, 0.2, kit::Ease::linear, [this](double v) { _box->opacity = v; });
    // This fade outlasts the box's 0.2 s, so the widget is disposed of after both are done.
    _confetti->animate(
        _confetti->opacity, 0, 0.22, kit::Ease::linear,
        [this](double v) {
            _confetti->opacity = v;
            _backdrop->opacity = v;
        },
        [this] { dispose(); });
}

bool Ending::on_key(const platform::KeyEvent& e) {
    if (!e.pressed || e.action != "ui_cancel" || _closing) return false;
    close();
    return true;
}
