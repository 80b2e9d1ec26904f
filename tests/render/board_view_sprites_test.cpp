/*
 * Recomputes the disc and vignette formulas by hand and compares them with the pixels BoardSprites
 * produces, then checks alpha compositing and the view's disc cache. Probes turn a point in board
 * units into a pixel and report where that pixel's centre really lies, so expected values are
 * worked out for the spot that was sampled.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "render/board_view.h"
#include "render/board_view_sprites.h"
#include "tests/render/board_view_support.h"

namespace {

using platform::Color;
using platform::mix;
using platform::rgb255;

constexpr double PPU = BoardSprites::PPU;
// Tighter than in the frame tests, as these pixels are read straight from the generated image
// without a canvas between.
constexpr double TOL = 1.5 / 255;

// The pixel whose centre lies nearest to a point of the sprite, in board units
// from its top-left corner, and that centre's distance from the sprite's centre.
struct Probe {
    int i, j;
    double d;
};
Probe probe(double x, double y, double half) {
    // Rounding down picks the pixel that contains the point; the distance is then taken from that
    // pixel's centre, up to half a pixel away on each axis.
    const int i = static_cast<int>(std::floor(x * PPU)), j = static_cast<int>(std::floor(y * PPU));
    return {i, j, std::hypot((i + 0.5) / PPU - half, (j + 0.5) / PPU - half)};
}

TEST(BoardViewSprites, DiscFollowsItsRecipe) {
    const double r = 10, g = 6;
    const Color c = rgb255(0x4F, 0xA3, 0xFF);
    // With a transparent glow colour the glow takes the disc's own colour, as the last loop
    // checks.
    const platform::Image img = BoardSprites::disc_pixels(r, c, g, platform::TRANSPARENT);
    const double half = r + g + 2;
    ASSERT_EQ(img.width, static_cast<int>(std::ceil(2 * half * PPU)));
    ASSERT_EQ(img.height, img.width);
    const Color light = mix(c, platform::WHITE, 0.45);

    // Centre: body 0.425 of the way from the highlight, no specular spot.
    const Probe mid = probe(half, half, half);
    // The shading is centred up and to the left, at (-3.5, -4) from the middle, with radius 12.5:
    // hypot(3.5, 4) / 12.5 = 0.425. The plain colour is reached at 0.55, so the centre is about
    // 0.77 of the way there.
    const double t =
        std::hypot(half - 0.35 * r - (mid.i + 0.5) / PPU, half - 0.4 * r - (mid.j + 0.5) / PPU) / (1.25 * r);
    BoardViewTest::expect_near(img.pixel(mid.i, mid.j), mix(light, c, t / 0.55), TOL, "centre");

    // Highlight point: the light colour, then most of the way to white by the spot.
    const Probe hl = probe(half - 0.32 * r, half - 0.41 * r, half);
    const Color spot = img.pixel(hl.i, hl.j);
    EXPECT_GT(spot.r, mix(light, platform::WHITE, 0.5).r);
    EXPECT_NEAR(spot.a, 1, TOL);

    // Edge: alpha falls from 1 to 0 over r - aa … r + aa; below it the glow.
    const double aa = 1 / PPU;
    for (const double dx : {r - 0.6, r - 0.2, r, r + 0.2}) {
        const Probe e = probe(half + dx, half, half);
        const double body_a = std::clamp((r + aa - e.d) / (2 * aa), 0.0, 1.0);
        const double u = (e.d - 0.6 * r) / (r + g - 0.6 * r);
        const double glow_a = 0.55 * (1 - u) * (1 - 0.3 * u);
        // The body lies over the glow. At d = 10 the body covers 0.5, u is 0.4 and the glow 0.55 *
        // 0.6 * 0.88 = 0.29, which makes 0.645 in all.
        EXPECT_NEAR(img.pixel(e.i, e.j).a, body_a + glow_a * (1 - body_a), TOL) << "d " << e.d;
    }

    // Glow: the peg colour, fading with distance, gone at r + g.
    double previous = 1;
    for (const double dx : {r + 1, r + 3, r + 5}) {
        const Probe e = probe(half + dx, half, half);
        const Color px = img.pixel(e.i, e.j);
        const double u = (e.d - 0.6 * r) / (r + g - 0.6 * r);
        EXPECT_NEAR(px.a, 0.55 * (1 - u) * (1 - 0.3 * u), TOL) << dx;
        EXPECT_LT(px.a, previous);
        previous = px.a;
        BoardViewTest::expect_near(platform::with_alpha(px, 1), c, TOL, "glow colour");
    }
    // 16.5 units out is past the glow but still inside the sprite, whose half width is 18 thanks
    // to the 2 unit margin.
    EXPECT_EQ(img.pixel(probe(half + r + g + 0.5, half, half).i, probe(half, half, half).j).a, 0);
    EXPECT_EQ(img.pixel(0, 0).a, 0);
}

TEST(BoardViewSprites, GlowTakesItsOwnColourAndNoGlowLeavesTheOutsideClear) {
    const Color glow = rgb255(0xE8, 0xEE, 0xFF);
    const auto img = BoardSprites::disc_pixels(10, rgb255(0xC9, 0xD1, 0xE6), 7, glow);
    // The half width is 10 + 7 + 2 = 19.
    const Probe e = probe(19 + 12, 19, 19);  // two units outside the body
    BoardViewTest::expect_near(platform::with_alpha(img.pixel(e.i, e.j), 1), glow, TOL, "glow colour");

    const auto bare = BoardSprites::disc_pixels(10, rgb255(0x2B, 0x3A, 0x55), 0, platform::TRANSPARENT);
    EXPECT_EQ(bare.width, static_cast<int>(std::ceil(2 * 12 * PPU)));
    const Probe out = probe(12 + 10.8, 12, 12);
    EXPECT_EQ(bare.pixel(out.i, out.j).a, 0);
}

TEST(BoardViewSprites, OverCompositesStraightAlpha) {
    const struct {
        Color top, bottom, want;
    } cases[] = {
        {{1, 0, 0, 1}, {0, 0, 1, 1}, {1, 0, 0, 1}},
        {{1, 0, 0, 0}, {0, 0, 1, 0.5f}, {0, 0, 1, 0.5f}},
        {{1, 0, 0, 0.5f}, {0, 0, 1, 0.5f}, {2 / 3.0f, 0, 1 / 3.0f, 0.75f}},
        {{1, 1, 1, 0}, {1, 1, 1, 0}, platform::TRANSPARENT},
    };
    // In the third case alpha is 0.5 + 0.5 * 0.5 = 0.75 and red 0.5 / 0.75 = 2/3. The last has a
    // total alpha of 0, where that division has no result, so plain transparent is wanted.
    for (const auto& c : cases) {
        BoardViewTest::expect_near(BoardSprites::_over(c.top, c.bottom), c.want, 1e-6, "over");
    }
}

TEST(BoardViewSprites, CacheKeepsTheFirstPictureOfANameAndRadius) {
    BoardView view = BoardViewTest::plain_view();
    const DiscSprite& a = view.disc("blue", 10, rgb255(0x4F, 0xA3, 0xFF), 6);
    // Same name and radius, so the new colour and glow are ignored: half stays 10 + 6 + 2 = 18,
    // not 24. The references are read after further calls, so the cache must not move its entries
    // as it grows.
    const DiscSprite& b = view.disc("blue", 10, rgb255(255, 0, 0), 12);
    const DiscSprite& c = view.disc("blue", 12, rgb255(0x4F, 0xA3, 0xFF), 6);
    EXPECT_EQ(a.picture.key(), b.picture.key());
    EXPECT_EQ(b.half, 18);
    EXPECT_NE(a.picture.key(), c.picture.key());
    EXPECT_GT(a.picture.level_count(), 1);  // mipmapped
}

TEST(BoardViewSprites, VignetteDarkensTowardTheEdges) {
    const auto v = BoardSprites::vignette_pixels();
    ASSERT_EQ(v.width, 180);
    ASSERT_EQ(v.height, 144);
    EXPECT_EQ(v.pixel(90, 67).a, 0);
    const double d = std::hypot(0.5 - 90, 0.5 - 0.47 * 144);
    // The darkening is centred at (90, 67.68), starts 43.2 pixels out and is full at 135. The
    // corner pixel is about 111.9 away, giving an alpha near 0.41.
    EXPECT_NEAR(v.pixel(0, 0).a, 0.55 * std::clamp((d - 43.2) / (135 - 43.2), 0.0, 1.0), TOL);
    BoardViewTest::expect_near(platform::with_alpha(v.pixel(0, 0), 1), Color{0, 0, 0.04f, 1}, TOL, "tint");
}

}  // namespace
