#include <gtest/gtest.h>

#include <cmath>

#include "fakes.h"

namespace {

using Kind = PointerEvent::Kind;

TEST(MainLayout, TheWindowSplitsIntoBoardAndSideArea) {
    const struct {
        double w, h, side, scale, ox, oy;
        bool rotate;
    } cases[] = {
        {960, 400, 420, 400.0 / 720, 20, 0, false},
        {700, 640, 300, 400.0 / 900, 0, 160, false},
        {400, 700, 300, 100.0 / 900, 0, 310, true},  // portrait: the overlay asks to rotate
    };
    for (const auto& c : cases) {
        fakes::Game g;
        g.window.size = {c.w, c.h};
        g.main.start();
        EXPECT_EQ(g.window.side_min, c.side) << c.w << "x" << c.h;
        EXPECT_DOUBLE_EQ(g.main.board_scale(), c.scale) << c.w << "x" << c.h;
        EXPECT_EQ(g.main.board_offset(), (Point{c.ox, c.oy})) << c.w << "x" << c.h;
        EXPECT_EQ(g.window.rotate, c.rotate);
        EXPECT_EQ(g.view.log.lines, g.hud.log.lines);  // the HUD is placed like the board
        EXPECT_FALSE(g.window.content_scale);          // desktop keeps its scale
    }
}

TEST(MainLayout, AnAreaWithoutSizeKeepsThePreviousLayout) {
    fakes::Game g;
    g.window.size = {960, 400};
    g.main.start();
    g.window.size = {1, 1};  // leaves the board area no width at all
    g.main.on_viewport_resized(1, 1);
    g.main.layout_board({0, 400});
    EXPECT_DOUBLE_EQ(g.main.board_scale(), 400.0 / 720);
    EXPECT_EQ(g.main.board_offset(), (Point{20, 0}));
    g.main.update(0.016);  // and the game goes on
}

// The window's size is in points, so a display of two or three pixels per point
// scales the interface as one of one pixel per point does.
TEST(MainLayout, WebBuildsScaleTheInterfaceToTheWindowHeightInPoints) {
    const struct {
        double pixels_per_point, w, h, scale;
    } cases[] = {
        {1, 1200, 480, 1.5},
        {2, 1280, 720, 1.0},
        {2, 1200, 480, 1.5},
        {3, 844, 390, 720.0 / 390},
    };
    for (const auto& c : cases) {
        fakes::Game g;
        g.window.shown = {.web = true, .scale_factor = c.pixels_per_point};
        g.window.size = {c.w, c.h};
        g.main.start();
        ASSERT_TRUE(g.window.content_scale);
        EXPECT_DOUBLE_EQ(*g.window.content_scale, c.scale) << c.pixels_per_point << " " << c.w << "x" << c.h;
    }
}

TEST(MainInput, PointerAimsInBoardUnitsAndReleaseFires) {
    fakes::Game g;
    g.window.size = {960, 400};  // board at scale 400/720, 20 pixels in
    g.main.start();
    const double s = 400.0 / 720;
    EXPECT_TRUE(g.main.on_board_input({Kind::Press, true, {20 + 900 * s, 40 * s}}));
    EXPECT_NEAR(*g.main.aim_angle(), M_PI / 2, 1e-9);
    g.main.update(0.016);
    EXPECT_EQ(g.view.aim, g.main.aim_angle());
    EXPECT_TRUE(g.view.can_fire);
    EXPECT_GT(g.view.preview_points, 1u);
    EXPECT_TRUE(g.main.on_board_input({Kind::Release, true, {0, 0}}));
    EXPECT_EQ(g.play_stats().shots, 1);
    EXPECT_EQ(g.feedback.count(ReactionKind::Fired), 1u);
    EXPECT_EQ(g.hud.hint, false);  // the first shot hides the hint for good
}

TEST(MainInput, PointerEventsFarOutsideTheBoardDoNoHarm) {
    fakes::Game g;
    g.main.start();
    for (const Point p : {Point{-1e9, -1e9}, Point{1e12, 3}, Point{450, -1e300}}) {
        g.main.on_board_input({Kind::Press, true, p});
        g.main.on_board_input({Kind::Motion, true, p});
        ASSERT_TRUE(g.main.aim_angle());
        EXPECT_LE(std::abs(*g.main.aim_angle()), Sim::MAX_AIM_ANGLE);
        g.main.get_input().cancel();
    }
    EXPECT_FALSE(g.main.on_board_input({Kind::Motion, true, {-1, -1}}));
    EXPECT_FALSE(g.main.on_board_input({Kind::Release, true, {-1, -1}}));
    g.main.update(0.016);
    EXPECT_EQ(g.play_stats().shots, 0);
}

TEST(MainInput, TheFireKeyFiresOnceAtTheLastAngleAndIgnoresRepeats) {
    fakes::Game g;
    g.main.start();
    EXPECT_FALSE(g.main.on_key_action("fire", true));  // an echo of a held key
    EXPECT_EQ(g.play_stats().shots, 0);
    EXPECT_TRUE(g.main.on_key_action("fire", false));
    EXPECT_EQ(g.play_stats().shots, 1);
    // The ball is still in play: the next shot is refused.
    EXPECT_TRUE(g.main.on_key_action("fire", false));
    EXPECT_EQ(g.play_stats().shots, 1);
    EXPECT_EQ(g.view.log.count("nudge"), 1u);
    EXPECT_EQ(g.hud.log.count("flash_blocked"), 1u);
    EXPECT_EQ(g.feedback.count(ReactionKind::Blocked), 1u);
    EXPECT_FALSE(g.main.on_key_action("jump", false));
}

// The arrows aim without a pointer: a tap turns the aim a little, a held key turns it
// steadily, within the aim's limits, and the board shows the aim as with the mouse
// while a key turns it; the fire key shoots along it.
TEST(MainInput, TheArrowsTurnTheAimTheFireKeyShootsAlong) {
    fakes::Game g;
    g.main.start();
    EXPECT_TRUE(g.main.on_key_action("aim_right", false));
    EXPECT_DOUBLE_EQ(g.main.get_input().last_angle(), Main::AIM_KEY_STEP);
    EXPECT_FALSE(g.main.on_key_action("aim_right", true));  // echoes add nothing: the hold turns it
    g.main.update(0.5);
    const double held = Main::AIM_KEY_STEP + 0.05 * Main::AIM_KEY_SPEED;  // a stalled frame turns it by 1/20 s at most
    EXPECT_NEAR(g.main.get_input().last_angle(), held, 1e-12);
    EXPECT_EQ(g.view.aim, std::optional<double>(g.main.get_input().last_angle()));
    g.main.on_key_released("aim_right");
    g.main.update(0.05);
    EXPECT_NEAR(g.main.get_input().last_angle(), held, 1e-12);
    EXPECT_EQ(g.view.aim, std::nullopt);  // let go: the launcher stays, no aim is held

    g.main.on_key_action("aim_left", false);
    for (int i = 0; i < 200; ++i) g.main.update(0.05);
    EXPECT_DOUBLE_EQ(g.main.get_input().last_angle(), -Sim::MAX_AIM_ANGLE);
    g.main.on_key_released("aim_left");
    // Losing the window's focus lets go too: its release goes elsewhere.
    g.main.on_key_action("aim_right", false);
    g.main.on_focus(Main::Focus::FocusLost);
    const double now = g.main.get_input().last_angle();
    g.main.update(0.05);
    EXPECT_DOUBLE_EQ(g.main.get_input().last_angle(), now);

    EXPECT_TRUE(g.main.on_key_action("fire", false));
    ASSERT_EQ(g.main.get_sim().balls.size(), 1u);
    EXPECT_LT(g.main.get_sim().balls.front()->vx, 0);  // along the aim, well to the left
}

// Escape lets go of an aim without a shot; with nothing to cancel it is nobody's key.
TEST(MainInput, CancelDropsTheAimWithoutAShotAndIsIgnoredOtherwise) {
    fakes::Game g;
    g.main.start();
    EXPECT_FALSE(g.main.on_key_action("ui_cancel", false));
    ASSERT_TRUE(g.main.on_board_input({Kind::Press, true, {700, 400}}));
    ASSERT_TRUE(g.main.aim_angle());
    EXPECT_FALSE(g.main.on_key_action("ui_cancel", true));  // an echo changes nothing
    EXPECT_TRUE(g.main.aim_angle());
    EXPECT_TRUE(g.main.on_key_action("ui_cancel", false));
    EXPECT_FALSE(g.main.aim_angle());
    EXPECT_FALSE(g.main.get_input().is_down());
    EXPECT_FALSE(g.main.on_board_input({Kind::Release, true, {700, 400}}));  // the release fires nothing
    g.main.update(0.016);
    EXPECT_EQ(g.play_stats().shots, 0);
    EXPECT_EQ(g.main.get_sim().active_player_balls(), 0);
    EXPECT_EQ(g.main.get_input().last_angle(), 0);
    EXPECT_FALSE(g.main.on_key_action("ui_cancel", false));
}

TEST(MainInput, NothingFiresWhileADialogIsOpen) {
    fakes::Game g;
    GameState saved = g.fresh();
    saved.wallet.run_coins = GameBridge::prestige_threshold();
    g.start_with(saved);
    g.main.prestige();
    ASSERT_TRUE(g.dialogs.is_open());
    g.feedback.log.clear();
    g.main.fire(0);
    EXPECT_FALSE(g.main.on_key_action("fire", false));
    EXPECT_FALSE(g.main.on_key_action("speed_2", false));
    EXPECT_FALSE(g.main.on_board_input({Kind::Press, true, {450, 400}}));
    EXPECT_FALSE(g.main.on_board_input({Kind::Release, true, {450, 400}}));
    EXPECT_EQ(g.play_stats().shots, 0);
    EXPECT_EQ(g.main.get_sim().active_player_balls(), 0);
    EXPECT_EQ(g.feedback.log.lines.size(), 0u);
}

// A game whose gem speed-ups allow speeds up to `gem_speed`, at a stored speed.
void start_at_speed(fakes::Game& g, std::int64_t gem_speed, std::int64_t stored) {
    GameState saved = g.fresh();
    saved.prestige_upgrades.set("gSpeed", gem_speed);
    g.start_with(saved);
    g.state().settings.speed = stored;
}

TEST(MainSpeed, CyclingWalksTheAllowedSpeedsAndWraps) {
    const struct {
        std::int64_t gem_speed, stored, next;
        bool shakes;
    } cases[] = {
        {0, 1, 1, true},   // only 1 allowed: the button shakes
        {2, 4, 1, false},  // wraps around
        {2, 1, 2, false}, {2, 2, 4, false},
        {1, 4, 1, false},  // stored above the limit before a recompute: not in the list
    };
    for (const auto& c : cases) {
        fakes::Game g;
        start_at_speed(g, c.gem_speed, c.stored);
        const int refreshes = g.panel.refreshes;
        g.main.cycle_speed();
        EXPECT_EQ(g.state().settings.speed, c.next) << c.gem_speed << "/" << c.stored;
        EXPECT_EQ(g.hud.log.count("shake_speed"), c.shakes ? 1u : 0u);
        EXPECT_EQ(g.panel.refreshes, refreshes + 1);
    }
}

TEST(MainSpeed, SpeedKeysAreCappedAtTheAllowedMaximum) {
    fakes::Game g;
    GameState saved = g.fresh();
    saved.prestige_upgrades.set("gSpeed", 1);
    g.start_with(saved);
    EXPECT_FALSE(g.main.on_key_action("speed_4", false));
    EXPECT_EQ(g.state().settings.speed, 2);
    g.main.on_key_action("speed_1", false);
    EXPECT_EQ(g.state().settings.speed, 1);
    g.main.update(0.016);
    EXPECT_EQ(g.hud.frame.speed, 1);
    EXPECT_EQ(g.hud.frame.max_speed, 2);
}

// The stick turns the aim, which shows as a held press does; the fire key (A, the
// right trigger) shoots where it points, and pulling the gamepad out lets go of it.
TEST(MainInput, TheGamepadAimsFiresAndLetsGoWhenPulledOut) {
    fakes::Game g;
    g.main.start();
    g.main.on_pad_aim(1, 0, 0.02);
    const double aimed = BoardInput::TURN_RATE * 0.02;
    ASSERT_TRUE(g.main.aim_angle());
    EXPECT_DOUBLE_EQ(*g.main.aim_angle(), aimed);
    g.main.update(0.016);
    EXPECT_EQ(g.view.aim, g.main.aim_angle());
    EXPECT_TRUE(g.main.on_key_action("fire", false));
    EXPECT_EQ(g.play_stats().shots, 1);
    EXPECT_FALSE(g.main.aim_angle());
    EXPECT_DOUBLE_EQ(g.main.get_input().last_angle(), aimed);
    const Ball& ball = *g.main.get_sim().balls.front();
    EXPECT_GT(ball.vx, 0);  // toward +x, as aimed

    // A frame that stalled turns the aim as far as one update plays, no further.
    g.main.on_pad_aim(-1, 0, 5);
    EXPECT_DOUBLE_EQ(*g.main.aim_angle(), aimed - BoardInput::TURN_RATE * Main::MAX_FRAME);
    g.main.on_gamepad_lost();
    EXPECT_FALSE(g.main.aim_angle());
    g.main.on_pad_aim(0, 0, 0.02);  // a stick at rest aims nothing
    EXPECT_FALSE(g.main.aim_angle());

    // Escape (B) lets go of it too.
    g.main.on_pad_aim(0, -1, 0.02);
    ASSERT_TRUE(g.main.aim_angle());
    EXPECT_TRUE(g.main.on_key_action("ui_cancel", false));
    EXPECT_FALSE(g.main.aim_angle());
    g.main.update(0.016);
    EXPECT_EQ(g.play_stats().shots, 1);
    EXPECT_DOUBLE_EQ(g.main.get_input().last_angle(), aimed);
}

// Start hands the focus to the shop, dropping the aim; not while a dialog is open,
// which neither the gamepad's aim nor its shop key reach.
TEST(MainInput, TheShopKeyHandsTheFocusToTheShopUnlessADialogIsOpen) {
    fakes::Game g;
    GameState saved = g.fresh();
    saved.wallet.run_coins = GameBridge::prestige_threshold();
    g.start_with(saved);
    g.main.on_pad_aim(1, 0, 0.02);
    EXPECT_TRUE(g.main.on_key_action("focus_shop", false));
    EXPECT_EQ(g.panel.focus_taken, 1);
    EXPECT_FALSE(g.main.aim_angle());
    EXPECT_FALSE(g.main.on_key_action("focus_shop", true));  // a repeat
    EXPECT_EQ(g.panel.focus_taken, 1);

    g.main.prestige();
    ASSERT_TRUE(g.dialogs.is_open());
    EXPECT_FALSE(g.main.on_key_action("focus_shop", false));
    EXPECT_EQ(g.panel.focus_taken, 1);
    g.main.on_pad_aim(1, 1, 0.02);
    EXPECT_FALSE(g.main.aim_angle());
    EXPECT_FALSE(g.main.on_key_action("speed_up", false));
}

// The shoulder buttons step through the allowed speeds, 1, 2, 4 and back; at either
// end the HUD's speed button shakes.
TEST(MainSpeed, SteppingUpAndDownStopsAtTheEndsOfTheAllowedSpeeds) {
    const struct {
        std::int64_t gem_speed, stored;
        const char* action;
        std::int64_t next;
        bool shakes;
    } cases[] = {
        {2, 1, "speed_up", 2, false},
        {2, 2, "speed_up", 4, false},
        {2, 4, "speed_up", 4, true},
        {2, 4, "speed_down", 2, false},
        {2, 2, "speed_down", 1, false},
        {2, 1, "speed_down", 1, true},
        {0, 1, "speed_up", 1, true},
        {0, 1, "speed_down", 1, true},
        // Stored above the limit before a recompute: onto the fastest allowed.
        {1, 4, "speed_up", 2, false},
        {1, 4, "speed_down", 2, false},
    };
    for (const auto& c : cases) {
        fakes::Game g;
        start_at_speed(g, c.gem_speed, c.stored);
        const int refreshes = g.panel.refreshes;
        EXPECT_TRUE(g.main.on_key_action(c.action, false));
        const std::string named = std::to_string(c.gem_speed) + "/" + std::to_string(c.stored) + " " + c.action;
        EXPECT_EQ(g.state().settings.speed, c.next) << named;
        EXPECT_EQ(g.hud.log.count("shake_speed"), c.shakes ? 1u : 0u) << named;
        EXPECT_EQ(g.panel.refreshes, refreshes + (c.shakes ? 0 : 1)) << named;
    }
}

}  // namespace
