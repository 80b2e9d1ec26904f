#include <gtest/gtest.h>

#include "tests/render/board_view_support.h"

namespace {

using namespace BoardViewTest;
using platform::Color;
using platform::Vec2;

constexpr Vec2 SPOT{450, 300};

// A view drawing one peg at SPOT, set up by `setup`.
template <typename Setup>
Shot one_peg(Setup&& setup, double zoom = 6, int size = 240) {
    auto sim = empty_sim();
    sim->pegs = {peg_at(SPOT.x, SPOT.y)};
    setup(sim->pegs[0]);
    BoardView view = plain_view();
    view.set_reduced_motion(true);  // the bomb's spark at full size, glyphs at rest
    view.sim = sim.get();
    return shoot(view, SPOT, zoom, size);
}

TEST(BoardViewPegs, LitPegIsADarkDiscAndUnlitOneGlowsInItsColour) {
    const Shot lit = one_peg([](Peg& p) { p.lit = true; });
    const Shot blue = one_peg([](Peg&) {});
    const Color lit_centre = lit.at(SPOT), blue_centre = blue.at(SPOT);
    // The lit body: LIT_COLOR shaded toward the light.
    EXPECT_NEAR(lit_centre.b, BoardView::LIT_COLOR.b, 0.2);
    EXPECT_LT(brightness(lit_centre), 0.45);
    EXPECT_GT(blue_centre.b, blue_centre.r + 0.3);
    // Only the unlit peg glows: 3 units outside its rim.
    EXPECT_GT(brightness(blue.at_offset(13, 0)), brightness(lit.at_offset(13, 0)) + 0.05);
}

TEST(BoardViewPegs, RemovedPegIsOnlyAFaintRing) {
    const Shot removed = one_peg([](Peg& p) {
        p.removed = true;
        p.hit_flash = 1;
        p.type = PegType::Bomb;
    });
    const Shot nothing = one_peg([](Peg& p) { p.x = -500; });
    EXPECT_EQ(removed.at(SPOT), nothing.at(SPOT));
    EXPECT_EQ(removed.at_offset(0, -5), nothing.at_offset(0, -5));
    const double ring = brightness(removed.at_offset(10, 0)) - brightness(nothing.at_offset(10, 0));
    EXPECT_GT(ring, 0.02);
    EXPECT_LT(ring, 0.2);
}

TEST(BoardViewPegs, OneRingPerHitBeyondTheNext) {
    const Shot three = one_peg([](Peg& p) { p.hp = p.max_hp = 3; });
    const Shot one = one_peg([](Peg& p) { p.hp = 1, p.max_hp = 3; });
    const Shot two = one_peg([](Peg& p) { p.hp = 2, p.max_hp = 3; });
    for (const double d : {13.7, 15.9}) {  // r + 1.5 + 2.2 i
        EXPECT_GT(brightness(three.at_offset(0, d)), brightness(one.at_offset(0, d)) + 0.25) << d;
    }
    EXPECT_GT(brightness(two.at_offset(0, 13.7)), brightness(one.at_offset(0, 13.7)) + 0.25);
    EXPECT_LT(brightness(two.at_offset(0, 15.9)), brightness(one.at_offset(0, 15.9)) + 0.05);
    // Between the rings the glow shows through.
    EXPECT_LT(brightness(three.at_offset(0, 14.8)), brightness(three.at_offset(0, 13.7)) - 0.15);
}

TEST(BoardViewPegs, HitFlashAboveOneHundredth) {
    const Shot none = one_peg([](Peg&) {});
    const Shot faint = one_peg([](Peg& p) { p.hit_flash = 0.01; });
    const Shot full = one_peg([](Peg& p) { p.hit_flash = 1; });
    EXPECT_TRUE(same_pixels(none.image, faint.image));
    // A circle of radius r + 2 at alpha 0.9 over the body.
    const Color c = full.at_offset(0, 6);
    EXPECT_GT(c.r, 0.9);
    EXPECT_GT(c.g, 0.9);
    EXPECT_GT(brightness(full.at_offset(11.5, 0)), brightness(none.at_offset(11.5, 0)) + 0.4);
    EXPECT_NEAR(brightness(full.at_offset(12.6, 0)), brightness(none.at_offset(12.6, 0)), 0.05);
}

TEST(BoardViewPegs, RelightWaveHighlightsPegsWithinItsBand) {
    // Half way through the wave it stands at y 385.
    auto sim = empty_sim();
    sim->pegs = {peg_at(300, 385), peg_at(500, 385 + 46), peg_at(700, 385 + 23, PegType::Bumper)};
    BoardView view = plain_view();
    view.sim = sim.get();
    const Shot before = shoot(view, {300, 385}, 6);
    view.relight_wave();
    for (const double dt : {0.1, 0.1, 0.05}) view.update(dt);
    const Shot on = shoot(view, {300, 385}, 6);
    EXPECT_NEAR(view.wave_y(), 385, 1e-9);
    // On the wave: a circle of radius r + 3 at alpha 0.55.
    EXPECT_GT(brightness(on.at_offset(12.5, 0)), brightness(before.at_offset(12.5, 0)) + 0.3);
    EXPECT_LT(brightness(on.at_offset(13.5, 0)), brightness(before.at_offset(13.5, 0)) + 0.12);
    // 46 away: only the faint band, no highlight.
    const Shot edge_before = [&] {
        BoardView quiet = plain_view();
        quiet.sim = sim.get();
        return shoot(quiet, {500, 431}, 6);
    }();
    const Shot edge = shoot(view, {500, 431}, 6);
    EXPECT_LT(brightness(edge.at_offset(11, 0)) - brightness(edge_before.at_offset(11, 0)), 0.02);
    // Half way into the band a bumper gets k = 0.5: radius r + 2, alpha 0.1375.
    const Shot bump = shoot(view, {700, 408}, 6);
    BoardView quiet = plain_view();
    quiet.sim = sim.get();
    const Shot bump_before = shoot(quiet, {700, 408}, 6);
    EXPECT_GT(brightness(bump.at_offset(11.5, 0)), brightness(bump_before.at_offset(11.5, 0)) + 0.04);
}

TEST(BoardViewPegs, LitGlyphsFadeAndLosePlainShapes) {
    const Shot bomb = one_peg([](Peg& p) { p.type = PegType::Bomb; }, 8);
    const Shot lit_bomb = one_peg([](Peg& p) { p.type = PegType::Bomb, p.lit = true; }, 8);
    const Shot lit_blue = one_peg([](Peg& p) { p.lit = true; }, 8);
    // The spark at the fuse's end: only while unlit.
    const Vec2 spark{5.5, -12.5};
    EXPECT_GT(bomb.at_offset(spark.x, spark.y).r, 0.8);
    EXPECT_LT(brightness(lit_bomb.at_offset(spark.x, spark.y)), 0.3);
    // The lit bomb's body circle darkens the lit disc a little; a lit blue has none.
    EXPECT_LT(brightness(lit_bomb.at_offset(0, 1.2)), brightness(lit_blue.at_offset(0, 1.2)) - 0.03);
}

TEST(BoardViewPegs, MagnetFieldShowsEvenWhenRemoved) {
    const Shot field = one_peg([](Peg& p) { p.type = PegType::Magnet, p.removed = true; }, 1, 300);
    const Shot nothing = one_peg([](Peg& p) { p.x = -500; }, 1, 300);
    // Three circles add up toward the centre; none reaches 120.
    const double three = brightness(field.at_offset(40, 0)) - brightness(nothing.at_offset(40, 0));
    const double two = brightness(field.at_offset(0, 70)) - brightness(nothing.at_offset(0, 70));
    EXPECT_GT(three, two);
    EXPECT_GT(two, 0.005);
    EXPECT_EQ(field.at_offset(0, 120), nothing.at_offset(0, 120));
}

}  // namespace
