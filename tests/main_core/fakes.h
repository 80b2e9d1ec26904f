// Recording stand-ins for everything the controller talks to, and a controller
// wired to them.
#pragma once

#include <cctype>
#include <cstdio>
#include <deque>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "game/game_bridge.h"
#include "game/save.h"
#include "main/core/date_text.h"
#include "main/core/main.h"

namespace fakes {

// Calls are logged as one text each ("place 0,0 1"), so a test compares whole
// sequences.
struct Log {
    std::vector<std::string> lines;
    void add(const std::string& line) { lines.push_back(line); }
    std::size_t count(const std::string& prefix) const {
        std::size_t n = 0;
        for (const auto& l : lines) n += l.rfind(prefix, 0) == 0;
        return n;
    }
    void clear() { lines.clear(); }
};

inline std::string num(double v) {
    char text[64];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}
inline std::string at(Point p) { return num(p.x) + "," + num(p.y); }

// A reaction as one line: its kind, then only the fields it set
// ("peg_hit 100,200 \"+12\" blue minion combo 4").
inline std::string describe(const Reaction& r) {
    std::string line(name_of(r.kind));
    if (r.at != Point{}) line += " " + at(r.at);
    if (r.to != Point{}) line += " to " + at(r.to);
    for (const Point& p : r.points) line += " " + at(p);
    if (!r.text.empty()) line += " \"" + r.text + "\"";
    if (r.kind == ReactionKind::PegHit || r.kind == ReactionKind::Revive || r.peg != PegType::Blue)
        line += " " + std::string(name_of(r.peg));
    if (r.minion) line += " minion";
    if (r.refired) line += " refired";
    if (r.at_peg) line += " at_peg";
    if (!r.heard) line += " unheard";
    if (r.combo != 0) line += " combo " + num(static_cast<double>(r.combo));
    if (r.amount != 0) line += " amount " + num(r.amount);
    return line;
}

struct Feedback : Ports::FeedbackPort {
    Log log;
    bool muted = false;
    void react(const Reaction& r) override { log.add(describe(r)); }
    void set_muted(bool m) override { muted = m; }
    void clear() override { log.add("clear"); }
    // Reactions of that kind.
    std::size_t count(ReactionKind kind) const {
        std::size_t n = 0;
        for (const auto& l : log.lines) n += l.substr(0, l.find(' ')) == name_of(kind);
        return n;
    }
};

struct BoardView : Ports::BoardViewPort {
    Log log;
    const Sim* sim = nullptr;
    bool reduced = false;
    bool peg_symbols = false;
    std::optional<double> aim;
    bool can_fire = false;
    std::size_t preview_points = 0;
    void set_sim(const Sim* s) override { sim = s; }
    void set_reduced_motion(bool r) override { reduced = r; }
    void set_peg_symbols(bool on) override { peg_symbols = on; }
    void place(Point offset, double scale) override { log.add("place " + at(offset) + " " + num(scale)); }
    void show_aim(std::optional<double> a, bool c, const std::vector<Point>& path) override {
        aim = a;
        can_fire = c;
        preview_points = path.size();
    }
    void nudge_launcher() override { log.add("nudge"); }
    void relight_wave() override { log.add("relight_wave"); }
};

struct Hud : Ports::HudPort {
    Log log;
    HudFrame frame;
    std::optional<bool> hint;
    void place(Point offset, double scale) override { log.add("place " + at(offset) + " " + num(scale)); }
    void update(const HudFrame& f) override { frame = f; }
    void set_sound(bool on) override { log.add(on ? "sound on" : "sound off"); }
    void show_hint(bool on) override { hint = on; }
    void pulse_combo() override { log.add("pulse_combo"); }
    void pulse_board() override { log.add("pulse_board"); }
    void shake_speed() override { log.add("shake_speed"); }
    void flash_blocked() override { log.add("flash_blocked"); }
};

struct Panel : Ports::ShopPanelPort {
    int refreshes = 0;
    int invalidations = 0;
    int focus_taken = 0;
    std::vector<std::vector<std::string>> unlocked;
    void refresh() override { ++refreshes; }
    void invalidate() override {
        ++invalidations;
        ++refreshes;
    }
    void on_tabs_unlocked(const std::vector<std::string>& ids) override { unlocked.push_back(ids); }
    void take_focus() override { ++focus_taken; }
    // "minions" is labelled "Minions", as the real tab row has it.
    std::string tab_label(const std::string& id) const override {
        std::string label = id;
        if (!label.empty()) label[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(label[0])));
        return label;
    }
};

struct Dialog {
    std::string title;
    std::string body;
    std::vector<Ports::DialogButton> buttons;
};

// Dialogs stay open until a test presses one of their buttons.
struct Dialogs : Ports::DialogsPort {
    std::vector<Dialog> opened;
    bool modal_open = false;
    int endings = 0;
    bool ending_open = false;
    std::vector<Ports::EndingRow> ending_rows;
    bool is_open() const override { return modal_open || ending_open; }
    void open_modal(const std::string& title, const std::string& body,
                    std::vector<Ports::DialogButton> buttons) override {
        opened.push_back({title, body, std::move(buttons)});
        modal_open = true;
    }
    void open_ending(const std::vector<Ports::EndingRow>& rows, bool) override {
        ++endings;
        ending_open = true;
        ending_rows = rows;
    }
    void close_ending() override { ending_open = false; }
    // Presses the button of that label on the latest dialog.
    bool press(const std::string& label) {
        if (!modal_open || opened.empty()) return false;
        for (auto& b : opened.back().buttons) {
            if (b.label != label) continue;
            modal_open = false;
            if (b.callback) b.callback();
            return true;
        }
        return false;
    }
};

// Lays the board out at once instead of at the end of the frame.
struct Window : Ports::WindowPort {
    Point size{1280, 720};
    Layout::Display shown;
    std::optional<double> content_scale;
    std::optional<bool> rotate;
    double side_min = 0;
    Layout::Display display() const override { return shown; }
    Point window_size() const override { return size; }
    void set_content_scale(double s) override { content_scale = s; }
    void show_rotate_overlay(bool on) override { rotate = on; }
    void set_side_min_width(double w) override { side_min = w; }
    Point board_area_size() const override { return {size.x - side_min, size.y}; }
    void defer(std::function<void()> action) override { action(); }
};

struct Storage : Ports::StoragePort {
    std::optional<GameState> saved;
    int writes = 0;
    bool unreadable = false;  // a save was there that could not be read; `saved` is its backup
    int failing_writes = 0;   // the next writes that fail, as on a full disk
    bool marker = false;
    std::string refused;  // a save was there that could not be read at all
    Save::LoadedSave load_save() override { return {saved, unreadable, refused}; }
    bool write_save(const GameState& s) override {
        ++writes;
        if (failing_writes > 0) {
            --failing_writes;
            return false;
        }
        saved = s;
        return true;
    }
    std::optional<GameState> before_import;  // the game an import replaced
    bool keep_before_import(const GameState& s) override {
        if (failing_writes > 0) {
            --failing_writes;
            return false;
        }
        before_import = s;
        return true;
    }
    bool vault_seen() override { return marker; }
    void mark_vault_seen() override { marker = true; }
    void forget_vault_seen() override { marker = false; }
};

struct System : Ports::SystemPort {
    double now = 1.7e12;
    double ticks = 10000;
    std::deque<double> randoms;
    double now_ms() override { return now; }
    double ticks_ms() override { return ticks; }
    // The player lives in UTC.
    std::tm local_time(double epoch_ms) override { return utc_time(epoch_ms); }
    double random_unit() override {
        if (randoms.empty()) return 0.5;
        const double u = randoms.front();
        randoms.pop_front();
        return u;
    }
};

// A controller with every port recorded.
struct Game {
    Feedback feedback;
    BoardView view;
    Hud hud;
    Panel panel;
    Dialogs dialogs;
    Window window;
    Storage storage;
    System system;
    Main main;

    // With the recording storage, or with `other` (a folder on disk).
    explicit Game(Ports::StoragePort* other = nullptr)
        : main({&view, &feedback, &hud, &panel, &dialogs, &window, other ? other : &storage, &system}) {}

    // A fresh state at the fake clock's time.
    GameState fresh() { return Save::default_state(system.now, 7); }
    void start_with(const GameState& saved) {
        storage.saved = saved;
        main.start();
    }
    GameState& state() { return main.get_state(); }
    PlayStats& play_stats() { return main.get_state().stats; }
    void emit(const SimEvent& e) { main.get_sim().event.emit(e); }
};

}  // namespace fakes
