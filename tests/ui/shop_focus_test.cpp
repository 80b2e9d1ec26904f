// Handing the keyboard focus to the shop (Start on a gamepad): it lands on the first
// buy button that can be pressed, in view, or on the page's tab when there is none.
#include <gtest/gtest.h>

#include "shop_fixture.h"

namespace {

TEST(ShopFocus, TheFocusLandsOnTheFirstBuyButtonThatCanBePressedScrolledIntoView) {
    ShopFixture f(360, 300);  // a short window: the page scrolls
    // Every row's button is there but none can be pressed: the tab.
    ASSERT_FALSE(f.rows().empty());
    f.panel->take_focus();
    EXPECT_EQ(f.root.focused(), f.panel->tab_button("upgrades"));

    // Wide Bucket's 30 coins pay for it and for the two rows at 10, cheapest first.
    f.set_coins(30);
    f.play(1);
    ASSERT_TRUE(f.panel->affordable_rows());
    auto* first = dynamic_cast<UpgradeRow*>(f.panel->affordable_rows()->children().front().get());
    ASSERT_TRUE(first);
    f.panel->scroll().set_offset(f.panel->scroll().max_offset());
    f.frame();
    ASSERT_GT(f.panel->scroll().offset(), 0);
    f.panel->take_focus();
    f.frame();
    const kit::Widget* focused = f.root.focused();
    ASSERT_EQ(focused, &first->buy_button());
    const double top = focused->global_transform().apply({0, 0}).y;
    const double view_top = f.panel->scroll().global_transform().apply({0, 0}).y;
    EXPECT_GE(top, view_top);
    EXPECT_LE(top + focused->rect.h, view_top + f.panel->scroll().rect.h);

    // Out of coins, the row leaves the affordable section for its group, and its
    // button keeps the focus.
    f.set_coins(0);
    f.play(1);
    ASSERT_NE(first->parent(), f.panel->affordable_rows());
    EXPECT_EQ(f.root.focused(), &first->buy_button());

    // A page without rows to buy: its tab.
    f.panel->select_tab("stats");
    f.frame();
    f.panel->take_focus();
    EXPECT_EQ(f.root.focused(), f.panel->tab_button("stats"));
}

}  // namespace
