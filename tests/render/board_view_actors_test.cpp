/*
 * Renders small scenes through BoardView and checks the aiming preview, the minions, the animated
 * pegs and the balls. The tests fill a sim by hand, point a view at it and call shoot(), then
 * compare points or whole images with another shot, or read the view's animation records. The view
 * keeps animation state of its own between shots: update() passes it the frame time and the next
 * shot uses it, so that order matters.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "tests/render/board_view_support.h"

namespace {

using namespace BoardViewTest;
using platform::Color;
using platform::hex;
using platform::Vec2;

// Points 20 apart along y = 300 from x = 100, so point 2 is at x = 140 and point 5 at x = 200.
std::vector<Point> straight_path(std::size_t n) {
    std::vector<Point> path;
    for (std::size_t i = 0; i < n; ++i) path.push_back({100 + 20.0 * static_cast<double>(i), 300});
    return path;
}

TEST(BoardViewActors, PreviewDotsEveryThirdPointFromTheThird) {
    auto sim = empty_sim();
    BoardView view = plain_view();
    view.sim = sim.get();
    const Vec2 focus{200, 300};  // sees points 0 … 10
    const Shot none = shoot(view, focus, 1, 300);
    view.preview_path = straight_path(12);
    const Shot dots = shoot(view, focus, 1, 300);
    for (std::size_t i = 0; i <= 10; ++i) {
        const Vec2 p{100 + 20.0 * static_cast<double>(i), 300};
        const bool dot = i % 3 == 2;
        // Subtracting the shot without a preview leaves only what the dot adds to the board.
        const double lift = brightness(dots.at(p)) - brightness(none.at(p));
        if (dot) {
            EXPECT_GT(lift, 0.4) << i;
        } else {
            EXPECT_LT(lift, 0.01) << i;
        }
    }
    view.preview_path = straight_path(2);
    EXPECT_TRUE(same_pixels(shoot(view, focus, 1, 300).image, none.image));
    view.preview_path = straight_path(6);
    const Shot six = shoot(view, focus, 1, 300);
    EXPECT_GT(brightness(six.at({140, 300})) - brightness(none.at({140, 300})), 0.4);
    EXPECT_GT(brightness(six.at({200, 300})) - brightness(none.at({200, 300})), 0.1);  // small, faded
}

TEST(BoardViewActors, BlockedPreviewIsSmallAndGreyBlue) {
    auto sim = empty_sim();
    BoardView view = plain_view();
    view.sim = sim.get();
    const Shot none = shoot(view, {140, 300}, 8);
    view.preview_path = straight_path(12);
    view.can_fire = false;
    const Shot shot = shoot(view, {140, 300}, 8);
    // Point 2 at t = 2/12: radius 2.33, alpha 0.35 * (1 - 1/12) over the board.
    const double a = 0.35 * (1 - 0.5 * 2 / 12.0);
    const Color want = platform::mix(none.at({140, 300}), platform::with_alpha(BoardView::BLOCKED_PREVIEW, 1), a);
    expect_near(shot.at({140, 300}), platform::with_alpha(want, 1), 4.0 / 255, "blocked dot");
    EXPECT_EQ(shot.at({140, 302.8}), none.at({140, 302.8})) << "outside the small dot";
}

TEST(BoardViewActors, MinionAnimationRecords) {
    auto sim = empty_sim();
    BoardView view = plain_view();
    view.sim = sim.get();
    sim->minions = {Minion{1, 300, 300, 0.4, 0}, Minion{2, 600, 600, 5, 0}};
    // Drawing is what creates and updates the records; anims is a reference, so it shows the state
    // after each later shot.
    shoot(view, {450, 30}, 1);
    const auto& anims = view.minion_anims();
    ASSERT_EQ(anims.size(), 2u);
    EXPECT_EQ(anims.at(1).interval, 1);  // first seen at 0.4: at least one second
    EXPECT_EQ(anims.at(2).interval, 5);
    EXPECT_EQ(anims.at(1).squash, 0);

    struct Step {
        double timer;
        double interval;
        bool squash;
    };
    // A refill of more than 0.05 is a drop.
    for (const Step s : {Step{0.01, 1, false}, Step{0.06, 1, false}, Step{2.5, 2.5, true}, Step{2.4, 2.5, true}}) {
        // From 0.4 the timer falls to 0.01, then rises by just 0.05, which is not a drop; the jump
        // from 0.06 to 2.5 is one, setting the interval to 2.5 and starting the squash, which is
        // still running at 2.4.
        sim->minions[0].timer = s.timer;
        view.update(0.016);
        shoot(view, {450, 30}, 1);
        EXPECT_EQ(anims.at(1).interval, s.interval) << s.timer;
        EXPECT_EQ(anims.at(1).squash > 0, s.squash) << s.timer;
        EXPECT_EQ(anims.at(1).prev, s.timer);
    }
    // The squash runs down by each frame's time: 0.12 s after the drop it is over.
    EXPECT_NEAR(anims.at(1).squash, 0.12 - 2 * 0.016, 1e-12);
    // Six frames take off 0.096, more than the 0.088 left, and the squash stops at exactly 0.
    for (int i = 0; i < 6; ++i) {
        view.update(0.016);
        shoot(view, {450, 30}, 1);
    }
    EXPECT_EQ(anims.at(1).squash, 0);
    sim->minions.erase(sim->minions.begin() + 1);
    // The record of a minion no longer in the sim goes with the next shot.
    shoot(view, {450, 30}, 1);
    EXPECT_EQ(anims.size(), 1u);
}

TEST(BoardViewActors, WindingUpRaisesTheHandsAndShowsTheHeldBall) {
    auto sim = empty_sim();
    BoardView view = plain_view();
    view.sim = sim.get();
    const Vec2 above_head{300, BoardView::MINION_FOOT_Y - 44};
    sim->minions = {Minion{1, 300, 300, 5, 0}};
    const Shot calm = shoot(view, {300, 30}, 4);
    // A second view is needed because the first has already recorded an interval of 5 for this
    // minion; a new one starts from the 0.4 it sees.
    BoardView winding = plain_view();
    winding.sim = sim.get();
    sim->minions[0].timer = 0.4;  // first seen here: interval 1, wind 0.648
    const Shot wind = shoot(winding, {300, 30}, 4);
    const Color ball = wind.at(above_head);
    EXPECT_GT(brightness(ball), brightness(calm.at(above_head)) + 0.3);
    EXPECT_GT(ball.b, 0.8);  // the pale cyan minion ball
}

TEST(BoardViewActors, ReducedMotionStopsTheWaddleAndTheGlyphs) {
    // bob 0.5 and 2.0 stand at the same height but waddle differently.
    auto sim = empty_sim();
    sim->minions = {Minion{1, 300, 600, 5, 0.5}};
    sim->pegs = {peg_at(200, 300, PegType::Portal), peg_at(400, 300, PegType::Magnet, 1),
                 peg_at(600, 300, PegType::Bomb, 2)};
    for (const bool reduced : {false, true}) {
        BoardView view = plain_view();
        view.set_reduced_motion(reduced);
        view.sim = sim.get();
        sim->minions[0].bob = 0.5;
        const Shot a = shoot(view, {300, 30}, 2);
        sim->minions[0].bob = 2.0;
        const Shot b = shoot(view, {300, 30}, 2);
        // One check for both passes: the images must differ with normal motion and match with
        // reduced motion.
        EXPECT_EQ(same_pixels(a.image, b.image), reduced) << "minion, reduced " << reduced;

        const Shot pegs_then = shoot(view, {400, 300}, 1, 480);
        // The sim stays as it is, so only the view's own time can change the pegs.
        view.update(0.05);
        const Shot pegs_now = shoot(view, {400, 300}, 1, 480);
        EXPECT_EQ(same_pixels(pegs_then.image, pegs_now.image), reduced) << "pegs, reduced " << reduced;
    }
}

TEST(BoardViewActors, BallLooksBySourceAndFire) {
    struct Case {
        BallSource source;
        bool fire;
        Color trail;
    };
    const Case cases[] = {{BallSource::Player, false, platform::WHITE},
                          {BallSource::Minion, false, hex("#BFF4FF")},
                          {BallSource::Minion, true, hex("#FF8C42")}};
    for (const Case& c : cases) {
        auto sim = empty_sim();
        auto ball = std::make_unique<Ball>();
        ball->id = 1;
        ball->x = 450;
        ball->y = 440;  // its glow well clear of the sampled segment
        ball->source = c.source;
        if (c.fire) ball->fireball_until = sim->time + 1;
        // Twelve points from y = 300 down to 388, newest last; the last segment runs from 380 to
        // 388 and is sampled at its middle, 384.
        for (int i = 0; i < 12; ++i) ball->trail.push({450, 300 + 8.0 * i});
        sim->balls.push_back(std::move(ball));
        BoardView view = plain_view();
        view.sim = sim.get();
        const Shot shot = shoot(view, {450, 400}, 2);
        // The newest trail segment: the trail colour over the board.
        const Color seg = shot.at({450, 384});
        const Color board = bare_shot({450, 400}, 2).at({450, 384});
        // The opacity goes by source alone, so a burning minion ball keeps 0.25; the newest
        // segment of twelve has 11/12 of it, about 0.23.
        const double alpha = c.source == BallSource::Minion ? 0.25 : 0.4;
        const Color want = platform::mix(board, c.trail, alpha * 11 / 12.0);
        expect_near(seg, platform::with_alpha(want, 1), 4.0 / 255, "trail");
        if (c.fire) {
            EXPECT_GT(shot.at({450, 440}).r, 0.95);  // the fire body's hot core
        }
    }
    // One trail point: no trail at all.
    auto sim = empty_sim();
    auto ball = std::make_unique<Ball>();
    ball->x = 450;
    ball->y = 440;
    ball->trail.push({450, 380});
    sim->balls.push_back(std::move(ball));
    BoardView view = plain_view();
    view.sim = sim.get();
    // This point lies between the lone trail point at 380 and the ball at 440, where a line
    // joining them would show.
    EXPECT_EQ(shoot(view, {450, 400}, 2).at({450, 400}), bare_shot({450, 400}, 2).at({450, 400})) << "no trail";
}

}  // namespace
