// The buy amount chips above the coin-upgrade rows, and the prices and purchases
// of the rows under each amount.
#include <gtest/gtest.h>

#include "shop_fixture.h"

namespace {

// The chip with exactly this label.
kit::Button* chip(ShopFixture& f, std::string_view label) {
    kit::Button* b = f.button(label);
    // The fixture gives the first button whose text starts with the label, and "×1" also starts
    // "×10". A near match yields null here and the search does not go on, so this relies on ×1
    // standing before ×10.
    return b && b->text == label ? b : nullptr;
}

TEST(ShopBuyAmount, OneLevelIsChosenAtFirstAndTheRowsShowTheirSinglePrice) {
    ShopFixture f;
    kit::Button* one = chip(f, "×1");
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->variation, "ChipActive");
    EXPECT_EQ(chip(f, "×10")->variation, "ChipButton");
    EXPECT_EQ(chip(f, "Max")->variation, "ChipButton");
    EXPECT_EQ(f.row("pegValue")->buy_button().text, "10");
    EXPECT_TRUE(f.row("pegValue")->buy_button().disabled);
    for (const char* tab : {"pegs", "minions"}) {
        f.unlock(tab);
        f.panel->select_tab(tab);
        EXPECT_NE(chip(f, "Max"), nullptr) << tab;
    }
    f.panel->select_tab("stats");
    EXPECT_EQ(chip(f, "Max"), nullptr);
}

TEST(ShopBuyAmount, TenLevelsArePricedTogetherAndStopAtTheCap) {
    ShopFixture f;
    f.click(*chip(f, "×10"));
    EXPECT_EQ(f.game.state.settings.buy_amount, BuyAmount::ten);
    // Five refreshes 0.1 s apart let the chips and the rows catch up with the changed setting.
    f.play(0.5);
    EXPECT_EQ(chip(f, "×10")->variation, "ChipActive");
    // Peg Value stops at its cap of 6: 10 + 20 + 40 + 80 + 160 + 320.
    UpgradeRow* peg = f.row("pegValue");
    EXPECT_EQ(peg->buy_button().text, "630\n×6");
    // Ten levels from 10, each twice the last, sum to 10 times 1023, or 10230.
    EXPECT_EQ(f.row("aim")->buy_button().text, "10.2K\n×10");
    f.set_coins(629);
    f.play(0.5);
    EXPECT_TRUE(peg->buy_button().disabled);
    // Ball Cap's three levels to its cap cost 50 + 100 + 200: affordable alone.
    EXPECT_EQ(f.row("ballCap")->buy_button().text, "350\n×3");
    EXPECT_EQ(f.panel->affordable_rows()->children().size(), 1u);
    f.set_coins(630);
    f.play(0.5);
    EXPECT_FALSE(peg->buy_button().disabled);
    // Each row is judged against the whole wallet: 630 covers 350 or 630, though not both
    // together.
    ASSERT_EQ(f.panel->affordable_rows()->children().size(), 2u);
    // The same row object now stands in the affordable group, so the pointer taken earlier still
    // serves for the click.
    EXPECT_EQ(f.panel->affordable_rows()->children()[1].get(), peg);
    f.click(peg->buy_button());
    EXPECT_EQ(GB::level(f.game.state, "pegValue"), 6);
    EXPECT_EQ(f.game.state.wallet.coins, 0);
}

TEST(ShopBuyAmount, MaxBuysWhatTheCoinsPayForOrShowsOneLevelOutOfReach) {
    ShopFixture f;
    f.click(*chip(f, "Max"));
    f.set_coins(5);
    f.play(0.5);
    UpgradeRow* aim = f.row("aim");
    // With no level within reach the price of one is shown without a count, which tells it from
    // the affordable single level below.
    EXPECT_EQ(aim->buy_button().text, "10");
    EXPECT_TRUE(aim->buy_button().disabled);
    f.set_coins(10);
    f.play(0.5);
    EXPECT_EQ(aim->buy_button().text, "10\n×1");
    EXPECT_FALSE(aim->buy_button().disabled);
    f.set_coins(35);  // 10 + 20, and 5 over
    f.play(0.5);
    // A third level at 40 would bring the total to 70, over the 35 held.
    EXPECT_EQ(aim->buy_button().text, "30\n×2");
    f.click(aim->buy_button());
    EXPECT_EQ(GB::level(f.game.state, "aim"), 2);
    EXPECT_EQ(f.game.state.wallet.coins, 5);
}

}  // namespace
