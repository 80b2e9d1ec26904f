/*
 * Reads fonts, boxes and theme entries and compares them with the values the interface is meant to
 * have. UiTheme::build() hands out one shared theme and UiTheme::font() one font per weight, which
 * the first test checks by address. Boxes are checked on their own, and then buttons and labels
 * through the theme by style name and item. The tests only read the theme, so they do not depend
 * on their order.
 */
#include <gtest/gtest.h>

#include "ui/ui_theme.h"

using platform::hex;
using platform::with_alpha;

TEST(UiTheme, FontsAreMadeOncePerWeight) {
    EXPECT_EQ(&UiTheme::font(600), &UiTheme::font(600));
    EXPECT_EQ(&UiTheme::font(), &UiTheme::font(500));
    EXPECT_NE(&UiTheme::font(600), &UiTheme::font(700));
    EXPECT_EQ(&UiTheme::build(), &UiTheme::build());
}

TEST(UiTheme, BoxDefaultsAndBorderOnlyWithAWidth) {
    const kit::StyleBox plain = UiTheme::box(UiTheme::PANEL);
    EXPECT_EQ(plain.radius, 12);
    EXPECT_EQ(plain.border_w, 0);
    EXPECT_EQ(plain.pad_left, 14);
    EXPECT_EQ(plain.pad_right, 14);
    EXPECT_EQ(plain.pad_top, 8);
    EXPECT_EQ(plain.pad_bottom, 8);
    // A border colour without a width must leave no trace: the colour itself stays transparent
    // too.
    const kit::StyleBox no_width = UiTheme::box(UiTheme::PANEL, 12, UiTheme::GOLD, 0);
    EXPECT_EQ(no_width.border_w, 0);
    EXPECT_EQ(no_width.border.a, 0);
}

TEST(UiTheme, ButtonStylesFollowTheirStates) {
    kit::Theme& t = UiTheme::build();
    // A transparent border colour gives no border.
    EXPECT_EQ(t.stylebox("PrimaryButton", "normal")->border_w, 0);
    EXPECT_EQ(t.stylebox("Button", "normal")->border_w, 1);
    // Disabled looks the same for every style, with dimmed text.
    const kit::StyleBox* off = t.stylebox("GoldButton", "disabled");
    EXPECT_EQ(off->bg, hex("#1a2246"));
    EXPECT_EQ(off->border, with_alpha(platform::WHITE, 0.06));
    EXPECT_EQ(t.color("GoldButton", "font_disabled_color"), with_alpha(UiTheme::TEXT_DIM, 0.55));
    EXPECT_EQ(t.stylebox("GoldButton", "normal")->bg, hex("#f2bf3a"));
    // Tabs are tighter, but keep the common focus ring.
    EXPECT_EQ(t.stylebox("TabButton", "normal")->radius, 10);
    EXPECT_EQ(t.stylebox("TabButton", "normal")->pad_left, 2);
    // The tab's own radius of 10 and side padding of 2 hold for its normal look. Focus and
    // disabled show the common 12 and 14, the defaults of a plain box.
    EXPECT_EQ(t.stylebox("TabButton", "focus")->radius, 12);
    EXPECT_EQ(t.stylebox("TabButton", "disabled")->pad_left, 14);
    EXPECT_EQ(t.font_size("TabActive", "font_size"), 14);
    EXPECT_EQ(t.font_size_or_default("PrimaryButton"), 17);
    EXPECT_EQ(t.font("PrimaryButton", "font")->weight(), UiTheme::font(600).weight());
}

TEST(UiTheme, LabelsInheritWhatTheyDoNotSet) {
    kit::Theme& t = UiTheme::build();
    EXPECT_EQ(t.color("TitleLabel", "font_color"), UiTheme::TEXT);
    EXPECT_EQ(t.color("DimLabel", "font_color"), UiTheme::TEXT_DIM);
    // 500 is the weight that font() gives when none is named, so a label style without a font of
    // its own ends up with the plain text font.
    EXPECT_EQ(t.font_or_default("DimLabel").weight(), UiTheme::font(500).weight());
    EXPECT_EQ(t.font_size("BigLabel", "font_size"), 28);
    const kit::StyleBox* modal = t.stylebox("ModalBox", "panel");
    EXPECT_EQ(modal->shadow_size, 24);
    EXPECT_EQ(modal->pad_left, 24);
    EXPECT_EQ(t.constant("VBox", "separation"), 8);
}
