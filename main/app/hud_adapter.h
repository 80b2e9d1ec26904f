// The HUD as the controller sees it: a widget in board units over the board, placed
// at the board's offset and scaled like it about its top-left corner.
#pragma once

#include "main/core/presentation.h"
#include "ui/hud.h"

class HudAdapter : public Ports::HudPort {
public:
    explicit HudAdapter(Hud& hud) : _hud(hud) {}
    void place(Point offset, double scale) override;
    void update(const HudFrame& frame) override;
    void set_sound(bool on) override { _hud.sound = on; }
    void show_hint(bool on) override { _hud.show_hint(on); }
    void pulse_combo() override { _hud.pulse_combo(); }
    void pulse_board() override { _hud.pulse_board(); }
    void shake_speed() override { _hud.shake_speed(); }
    void flash_blocked() override { _hud.flash_blocked(); }

private:
    Hud& _hud;
};
