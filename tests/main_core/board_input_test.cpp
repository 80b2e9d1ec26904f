#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <utility>
#include <vector>

#include "game/sim.h"
#include "main/core/board_input.h"

namespace {

using Kind = PointerEvent::Kind;

// A board area shown at half size, 10 pixels in, so the conversion is exercised.
struct Recorder {
    BoardInput input{[](Point p) { return Point{(p.x - 10) * 2, (p.y - 10) * 2}; }};
    std::vector<std::optional<double>> aims;
    std::vector<double> shots;

    Recorder() {
        input.aim_changed = [this](std::optional<double> a) { aims.push_back(a); };
        input.fired = [this](double a) { shots.push_back(a); };
    }
    // A point given in board units, converted back to area coordinates.
    static PointerEvent at(Kind kind, double bx, double by, bool primary = true) {
        return {kind, primary, {bx / 2 + 10, by / 2 + 10}};
    }
};

TEST(BoardInput, PressAimsFromTheLauncherWithinTheAimLimit) {
    const double limit = 110.0 * std::numbers::pi / 180.0;
    const struct {
        double x, y, angle;
    } cases[] = {
        {450, 400, 0.0},  {900, 40, std::numbers::pi / 2},
        {0, 0, -1.6595},  // above the launcher's height, to the left
        {440, 0, -limit}, {460, 0, limit},
    };
    for (const auto& c : cases) {
        Recorder r;
        EXPECT_TRUE(r.input.handle(Recorder::at(Kind::Press, c.x, c.y)));
        ASSERT_EQ(r.aims.size(), 1u);
        EXPECT_NEAR(*r.aims[0], c.angle, 1e-4) << c.x << "," << c.y;
    }
}

TEST(BoardInput, OnOrStraightAboveTheLauncherKeepsThePreviousAim) {
    Recorder r;
    r.input.handle(Recorder::at(Kind::Press, 900, 40));
    r.input.handle(Recorder::at(Kind::Motion, 450, 40));
    r.input.handle(Recorder::at(Kind::Motion, 450, 0));
    ASSERT_EQ(r.aims.size(), 3u);
    EXPECT_DOUBLE_EQ(*r.aims[1], std::numbers::pi / 2);
    EXPECT_DOUBLE_EQ(*r.aims[2], std::numbers::pi / 2);
}

TEST(BoardInput, DragThenReleaseFiresAtTheLastAim) {
    Recorder r;
    EXPECT_DOUBLE_EQ(r.input.last_angle(), 0.0);
    r.input.handle(Recorder::at(Kind::Press, 450, 400));
    EXPECT_TRUE(r.input.handle(Recorder::at(Kind::Motion, 900, 40)));
    EXPECT_TRUE(r.input.handle(Recorder::at(Kind::Release, 0, 720)));  // release position unused
    ASSERT_EQ(r.shots.size(), 1u);
    EXPECT_DOUBLE_EQ(r.shots[0], std::numbers::pi / 2);
    EXPECT_DOUBLE_EQ(r.input.last_angle(), std::numbers::pi / 2);
    EXPECT_EQ(r.aims.back(), std::nullopt);
    // Motion with nothing held is left to others.
    EXPECT_FALSE(r.input.handle(Recorder::at(Kind::Motion, 100, 100)));
}

TEST(BoardInput, EventsThatAreNotItsOwnAreNotConsumed) {
    Recorder r;
    EXPECT_FALSE(r.input.handle(Recorder::at(Kind::Release, 450, 400)));  // no press before
    EXPECT_FALSE(r.input.handle(Recorder::at(Kind::Press, 450, 400, false)));
    EXPECT_FALSE(r.input.handle(Recorder::at(Kind::Other, 450, 400)));
    EXPECT_TRUE(r.aims.empty());
    EXPECT_TRUE(r.shots.empty());

    // A second press while one is held is swallowed and changes nothing.
    r.input.handle(Recorder::at(Kind::Press, 450, 400));
    EXPECT_TRUE(r.input.handle(Recorder::at(Kind::Press, 900, 40)));
    EXPECT_EQ(r.aims.size(), 1u);
    // Another button's release does not end the press.
    EXPECT_FALSE(r.input.handle(Recorder::at(Kind::Release, 450, 400, false)));
    EXPECT_TRUE(r.input.is_down());
}

TEST(BoardInput, CancelEndsThePressWithoutAShot) {
    Recorder r;
    r.input.cancel();  // nothing held: nothing to say
    EXPECT_TRUE(r.aims.empty());
    r.input.handle(Recorder::at(Kind::Press, 900, 40));
    r.input.cancel();
    EXPECT_EQ(r.aims.back(), std::nullopt);
    EXPECT_FALSE(r.input.handle(Recorder::at(Kind::Release, 900, 40)));
    EXPECT_TRUE(r.shots.empty());
    EXPECT_DOUBLE_EQ(r.input.last_angle(), 0.0);
}

TEST(BoardInput, PointsFarOutsideTheBoardStillGiveALimitedAngle) {
    Recorder r;
    for (double v : {-1e300, 1e300}) {
        r.input.handle(Recorder::at(Kind::Press, v, v));
        r.input.handle(Recorder::at(Kind::Release, v, v));
    }
    ASSERT_EQ(r.shots.size(), 2u);
    for (double a : r.shots) EXPECT_LE(std::abs(a), 1.92) << a;
}

// The stick's push counts squared, for fine aim near the centre; the d-pad turns at
// a third of the full rate; together they never pass it.
TEST(BoardInput, GamepadTurnSpeedFollowsTheStickSquaredAndTheDpad) {
    const struct {
        double stick;
        int dpad;
        double speed;
    } cases[] = {
        {0, 0, 0},         {1, 0, 1}, {0.5, 0, 0.25},    {-0.5, 0, -0.25}, {0, 1, 1.0 / 3},
        {0, -1, -1.0 / 3}, {1, 1, 1}, {-1, 1, -2.0 / 3}, {7, 5, 1},        {-7, -5, -1},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(BoardInput::turn_speed(c.stick, c.dpad), c.speed) << c.stick << " " << c.dpad;
}

TEST(BoardInput, GamepadSteersFromTheLastShotAndFiresWhereItPoints) {
    Recorder r;
    EXPECT_FALSE(r.input.fire_steered());  // nothing steered: no shot
    r.input.steer(1, 0.1);
    ASSERT_TRUE(r.input.is_steering());
    EXPECT_DOUBLE_EQ(*r.aims.back(), BoardInput::TURN_RATE * 0.1);
    EXPECT_FALSE(r.input.is_down());
    EXPECT_TRUE(r.input.fire_steered());
    ASSERT_EQ(r.shots.size(), 1u);
    EXPECT_DOUBLE_EQ(r.shots[0], BoardInput::TURN_RATE * 0.1);
    EXPECT_EQ(r.aims.back(), std::nullopt);
    EXPECT_DOUBLE_EQ(r.input.last_angle(), r.shots[0]);

    // The next aim turns on from that shot, and stops at the aim limit.
    r.input.steer(-0.5, 0.1);
    EXPECT_DOUBLE_EQ(*r.aims.back(), r.shots[0] - 0.5 * BoardInput::TURN_RATE * 0.1);
    r.input.steer(-1, 60);
    EXPECT_DOUBLE_EQ(*r.aims.back(), -Sim::MAX_AIM_ANGLE);
    // A stick at rest, a step of no time or not a number leaves the aim alone.
    const std::size_t told = r.aims.size();
    for (const auto& [speed, dt] : {std::pair{0.0, 0.1}, {1.0, 0.0}, {NAN, 0.1}, {1.0, NAN}}) r.input.steer(speed, dt);
    EXPECT_EQ(r.aims.size(), told);
}

// Cancelling lets go of the gamepad's aim without a shot; the pointer, pressed,
// takes the aim over and the gamepad leaves it alone until it is let go.
TEST(BoardInput, CancelAndThePointerEndTheGamepadAim) {
    Recorder r;
    r.input.steer(1, 0.5);
    r.input.cancel();
    EXPECT_FALSE(r.input.is_steering());
    EXPECT_EQ(r.aims.back(), std::nullopt);
    EXPECT_FALSE(r.input.fire_steered());
    EXPECT_TRUE(r.shots.empty());
    EXPECT_DOUBLE_EQ(r.input.last_angle(), 0.0);

    r.input.steer(1, 0.5);
    r.input.handle(Recorder::at(Kind::Press, 450, 400));
    EXPECT_FALSE(r.input.is_steering());
    EXPECT_DOUBLE_EQ(*r.aims.back(), 0.0);
    r.input.steer(1, 0.5);
    EXPECT_DOUBLE_EQ(*r.aims.back(), 0.0);
    r.input.handle(Recorder::at(Kind::Release, 450, 400));
    EXPECT_EQ(r.shots, std::vector<double>{0.0});
}

}  // namespace
