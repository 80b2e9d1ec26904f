/*
 * Draws two red panels offscreen, the right one at half opacity, and reads pixels back to check
 * box and fade.
 */
#include <gtest/gtest.h>

#include "kit/panel.h"
#include "kit/root.h"
#include "platform/offscreen.h"

using namespace kit;

TEST(WidgetDrawing, PanelsDrawTheirBoxAndOpacityFadesTheSubtree) {
    platform::OffscreenCanvas off(100, 60);
    Root root;
    root.resize({100, 60});
    auto& left = root.add<Panel>();
    left.align_h = left.align_v = Align::begin;
    left.min_size = {40, 40};
    StyleBox red;
    red.bg = {1, 0, 0, 1};
    left.box_override = red;
    auto& right = root.add<Panel>();
    right.align_h = Align::end;
    right.align_v = Align::begin;
    right.min_size = {40, 40};
    right.box_override = red;
    right.opacity = 0.5;

    off.canvas().begin_frame(platform::BLACK);
    root.frame(0, off.canvas());
    off.canvas().end_frame();
    const platform::Image img = off.read();
    EXPECT_NEAR(img.pixel(20, 20).r, 1.0, 0.02);
    // The right panel spans x from 60 to 100; half red over black gives 0.5.
    EXPECT_NEAR(img.pixel(80, 20).r, 0.5, 0.03);
    // Below both panels, which end at y 40.
    EXPECT_NEAR(img.pixel(50, 50).r, 0.0, 0.02);
}
