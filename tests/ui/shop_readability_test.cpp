// The Stats tab's readability settings: the peg symbols switch and the chips of
// the notation and the interface size, and every amount on the page written in
// the chosen notation.
#include <gtest/gtest.h>

#include "shop_fixture.h"

namespace {

TEST(ShopReadability, SwitchAndChipsSetTheSettingsAndLightTheChosenOne) {
    ShopFixture f;
    f.game.state.wallet.coins = 12345.0;
    f.panel->select_tab("stats");
    // The amount is the last child of the row that holds the "Coins" label. It is looked up anew
    // on each call, so a page that was rebuilt after a click does no harm; without the label the
    // result is "?".
    auto coins_shown = [&] {
        kit::Label* label = f.label("Coins");
        return label ? dynamic_cast<kit::Label&>(*label->parent()->children().back()).text() : "?";
    };
    EXPECT_EQ(coins_shown(), "12.3K");
    ASSERT_NE(f.button("Letters"), nullptr);
    EXPECT_EQ(f.button("Letters")->variation, "ToggleOn");
    EXPECT_EQ(f.button("100%")->variation, "ToggleOn");

    // 12345 keeps three digits in each notation, and engineering takes exponents in steps of
    // three. Letters comes last because it is lit at the start: by then its click is a real
    // change.
    const struct {
        const char* chip;
        const char* coins;
    } notations[] = {{"Scientific", "1.23e4"}, {"Engineering", "12.3e3"}, {"Letters", "12.3K"}};
    for (const auto& n : notations) {
        f.click(*f.button(n.chip));
        EXPECT_EQ(coins_shown(), n.coins) << n.chip;
        for (const char* chip : {"Letters", "Scientific", "Engineering"})
            EXPECT_EQ(f.button(chip)->variation, std::string(chip) == n.chip ? "ToggleOn" : "") << chip;
    }

    // 100% is the starting size, so it too is clicked last. The setting holds the bare percentage.
    for (const char* size : {"125%", "150%", "200%", "100%"}) {
        f.click(*f.button(size));
        EXPECT_EQ(std::to_string(f.game.state.settings.interface_size) + "%", size);
        EXPECT_EQ(f.button(size)->variation, "ToggleOn") << size;
    }

    // The button's text carries its state, so after the click it is found under the new text.
    f.click(*f.button("Peg symbols: Off"));
    EXPECT_TRUE(f.game.state.settings.peg_symbols);
    ASSERT_NE(f.button("Peg symbols: On"), nullptr);
    EXPECT_EQ(f.button("Peg symbols: On")->variation, "ToggleOn");
}

}  // namespace
