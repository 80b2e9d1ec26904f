// The Stats tab: the table of statistics, the ending again, the income graph, the
// sound, motion and speed settings, export and import of the save, the hard reset,
// and the controls.
#include <memory>

#include "game/game_bridge.h"
#include "game/save.h"
#include "kit/text_area.h"
#include "ui/controls_list.h"
#include "ui/shop_panel.h"
#include "ui/shop_widgets.h"
#include "ui/ui_theme.h"

namespace GB = GameBridge;
using namespace ShopWidgets;

namespace {

// Text of nothing but whitespace gives an empty string, so callers need only one test for "nothing
// entered". For "  ab\n" the first kept index is 2 and the last is 3, which gives substr(2, 2),
// "ab".
std::string trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return "";
    const auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

}  // namespace

// _rebuild comes here for the stats tab, whose signature is just its id. An ordinary refresh
// therefore never rebuilds this page: it is built on selecting the tab or after invalidate, and
// whatever changes in between has to go through an updater.
void ShopPanel::_build_stats() {
    _header(*_content, "Stats");
    _stats_table(*_content);
    kit::Button& ending = _button(*_content, "Reopen ending", "GoldButton");
    ending.on_pressed = [this] { _ctx().show_ending(); };
    // The button is always built and only hidden, because opening the vault does not change this
    // page's signature and so would not cause a rebuild.
    _add_updater([&ending](const GameState& state, const Stats&) { set_visible(ending, GB::vault_opened(state)); });
    _gap(*_content);
    _income_section(*_content);
    _gap(*_content);
    _header(*_content, "Settings");
    _settings(*_content);
    _gap(*_content);
    _header(*_content, "Save data");
    _save_data(*_content);
    _gap(*_content);
    kit::Button& reset = _button(*_content, "Hard reset", "DangerButton");
    reset.on_pressed = [this] { _ctx().hard_reset(); };
    _dim(*_content, "Erases everything, including gems.");
    _gap(*_content, 12);
    // Last, so that the settings and the save data stand where they always stood.
    _header(*_content, "Controls");
    _controls(*_content);
    _gap(*_content, 12);
}

// Each row pairs a caption with a function that formats its value from the state. The labels start
// empty and get their first text from the updaters, which refresh runs straight after the rebuild.
void ShopPanel::_stats_table(kit::Widget& parent) {
    using Value = std::function<std::string(const GameState&)>;
    // Takes a pointer to a Wallet member, so one helper serves every balance. The returned
    // function looks the member up in whichever state it is given and holds no reference to a
    // particular one.
    auto fmt_balance = [](double Wallet::*balance) -> Value {
        return [balance](const GameState& s) { return GB::fmt(s, s.wallet.*balance); };
    };
    auto fmt_counter = [](double PlayStats::*counter) -> Value {
        return [counter](const GameState& s) { return GB::fmt(s, s.stats.*counter); };
    };
    const std::vector<std::pair<std::string, Value>> rows = {
        {"Coins", fmt_balance(&Wallet::coins)},
        {"Coins this run", fmt_balance(&Wallet::run_coins)},
        {"Lifetime coins", fmt_balance(&Wallet::lifetime_coins)},
        {"Coins / sec", [this](const GameState& s) { return GB::fmt(s, _ctx().get_cps_total()); }},
        {"Idle coins / sec (minions)", [](const GameState& s) { return GB::fmt(s, s.cps); }},
        {"Gems", fmt_balance(&Wallet::gems)},
        {"Prestiges", [](const GameState& s) { return GB::fmt(s, static_cast<double>(GB::reshapes(s))); }},
        {"Board",
         [](const GameState& s) {
             const std::int64_t p = GB::current_pattern(s);
             // Pattern numbers count from 0 and the display from 1: pattern 0 reads "#1" and then
             // its name. The name lookup still takes the number from 0.
             return "#" + std::to_string(p + 1) + " " + std::string(GB::pattern_name(p));
         }},
        {"Shots fired", fmt_counter(&PlayStats::shots)},
        {"Pegs hit", fmt_counter(&PlayStats::pegs_hit)},
        {"Balls spent", fmt_counter(&PlayStats::balls_spent)},
        {"Best combo", [](const GameState& s) { return "×" + GB::fmt(s, s.stats.best_combo); }},
        {"Best shot", fmt_counter(&PlayStats::best_shot)},
        {"Revives", fmt_counter(&PlayStats::revives)},
        {"Bucket catches", fmt_counter(&PlayStats::bucket_catches)},
        {"Full clears", fmt_counter(&PlayStats::full_clears)},
        {"Play time", [](const GameState& s) { return GB::fmt_duration(s.stats.play_time); }},
    };
    auto& table = _table(parent);
    for (const auto& row : rows) {
        const Value& value = row.second;  // a plain name, so that the updater can hold a copy
        kit::Label& shown = _table_line(table, row.first);
        // The value function is captured by copy because rows is gone when this method returns.
        // The label is captured by reference: it lives in the page, and _rebuild clears the
        // updaters whenever it disposes of the page.
        _add_updater([&shown, value](const GameState& state, const Stats&) { set_text(shown, value(state)); });
    }
}

kit::VList& ShopPanel::_table(kit::Widget& parent) {
    auto& table = parent.add<kit::VList>();
    table.separation = 4;
    return table;
}

// Returns the value label, not the line, so that the caller can keep updating it or change how it
// wraps. The caption expands, which pushes the value to the right edge.
kit::Label& ShopPanel::_table_line(kit::Widget& table, std::string_view label, std::string_view value) {
    auto& line = table.add<kit::HList>();
    line.separation = 12;
    kit::Label& caption = _dim(line, label);
    caption.expand_h = true;
    auto& shown = line.add<kit::Label>(std::string(value));
    shown.align = kit::TextAlign::right;
    shown.font_override = UiTheme::font(600);
    return shown;
}

// The control lists are fixed text written at build time, so no updater is registered for them.
void ShopPanel::_controls(kit::Widget& parent) {
    auto lines = [this, &parent](const std::vector<ControlsList::Line>& shown) {
        auto& table = _table(parent);
        for (const ControlsList::Line& line : shown) {
            // Both columns wrap, so a long list of keys never widens the panel.
            kit::Label& keys = _table_line(table, line.what, line.keys);
            keys.wrap = true;
            // The caption expands already; letting the keys expand too shares the width between
            // the columns instead of leaving the keys only what their text asks for.
            keys.expand_h = true;
        }
    };
    lines(ControlsList::keyboard());
    _header(parent, "Gamepad");
    lines(ControlsList::gamepad());
}

// The buttons only send commands to the context. Their labels and highlights are read back from
// the state by updaters, so they also follow a setting that changes by some other way.
void ShopPanel::_settings(kit::Widget& parent) {
    auto& toggles = parent.add<kit::FlowRow>();
    kit::Button& sound = _button(toggles, "Sound: On");
    sound.on_pressed = [this] {
        _ctx().toggle_sound();
        // Shows the new label at once. The stats signature stays the same, so this refresh does
        // not dispose of the button whose handler is still running.
        refresh();
    };
    kit::Button& motion = _button(toggles, "Reduced motion: Off");
    motion.on_pressed = [this] {
        _ctx().toggle_reduced_motion();
        refresh();
    };
    // The labels given at creation are placeholders; this replaces them with the real settings in
    // the same refresh that builds the page.
    _add_updater([&sound, &motion](const GameState& state, const Stats&) {
        const bool on = state.settings.sound;
        const bool reduced = state.settings.reduced_motion;
        set_text(sound, std::string("Sound: ") + (on ? "On" : "Off"));
        set_variation(sound, on ? "ToggleOn" : "");
        set_text(motion, std::string("Reduced motion: ") + (reduced ? "On" : "Off"));
        // The highlight means that the reduction is on, not that motion is on.
        set_variation(motion, reduced ? "ToggleOn" : "");
    });

    _dim(parent, "Game speed");
    auto& speeds = parent.add<kit::HList>();
    for (const std::int64_t speed : SPEEDS) {
        kit::Button& b = _button(speeds, std::to_string(speed) + "×");
        b.expand_h = true;
        b.clip_text = true;  // equal shares whatever the labels
        b.size_override = 15;
        // The speed is captured by value, since the loop variable changes with each button.
        b.on_pressed = [this, speed] {
            _ctx().set_speed(speed);
            refresh();
        };
        _add_updater([&b, speed](const GameState& state, const Stats& stats) {
            // With max_speed 2, the buttons for 1 and 2 can be pressed, while 4 is disabled, reads
            // "4× (locked)" and gets the tooltip.
            const bool locked = speed > stats.max_speed;
            set_disabled(b, locked);
            set_tooltip(b, locked ? "Unlock with the Time Warp gem upgrade" : "");
            set_text(b, std::to_string(speed) + (locked ? "× (locked)" : "×"));
            set_variation(b, state.settings.speed == speed ? "ToggleOn" : "");
        });
    }
    kit::Label& hint = _dim(parent);
    _add_updater([&hint](const GameState&, const Stats& stats) {
        // 4 is the last entry of SPEEDS, so the hint goes once nothing is locked. A faster speed
        // added there needs this bound raised as well.
        const bool shown = stats.max_speed < 4;
        set_visible(hint, shown);
        set_text(hint, shown ? "Locked speeds unlock with the Time Warp gem upgrade." : "");
    });
    _readability_settings(parent);
}

// The handlers below hold plain references to widgets of this page. That holds for button presses,
// since the buttons go with the page; only the clipboard answer can arrive later and needs a guard
// of its own.
void ShopPanel::_save_data(kit::Widget& parent) {
    kit::Button& export_button = _button(parent, "Export (copy to clipboard)");
    auto& exported = parent.add<kit::TextArea>();
    exported.read_only = true;
    exported.min_size.y = 76;
    exported.placeholder = "Exported save appears here";
    kit::Label& export_note = _dim(parent);
    export_note.visible = false;
    export_button.on_pressed = [this, &exported, &export_note] {
        const std::string text = _ctx().export_save();
        exported.set_text(text);
        exported.select_all();
        copy_to_clipboard(text);
        set_text(export_note, "Copied to clipboard. You can also select the text above.");
        set_visible(export_note, true);
    };

    auto& pasted = parent.add<kit::TextArea>();
    pasted.min_size.y = 76;
    pasted.placeholder = "Paste a save string to import";
    // Paste for a phone, which has no Ctrl+V, and for a mouse alone.
    auto& import_row = parent.add<kit::HList>();
    import_row.separation = 8;
    kit::Button& paste_button = _button(import_row, "Paste");
    kit::Button& import_button = _button(import_row, "Import");
    for (kit::Button* b : {&paste_button, &import_button}) {
        b->expand_h = true;
        b->clip_text = true;  // equal halves
    }
    kit::Label& import_note = _dim(parent);
    // A successful import rebuilds the page, which would lose a message set on the old label. The
    // flag carries the outcome over to the new label.
    import_note.visible = _import_succeeded;
    if (_import_succeeded) import_note.set_text("Save imported.");
    // Cleared once shown, so the next build of this page does not announce the same import again.
    _import_succeeded = false;
    // A clipboard too large to paste leaves the field empty, which is not the
    // player's doing: until the field changes, Import says why.
    auto refused_paste = std::make_shared<bool>(false);
    const auto say = [&import_note](std::string_view text) {
        set_text(import_note, text);
        set_visible(import_note, true);
    };
    const auto say_too_large = [say] { say("That text is too large to be a save."); };
    pasted.on_paste_too_large = [refused_paste, say_too_large] {
        *refused_paste = true;
        say_too_large();
    };
    pasted.on_changed = [refused_paste] { *refused_paste = false; };
    // The clipboard's text takes the field's place. The browser answers later, maybe
    // after the page was rebuilt: the answer is dropped once the button is gone.
    auto page = std::make_shared<bool>(true);
    paste_button.on_pressed = [this, page, &pasted, &import_note, refused_paste, say, say_too_large] {
        read_clipboard([alive = std::weak_ptr<bool>(page), &pasted, &import_note, refused_paste, say,
                        say_too_large](const platform::ClipboardText& got) {
            // Must stay the first step: once the page is gone, pasted and import_note refer to
            // disposed widgets.
            if (alive.expired()) return;
            if (got.refused) {
                say("The browser did not allow reading the clipboard. Allow it for this page, or paste with Ctrl+V.");
            } else if (got.too_large || (got.text && got.text->size() > Save::MAX_IMPORT_BYTES)) {
                *refused_paste = true;
                say_too_large();
            } else if (!got.text) {
                say("The clipboard holds no text.");
            } else {
                pasted.set_text(*got.text);
                *refused_paste = false;
                set_visible(import_note, false);
            }
        });
    };
    // The length is measured after trimming, so stray blank lines around a save do not count
    // towards the limit. Text of exactly MAX_IMPORT_BYTES is still accepted.
    import_button.on_pressed = [this, &pasted, &import_note, refused_paste, say_too_large] {
        const std::string text = trim(pasted.text());
        set_visible(import_note, true);
        // A refused paste matters only while the field is empty. If the field holds text, that
        // text is tried, whatever happened to an earlier paste.
        if (text.size() > Save::MAX_IMPORT_BYTES || (text.empty() && *refused_paste)) {
            say_too_large();
            return;
        }
        if (text.empty()) {
            set_text(import_note, "Paste a save string first.");
            return;
        }
        // The controller asks first; the page rebuilt after the import says it was made.
        if (!_ctx().import_save(text, [this] { _import_succeeded = true; })) {
            set_text(import_note, "That save string could not be read.");
            return;
        }
        // An accepted string leaves no message on this label; the success text comes from
        // _import_succeeded at the next build.
        set_visible(import_note, false);
    };
}
