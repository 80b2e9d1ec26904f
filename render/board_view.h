// The board view: draws the running simulation once per displayed frame, in board
// units, from the simulation's pegs, balls, minions, bucket and clock. It owns no
// game state, only animation clocks of its own, the sprite cache, the effects
// layer drawn over the board and the fever frame drawn over the effects.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/entities.h"
#include "platform/canvas.h"
#include "platform/font.h"
#include "platform/picture.h"
#include "render/board_view_sprites.h"
#include "render/fx.h"

class Sim;

class BoardView {
public:
    static constexpr double BOARD_W = 900;
    static constexpr double BOARD_H = 720;
    static constexpr platform::Vec2 LAUNCHER{450, 40};
    static constexpr double NUDGE_TIME = 0.12;
    static constexpr double NUDGE_AMP = 4;
    static constexpr platform::Color BLOCKED_PREVIEW = platform::rgb255(154, 166, 214, 0.35);
    static constexpr double MAGNET_RANGE = 130;
    static constexpr platform::Color LIT_COLOR = platform::rgb255(0x2B, 0x3A, 0x55);
    static constexpr double RAIL_Y = 12;
    static constexpr double MINION_FOOT_Y = RAIL_Y + 36;
    static constexpr double MINION_RAIL_Y = MINION_FOOT_Y - 2;
    static constexpr double MINION_BODY_CY = -20;
    static constexpr double MINION_RX = 17;
    static constexpr double MINION_RY = 15;
    static constexpr double MINION_WADDLE = 0.10472;  // 6 degrees
    static constexpr double MINION_SQUASH_TIME = 0.12;
    static constexpr double MINION_BLINK_TIME = 0.1;
    static constexpr double WAVE_SECONDS = 0.5;
    static constexpr double WAVE_Y0 = 150;
    static constexpr double WAVE_Y1 = 620;
    static constexpr double WAVE_BAND = 46;

    // What the view remembers of a minion between frames, to see it drop.
    struct MinionAnim {
        double prev = 0;      // the timer seen in the previous frame
        double interval = 1;  // the last full drop interval observed
        double squash = 0;    // squash time left after a drop
    };

    // `fx` may be none; `background` may be empty (no picture: a flat fill and
    // smaller glows); `font` is the caption font of the fever frame.
    BoardView(std::unique_ptr<Fx> fx, platform::Picture background, platform::Font font);

    // Set by the controller: the simulation (none while there is none), every frame
    // the aim while the pointer is held, whether a shot would be taken now and the
    // predicted path of the shot.
    const Sim* sim = nullptr;
    std::optional<double> aim_angle;
    std::vector<Point> preview_path;
    bool can_fire = true;

    bool reduced_motion() const { return _reduced_motion; }
    // Also passed on to the effects layer.
    void set_reduced_motion(bool on);
    // Orange, purple and green pegs also carry a symbol, for players who cannot
    // tell their colours apart.
    bool peg_symbols = false;

    // Where the board sits in the canvas: its top-left corner and uniform scale.
    void place(platform::Vec2 offset, double scale);

    // A refused shot wobbles the launcher; a timed board reset runs the relight
    // wave down the board. Starting either while it runs restarts it.
    void nudge_launcher() { _nudge = NUDGE_TIME; }
    void relight_wave() { _wave = WAVE_SECONDS; }
    bool wave_active() const { return _wave > 0; }

    // Per displayed frame: update with the real frame time, then draw.
    void update(double delta);
    void draw(platform::Canvas& canvas);

    Fx* fx() { return _fx.get(); }
    bool has_background() const { return !_bg_tex.empty(); }
    double clock() const { return _clock; }
    double last_aim() const { return _last_aim; }
    // The wave's height while it runs, else -1 (as of the last draw).
    double wave_y() const { return _wave_y; }
    const std::map<std::int64_t, MinionAnim>& minion_anims() const { return _minion_anim; }

    // The cached disc sprite of a name and radius: made on first use with that
    // colour and glow, returned as it was made on every later request.
    const DiscSprite& disc(const std::string& name, double r, platform::Color color, double glow,
                           platform::Color glow_color = platform::TRANSPARENT);

private:
    using Canvas = platform::Canvas;
    using Vec2 = platform::Vec2;

    void _blit(Canvas& canvas, const DiscSprite& sprite, Vec2 pos, double alpha = 1) const;
    // Replaces the transform by the board placement and then translation t.
    void _at(Canvas& canvas, Vec2 t) const;

    void _draw_background(Canvas& canvas) const;
    void _draw_walls(Canvas& canvas) const;
    void _draw_rail(Canvas& canvas) const;
    void _draw_wave_band(Canvas& canvas) const;
    void _draw_bucket(Canvas& canvas) const;
    void _draw_launcher(Canvas& canvas, Vec2 shake) const;
    void _draw_fever_frame(Canvas& canvas) const;

    // Pegs and glyphs.
    void _draw_magnet_fields(Canvas& canvas) const;
    void _draw_pegs(Canvas& canvas);
    void _draw_glyph(Canvas& canvas, const Peg& peg, PegType type, Vec2 c, double r, double a, bool lit) const;
    void _draw_bumper(Canvas& canvas, Vec2 c, double r, bool has_bg);

    // Minions, aim preview and balls.
    void _prune_minion_anims();
    void _draw_minions(Canvas& canvas, Vec2 shake);
    void _draw_minion(Canvas& canvas, const Minion& minion, Vec2 shake);
    void _draw_preview(Canvas& canvas) const;
    void _draw_balls(Canvas& canvas);
    void _draw_trail(Canvas& canvas, const Ball& ball, platform::Color color, double width, double alpha) const;

    std::unique_ptr<Fx> _fx;
    platform::Picture _bg_tex;
    platform::Picture _vignette;
    platform::Font _font;
    bool _reduced_motion = false;
    platform::Transform _placement;
    platform::Transform _drawn_in;  // the canvas transform the view was asked to draw in

    double _clock = 0;
    double _frame_dt = 0;
    double _last_aim = 0;
    double _nudge = 0;
    double _wave = 0;
    double _wave_y = -1;
    std::map<std::pair<std::string, double>, DiscSprite> _sprites;
    std::map<std::int64_t, MinionAnim> _minion_anim;
};

// The view as the game runs it: the optional background picture art/bg.jpg, the
// game font and an effects layer of its own.
std::unique_ptr<BoardView> make_board_view();
