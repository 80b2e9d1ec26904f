// One upgrade row against a state: level texts, caps, prices, the switch, teasers,
// the new marker and the purchase flash.
#include <gtest/gtest.h>

#include "shop_fixture.h"

namespace {

// Rows on a window of their own, refreshed from a state the test sets up.
struct RowHost {
    // Members are built in this order and destroyed in reverse, so the catalogs are there before
    // the first row is made and outlast the root and its rows.
    ShopCatalogs catalogs;
    kit::Root root{&UiTheme::build()};
    GameState state = Save::default_state(0, 1);

    RowHost() { root.resize({360, 140}); }
    UpgradeRow& add(std::unique_ptr<UpgradeRow> row) {
        // The reference is taken before the move, since the pointer is empty afterwards. The root
        // then owns the row, so the reference holds as long as the host does.
        UpgradeRow& r = *row;
        root.add_child(std::move(row));
        refresh(r);
        return r;
    }
    // The id must be in the catalog, as the result of the lookup is dereferenced unchecked.
    UpgradeRow& coin(const char* id) { return add(UpgradeRow::create(*Economy::find_upgrade(id))); }
    void refresh(UpgradeRow& row) {
        row.refresh(state);
        // A step of zero seconds lays the row out without moving any animation on, so a test sees
        // the state right after a change.
        root.update_and_layout(0);
    }
    void run(UpgradeRow& row, double seconds) {
        // Time passes in steps of 0.01 s. The small slack keeps a rounding error in the running
        // sum from adding a step: 0.09 s is nine steps, not ten.
        for (double t = 0; t < seconds - 1e-9; t += 0.01) root.update_and_layout(0.01);
        refresh(row);
    }
};

}  // namespace

// Each case gets a host of its own, so no level, count of reshapes or animation carries over. The
// wallet stays empty throughout, which is why even rows with levels left to buy have a disabled
// button.
TEST(UpgradeRow, LevelCapAndPriceTexts) {
    struct Case {
        const char* id;
        double level;
        int prestiges;
        const char* level_text;
        const char* buy_text;
        const char* cap_hint;  // empty: hidden
        const char* tooltip;
        const char* effect;  // empty: the line is hidden
        double opacity;
    };
    // Two limits are at work. Peg Value may reach 6 plus 1 per reshape, so level 6 is capped after
    // none and on sale after one. Ball Cap may reach 3 plus 2 per reshape but no more than 10:
    // four reshapes would allow 11, so level 10 reads "MAX" and gives no hint of a raise. A count
    // of -1 reads like 0.
    const Case cases[] = {
        {"mirror", 0, 1, "", "500", "", "", "locked -> unlocked", 1},
        {"mirror", 1, 1, "Owned", "Owned", "", "", "", 0.72},
        {"pegValue", 3, 0, "Lv 3/6", "80", "", "", "3.4 / peg -> 5.1 / peg", 1},
        // No maxLevel, but a limit that grows with each reshape.
        {"pegValue", 6, 0, "Lv 6/6", "Capped", "+1 per reshape",
         "Level cap reached: reshape the board to raise it by 1", "11.4 / peg (capped)", 0.72},
        {"pegValue", 6, -1, "Lv 6/6", "Capped", "+1 per reshape",
         "Level cap reached: reshape the board to raise it by 1", "11.4 / peg (capped)", 0.72},
        {"pegValue", 6, 1, "Lv 6/7", "640", "", "", "11.4 / peg -> 17.1 / peg", 1},
        {"aim", 3, 0, "Lv 3/10", "80", "", "", "1.32 s preview -> 1.71 s preview", 1},
        {"ballCap", 3, 0, "Lv 3/3", "Capped", "+2 per reshape", "Level cap reached: reshape the board to raise it by 2",
         "4 balls (capped)", 0.72},
        {"ballCap", 10, 4, "Lv 10/10", "MAX", "", "", "11 balls (max)", 0.72},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " at " + std::to_string(c.level));
        RowHost host;
        host.state.upgrades.set(c.id, c.level);
        host.state.prestiges = c.prestiges;
        UpgradeRow& row = host.coin(c.id);
        EXPECT_EQ(row.level_label().text(), c.level_text);
        EXPECT_EQ(row.level_label().visible, *c.level_text != 0);
        EXPECT_EQ(row.buy_button().text, c.buy_text);
        EXPECT_TRUE(row.buy_button().disabled);  // no coins, or nothing left to buy
        EXPECT_EQ(row.cap_hint().visible, *c.cap_hint != 0);
        if (*c.cap_hint) {
            EXPECT_EQ(row.cap_hint().text(), c.cap_hint);
        }
        EXPECT_EQ(row.buy_button().tooltip, c.tooltip);
        EXPECT_EQ(row.effect_line().visible, *c.effect != 0);
        if (*c.effect) {
            EXPECT_EQ(row.effect_sig(), c.effect);
        }
        // A row fades to 0.72 when it has nothing to sell at present, be it owned, capped or at
        // its maximum. A mere lack of coins leaves it at full strength.
        EXPECT_DOUBLE_EQ(row.opacity, c.opacity);
    }
}

TEST(UpgradeRow, AnUpgradeWithoutAnyLimitCountsItsLevelsAlone) {
    UpgradeDef endless = *Economy::find_upgrade("pegValue");
    // The definition is a copy, so the catalog keeps its cap. It is declared before the host and
    // therefore outlives the row made from it.
    endless.cap.reset();
    RowHost host;
    host.state.upgrades.set("pegValue", 3);
    UpgradeRow& row = host.add(UpgradeRow::create(endless));
    EXPECT_EQ(row.level_label().text(), "Lv 3");
    // The price starts at 10 and doubles with each level, so level 3 asks 10 * 2 * 2 * 2 = 80. The
    // effect grows by half each time: 1.5 to the third is 3.375, shown as 3.4, and the next level
    // gives 5.1.
    EXPECT_EQ(row.buy_button().text, "80");
    EXPECT_FALSE(row.cap_hint().visible);
    EXPECT_EQ(row.effect_sig(), "3.4 / peg -> 5.1 / peg");
}

TEST(UpgradeRow, CoinAndGemPricesEnableTheButtonOnceAffordable) {
    RowHost host;
    UpgradeRow& gem = host.add(UpgradeRow::create(*Prestige::find_prestige_upgrade("gCheaper")));
    UpgradeRow& coin = host.coin("pegValue");
    EXPECT_EQ(gem.buy_button().variation, "GemButton");
    EXPECT_EQ(coin.buy_button().variation, "BuyButton");
    EXPECT_FALSE(gem.effect_line().visible);
    // Both purses are one short of the price, 11 of 12 gems and 9 of 10 coins. Further down each
    // holds the exact price, which has to be enough.
    host.state.wallet.gems = 11.0;
    host.state.wallet.coins = 9.0;
    host.refresh(gem);
    host.refresh(coin);
    EXPECT_EQ(gem.buy_button().text, "12 gems");
    EXPECT_TRUE(gem.buy_button().disabled);
    EXPECT_TRUE(coin.buy_button().disabled);
    host.state.wallet.gems = 12.0;
    host.state.wallet.coins = 10.0;
    host.refresh(gem);
    host.refresh(coin);
    EXPECT_FALSE(gem.buy_button().disabled);
    EXPECT_FALSE(coin.buy_button().disabled);
    EXPECT_EQ(coin.buy_button().text, "10");
}

TEST(UpgradeRow, SwitchAppearsOnWithoutSlidingThenSlidesOffAndDimsTheEffect) {
    RowHost host;
    UpgradeRow& row = host.coin("lowGravity");
    ASSERT_NE(row.switch_button(), nullptr);
    EXPECT_FALSE(row.switch_button()->visible);
    EXPECT_EQ(host.coin("aim").switch_button(), nullptr);

    // The first level makes the switch appear. No time passes in this refresh, so a knob that
    // already stands at 1 was placed there and did not slide.
    host.state.upgrades.set("lowGravity", 1);
    host.refresh(row);
    EXPECT_TRUE(row.switch_button()->visible);
    EXPECT_TRUE(row.switch_on());
    EXPECT_DOUBLE_EQ(row.knob(), 1);
    EXPECT_EQ(row.switch_button()->tooltip, "Low Gravity: On (click to turn off)");

    GB::flip_toggle(host.state, "lowGravity");
    host.refresh(row);
    // The switch counts as off at once, along with its tooltip and the dimmed effect line; only
    // the knob takes time to follow.
    EXPECT_FALSE(row.switch_on());
    EXPECT_EQ(row.switch_button()->tooltip, "Low Gravity: Off (click to turn on)");
    EXPECT_DOUBLE_EQ(row.effect_line().opacity, 0.5);
    host.run(row, 0.09);
    // Half the way is done after 0.09 s, with a tolerance wide enough for a step of 0.01 s more or
    // less. The next 0.1 s has to bring the knob fully to 0.
    EXPECT_NEAR(row.knob(), 0.5, 0.06);
    host.run(row, 0.1);
    EXPECT_DOUBLE_EQ(row.knob(), 0);

    // Maxed: the row dims to 0.6 around a switch that stays at full strength.
    host.state.upgrades.set("lowGravity", 8);
    host.refresh(row);
    // The row itself must stay at 1, since its opacity would dim the switch inside it as well. The
    // text column and the buy button are dimmed one by one instead, unlike the rows without a
    // switch, which fade as a whole.
    EXPECT_DOUBLE_EQ(row.opacity, 1);
    EXPECT_DOUBLE_EQ(row.main_column().opacity, 0.6);
    EXPECT_DOUBLE_EQ(row.buy_button().opacity, 0.6);
    EXPECT_DOUBLE_EQ(row.switch_button()->opacity, 1);
}

TEST(UpgradeRow, TeasersNameTheReshapeThatUnlocksThemAndNeverTakeTheMark) {
    struct Case {
        // A plain function pointer is enough, as the lambdas below capture nothing. The row is
        // made only when its case runs, after the host.
        std::unique_ptr<UpgradeRow> (*make)();
        const char* lock_text;
        const char* tooltip;
    };
    const Case cases[] = {
        {[] { return UpgradeRow::create_teaser(*Economy::find_upgrade("mirror")); }, "Unlocks at\nreshape #1",
         "Reshape the board 1 time to unlock"},
        {[] { return UpgradeRow::create_teaser(*Prestige::find_prestige_upgrade("gBlueprints")); },
         "Unlocks at\nreshape #2", "Reshape the board 2 times to unlock"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tooltip);
        RowHost host;
        UpgradeRow& row = host.add(c.make());
        // The mark is asked for on purpose: a teaser has to ignore it, so the tag stays hidden and
        // the card keeps its plain look.
        row.set_new(true);
        host.refresh(row);
        EXPECT_TRUE(row.teaser());
        EXPECT_FALSE(row.is_new());
        EXPECT_FALSE(row.new_tag().visible);
        EXPECT_EQ(row.variation, "Card");
        EXPECT_FALSE(row.buy_button().visible);
        EXPECT_FALSE(row.level_label().visible);
        EXPECT_DOUBLE_EQ(row.opacity, 0.55);
        EXPECT_EQ(row.tooltip, c.tooltip);
        ASSERT_NE(row.lock_box(), nullptr);
        // The lock text is the last child of the lock box. The pointer cast gives null if some
        // other widget stands there, which the next check catches.
        auto* text = dynamic_cast<kit::Label*>(row.lock_box()->children().back().get());
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text(), c.lock_text);
    }
}

TEST(UpgradeRow, HoveringANewRowClearsItsMarkOnce) {
    RowHost host;
    UpgradeRow& row = host.coin("pegValue");
    int reports = 0;
    // The callback reports the row's id, and the counter tells one report from several.
    row.hovered = [&](const std::string& id) {
        EXPECT_EQ(id, "pegValue");
        ++reports;
    };
    row.set_new(true);
    host.refresh(row);
    EXPECT_EQ(row.variation, "CardNew");
    EXPECT_TRUE(row.new_tag().visible);
    // The host is 140 tall, so y = 139 is still inside the window but below the card. The pointer
    // leaves the row without leaving the window.
    const platform::Vec2 inside{20, 20}, outside{20, 139};
    row.align_v = kit::Align::begin;  // leaves room below it
    host.root.update_and_layout(0);
    ASSERT_LT(row.rect.h, outside.y);
    // The second pass enters the row again after its mark is gone. It must report nothing, so the
    // count stays at 1.
    for (int pass = 0; pass < 2; ++pass) {
        host.root.pointer({platform::PointerKind::motion, inside, true});
        host.root.update_and_layout(0.016);
        host.root.pointer({platform::PointerKind::motion, outside, true});
        host.root.update_and_layout(0.016);
    }
    EXPECT_EQ(reports, 1);
    EXPECT_FALSE(row.is_new());
    EXPECT_EQ(row.variation, "Card");
}

TEST(UpgradeRow, CelebrateFlashesTheCardAndPopsTheButton) {
    RowHost host;
    UpgradeRow& row = host.coin("pegValue");
    row.celebrate();
    EXPECT_EQ(row.variation, "CardFlash");
    // No refresh comes between celebrate and this step, so the scale is read in the middle of the
    // animation, at its peak of 1.12 after 0.07 s.
    host.root.update_and_layout(0.07);
    EXPECT_NEAR(row.buy_button().scale, 1.12, 1e-6);
    // After another 0.3 s both the flash and the pop must be over, with the row back in its normal
    // look.
    host.run(row, 0.3);
    EXPECT_EQ(row.variation, "Card");
    EXPECT_DOUBLE_EQ(row.buy_button().scale, 1);
}

TEST(UpgradeRow, CardIsAsTallAsItsContentWhateverWidthItHadBefore) {
    // The side panel starts narrow and widens (or the window shrinks): a card fits
    // its description at the width it is drawn at, as a card made at that width does.
    ShopCatalogs catalogs;
    UpgradeDef def = *Economy::find_upgrade("pegValue");
    def.desc = "Packs five more pegs into every board.";
    const GameState state = Save::default_state(0, 1);
    // Takes one card through the given widths in turn, with a refresh and a layout at each. The
    // root is returned along with the row because it owns it; moving the root's pointer leaves the
    // row where it is.
    auto laid_out = [&](std::initializer_list<double> widths) {
        auto root = std::make_unique<kit::Root>(&UiTheme::build());
        // The card sits in a vertical list, so its height comes from its content and not from the
        // 400 of the window.
        UpgradeRow& row = static_cast<UpgradeRow&>(root->add<kit::VList>().add_child(UpgradeRow::create(def)));
        for (const double w : widths) {
            root->resize({w, 400});
            row.refresh(state);
            root->update_and_layout(0);
        }
        return std::pair{std::move(root), &row};
    };
    struct Case {
        double before, now;
        std::size_t desc_lines;
    };
    // The description fits on one line at 420 and needs two at 300. Each case arrives from the
    // other width, so a height kept from the earlier layout would be too tall in the first and too
    // short in the second.
    for (const Case c : {Case{300, 420, 1}, Case{420, 300, 2}}) {
        SCOPED_TRACE(std::to_string(int(c.before)) + " then " + std::to_string(int(c.now)));
        const auto [root, row] = laid_out({c.before, c.now});
        // A card that has known only the final width serves as the measure for the one that was
        // resized.
        const auto [fresh_root, fresh] = laid_out({c.now});
        EXPECT_EQ(row->desc_label().lines().size(), c.desc_lines);
        const kit::StyleBox* box = row->box();
        ASSERT_NE(box, nullptr);
        // The expected height is worked out from the parts: the text column at the width it was
        // given or the buy button, whichever is taller, plus the padding above and below.
        const double content = row->main_column().height_for_width(row->main_column().rect.w);
        EXPECT_EQ(row->rect.h, std::max(content, row->buy_button().rect.h) + box->pad_v());
        EXPECT_EQ(row->rect.h, fresh->rect.h);
    }
}
