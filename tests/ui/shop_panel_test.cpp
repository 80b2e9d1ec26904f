// The panel's frame: tab row, markers, the refresh cycle and its rebuilds.
#include <gtest/gtest.h>

#include "shop_fixture.h"
#include "ui/shop_wordmark.h"

// The unlocks pile up on one fixture, so the order of the cases matters: two tabs need no unlock,
// and each case adds one more, giving 3, 4 and 5. The step to 40 tall buttons with a gap of 4
// comes at the fourth tab, and the fifth leaves it alone.
TEST(ShopTabs, RowGetsCompactFromFourTabs) {
    ShopFixture f;
    struct Case {
        const char* unlock;
        int shown;
        double height;
        double spacing;
    };
    for (const Case c : {Case{"pegs", 3, 44, 8}, Case{"minions", 4, 40, 4}, Case{"prestige", 5, 40, 4}}) {
        SCOPED_TRACE(c.unlock);
        f.unlock(c.unlock);
        f.panel->refresh();
        f.frame();
        std::vector<kit::Button*> shown;
        for (const auto& tab : ShopPanel::TABS) {
            if (f.panel->is_tab_visible(tab.id)) shown.push_back(f.panel->tab_button(tab.id));
        }
        ASSERT_EQ(static_cast<int>(shown.size()), c.shown);
        EXPECT_EQ(shown[0]->rect.h, c.height);
        // The gap is measured between the drawn buttons, from the right edge of the first to the
        // left edge of the second, so it holds for the layout and not just for a setting.
        EXPECT_NEAR(shown[1]->rect.x - (shown[0]->rect.x + shown[0]->rect.w), c.spacing, 1e-9);
        EXPECT_NEAR(shown[0]->rect.w, shown.back()->rect.w, 1e-9);  // equal shares
    }
}

TEST(ShopTabs, UnlockedTabPulsesAndShowsItsDotUntilOpened) {
    ShopFixture f;
    f.unlock("pegs");
    // An id that matches no tab comes along with a real one and must not stop the real one from
    // being marked.
    f.panel->on_tabs_unlocked({"pegs", "nonsense"});
    kit::Button& pegs = *f.panel->tab_button("pegs");
    EXPECT_TRUE(f.panel->is_tab_visible("pegs"));
    EXPECT_TRUE(f.panel->has_new_dot("pegs"));
    const double tops[] = {1.12, 1, 1.12, 1};  // two beats of 0.25 s up and 0.25 s down
    for (const double expected : tops) {
        f.frame(0.25);
        EXPECT_NEAR(pegs.scale, expected, 1e-6);
        // The button was hidden until now, yet it grows about its middle, which stays
        // where the row put it.
        ASSERT_GT(pegs.rect.w, 0);
        const platform::Vec2 mid = pegs.global_transform().apply({pegs.rect.w / 2, pegs.rect.h / 2});
        const platform::Vec2 placed =
            pegs.parent()->global_transform().apply({pegs.rect.x + pegs.rect.w / 2, pegs.rect.y + pegs.rect.h / 2});
        EXPECT_NEAR(mid.x, placed.x, 1e-6);
        EXPECT_NEAR(mid.y, placed.y, 1e-6);
    }
    // The four frames above already used up the second that two beats last. The extra time shows
    // that the pulse ends by itself and leaves the button at its plain size.
    f.play(1.0);
    EXPECT_FALSE(pegs.animating());
    EXPECT_DOUBLE_EQ(pegs.scale, 1);

    f.click(pegs);
    EXPECT_EQ(f.panel->current_tab(), "pegs");
    EXPECT_FALSE(f.panel->has_new_dot("pegs"));
    // Leaving the tab must not bring the dot back: opening it once uses up the news. Stats was
    // never announced, so it has none either.
    f.click(*f.panel->tab_button("upgrades"));
    EXPECT_FALSE(f.panel->has_new_dot("pegs"));
    EXPECT_FALSE(f.panel->has_new_dot("stats"));
}

// Unlike the dot of a fresh unlock, this one follows the state of the game: it comes back after
// the tab was opened, as long as a reshape would pay.
TEST(ShopTabs, PrestigeDotShowsWhileAReshapeWouldPayExceptOnItsTab) {
    ShopFixture f;
    f.unlock("prestige");
    f.panel->refresh();
    // Visiting the tab and leaving it first takes the unlock out of the picture, so a dot seen
    // later can only come from the run's coins.
    f.panel->select_tab("prestige");
    f.panel->select_tab("upgrades");
    EXPECT_FALSE(f.panel->has_new_dot("prestige"));
    // The coins are written straight into the state, so the panel is refreshed by hand before the
    // dot is read.
    f.game.state.wallet.run_coins = 100000.0;
    f.panel->refresh();
    EXPECT_TRUE(f.panel->has_new_dot("prestige"));
    f.panel->select_tab("stats");
    EXPECT_TRUE(f.panel->has_new_dot("prestige"));
    f.panel->select_tab("prestige");
    EXPECT_FALSE(f.panel->has_new_dot("prestige"));
}

TEST(ShopTabs, ImportWithFewerUnlocksHidesTabsAndFallsBackToShop) {
    ShopFixture f;
    for (const char* tab : {"pegs", "minions", "prestige"}) f.unlock(tab);
    // Each of the three tabs is announced, so the prestige tab, which is never opened here, still
    // has its dot when the import takes the tab away.
    f.panel->on_tabs_unlocked({"pegs", "minions", "prestige"});
    f.panel->select_tab("minions");
    ASSERT_EQ(f.panel->current_tab(), "minions");

    // Only booleans count as unlocked in a loaded save.
    const auto fresh = Save::deserialize(R"({"version":1,"unlocks":{"pegs":true,"minions":"yes","prestige":1}})");
    ASSERT_TRUE(fresh);
    // The open tab is one that the new state locks. The panel has to notice this without a refresh
    // from the test, and it must not stay on a page whose button is gone.
    f.game.replace_state(*fresh);
    f.frame();
    EXPECT_EQ(f.panel->current_tab(), "upgrades");
    EXPECT_TRUE(f.panel->is_tab_visible("pegs"));
    EXPECT_FALSE(f.panel->is_tab_visible("minions"));
    EXPECT_FALSE(f.panel->is_tab_visible("prestige"));
    EXPECT_FALSE(f.panel->has_new_dot("prestige"));
    // With pegs as the one unlock left, three tabs remain, so the row also has to go back from its
    // compact form to 44 tall and a gap of 8.
    EXPECT_EQ(f.panel->tab_button("pegs")->rect.h, 44);
    EXPECT_EQ(f.panel->tabs_box().gap(), 8);

    f.panel->select_tab("minions");  // locked
    EXPECT_EQ(f.panel->current_tab(), "upgrades");
    f.panel->select_tab("vault");  // no such tab
    EXPECT_EQ(f.panel->current_tab(), "upgrades");
}

TEST(ShopMarkers, OnlyUpgradesThatAppearLaterOrWhoseCapRisesAreNew) {
    ShopFixture f;
    EXPECT_TRUE(f.panel->new_ids().empty());  // visible at start-up
    f.unlock("pegs");
    f.panel->refresh();
    // Another tab is open while the new upgrade appears, so its mark has to show as a dot on the
    // Shop tab instead.
    f.panel->select_tab("pegs");
    f.set_coins(1000);
    f.set_level("aim", 1);  // reveals Low Gravity on the Shop tab
    f.panel->refresh();
    EXPECT_EQ(f.panel->new_ids(), (std::set<std::string>{"lowGravity"}));
    EXPECT_TRUE(f.panel->has_new_dot("upgrades"));
    EXPECT_FALSE(f.panel->has_new_dot("pegs"));

    f.panel->select_tab("upgrades");
    f.frame();
    EXPECT_TRUE(f.row("lowGravity")->is_new());
    EXPECT_FALSE(f.row("aim")->is_new());
    // Buying from a marked row settles its mark, and as it was the last one, the whole set is
    // empty again.
    f.click(f.row("lowGravity")->buy_button());
    EXPECT_TRUE(f.panel->new_ids().empty());

    // A reshape raises the caps of Peg Value, Ball Cap and Minion, all visible: they
    // are new again; Mirror and Minion Aim turn from teasers into rows.
    f.set_level("ballCap", 3);
    // Level 6 is the limit of Peg Value before the first reshape, as 3 is for Ball Cap. The button
    // must read "Capped" first, or the raised cap below would prove nothing.
    f.set_level("pegValue", 6);
    f.play(0.1);
    EXPECT_EQ(f.row("pegValue")->buy_button().text, "Capped");
    f.game.state.wallet.run_coins = 100000.0;
    f.game.reshape();
    // The panel is read right after the reshape, with no refresh in between, so the marks have to
    // be set by the reshape itself. Low Gravity is missing from the set since its own limit does
    // not rise.
    EXPECT_EQ(f.panel->new_ids(), (std::set<std::string>{"ballCap", "minion", "minionAim", "mirror", "pegValue"}));
    EXPECT_TRUE(f.row("ballCap")->is_new());
    EXPECT_TRUE(f.row("mirror")->is_new());
    EXPECT_TRUE(f.row("pegValue")->is_new());
}

// A save that holds -1 reshapes shows the shop of a first run, not a wall of
// "Unlocks at reshape #0" padlocks.
TEST(ShopMarkers, ANegativeReshapeCountLocksNothingThatAFirstRunHas) {
    ShopFixture f;
    f.unlock("prestige");
    // The count is changed in a copy, which then goes in through replace_state, so the panel meets
    // it the way it meets a loaded save.
    GameState state = f.game.state;
    state.prestiges = -1;
    f.game.replace_state(state);
    for (const char* id : {"pegValue", "aim", "ballCap"}) {
        // With true as second argument the lookup finds teasers, without it full rows. Each id
        // must therefore be found one way and not the other.
        EXPECT_NE(f.row(id), nullptr) << id;
        EXPECT_EQ(f.row(id, true), nullptr) << id;
    }
    EXPECT_NE(f.row("mirror", true), nullptr);  // unlocks at reshape #1, as after none
    f.panel->select_tab("prestige");
    EXPECT_NE(f.row("gCheaper"), nullptr);
    EXPECT_NE(f.row("gBlueprints", true), nullptr);
    for (UpgradeRow* row : f.rows()) EXPECT_NE(row->tooltip, "Reshape the board 0 times to unlock") << row->id();
}

TEST(ShopRefresh, RebuildKeepsTheScrollOffsetAndATabSwitchResetsIt) {
    ShopFixture f(360, 400);
    f.set_coins(5);
    f.panel->refresh();
    f.frame();
    kit::ScrollArea& scroll = f.panel->scroll();
    // The page needs more than 100 of scroll range, or the offset set next would not be a valid
    // one to keep.
    ASSERT_GT(scroll.max_offset(), 100);
    scroll.set_offset(100);
    const int before = f.panel->rebuild_count();
    f.set_level("aim", 1);  // a new row: the page is rebuilt
    f.panel->refresh();
    f.frame();
    // Exactly one rebuild has to happen. Without this check the offset could survive simply
    // because the page was never replaced.
    EXPECT_EQ(f.panel->rebuild_count(), before + 1);
    EXPECT_DOUBLE_EQ(scroll.offset(), 100);

    f.panel->select_tab("stats");
    f.frame();
    EXPECT_DOUBLE_EQ(scroll.offset(), 0);
}

TEST(ShopFrame, PageTallerThanTheWindowScrollsWithTheWheelOverItsRows) {
    ShopFixture f(360, 400);
    kit::ScrollArea& scroll = f.panel->scroll();
    ASSERT_GT(scroll.max_offset(), 0);
    EXPECT_LE(f.panel->rect.h, 400);
    kit::Button& buy = f.row("pegValue")->buy_button();
    // The wheel turns over a buy button, at a point 4 in from its corner, so the button has to let
    // the event through to the scroll area around it. One notch of -1 moves the page down by one
    // step.
    f.root.wheel({buy.global_transform().apply({4, 4}), 0, -1});
    EXPECT_DOUBLE_EQ(scroll.offset(), kit::ScrollArea::WHEEL_STEP);
}

TEST(ShopRefresh, StatsPageChangesInPlaceWhilePlaying) {
    ShopFixture f;
    f.panel->select_tab("stats");
    const int builds = f.panel->rebuild_count();
    // The amounts change on every pass, yet the count of rebuilds must stand still. The last pass
    // leaves 1500 * 20 = 30000 coins, which the page shows as 30K, so the labels did follow.
    for (int i = 1; i <= 20; ++i) {
        f.game.state.wallet.coins = 1500.0 * i;
        f.game.state.stats.shots = i;
        f.play(0.1);
    }
    EXPECT_EQ(f.panel->rebuild_count(), builds);
    EXPECT_NE(f.label("30K"), nullptr);
}

TEST(ShopRefresh, SteadyPagesMakeNoWidgets) {
    ShopFixture f;
    for (const char* tab : {"pegs", "minions", "prestige"}) f.unlock(tab);
    f.set_coins(250);
    f.set_level("green", 1);
    f.set_level("minion", 2);
    f.set_gem_level("gBlueprints", 1);
    f.game.state.wallet.gems = 20.0;
    f.game.state.prestiges = 2;
    // Levels, gems and reshapes were written directly into the state, so the panel is told to drop
    // what it built from the old values.
    f.panel->invalidate();
    for (const auto& tab : ShopPanel::TABS) {
        SCOPED_TRACE(tab.id);
        f.panel->select_tab(tab.id);
        f.play(0.5);  // let the first ordering settle
        std::vector<const kit::Widget*> before, after;
        all_widgets(*f.panel, before);
        // The counter covers widgets that are made and thrown away again, which a comparison of
        // the tree before and after would miss.
        const std::uint64_t made = kit::Widget::made_count();
        for (int i = 0; i < 100; ++i) f.panel->refresh();
        EXPECT_EQ(kit::Widget::made_count(), made);
        f.frame();
        all_widgets(*f.panel, after);
        // The lists hold pointers in tree order, so a widget that was replaced or moved fails here
        // too.
        EXPECT_EQ(before, after);
    }
}

TEST(ShopFrame, WordmarkFollowsTheWindowHeight) {
    ShopFixture f;
    struct Case {
        double height;
        bool shown;
        double min_h;
    };
    // The expected heights fit 0.11 of the window's height, held between 56 and 96: 720 gives
    // 79.2, 420 would give 46.2 and is raised to 56, 1080 would give 118.8 and is cut to 96.
    // Between 400 and 420 the wordmark starts to show.
    for (const Case c : {Case{400, false, 56}, Case{420, true, 56}, Case{720, true, 79.2}, Case{1080, true, 96}}) {
        SCOPED_TRACE(c.height);
        f.root.resize({360, c.height});
        f.frame();
        EXPECT_EQ(f.panel->wordmark().visible, c.shown);
        EXPECT_NEAR(f.panel->wordmark().min_size.y, c.min_h, 1e-9);
    }
    // The picture is the word in the theme's gold, wider than tall, see-through around it.
    const platform::Picture& pic = ShopWordmark::picture();
    ASSERT_FALSE(pic.empty());
    EXPECT_GT(pic.width(), 3 * pic.height());
    const platform::Image& img = pic.level(0);
    EXPECT_EQ(img.at(0, 0)[3], 0);
    int gold = 0;
    // One line of pixels a third of the way down crosses the letters. Only opaque pixels with
    // strong red and green and little blue count, and they must fill more than a tenth of the
    // width.
    for (int x = 0; x < img.width; ++x) {
        const std::uint8_t* p = img.at(x, img.height / 3);
        gold += p[3] == 255 && p[0] > 200 && p[1] > 150 && p[2] < 120 ? 1 : 0;
    }
    EXPECT_GT(gold, img.width / 10);
}

TEST(ShopFrame, PointingHandOverEveryButtonSwitchAndChipThatAClickWouldPress) {
    ShopFixture f;
    f.unlock("prestige");
    f.set_coins(1000);
    f.set_level("aim", 1);
    f.set_level("lowGravity", 1);  // owned: its switch shows
    f.set_gem_level("gBlueprints", 1);
    f.game.state.prestiges = 2;
    f.panel->invalidate();
    using platform::Cursor;
    const auto chip = [&f](int pattern) -> kit::Widget* {
        return f.button(std::string(GB::pattern_name(pattern)) + "\n");
    };
    struct Case {
        const char* what;
        const char* tab;
        // The target is a function because the rows and chips of a page can be looked up only once
        // its tab is open, which happens inside the loop.
        std::function<kit::Widget*()> target;
        Cursor want;
    };
    const Case cases[] = {
        {"a tab", "upgrades", [&] { return f.panel->tab_button("stats"); }, Cursor::pointing_hand},
        {"a buy button", "upgrades", [&] { return &f.row("pegValue")->buy_button(); }, Cursor::pointing_hand},
        {"a switch", "upgrades", [&] { return f.row("lowGravity")->switch_button(); }, Cursor::pointing_hand},
        {"a card's text", "upgrades", [&] { return &f.row("pegValue")->desc_label(); }, Cursor::arrow},
        {"a board chip", "prestige", [&] { return chip(1); }, Cursor::pointing_hand},
        {"a locked chip", "prestige", [&] { return chip(5); }, Cursor::arrow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        f.panel->select_tab(c.tab);
        kit::Widget* target = c.target();
        ASSERT_NE(target, nullptr);
        // The target may lie below the visible part of the page, where a pointer could not reach
        // it, so it is scrolled into view before the hover.
        f.scroll_to(*target);
        f.hover(*target);
        EXPECT_EQ(f.root.wanted_cursor(), c.want);
    }
}
