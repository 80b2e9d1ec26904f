// The shop panel and the controller joined both ways: the controller's view of the
// panel (refresh, invalidate, newly unlocked tabs) and the panel's view of the
// controller (the live state and stats, and every command the panel's buttons give).
#pragma once

#include "main/core/main.h"
#include "main/core/presentation.h"
#include "ui/shop_context.h"
#include "ui/shop_panel.h"

// Two forwarders join the shop panel and the controller without either needing the other's
// concrete type. Calls from the controller go through ShopAdapter to the panel; the panel's
// queries and button commands go through ShopCommands to Main. Neither class keeps state of its
// own or owns what it refers to, so the panel and Main must outlive their adapters.
class ShopAdapter : public Ports::ShopPanelPort {
public:
    explicit ShopAdapter(ShopPanel& panel) : _panel(panel) {}
    void refresh() override { _panel.refresh(); }
    void invalidate() override { _panel.invalidate(); }
    void on_tabs_unlocked(const std::vector<std::string>& ids) override { _panel.on_tabs_unlocked(ids); }
    // The label belongs to the ShopPanel class and not to one panel, hence the static call. It is
    // wrapped in a string because the port returns its text by value.
    std::string tab_label(const std::string& id) const override { return std::string(ShopPanel::tab_label(id)); }
    void take_focus() override { _panel.take_focus(); }

private:
    ShopPanel& _panel;
};

class ShopCommands : public ShopContext {
public:
    explicit ShopCommands(Main& main) : _main(main) {}

    // State, stats and income history are handed out as const references: the panel can read them
    // without a copy being made here, but changes go through the commands below.
    const GameState& get_state() const override { return _main.get_state(); }
    const Stats& get_stats() const override { return _main.get_stats(); }
    double get_cps_total() const override { return _main.get_cps_total(); }
    const IncomeHistory& income_history() const override { return _main.income_history(); }

    void buy(const std::string& id) override { _main.buy(id); }
    void buy_bulk(const std::string& id) override { _main.buy_bulk(id); }
    void set_buy_amount(BuyAmount amount) override { _main.set_buy_amount(amount); }
    void buy_prestige(const std::string& id) override { _main.buy_prestige(id); }
    void prestige() override { _main.prestige(); }
    void equip_power(const std::string& power) override { _main.equip_power(power); }
    void toggle_upgrade(const std::string& id) override { _main.toggle_upgrade(id); }
    // An empty choice is passed on as it is, so Main has to handle the case where no pattern is
    // named.
    void set_board_choice(std::optional<std::int64_t> pattern) override { _main.set_board_choice(pattern); }
    void toggle_sound() override { _main.toggle_sound(); }
    void toggle_reduced_motion() override { _main.toggle_reduced_motion(); }
    void set_notation(Numbers::Notation notation) override { _main.set_notation(notation); }
    void toggle_peg_symbols() override { _main.toggle_peg_symbols(); }
    void set_interface_size(std::int64_t percent) override { _main.set_interface_size(percent); }
    void set_speed(std::int64_t speed) override { _main.set_speed(speed); }
    std::string export_save() override { return _main.export_save(); }
    // The callback is moved on to Main, whose result is returned unchanged. `text` is only a view,
    // so the caller's buffer must stay valid during the call.
    bool import_save(std::string_view text, std::function<void()> imported) override {
        return _main.import_save(text, std::move(imported));
    }
    void hard_reset() override { _main.hard_reset(); }
    void show_ending() override { _main.show_ending(); }

private:
    Main& _main;
};
