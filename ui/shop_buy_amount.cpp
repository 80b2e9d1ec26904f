// The buy amount selector at the top of the coin-upgrade pages: one level, ten, or
// as many as the coins pay for with each press of a buy button.
#include "ui/shop_panel.h"
#include "ui/shop_widgets.h"

using namespace ShopWidgets;

void ShopPanel::_buy_amount_picker(kit::Widget& parent) {
    struct Choice {
        BuyAmount amount;
        const char* label;
        const char* tooltip;
    };
    static constexpr std::array<Choice, 3> CHOICES = {
        {{BuyAmount::one, "×1", "Each press buys one level"},
         {BuyAmount::ten, "×10", "Each press buys ten levels, fewer at the level limit"},
         {BuyAmount::max, "Max", "Each press buys as many levels as your coins pay for"}}};
    auto& line = parent.add<kit::HList>();
    line.separation = 6;
    kit::Label& caption = _dim(line, "Buy");
    caption.expand_h = true;
    caption.align_v = kit::Align::center;
    for (const Choice& choice : CHOICES) {
        auto& chip = line.add<kit::Button>(choice.label, "ChipButton");
        chip.keyboard_reachable(std::string("buy amount:") + choice.label);
        chip.size_override = 13;
        chip.min_size = {BUY_AMOUNT_CHIP_W, BUY_AMOUNT_CHIP_H};
        chip.tooltip = choice.tooltip;
        chip.on_pressed = [this, amount = choice.amount] {
            _ctx().set_buy_amount(amount);
            refresh();
        };
        _add_updater([&chip, amount = choice.amount](const GameState& state, const Stats&) {
            set_variation(chip, state.settings.buy_amount == amount ? "ChipActive" : "ChipButton");
        });
    }
}
