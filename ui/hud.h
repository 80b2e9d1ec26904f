// The heads-up display over the board: the column of coins, income, gems, vault tag,
// combo and board value; the countdown ring to the next board reset; the speed and
// mute buttons; the first-shot hint. It works in board units and lets every pointer
// event through to the board except on its two buttons.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "game/hud_frame.h"
#include "kit/button.h"
#include "kit/label.h"
#include "kit/panel.h"
#include "kit/simple_widgets.h"
#include "kit/widget.h"

// Its HudFrame fields are what the controller handed over last.
class Hud : public kit::Widget, public HudFrame {
public:
    static constexpr double X = 18;
    static constexpr double LAUNCHER_X = 450;
    static constexpr double LAUNCHER_Y = 40;
    static constexpr double RESET_RING_X = 520;
    static constexpr double RESET_RING_Y = 40;
    static constexpr double RESET_RING_R = 16;
    static constexpr double BLOCKED_HINT_DELAY = 0.15;
    static constexpr double BLOCKED_HINT_FADE = 0.15;
    static constexpr const char* SAVE_FAILED_TEXT = "Your progress could not be saved. Retrying\xE2\x80\xA6";

    Hud();

    std::function<void()> speed_pressed;
    std::function<void()> mute_pressed;

    double board_scale() const { return _board_scale; }
    void layout_buttons(double board_scale);
    void show_hint(bool on);
    void pulse_combo() { _combo_pulse = 1; }
    void pulse_board() { _board_pulse = 1; }
    void shake_speed() { _btn_shake = 1; }
    void flash_blocked() { _blocked_flash = 0.9; }

    void update(double dt) override;
    void layout() override;
    void draw(platform::Canvas& canvas) override;

    // What the countdown ring shows this frame; `shown` false when it is not drawn.
    struct Ring {
        bool shown = false;
        double k = 1;
        double r = 0;
        platform::Vec2 centre;
        double frac = 0;
        bool soon = false;
        std::string digits;
        double digit_size = 0;
    };
    Ring ring() const;
    // How much the ring, the column and the pill grow: on a small board (1 from board
    // scale 0.75 up) so that they stay readable on screen, and with the player's
    // interface size.
    double growth() const;
    // The column's lines from the top, as drawn this frame (for checks and layout).
    struct Line {
        std::string text;
        double size = 0;
        platform::Color color;
        platform::Vec2 at;  // the text's top-left corner, before the column grows
    };
    std::vector<Line> column() const;
    // Opacity of the "Ball in play" pill.
    double blocked_alpha() const;
    // Where the warning that saves fail stands, under the buttons, before it grows.
    platform::Rect save_warning_box() const;

    kit::Button& speed_button() { return *_speed; }
    kit::Button& mute_button() { return *_mute; }
    kit::Panel& hint() { return *_hint; }
    // The areas over the ring and the board line that carry their tooltips; shown
    // only with what they explain.
    kit::Widget& ring_tip() { return *_ring_tip; }
    kit::Widget& board_tip() { return *_board_tip; }
    double combo_pulse() const { return _combo_pulse; }
    double board_pulse() const { return _board_pulse; }

private:
    double _outlined(platform::Canvas& canvas, platform::Vec2 top_left, const std::string& text, double size,
                     platform::Color color, int weight) const;
    void _draw_ring(platform::Canvas& canvas) const;
    void _draw_column(platform::Canvas& canvas) const;
    void _draw_pill(platform::Canvas& canvas) const;
    void _draw_save_warning(platform::Canvas& canvas) const;
    void _draw_mute_icon(platform::Canvas& canvas, platform::Vec2 size) const;
    void _place_tips();

    double _board_scale = 1.0;
    double _interface = 1.0;  // the interface size as a factor
    double _combo_pulse = 0;
    double _board_pulse = 0;
    double _last_board_mult = 1.0;
    double _btn_shake = 0;
    double _blocked_time = 0;
    double _blocked_flash = 0;
    double _speed_x = 0;
    kit::Button* _speed = nullptr;
    kit::Button* _mute = nullptr;
    kit::Panel* _hint = nullptr;
    kit::Widget* _ring_tip = nullptr;
    kit::Widget* _board_tip = nullptr;
};
