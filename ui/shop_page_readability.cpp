// The Stats tab's readability settings: symbols on the coloured pegs, how numbers
// are written and the interface size.
#include <array>
#include <functional>
#include <string>

#include "game/game_state.h"
#include "ui/shop_panel.h"
#include "ui/shop_widgets.h"

using namespace ShopWidgets;

namespace {

struct NotationChoice {
    const char* label;
    Numbers::Notation notation;
};
// The chips appear in this order.
constexpr std::array<NotationChoice, 3> NOTATIONS = {{{"Letters", Numbers::Notation::Letters},
                                                      {"Scientific", Numbers::Notation::Scientific},
                                                      {"Engineering", Numbers::Notation::Engineering}}};

}  // namespace

// Each control follows one pattern: a press sends a command and then refreshes, and an updater
// sets the control's look from the state. No control keeps a value of its own, so it cannot drift
// from the settings.
void ShopPanel::_readability_settings(kit::Widget& parent) {
    auto& toggles = parent.add<kit::FlowRow>();
    kit::Button& symbols = _button(toggles, "Peg symbols: Off");
    symbols.tooltip = "Marks orange, purple and green pegs with a shape as well as their colour";
    symbols.on_pressed = [this] {
        _ctx().toggle_peg_symbols();
        refresh();
    };
    // The text given at creation is only a start value; this replaces it with the saved setting.
    _add_updater([&symbols](const GameState& state, const Stats&) {
        const bool on = state.settings.peg_symbols;
        set_text(symbols, std::string("Peg symbols: ") + (on ? "On" : "Off"));
        set_variation(symbols, on ? "ToggleOn" : "");
    });

    // A row of chips sharing the width, the current one lit.
    const auto chip = [this](kit::Widget& row, const std::string& label, std::function<void()> pick,
                             std::function<bool(const GameState&)> current) {
        // The two functions carry all that differs between the rows: what a press sets and when
        // the chip is lit. They are copied into the handler and the updater, because the
        // parameters end with this call.
        kit::Button& b = _button(row, label);
        b.expand_h = true;
        b.clip_text = true;
        b.size_override = 15;
        b.on_pressed = [this, pick] {
            pick();
            refresh();
        };
        _add_updater([&b, current](const GameState& state, const Stats&) {
            set_variation(b, current(state) ? "ToggleOn" : "");
        });
    };

    _dim(parent, "Numbers");
    auto& notations = parent.add<kit::HList>();
    for (const auto& [label, name] : NOTATIONS) {
        // A copy to capture: the browser build's compiler captures no structured binding.
        const auto notation = name;
        chip(
            notations, label, [this, notation] { _ctx().set_notation(notation); },
            [notation](const GameState& s) { return s.settings.notation == notation; });
    }

    _dim(parent, "Interface size");
    auto& sizes = parent.add<kit::HList>();
    // The chips come from the list of permitted sizes, so a size added there gets a chip here: 125
    // would read 125%. Only an exact match is lit, so a setting outside the list lights none.
    for (const std::int64_t percent : Save::INTERFACE_SIZES) {
        chip(
            sizes, std::to_string(percent) + "%", [this, percent] { _ctx().set_interface_size(percent); },
            [percent](const GameState& s) { return s.settings.interface_size == percent; });
    }
}
