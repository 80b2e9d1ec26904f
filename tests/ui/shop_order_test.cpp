// The shop pages' ordering: the affordable section, its hold, the groups, teasers
// and the power picker.
#include <gtest/gtest.h>

#include "shop_fixture.h"

namespace {

// A row definition holds two pointers, one for a coin upgrade and one for a gem upgrade, and these
// helpers leave the other one null. The kind is passed to order_rows separately, so a case can
// slip a coin row into a gem page.
RowDef coin(const char* id) { return {Economy::find_upgrade(id), nullptr}; }
RowDef gem(const char* id) { return {nullptr, Prestige::find_prestige_upgrade(id)}; }

using Ids = std::vector<std::string>;

}  // namespace

TEST(ShopOrder, AffordableRowsComeCheapestFirstAndTheRestKeepTheirOrder) {
    ShopCatalogs catalogs;
    struct Case {
        const char* what;
        std::function<void(GameState&)> setup;
        std::vector<RowDef> defs;
        RowKind kind;
        Ids affordable;
        Ids rest;
    };
    // The order of this list is the one that ties and the leftover rows must keep.
    const std::vector<RowDef> shop = {coin("pegValue"), coin("aim"), coin("ballCap"), coin("bucketWidth"),
                                      coin("lowGravity")};
    // Each price is held against the whole wallet, not against what is left after the rows before
    // it: 40 coins make the rows at 10, 10 and 30 affordable together, though they cost 50.
    const std::vector<Case> cases = {
        {"equal prices keep their order",
         [](GameState& s) { s.wallet.coins = 40.0; },
         shop,
         RowKind::coin,
         {"pegValue", "aim", "bucketWidth"},
         {"ballCap", "lowGravity"}},
        {"nothing affordable",
         [](GameState&) {},
         shop,
         RowKind::coin,
         {},
         {"pegValue", "aim", "ballCap", "bucketWidth", "lowGravity"}},
        {"capped and hidden rows never count",
         [](GameState& s) {
             // With this much money the price cannot be what keeps a row out: ballCap is at its
             // maximum, and lowGravity stays hidden until Aim is bought.
             s.wallet.coins = 1e12;
             s.upgrades.set("ballCap", 3);
         },
         {coin("ballCap"), coin("lowGravity"), coin("bucketWidth")},
         RowKind::coin,
         {"bucketWidth"},
         {"ballCap", "lowGravity"}},
        {"gems, the reshape gate and the wrong kind",
         [](GameState& s) { s.wallet.gems = 12.0; },
         {gem("gCheaper"), gem("gSpeed"), gem("gBlueprints"), coin("pegValue")},
         RowKind::gem,
         {"gSpeed", "gCheaper"},
         {"gBlueprints", "pegValue"}},
        {"a gem upgrade at its maximum",
         [](GameState& s) {
             // Plenty of gems again, so that only the reached maximum can move gSpeed to the rest.
             s.wallet.gems = 1000.0;
             s.prestige_upgrades.set("gSpeed", 2);
         },
         {gem("gSpeed"), gem("gCheaper")},
         RowKind::gem,
         {"gCheaper"},
         {"gSpeed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh state for each case keeps one setup's coins and levels out of the next.
        GameState state = Save::default_state(0, 1);
        c.setup(state);
        const RowOrder order = order_rows(c.defs, state, c.kind);
        EXPECT_EQ(order.affordable, c.affordable);
        EXPECT_EQ(order.rest, c.rest);
    }
}

TEST(ShopOrder, BoughtRowStaysPutForTheHoldAndWhileTheButtonIsDown) {
    ShopFixture f;
    f.set_coins(10);
    f.panel->invalidate();  // a page built while something is affordable shows the section at once
    ASSERT_TRUE(f.panel->affordable_section()->visible);
    EXPECT_EQ(f.panel->affordable_header()->text(), "AFFORDABLE NOW · 2");
    UpgradeRow* peg = f.row("pegValue");
    ASSERT_EQ(peg->parent(), f.panel->affordable_rows());
    EXPECT_EQ(f.panel->affordable_rows()->children()[1].get(), f.row("aim"));  // same price: registration order

    // This spends the 10 coins, so from here on neither row can be paid for, and only the hold
    // keeps them in the section.
    f.click(peg->buy_button());
    EXPECT_EQ(f.game.state.upgrades.level("pegValue"), 1);
    f.play(0.3);
    EXPECT_EQ(peg->parent(), f.panel->affordable_rows());
    // A second with the button down outlasts the hold, which shows that the press alone keeps the
    // row in place. After the release 0.1 s is enough, as the hold has run out meanwhile.
    f.held = true;
    f.play(1.0);
    EXPECT_EQ(peg->parent(), f.panel->affordable_rows());
    f.held = false;
    f.play(0.1);
    EXPECT_NE(peg->parent(), f.panel->affordable_rows());
    EXPECT_FALSE(f.panel->affordable_section()->visible);
}

TEST(ShopOrder, GroupsEmptiedIntoTheSectionHideUnlessTheyHoldTeasers) {
    ShopFixture f;
    f.set_coins(1000);
    f.play(0.5);
    EXPECT_EQ(f.panel->affordable_header()->text(), "AFFORDABLE NOW · 4");
    // The lookup finds labels in hidden groups too, so hiding is read from the visible flag of the
    // header's parent.
    kit::Label* board = f.label("BOARD");
    kit::Label* ball = f.label("BALL");
    kit::Label* bucket = f.label("BUCKET");
    ASSERT_TRUE(board && ball && bucket);
    EXPECT_FALSE(board->parent()->visible);
    EXPECT_FALSE(bucket->parent()->visible);
    EXPECT_TRUE(ball->parent()->visible);  // keeps the Mirror teaser
    EXPECT_NE(f.row("mirror", true), nullptr);
    EXPECT_EQ(f.row("mirror"), nullptr);

    f.set_coins(0);
    f.play(0.1);
    EXPECT_TRUE(board->parent()->visible);
    EXPECT_FALSE(f.panel->affordable_section()->visible);
    // Back home in catalogue order.
    const auto& ball_rows = f.row("aim")->parent()->children();
    // The teaser is not among these children: aim is first and ballCap second.
    ASSERT_EQ(ball_rows.size(), 2u);
    EXPECT_EQ(ball_rows[1].get(), f.row("ballCap"));
}

TEST(ShopPowerPicker, GreenPegShowsThePickerWithFeverUntilAnotherIsChosen) {
    ShopFixture f;
    f.unlock("pegs");
    f.set_level("green", 1);
    f.panel->select_tab("pegs");
    kit::Button* fever = f.button("Fever\n5 s of ×3 coins");
    ASSERT_NE(fever, nullptr);
    EXPECT_EQ(fever->variation, "ChipActive");
    EXPECT_EQ(f.button("Split"), nullptr);

    f.set_coins(200);
    f.play(0.1);
    // The fever pointer may not be used after this click, so the chip is looked up again below.
    // Choosing a power only restyles the chips, which is why split stays valid across its own
    // click.
    f.click(f.row("powerSplit")->buy_button());  // unlocks a power: the page is rebuilt
    kit::Button* split = f.button("Split\nball splits in 3");
    ASSERT_NE(split, nullptr);
    EXPECT_EQ(f.button("Fever")->variation, "ChipActive");
    f.click(*split);
    EXPECT_EQ(f.game.state.equipped_power, PowerId::Split);
    EXPECT_EQ(split->variation, "ChipActive");
    EXPECT_EQ(f.button("Fever")->variation, "ChipButton");
}
