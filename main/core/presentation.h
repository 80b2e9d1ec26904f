// What the controller asks of the presentation: the board view, the effects and
// sounds, the HUD, the shop panel, the dialogs and the window. The app wires the
// real widgets in; tests wire recorders; any of them may be absent.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/entities.h"
#include "game/hud_frame.h"
#include "game/reaction.h"
#include "main/core/layout.h"

class Sim;

namespace Ports {

class BoardViewPort {
public:
    virtual ~BoardViewPort() = default;
    // The simulation to draw; none while there is none.
    virtual void set_sim(const Sim* sim) = 0;
    virtual void set_reduced_motion(bool reduced) = 0;
    virtual void set_peg_symbols(bool on) = 0;
    // Top-left corner in the board area and the uniform scale.
    virtual void place(Point offset, double scale) = 0;
    // Every frame: the aim while the pointer is held, whether a shot would be taken,
    // and the predicted path to draw.
    virtual void show_aim(std::optional<double> aim_angle, bool can_fire, const std::vector<Point>& preview_path) = 0;
    // A refused shot.
    virtual void nudge_launcher() = 0;
    // A board reset.
    virtual void relight_wave() = 0;
};

// The effects and the sounds: every reaction the controller reports goes here;
// how each looks and sounds is the presentation's business.
class FeedbackPort {
public:
    virtual ~FeedbackPort() = default;
    virtual void react(const Reaction& reaction) = 0;
    virtual void set_muted(bool muted) = 0;
    // Drops every effect in flight (a new board).
    virtual void clear() = 0;
};

class HudPort {
public:
    virtual ~HudPort() = default;
    // Placed and scaled like the board; lays out its buttons for the scale.
    virtual void place(Point offset, double scale) = 0;
    virtual void update(const HudFrame& frame) = 0;
    virtual void set_sound(bool on) = 0;
    virtual void show_hint(bool on) = 0;
    virtual void pulse_combo() = 0;
    virtual void pulse_board() = 0;
    virtual void shake_speed() = 0;
    virtual void flash_blocked() = 0;
};

class ShopPanelPort {
public:
    virtual ~ShopPanelPort() = default;
    virtual void refresh() = 0;
    // Rebuilds the page and the tab row, then refreshes.
    virtual void invalidate() = 0;
    virtual void on_tabs_unlocked(const std::vector<std::string>& ids) = 0;
    // The label of the tab an unlock id opens ("Minions"); empty when there is none.
    virtual std::string tab_label(const std::string& id) const = 0;
    // Takes the keyboard focus onto its first button that buys, so the arrow keys and
    // Enter (or a gamepad's d-pad and A) shop from there.
    virtual void take_focus() {}
};

struct DialogButton {
    std::string label = "OK";
    bool primary = false;
    bool danger = false;
    bool gold = false;
    std::function<void()> callback;  // runs once the dialog starts closing
    // Confirms what cannot be undone: neither Enter nor the fire key presses it until
    // the player moves the focus onto it.
    bool destructive = false;
};

// One caption and value of the ending screen.
struct EndingRow {
    std::string caption;
    std::string value;
    friend bool operator==(const EndingRow&, const EndingRow&) = default;
};

// The modal dialog and the ending screen.
class DialogsPort {
public:
    virtual ~DialogsPort() = default;
    // Whether a dialog or the ending screen is open.
    virtual bool is_open() const = 0;
    // The body uses the bracket-tag markup of dialogs.
    virtual void open_modal(const std::string& title, const std::string& body, std::vector<DialogButton> buttons) = 0;
    virtual void open_ending(const std::vector<EndingRow>& rows, bool reduced_motion) = 0;
    // Starts closing an ending screen that is still open; nothing otherwise.
    virtual void close_ending() = 0;
};

class WindowPort {
public:
    virtual ~WindowPort() = default;
    virtual Layout::Display display() const = 0;
    // The visible size in pixels.
    virtual Point window_size() const = 0;
    virtual void set_content_scale(double scale) = 0;
    virtual void show_rotate_overlay(bool on) = 0;
    virtual void set_side_min_width(double width) = 0;
    // The board area's current size in its own coordinates.
    virtual Point board_area_size() const = 0;
    // Runs the action at the end of the frame, once the widgets have their sizes.
    virtual void defer(std::function<void()> action) = 0;
};

}  // namespace Ports
