/*
 * Places the HUD at the board's offset and scale, and copies the controller's frame values into
 * it.
 */
#include "main/app/hud_port.h"

void HudPort::place(Point offset, double scale) {
    _hud.rect.x = offset.x;
    _hud.rect.y = offset.y;
    _hud.scale = scale;
    _hud.pivot = {0, 0};
    _hud.layout_buttons(scale);
}

// Copies field by field, so a value added to HudFrame reaches the HUD only with a line here.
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
    _hud.sound = frame.sound;
    _hud.aim_blocked = frame.aim_blocked;
    _hud.save_failed = frame.save_failed;
}
