// The player's commands from the shop panel and the HUD, the dialogs they open,
// the welcome-back check and the vault's ending.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/game_bridge.h"
#include "game/save.h"
#include "main/core/date_text.h"
#include "main/core/main.h"

namespace Bridge = GameBridge;

namespace {

// Fills the one %s of a dialog body.
std::string fill(std::string_view body, const std::string& value) {
    std::string out(body);
    // Only the first %s is replaced, and a body without one comes back unchanged.
    if (const auto at = out.find("%s"); at != std::string::npos) out.replace(at, 2, value);
    return out;
}

Ports::DialogButton button(std::string label, std::function<void()> action = {}) {
    Ports::DialogButton b;
    b.label = std::move(label);
    b.callback = std::move(action);
    return b;
}

Ports::DialogButton primary(std::string label, std::function<void()> action = {}) {
    Ports::DialogButton b = button(std::move(label), std::move(action));
    b.primary = true;
    return b;
}

Ports::DialogButton danger(std::string label, std::function<void()> action) {
    Ports::DialogButton b = button(std::move(label), std::move(action));
    b.danger = true;
    return b;
}

// The button that wipes the run or the whole game.
Ports::DialogButton destructive(Ports::DialogButton b) {
    b.destructive = true;
    return b;
}

}  // namespace

void Main::_open_dialog(const std::string& title, const std::string& body, std::vector<Ports::DialogButton> buttons) {
    // An aim still held would otherwise carry on beneath the dialog. Without a dialogs port
    // nothing opens, so the buttons' actions never run.
    _cancel_aim();
    if (_ports.dialogs) _ports.dialogs->open_modal(title, body, std::move(buttons));
}

void Main::buy(const std::string& id) {
    if (Bridge::buy(_state, id)) _after_level_bought(id, true);
}

void Main::buy_bulk(const std::string& id) {
    // Each level goes through the purchase as a press of its own, so the stats, the
    // simulation's reaction and the unlocks follow it level by level; the buy sound
    // plays once for the press.
    bool first = true;
    Bridge::buy_bulk(_state, id, _state.settings.buy_amount, [&] {
        _after_level_bought(id, first);
        first = false;
    });
}

void Main::set_buy_amount(BuyAmount amount) {
    _state.settings.buy_amount = amount;
    _refresh_panel();
}

void Main::_after_level_bought(const std::string& id, bool heard) {
    // Taken before _apply_stats(), which gives the simulation its new stats. Only a list that has
    // grown shows that a minion joined, and it also guarantees that back() below has an element.
    const std::size_t minions_before = _sim->minions.size();
    _apply_stats();
    _react({.kind = ReactionKind::Bought, .heard = heard});
    _check_unlocks();
    // Only a flag is set here; the next _present() rings the pegs and clears it, so several levels
    // bought in one press ring them once.
    if (id == "orangeCount") _ring_orange_next_frame = true;
    if (id == "minion" && _sim->minions.size() > minions_before)
        _react({.kind = ReactionKind::NewMinion, .at = {_sim->minions.back().x, 0}});
}

void Main::buy_prestige(const std::string& id) {
    // Read before the purchase, because only the step from closed to open starts the ending; later
    // purchases with the vault already open get the ordinary reaction.
    const bool was_open = Bridge::vault_opened(_state);
    if (!Bridge::buy_prestige(_state, id)) return;
    _apply_stats();
    _check_unlocks();
    if (!was_open && Bridge::vault_opened(_state)) {
        // The opened vault is saved before show_ending() writes the seen marker, so the marker is
        // not stored ahead of the purchase it belongs to.
        save_now();
        _celebrate_vault();
    } else {
        _react({.kind = ReactionKind::Bought});
    }
}

// Only asks the question: the state changes in _reshape(), which runs from the dialog's button.
void Main::prestige() {
    if (!Bridge::can_prestige(_state)) return;
    _open_dialog("Reshape the board?",
                 fill("You will gain [color=#7fe3ff][b]%s[/b][/color].\n\nCoins, coin "
                      "upgrades and minions reset. Gems, gem upgrades, stats and settings are "
                      "kept, and a new peg pattern awaits.",
                      Bridge::counted(Bridge::fmt(_state, Bridge::gems_available(_state)), "gem")),
                 {button("Not yet"), destructive(primary("Reshape", [this] { _reshape(); }))});
}

void Main::_reshape() {
    // The order matters from here: the stats come from the new state, and the simulation is built
    // from both.
    _state = Bridge::do_prestige(_state);
    _stats = _recompute_stats();
    _new_simulation();
    _reset_cps();
    // The same session goes on, so the income history is marked, whereas _replace_state() clears
    // it.
    _income.mark_reshape();
    _react({.kind = ReactionKind::Reshaped});
    // Saved at once instead of at the next regular save, so closing the game now does not bring
    // back the run from before the reshape.
    save_now();
    if (_ports.panel) _ports.panel->invalidate();
}

void Main::equip_power(const std::string& id) {
    _state.equipped_power = power_from_name(id);
    // The state alone does not reach the running simulation; the recomputed stats carry the change
    // there.
    _apply_stats();
}

void Main::toggle_upgrade(const std::string& id) {
    Bridge::flip_toggle(_state, id);
    _apply_stats();
}

void Main::set_board_choice(std::optional<std::int64_t> pattern) {
    std::optional<double> choice;
    if (pattern) choice = static_cast<double>(*pattern);
    // An empty pattern is passed on as an empty choice. No simulation is built here, so the board
    // in play stays as it is.
    Bridge::set_board_choice(_state, choice);
}

void Main::toggle_sound() {
    const bool on = !_state.settings.sound;
    _state.settings.sound = on;
    if (_ports.feedback) _ports.feedback->set_muted(!on);
    if (_ports.hud) _ports.hud->set_sound(on);
    _refresh_panel();
}

void Main::toggle_reduced_motion() {
    const bool on = !_state.settings.reduced_motion;
    _state.settings.reduced_motion = on;
    if (_ports.board_view) _ports.board_view->set_reduced_motion(on);
}

void Main::set_notation(Numbers::Notation notation) {
    _state.settings.notation = notation;
    _refresh_panel();
}

void Main::toggle_peg_symbols() {
    _state.settings.peg_symbols = !_state.settings.peg_symbols;
    if (_ports.board_view) _ports.board_view->set_peg_symbols(_state.settings.peg_symbols);
}

void Main::set_interface_size(std::int64_t percent) {
    const auto& sizes = Save::INTERFACE_SIZES;
    // Checked before anything is stored, so a size that is not offered changes neither the setting
    // nor the layout.
    if (std::find(sizes.begin(), sizes.end(), percent) == sizes.end()) return;
    _state.settings.interface_size = percent;
    _relayout();
}

void Main::_apply_view_settings() {
    if (_ports.feedback) _ports.feedback->set_muted(!_state.settings.sound);
    if (_ports.board_view) {
        _ports.board_view->set_reduced_motion(_state.settings.reduced_motion);
        _ports.board_view->set_peg_symbols(_state.settings.peg_symbols);
    }
}

void Main::_relayout() {
    if (!_ports.window) return;
    const Point size = _ports.window->window_size();
    on_viewport_resized(size.x, size.y);
}

std::string Main::export_save() {
    // Gives the exported text the time of the export instead of that of the last save.
    _state.last_seen = _now_ms();
    return Bridge::export_save(_state);
}

bool Main::import_save(std::string_view text, std::function<void()> imported) {
    std::optional<GameState> read = Bridge::import_save(text);
    if (!read) return false;
    // std::function needs a callable that can be copied. The shared pointer lets copies of the
    // button's action refer to one parsed game, which is moved out when the player confirms.
    auto next = std::make_shared<GameState>(std::move(*read));
    _open_dialog("Import this save?",
                 "Replace your current game with the imported one?\n\nYour current game is kept in the file "
                 "[b]" +
                     std::string(Save::BEFORE_IMPORT_FILE) + "[/b] beside the save.",
                 {primary("Cancel"), destructive(danger("Replace", [this, next, imported = std::move(imported)] {
                      _import(std::move(*next), imported);
                  }))});
    return true;
}

void Main::_import(GameState next, const std::function<void()>& imported) {
    // The game it replaces is on disk first, where the player can take it back by hand.
    _state.last_seen = _now_ms();
    // A failed copy ends the import with the current game still running and `imported` not called.
    // Without a storage port there is nowhere to keep a copy, and the import goes ahead.
    if (_ports.storage && !_ports.storage->keep_before_import(_state)) {
        _open_dialog("Import not made",
                     "Your current game could not be kept in " + std::string(Save::BEFORE_IMPORT_FILE) +
                         ", so it was not replaced.",
                     {primary("OK")});
        return;
    }
    if (imported) imported();
    _replace_state(std::move(next));
}

void Main::hard_reset() {
    _open_dialog("Hard reset?",
                 "This erases [b]everything[/b]: coins, gems, upgrades and stats. It cannot be "
                 "undone.",
                 {primary("Cancel"), destructive(danger("Erase everything", [this] { _erase_everything(); }))});
}

void Main::_erase_everything() {
    _replace_state(_fresh_state());
    // The marker belongs to the erased game. Left in place, it would make start() treat the new
    // game's ending as already shown.
    if (_ports.storage) _ports.storage->forget_vault_seen();
    _hint_shown = true;
    if (_ports.hud) _ports.hud->show_hint(true);
}

void Main::_replace_state(GameState next) {
    // Compared before the old state is overwritten, so the window is laid out again only when the
    // interface size differs.
    const bool resized = next.settings.interface_size != _state.settings.interface_size;
    _state = std::move(next);
    _stats = _recompute_stats();
    // The views hold their own copies of sound, motion and symbol settings, so the new state's
    // values have to be handed over.
    _apply_view_settings();
    if (resized) _relayout();
    _new_simulation();
    _reset_cps();
    _income.clear();  // another game's income is not this one's
    // save_now() stamps last_seen with the present time, so an imported game gets no welcome-back
    // credit for the time since its export.
    save_now();
    if (_ports.panel) _ports.panel->invalidate();
}

void Main::_check_offline() {
    const double now = _now_ms();
    // Uses _stats as they stand, so they must already match the state; start() computes them
    // before it calls this.
    const Save::OfflineEarnings away = Save::compute_offline(_state, now, _stats);
    // Stamped even when nothing was earned, so the next check starts from here and does not count
    // the same stretch twice.
    _state.last_seen = now;
    if (!(away.coins > 0)) return;
    // Paid straight into the wallet, not through _add_coins(), so the lump sum does not inflate
    // the coins per second.
    _state.wallet.earn(away.coins);
    _open_dialog("Welcome back!",
                 "You were away for [b]" + Bridge::fmt_duration(away.seconds) +
                     "[/b].\nYour minions kept the pegs busy and earned\n\n[center][font_size=30]"
                     "[color=#ffe9a6][b]+" +
                     Bridge::counted(Bridge::fmt(_state, away.coins), "coin") + "[/b][/color][/font_size][/center]",
                 {primary("Collect")});
    // The coins are already in the wallet, and the Collect button has no action of its own. Saving
    // now writes the credit together with the new last_seen.
    save_now();
}

void Main::_tell_unreadable_save(std::optional<double> backup_ms) {
    // backup_ms chooses the ending of the message: with a value it names the backup's local date
    // and time, without one it says that a new game began.
    const std::string said = "Your last save could not be read. ";
    const std::string body =
        backup_ms ? said + "The backup from " + date_time_text(_ports.system->local_time(*backup_ms)) + " was loaded."
                  : said + "A new game was started; the unreadable file was kept.";
    // Opened last, so it stands over a welcome-back greeting and is read first.
    _open_dialog("Save problem", body, {primary("OK")});
}

void Main::_away_since(double since_ms) {
    // Saves while the game ran may have stamped a later time already.
    _state.last_seen = std::max(_state.last_seen, since_ms);
    _check_offline();
}

void Main::show_ending() {
    // Closes an ending that may still be open, so that a second call does not stack another on
    // top.
    if (_ports.dialogs) _ports.dialogs->close_ending();
    // Comes before the test for a dialogs port, so the ending counts as seen even where none can
    // be shown.
    if (_ports.storage) _ports.storage->mark_vault_seen();
    _cancel_aim();
    if (!_ports.dialogs) return;
    const PlayStats& play = _state.stats;
    const std::vector<Ports::EndingRow> rows = {
        {"Lifetime coins", Bridge::fmt(_state, _state.wallet.lifetime_coins)},
        {"Prestiges", Bridge::fmt(_state, static_cast<double>(Bridge::reshapes(_state)))},
        {"Shots fired", Bridge::fmt(_state, play.shots)},
        {"Pegs hit", Bridge::fmt(_state, play.pegs_hit)},
        {"Best combo", "×" + Bridge::fmt(_state, play.best_combo)},
        {"Play time", Bridge::fmt_duration(play.play_time)},
    };
    _ports.dialogs->open_ending(rows, _state.settings.reduced_motion);
}

void Main::_celebrate_vault() {
    _react({.kind = ReactionKind::VaultOpened});
    // Done before show_ending(), so the panel is told of the opened vault by the time the ending
    // covers the game.
    if (_ports.panel) _ports.panel->invalidate();
    show_ending();
}
