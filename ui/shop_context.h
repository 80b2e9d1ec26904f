// What the shop panel needs of the controller: the live state and stats to read,
// and the player's commands. The panel never changes the state itself; it calls a
// command and reads the state again. The app adapts the controller to this.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "game/game_state.h"
#include "game/income_history.h"
#include "game/stats.h"

class ShopContext {
public:
    virtual ~ShopContext() = default;

    // Read afresh on every refresh, never kept across refreshes.
    virtual const GameState& get_state() const = 0;
    virtual const Stats& get_stats() const = 0;
    // Coins per second over the controller's rolling window, all sources.
    virtual double get_cps_total() const = 0;
    // Coins per second over this session, for the income graph.
    virtual const IncomeHistory& income_history() const = 0;

    virtual void buy(const std::string& id) = 0;
    // As many levels as the buy amount setting names, each a purchase of its own.
    virtual void buy_bulk(const std::string& id) = 0;
    virtual void set_buy_amount(BuyAmount amount) = 0;
    virtual void buy_prestige(const std::string& id) = 0;
    // Asks the player to confirm, then reshapes the board.
    virtual void prestige() = 0;
    virtual void equip_power(const std::string& power) = 0;
    virtual void toggle_upgrade(const std::string& id) = 0;
    // A pattern index, or none for "next in order".
    virtual void set_board_choice(std::optional<std::int64_t> pattern) = 0;
    virtual void toggle_sound() = 0;
    virtual void toggle_reduced_motion() = 0;
    virtual void set_notation(Numbers::Notation notation) = 0;
    virtual void toggle_peg_symbols() = 0;
    // One of Save::INTERFACE_SIZES, in per cent.
    virtual void set_interface_size(std::int64_t percent) = 0;
    // Lowered to the stats' max_speed by the controller.
    virtual void set_speed(std::int64_t speed) = 0;
    virtual std::string export_save() = 0;
    // True when the text was a readable save: the player is asked whether it
    // replaces the game, and once it has, `imported` runs before the panel is
    // invalidated.
    virtual bool import_save(std::string_view text, std::function<void()> imported) = 0;
    // Asks the player to confirm, then erases everything.
    virtual void hard_reset() = 0;
    virtual void show_ending() = 0;
};
