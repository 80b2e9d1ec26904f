/*
 * Checks the FxLooks functions directly, without an effects layer: each test passes a moment t and
 * compares the look that comes back. For texts and banners t runs from 0 to 1, where they have
 * faded out. The jagged path takes its randomness as a callable, so a constant one makes its
 * points exact.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "render/fx_looks.h"

using platform::Vec2;

TEST(FxLooks, FloatingTextFadesLateAndPopsEarly) {
    // Alpha holds at 1 until t = 0.7, then falls evenly to 0 at t = 1, so 0.85 gives 0.5. The
    // growth to full size ends at 0.12.
    const struct {
        double t, scale;
        double alpha, size;
    } cases[] = {
        {0.0, 1, 1.0, 11},                                             // 70 % of 16, rounded
        {0.06, 1, 1.0, 14},                                            // 13.6
        {0.12, 1, 1.0, 16},                                            // full size from here on
        {0.7, 1, 1.0, 16},  {0.85, 1, 0.5, 16},                        // half faded
        {1.0, 1, 0.0, 16},  {0.5, 2.5, 1.0, 40}, {0.0, 1.5, 1.0, 17},  // 16.8
    };
    for (const auto& c : cases) {
        const FxLooks::TextLook look = FxLooks::float_text(c.t, c.scale);
        EXPECT_NEAR(look.alpha, c.alpha, 1e-12) << c.t;
        EXPECT_EQ(look.size, c.size) << c.t << " " << c.scale;
    }
}

TEST(FxLooks, BannerPopsOvershootsAndFades) {
    // Zoom climbs from 0.4 to 1.2 by t = 0.12, settles to 1.0 by 0.2 and stays there; 0.16 is half
    // way down, hence 1.1. Alpha only starts to fall after 0.6.
    const struct {
        double t;
        bool reduced;
        double alpha, zoom;
    } cases[] = {
        {0.0, false, 1.0, 0.4}, {0.06, false, 1.0, 0.8}, {0.12, false, 1.0, 1.2}, {0.16, false, 1.0, 1.1},
        {0.2, false, 1.0, 1.0}, {0.6, false, 1.0, 1.0},  {0.8, false, 0.5, 1.0},  {1.0, false, 0.0, 1.0},
        {0.0, true, 1.0, 1.0},  {0.12, true, 1.0, 1.0},  // no pop under reduced motion
    };
    for (const auto& c : cases) {
        const FxLooks::BannerLook look = FxLooks::banner(c.t, 1.0, c.reduced);
        EXPECT_NEAR(look.alpha, c.alpha, 1e-12) << c.t;
        EXPECT_NEAR(look.zoom, c.zoom, 1e-12) << c.t << " reduced " << c.reduced;
    }
    EXPECT_NEAR(FxLooks::banner(0.12, 1.5, false).zoom, 1.8, 1e-12);  // times the banner's scale
}

TEST(FxLooks, ShockwaveGrowsFromEightAndOneOfEightStaysEight) {
    for (const double t : {0.0, 0.3, 0.7, 1.0}) EXPECT_EQ(FxLooks::shockwave_radius(t, 8), 8.0) << t;
    EXPECT_EQ(FxLooks::shockwave_radius(0.0, 100), 8.0);
    // 0.875 is 1 − 0.5³, so at half time the ring has covered seven eighths of the way and stands
    // at 88.5.
    EXPECT_NEAR(FxLooks::shockwave_radius(0.5, 100), 8 + 92 * 0.875, 1e-12);  // fast start
    EXPECT_EQ(FxLooks::shockwave_radius(1.0, 100), 100.0);
}

TEST(FxLooks, JaggedPathKeepsItsEndsAndBulgesMidWay) {
    const Vec2 a{0, 0}, b{100, 0};
    // Every displacement at its largest: the points lie on amp × sin(pi t) along the normal.
    const auto path = FxLooks::jagged(a, b, 4, 10, [] { return 1.0; });
    // Four segments make five points. ASSERT ends the test on a wrong count, before the loop
    // indexes the path.
    ASSERT_EQ(path.size(), 5u);
    EXPECT_EQ(path.front(), a);
    EXPECT_EQ(path.back(), b);
    for (int i = 1; i < 4; ++i) {
        EXPECT_NEAR(path[static_cast<std::size_t>(i)].x, 25.0 * i, 1e-12);
        EXPECT_NEAR(path[static_cast<std::size_t>(i)].y, 10 * std::sin(std::numbers::pi * i / 4), 1e-12);
    }
    // From a point to itself there is no normal and so no displacement.
    for (const Vec2 p : FxLooks::jagged({5, 5}, {5, 5}, 4, 10, [] { return 1.0; })) EXPECT_EQ(p, (Vec2{5, 5}));
}
