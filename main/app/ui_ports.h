// The HUD, the dialogs and the ending screen as the controller sees them, and the
// platform's clocks and random source.
#pragma once

#include "kit/widget.h"
#include "main/core/presentation.h"
#include "main/core/services.h"
#include "ui/ending.h"
#include "ui/hud.h"

class HudPort : public Ports::Hud {
public:
    explicit HudPort(::Hud& hud) : _hud(hud) {}
    void place(Point offset, double scale) override;
    void update(const Ports::HudFrame& frame) override;
    void set_sound(bool on) override { _hud.sound = on; }
    void show_hint(bool on) override { _hud.show_hint(on); }
    void pulse_combo() override { _hud.pulse_combo(); }
    void pulse_board() override { _hud.pulse_board(); }
    void shake_speed() override { _hud.shake_speed(); }
    void flash_blocked() override { _hud.flash_blocked(); }

private:
    ::Hud& _hud;
};

// Dialogs and the ending open over everything else in `host`, the window's root.
class DialogsPort : public Ports::Dialogs {
public:
    explicit DialogsPort(kit::Widget& host) : _host(host) {}
    bool is_open() const override;
    void open_modal(const std::string& title, const std::string& body,
                    std::vector<Ports::DialogButton> buttons) override;
    void open_ending(const std::vector<Ports::EndingRow>& rows, bool reduced_motion) override;
    void close_ending() override;

private:
    kit::Widget& _host;
    ::Ending* _ending = nullptr;  // while it is open
};

class PlatformSystem : public Ports::System {
public:
    double now_ms() override;
    double ticks_ms() override;
    double random_unit() override;
};
