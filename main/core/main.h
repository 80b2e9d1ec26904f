// The root controller: it owns the game state, the stats derived from it, the
// running simulation and the pointer interpreter; it turns frames, input and
// focus changes into simulation steps, coins, statistics, saves and feedback.
#pragma once

#include <cstdint>
#include <memory>
#include <numbers>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/game_state.h"
#include "game/income_history.h"
#include "game/sim.h"
#include "game/sim_event.h"
#include "game/stats.h"
#include "main/core/board_input.h"
#include "main/core/cps_meter.h"
#include "main/core/presentation.h"
#include "main/core/services.h"
#include "main/core/shot_ledger.h"

class Main {
public:
    static constexpr double BOARD_W = Consts::BOARD_W;
    static constexpr double BOARD_H = Consts::BOARD_H;
    // The most real time one update plays.
    static constexpr double MAX_FRAME = 1.0 / 20;
    // The longest gap a frame plays through, as updates of MAX_FRAME; a longer one is
    // time away, which the welcome-back credit pays for as on a return.
    static constexpr double CATCH_UP_SECONDS = 60;
    // Real seconds between the timers' actions.
    static constexpr double SAMPLE_SECONDS = 1.0;
    static constexpr double SAVE_SECONDS = 10.0;
    // A save that failed is tried again this soon; so many failures in a row show in the HUD.
    static constexpr double SAVE_RETRY_SECONDS = 2.0;
    static constexpr int SAVE_FAILURES_SHOWN = 3;
    static constexpr double PANEL_SECONDS = 0.1;
    static constexpr double WALL_SOUND_MS = 80;
    static constexpr double BUMPER_SOUND_MS = 50;

    // Everything the controller talks to besides the simulation; any may be absent.
    struct Wiring {
        Ports::BoardViewPort* board_view = nullptr;
        Ports::FeedbackPort* feedback = nullptr;
        Ports::HudPort* hud = nullptr;
        Ports::ShopPanelPort* panel = nullptr;
        Ports::DialogsPort* dialogs = nullptr;
        Ports::WindowPort* window = nullptr;
        Ports::StoragePort* storage = nullptr;
        Ports::SystemPort* system = nullptr;
    };

    enum class Focus { Paused, CloseRequested, FocusLost, Resumed };

    explicit Main(Wiring wiring);
    ~Main();
    Main(const Main&) = delete;
    Main& operator=(const Main&) = delete;

    // Once, when the window and its widgets exist.
    void start();
    // Not empty when the save on disk could not be read and was left as it is (the
    // storage's word for why): this game then never writes, and its window should
    // close at once with that message.
    const std::string& refused_save() const { return _refused_save; }
    // Once per frame of the platform with the real seconds since the last one, all
    // played: a hidden window's frames come ten a second and each is several updates.
    void advance(double delta);
    // One update: plays at most MAX_FRAME of `delta`; the timers run on all of it.
    void update(double delta);
    void on_focus(Focus focus);

    // The window's visible size changed.
    void on_viewport_resized(double width, double height);
    // The board area's own size changed (or was settled after a window resize).
    void layout_board(Point area_size);
    // A pointer event on the board area; true when it was consumed.
    bool on_board_input(const PointerEvent& event);
    // A named input action ("fire", "speed_1", …, "speed_up", "speed_down", "ui_cancel"
    // to cancel the aim, "focus_shop" to hand the focus to the shop) that no widget
    // took; `echo` for key repeats. True when it was consumed.
    bool on_key_action(std::string_view action, bool echo);
    // Every frame: how far the gamepads' sticks are pushed sideways (-1..1) and which
    // way their d-pads are held (-1, 0, 1), for `real_dt` seconds of real time.
    void on_pad_aim(double stick, int dpad, double real_dt);
    // A gamepad was pulled out: its aim is let go without a shot.
    void on_gamepad_lost();
    // A key bound to `action` was let go.
    void on_key_released(std::string_view action);
    // The arrows turn the aim: a tap by AIM_KEY_STEP, a held key at AIM_KEY_SPEED.
    static constexpr double AIM_KEY_STEP = std::numbers::pi / 360;
    static constexpr double AIM_KEY_SPEED = std::numbers::pi / 4;
    // The aim the board shows: the pointer's while it is held, else the keys' while
    // one of them turns it.
    std::optional<double> shown_aim() const;

    void fire(double angle);
    void set_speed(std::int64_t speed);
    void cycle_speed();
    // One step through the allowed speeds (1, 2, 4) up or down; the HUD's speed
    // button shakes at either end.
    void _step_speed(int step);

    // Commands of the shop panel and the HUD.
    void buy(const std::string& id);
    // The levels the buy amount setting names (one, ten or as many as the coins pay
    // for), each bought as a single purchase would be.
    void buy_bulk(const std::string& id);
    void set_buy_amount(BuyAmount amount);
    void buy_prestige(const std::string& id);
    void prestige();
    void equip_power(const std::string& id);
    void toggle_upgrade(const std::string& id);
    void set_board_choice(std::optional<std::int64_t> pattern);
    void toggle_sound();
    void toggle_reduced_motion();
    // Readability: how amounts are written, symbols on the coloured pegs, and the
    // interface size in per cent (a size that is not offered is ignored).
    void set_notation(Numbers::Notation notation);
    void toggle_peg_symbols();
    void set_interface_size(std::int64_t percent);
    std::string export_save();
    // True when the text is a readable save: the player is then asked whether it
    // replaces the game; once it has (the replaced game kept beside the save),
    // `imported` runs, just before the panel is rebuilt.
    bool import_save(std::string_view text, std::function<void()> imported = {});
    void hard_reset();
    void show_ending();
    void save_now();

    GameState& get_state() { return _state; }
    const Stats& get_stats() const { return _stats; }
    double get_cps_total() const { return _cps.total(); }
    // Coins per second over this session, for the income graph.
    const IncomeHistory& income_history() const { return _income; }
    const Sim& get_sim() const { return *_sim; }
    BoardInput& get_input() { return _input; }
    std::optional<double> aim_angle() const { return _aim_angle; }
    double board_scale() const { return _board_scale; }
    Point board_offset() const { return _board_offset; }
    bool hint_shown() const { return _hint_shown; }

private:
    Stats _recompute_stats();
    void _apply_stats();
    void _new_simulation();
    void _add_coins(double n, bool from_minion);
    void _reset_cps();
    void _credit_shot(const Ball& ball, double amount);
    // A shot the simulation accepted.
    void _count_shot();
    void _check_unlocks();
    // A coin level was just bought; `heard` plays the buy sound.
    void _after_level_bought(const std::string& id, bool heard);
    void _apply_ui_scale(double height);
    // Hands the state's settings to the views: sound, motion and peg symbols.
    void _apply_view_settings();
    // Lays the window out again for its size (and the interface size).
    void _relayout();
    // The simulation, play time, samples and saves of one update.
    void _tick(double real_dt);
    // The frame's values to the views, once per update or frame.
    void _present(double real_dt);
    void _hand_off(double real_dt);
    void _ring_orange_pegs();
    void _refresh_panel();
    void _cancel_aim();
    bool _dialog_open() const;
    std::vector<std::int64_t> _allowed_speeds() const;

    void _on_sim_event(const SimEvent& event);
    void _book(const SimEvent& event);
    void _feedback(const SimEvent& event);
    void _react(const Reaction& reaction);
    // Where a last call's text stands: at the peg of the ball's last paying hit.
    void _react_last_call(const Ball& ball, double bonus);

    void _check_offline();
    // Once at start-up: the save could not be read, and the backup saved at
    // `backup_ms` was loaded, or a new game begun.
    void _import(GameState next, const std::function<void()>& imported);
    void _tell_unreadable_save(std::optional<double> backup_ms);
    // The game did not run since `since_ms`: credited as time away.
    void _away_since(double since_ms);
    void _reshape();
    void _erase_everything();
    void _replace_state(GameState next);
    void _celebrate_vault();
    void _open_dialog(const std::string& title, const std::string& body, std::vector<Ports::DialogButton> buttons);
    double _now_ms();
    GameState _fresh_state();

    Wiring _ports;
    std::unique_ptr<Ports::SystemPort> _own_system;  // when the wiring brings none
    GameState _state;
    Stats _stats;
    std::unique_ptr<Sim> _sim;
    SimEventHook::Token _sim_token = 0;
    BoardInput _input;

    bool _started = false;
    std::string _refused_save;
    bool _loaded = false;
    ShotLedger _shots;
    CpsMeter _cps;
    IncomeHistory _income;
    double _second_timer = 0;
    double _save_timer = 0;
    double _panel_timer = 0;
    double _last_frame_ms = 0;  // wall clock at the latest frame
    int _save_failures = 0;     // saves failed since the last one written
    bool _hint_shown = false;

    double _last_wall_ms = 0;
    double _last_bumper_ms = 0;
    bool _ring_orange_next_frame = false;

    double _board_scale = 1.0;
    double _content_scale = 1.0;  // the interface scale last given to the window
    Point _board_offset;
    std::optional<double> _aim_angle;
    bool _aim_left_held = false;
    bool _aim_right_held = false;
    std::vector<Point> _preview;  // reused every frame
};
