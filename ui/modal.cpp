/*
 * Builds a dialog, keeps focus and keys inside it while open, and fades it out before disposing of
 * it. The constructor makes the widgets and joins Overlays; setup then fills in the texts and
 * buttons and picks the one to focus, which update does once the dialog runs. Buttons, backdrop
 * and cancel key all end in close, which leaves Overlays at once, while the widget lives on until
 * the fade ends.
 */
#include "ui/modal.h"

#include <algorithm>

#include "kit/lists.h"
#include "kit/root.h"
#include "ui/overlays.h"
#include "ui/ui_theme.h"

Modal& Modal::open(kit::Widget& host, const std::string& title, const std::string& body,
                   std::vector<ButtonSpec> buttons) {
    Modal& m = host.add<Modal>();
    m.setup(title, body, std::move(buttons));
    return m;
}

bool Modal::is_open() { return Overlays::any_open(); }

Modal::Modal() {
    own_theme = &UiTheme::build();
    mouse_filter = kit::MouseFilter::ignore;
    Overlays::join(this);
    traps_focus = true;
    _backdrop = &add<Backdrop>(platform::Color{0.01f, 0.02f, 0.06f, 0.62f});
    _backdrop->on_press = [this] { close(); };
    auto& centre = add<kit::Center>();
    _box = &centre.add<kit::Panel>("ModalBox");
    auto& stack = _box->add<kit::VList>();
    stack.separation = 14;
    _title = &stack.add<kit::Label>("", "TitleLabel");
    _title->align = kit::TextAlign::center;
    _body = &stack.add<kit::RichText>();
    auto& row = stack.add<kit::HList>();
    row.pack = kit::Align::center;
    _row = &row;
    // Appear: fade in while the box grows from just under its size with a slight overshoot.
    _box->animate(0, 1, 0.14, kit::Ease::linear, [this](double v) { _box->opacity = v; });
    _box->animate(0.96, 1, 0.16, kit::Ease::back_out, [this](double v) { _box->scale = v; });
}

// Covers a dialog destroyed without close; after close this second leave finds nothing to erase.
Modal::~Modal() { Overlays::leave(this); }

void Modal::setup(const std::string& title, const std::string& body, std::vector<ButtonSpec> specs) {
    _title->set_text(title);
    _body->set_markup(body);
    const bool several = specs.size() > 1;
    bool destructive = false;
    for (auto& spec : specs) {
        destructive = destructive || spec.destructive;
        const char* style = spec.primary  ? "PrimaryButton"
                            : spec.danger ? "DangerButton"
                            : spec.gold   ? "GoldButton"
                                          : "";
        auto& b = _row->add<kit::Button>(spec.label, style);
        b.min_size = {110, 48};
        b.focusable = true;
        b.space_presses = !several;
        b.on_pressed = [this, cb = std::move(spec.callback)] {
            if (_closing) return;
            // Closing first means closed runs before the callback, and a callback that opens
            // another dialog finds this one already out of Overlays.
            close();
            if (cb) cb();
        };
        _buttons.push_back(&b);
        if (spec.primary && !_primary) _primary = &b;
    }
    if (!_primary && !_buttons.empty()) _primary = _buttons.front();
    // Comes after the fallback to the first button, so one destructive button overrides even an
    // explicit primary.
    if (destructive) _primary = nullptr;
}

void Modal::close() {
    if (_closing) return;
    _closing = true;
    traps_focus = false;
    Overlays::leave(this);
    if (closed) closed();
    // Starts from the present opacity, so closing during the fade-in does not jump to full.
    _box->animate(_box->opacity, 0, 0.12, kit::Ease::linear, [this](double v) { _box->opacity = v; });
    // The backdrop fades 0.02 longer than the box, and its end disposes of the whole dialog.
    _backdrop->animate(
        _backdrop->opacity, 0, 0.14, kit::Ease::linear, [this](double v) { _backdrop->opacity = v; },
        [this] { dispose(); });
}

void Modal::layout() {
    const double visible_w = parent() ? parent()->rect.w : rect.w;
    rect = {0, 0, visible_w, parent() ? parent()->rect.h : rect.h};
    // Leaves 20 on each side: a parent 400 wide gives a box of 360 and a body of 300.
    const double box_w = std::min(440.0, visible_w - 40);
    _box->min_size.x = std::max(0.0, box_w);
    _body->min_size.x = std::max(0.0, box_w - 60);
    kit::Widget::layout();
    // The pivot needs the box's final size, so it follows the base layout; the box then grows from
    // its centre.
    _box->pivot = {_box->rect.w / 2, _box->rect.h / 2};
}

void Modal::update(double) {
    if (_focus_pending && !_closing) {
        // Without a button to focus the dialog holds the focus itself, so no text
        // field behind it keeps taking keys.
        kit::Widget& target = _primary ? static_cast<kit::Widget&>(*_primary) : *this;
        target.grab_focus();
        // Stays pending until the focus has really arrived, so a failed grab is tried again at the
        // next update.
        _focus_pending = !target.has_focus();
    }
}

void Modal::_move_focus(int step) {
    if (_buttons.empty()) return;
    const kit::Widget* focused = root() ? root()->focused() : nullptr;
    const auto at = std::find(_buttons.begin(), _buttons.end(), focused);
    const int n = static_cast<int>(_buttons.size());
    // From no button, forward lands on the first and backward on the last.
    const int from = at == _buttons.end() ? (step > 0 ? -1 : n) : static_cast<int>(at - _buttons.begin());
    // Adding n keeps the remainder from going negative: of 3 buttons, a step back from 0 gives (-1
    // + 3) % 3 = 2.
    _buttons[static_cast<std::size_t>(((from + step) % n + n) % n)]->grab_focus();
}

bool Modal::on_key(const platform::KeyEvent& e) {
    // A fading dialog lets keys through; an open one also swallows releases.
    if (_closing) return false;
    if (!e.pressed) return true;
    using platform::Key;
    if (e.action == "ui_cancel") {
        close();
    } else if (e.key == Key::tab || e.key == Key::left || e.key == Key::right) {
        _move_focus(e.key == Key::left || (e.key == Key::tab && e.shift) ? -1 : 1);
    }
    return true;
}
