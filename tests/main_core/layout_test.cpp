#include <gtest/gtest.h>

#include <optional>

#include "main/core/layout.h"

namespace {

TEST(Layout, SideAreaTakesWhatTheBoardLeavesWithinItsLimits) {
    const struct {
        double w, h, side;
    } cases[] = {
        {960, 400, 420},   // the board at full height is 500 wide: 460 left, clamped
        {700, 640, 300},   // the board would need 800: clamped up
        {1280, 720, 380},  // exactly what is left
        {1, 1, 300},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(Layout::side_area_min_width(c.w, c.h), c.side) << c.w << "x" << c.h;
}

TEST(Layout, BoardFitsItsAreaCentredOnWholePixels) {
    const struct {
        double w, h, scale, ox, oy;
    } cases[] = {
        {540, 400, 400.0 / 720, 20, 0},
        {900, 720, 1, 0, 0},
        {1000, 1000, 1000.0 / 900, 0, 100},
        {901, 720, 1, 0, 0},  // half a pixel rounds down
        {1, 1, 1.0 / 900, 0, 0},
    };
    for (const auto& c : cases) {
        const auto placed = Layout::layout_board(c.w, c.h);
        ASSERT_TRUE(placed) << c.w << "x" << c.h;
        EXPECT_DOUBLE_EQ(placed->scale, c.scale) << c.w << "x" << c.h;
        EXPECT_EQ(placed->offset, (Point{c.ox, c.oy})) << c.w << "x" << c.h;
    }
}

TEST(Layout, AnAreaWithoutSizeIsNotLaidOut) {
    EXPECT_FALSE(Layout::layout_board(0, 400));
    EXPECT_FALSE(Layout::layout_board(540, -1));
}

TEST(Layout, PortraitWindowsAskToBeRotated) {
    EXPECT_TRUE(Layout::wants_rotate_overlay(400, 700));
    EXPECT_FALSE(Layout::wants_rotate_overlay(700, 700));
    EXPECT_FALSE(Layout::wants_rotate_overlay(960, 400));
}

TEST(Layout, InterfaceScaleFitsSevenHundredTwentyPointsOnWebAndMobile) {
    using Layout::Display;
    const struct {
        Display display;
        double height;
        std::optional<double> scale;
    } cases[] = {
        {{false, false, 2.0, 320}, 360, std::nullopt},  // desktop keeps its scale
        {{true, false, 1.0, 160}, 360, 2.0},            // clamped to 2
        {{true, false, 2.0, 160}, 1200, 1.2},
        {{true, true, 2.0, 480}, 1200, 1.2},   // mobile web goes by the scale factor
        {{false, true, 1.0, 480}, 1200, 1.8},  // native mobile by density: 3 pixels per point
        {{false, true, 1.0, 80}, 600, 1.2},    // low density counts as 1
        {{true, false, 0.5, 160}, 1440, 1.0},  // below 1 pixel per point counts as 1, clamped
        {{true, false, 1.0, 160}, 0, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto scale = Layout::ui_scale(c.display, c.height);
        ASSERT_EQ(scale.has_value(), c.scale.has_value()) << c.height;
        if (scale) {
            EXPECT_DOUBLE_EQ(*scale, *c.scale) << c.height;
        }
    }
}

// The player's size multiplies the display's own scale; desktop builds have none.
TEST(Layout, TheInterfaceSizeScalesOnTopOfTheDisplay) {
    const Layout::Display desktop;
    const Layout::Display web{.web = true, .scale_factor = 1.0};
    EXPECT_DOUBLE_EQ(Layout::interface_scale(desktop, 1440, 100), 1.0);
    EXPECT_DOUBLE_EQ(Layout::interface_scale(desktop, 1440, 200), 2.0);
    EXPECT_DOUBLE_EQ(Layout::interface_scale(desktop, 720, 125), 1.25);
    EXPECT_DOUBLE_EQ(Layout::interface_scale(web, 480, 100), 1.5);
    EXPECT_DOUBLE_EQ(Layout::interface_scale(web, 480, 150), 2.25);
}

// The panel keeps the width the window gives it at 100 %, in interface units, so a
// larger size widens it on screen, until it would take more than half the window.
TEST(Layout, ALargerInterfaceWidensThePanelButLeavesTheBoardItsHalf) {
    const struct {
        double w, h, scale, side;
    } cases[] = {
        {2560, 1440, 1, 420},                                                // 420 pixels, as ever
        {2560, 1440, 2, 420},                                                // 840 pixels: twice
        {2560, 1440, 1.5, 420},                                              // 630 pixels
        {1280, 720, 1, 380},    {1280, 720, 1.25, 380},                      // 475 pixels of 1280
        {1280, 720, 2, 320},                                                 // half the window: 640 pixels
        {960, 400, 1, 420},     {700, 640, 1, 300},     {700, 640, 2, 300},  // never below the panel's least width
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(Layout::side_area_width(c.w, c.h, c.scale), c.side) << c.w << "x" << c.h << " at " << c.scale;
    }
}

}  // namespace
