/*
 * Renders board views offscreen and checks what surrounds the pegs: flat fill, launcher, bucket,
 * relight wave, minion rail and fever frame. A test sets up a view, and a stripped simulation
 * where it needs one, steps it with update when time matters, then has shoot draw it and probes
 * pixels at board points. The view is handed a raw pointer to the simulation, so the simulation is
 * declared first and outlives it, and later edits to it show in the next shot.
 */
#include <gtest/gtest.h>

#include "tests/render/board_view_support.h"

namespace {

using namespace BoardViewTest;
using platform::Color;
using platform::hex;
using platform::mix;
using platform::Vec2;

// Three steps of an 8-bit channel, room for rounding in blending and readback.
constexpr double TOL = 3.0 / 255;

TEST(BoardViewFrame, WithoutSimOrPictureOnlyTheFlatBoardWallsAndLauncher) {
    BoardView view = plain_view();
    EXPECT_FALSE(view.has_background());
    // At zoom 0.25 the 240 pixels span 960 units, x -30 to 930 and y -120 to 840, so centre, hub
    // and corner fit in one shot.
    const Shot shot = shoot(view, {450, 360}, 0.25);
    // The vignette leaves the centre clear.
    expect_near(shot.at({450, 340}), hex("#0f1530"), TOL, "board fill");
    // The launcher hub is drawn.
    EXPECT_GT(brightness(shot.at({450, 40})), brightness(shot.at({450, 340})) + 0.05);
    // The vignette darkens the corners.
    EXPECT_LT(brightness(shot.at({30, 700})), brightness(shot.at({450, 340})));
}

TEST(BoardViewFrame, MissingBackgroundPictureDoesNotStopTheView) {
    auto view = make_board_view();
    ASSERT_TRUE(view);
    auto sim = empty_sim();
    view->sim = sim.get();
    view->update(0.016);
    const Shot shot = shoot(*view, {450, 360}, 0.25);
    EXPECT_EQ(shot.image.width, 240);
}

TEST(BoardViewFrame, BucketColoursFollowTheFlash) {
    struct Case {
        double flash;
        bool glow;
    };
    // A flash of 0.04 already tints the colours slightly but must not light the glow.
    for (const Case c : {Case{0, false}, Case{0.04, false}, Case{1, true}}) {
        auto sim = empty_sim();
        sim->bucket.x = 450;
        sim->bucket.flash = c.flash;
        BoardView view = plain_view();
        view.sim = sim.get();
        const Shot shot = shoot(view, {450, 700}, 1.5);
        const double f = c.flash;
        const Color top = mix(hex("#E8C46A"), platform::WHITE, 0.7 * f);
        const Color mid = mix(hex("#B8862F"), hex("#fff3c0"), 0.6 * f);
        const Color bottom = mix(hex("#7A5518"), hex("#ffe08a"), 0.5 * f);
        // 8 units below the top edge: 8/15 of the way from top to mid (a pixel
        // here spans 0.67 units of the gradient).
        const double grad = 6.0 / 255;
        // The extra 0.1 keeps the probe off a pixel border: y 692 would fall exactly on row 108,
        // 692.1 falls at 108.15.
        expect_near(shot.at({450.1, 684 + 8.1}), mix(top, mid, 8.1 / 15), grad, "upper half");
        expect_near(shot.at({450.1, 684 + 15 + 7.5}), mix(mid, bottom, 0.5), grad, "lower half");
        expect_near(shot.at({450.1, 682}), mix(hex("#F6DA8E"), platform::WHITE, f), TOL, "rim");
        // The glow reaches 14 units beyond the side walls.
        const double outside = brightness(shot.at({450 - 55 - 8, 699}));
        if (c.glow) {
            EXPECT_GT(outside, 0.25) << f;
        } else {
            EXPECT_LT(outside, 0.15) << f;
        }
    }
}

TEST(BoardViewFrame, LauncherFollowsTheAimAndKeepsIt) {
    BoardView view = plain_view();
    // 20 units along the barrel, short of its dark muzzle band.
    const Vec2 down{450, 40 + 20};
    // Angles count from straight down, so 0.6 puts this point at about (461.3, 56.5).
    const Vec2 aimed{450 + 20 * std::sin(0.6), 40 + 20 * std::cos(0.6)};
    Shot shot = shoot(view, {450, 50}, 4);
    EXPECT_GT(brightness(shot.at(down)), 0.3) << "straight down before any aim";
    EXPECT_LT(brightness(shot.at(aimed)), 0.15);

    view.aim_angle = 0.6;
    view.update(0.016);
    view.aim_angle.reset();
    // This step runs with no aim set; the barrel must stay at 0.6 and not swing back.
    view.update(0.016);
    EXPECT_DOUBLE_EQ(view.last_aim(), 0.6);
    shot = shoot(view, {450, 50}, 4);
    EXPECT_GT(brightness(shot.at(aimed)), 0.3) << "positive angles point to the right";
    EXPECT_LT(brightness(shot.at(down)), 0.15);
}

TEST(BoardViewFrame, NudgeWobblesTheLauncherUnlessMotionIsReduced) {
    BoardView still = plain_view();
    const Shot rest = shoot(still, {450, 50}, 4);
    for (const bool reduced : {false, true}) {
        BoardView view = plain_view();
        view.set_reduced_motion(reduced);
        view.nudge_launcher();
        view.update(0.03);  // a quarter in: the wobble at its widest
        const Shot shot = shoot(view, {450, 50}, 4);
        // With reduced motion the frame must equal the resting one byte for byte; without it, some
        // pixel must differ.
        EXPECT_EQ(same_pixels(shot.image, rest.image), reduced) << reduced;
    }
}

TEST(BoardViewFrame, RelightWaveRunsDownAndRestarts) {
    BoardView view = plain_view();
    EXPECT_FALSE(view.wave_active());
    view.relight_wave();
    EXPECT_TRUE(view.wave_active());
    // 0.3 s of a 0.5 s run is 0.6 of the 470 units, which puts the wave at y 432.
    for (int i = 0; i < 3; ++i) view.update(0.1);
    shoot(view, {450, 360}, 0.25);
    EXPECT_NEAR(view.wave_y(), 150 + 470 * 0.6, 1e-9);
    view.relight_wave();
    shoot(view, {450, 360}, 0.25);
    EXPECT_DOUBLE_EQ(view.wave_y(), 150);
    // 0.6 s outlasts the run, after which the height reads -1.
    for (int i = 0; i < 6; ++i) view.update(0.1);
    EXPECT_FALSE(view.wave_active());
    shoot(view, {450, 360}, 0.25);
    EXPECT_EQ(view.wave_y(), -1);
    view.update(5);  // a long frame counts as 0.1 s
    // 0.3 + 0.6 + 0.1 gives 1.0: restarting the wave does not reset the clock.
    EXPECT_NEAR(view.clock(), 1.0, 1e-9);
}

TEST(BoardViewFrame, RailOnlyWithMinionsAndFeverFrameOnlyDuringFever) {
    auto sim = empty_sim();
    BoardView view = plain_view();
    view.sim = sim.get();
    const Vec2 rail{420, BoardView::MINION_RAIL_Y};
    const Vec2 edge{450, 10};
    const Shot bare = shoot(view, {450, 30}, 2);

    sim->minions.push_back(Minion{1, 700, 700, 5, 0});
    const Shot with_minion = shoot(view, {450, 30}, 2);
    // The minion at x 700 is outside this shot, which spans x 390 to 510, so the gain comes from
    // the rail alone.
    EXPECT_GT(brightness(with_minion.at(rail)), brightness(bare.at(rail)) + 0.05);

    sim->minions.clear();
    sim->fever_until = sim->time + 3;
    const Shot fever = shoot(view, {450, 30}, 2);
    const Color hot = fever.at(edge);
    EXPECT_GT(hot.r, bare.at(edge).r + 0.15);
}

}  // namespace
