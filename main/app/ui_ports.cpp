/*
 * Copies the controller's values into the HUD, turns its dialog requests into widgets under the
 * host, and reads the platform's clocks and random source. Only the dialogs port keeps state: a
 * pointer to the ending while it is open.
 */
#include "main/app/ui_ports.h"

#include "platform/system.h"
#include "ui/modal.h"

void HudPort::place(Point offset, double scale) {
    _hud.rect.x = offset.x;
    _hud.rect.y = offset.y;
    _hud.scale = scale;
    // With the pivot at the top left corner, scaling leaves that corner at the given offset.
    _hud.pivot = {0, 0};
    _hud.layout_buttons(scale);
}

void HudPort::update(const Ports::HudFrame& frame) {
    _hud.coins = frame.coins;
    _hud.cps = frame.cps;
    _hud.gems = frame.gems;
    _hud.pending_gems = frame.pending_gems;
    _hud.vault = frame.vault;
    _hud.combo = frame.combo;
    _hud.board_mult = frame.board_mult;
    _hud.reset_in = frame.reset_in;
    _hud.reset_interval = frame.reset_interval;
    _hud.speed = frame.speed;
    _hud.max_speed = frame.max_speed;
    // This overwrites whatever set_sound put there between frames.
    _hud.sound = frame.sound;
    _hud.aim_blocked = frame.aim_blocked;
}

bool DialogsPort::is_open() const { return Modal::is_open(); }

void DialogsPort::open_modal(const std::string& title, const std::string& body,
                             std::vector<Ports::DialogButton> buttons) {
    std::vector<Modal::ButtonSpec> specs;
    // The buttons arrived by value, so their callbacks can be moved out.
    for (auto& b : buttons)
        specs.push_back({b.label, b.primary, b.danger, b.gold, std::move(b.callback)});
    Modal::open(_host, title, body, std::move(specs));
}

void DialogsPort::open_ending(const std::vector<Ports::EndingRow>& rows, bool reduced_motion) {
    std::vector<::Ending::Row> shown;
    for (const auto& row : rows) shown.emplace_back(row.caption, row.value);
    _ending = &::Ending::open(_host, shown, reduced_motion);
    // Clearing the pointer makes a later close_ending do nothing. The callback captures this port,
    // which must therefore outlive the ending.
    _ending->closed = [this] { _ending = nullptr; };
}

void DialogsPort::close_ending() {
    if (_ending) _ending->close();
}

double PlatformSystem::now_ms() { return static_cast<double>(platform::wall_ms()); }
double PlatformSystem::ticks_ms() { return static_cast<double>(platform::tick_ms()); }
double PlatformSystem::random_unit() { return platform::random_unit(); }
