#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "fakes.h"
#include "game/json_text.h"

namespace {

// Balls and pegs the tests' events refer to; the controller only reads them.
struct Things {
    Peg blue{0, 300, 300};
    Ball player = with(1, BallSource::Player);
    Ball minion = with(2, BallSource::Minion);
    static Ball with(std::int64_t id, BallSource source) {
        Ball b;
        b.id = id;
        b.source = source;
        return b;
    }
};

TEST(MainFrame, TheFrameIsClampedBeforeTheSpeedAndTheTimersRunOnRealTime) {
    const struct {
        std::int64_t gem_speed, stored_speed;
        double frame, sim_time;
    } cases[] = {
        {0, 1, 0.5, 0.05},
        {2, 4, 0.5, 0.2},
        {0, 4, 0.5, 0.05},   // the stored speed is clamped at start-up
        {0, 1, 10.0, 0.05},  // back from a suspend
    };
    for (const auto& c : cases) {
        fakes::Game g;
        GameState saved = g.fresh();
        saved.prestige_upgrades.set("gSpeed", c.gem_speed);
        saved.settings.speed = c.stored_speed;
        g.start_with(saved);
        g.main.update(c.frame);
        EXPECT_NEAR(g.main.get_sim().time, c.sim_time, 1e-9) << c.frame << " at " << c.stored_speed;
        EXPECT_NEAR(g.play_stats().play_time, 0.05, 1e-12);
    }
}

// The frames of a hidden window: ten a second, each waking a little late, for a
// minute of real time.
std::vector<double> hidden_minute() {
    std::vector<double> frames;
    const double step = 0.1004;
    for (double left = 60; left > 1e-9; left -= step) frames.push_back(std::min(step, left));
    return frames;
}

TEST(MainFrame, AMinuteHiddenPlaysAWholeMinuteAtTheGameSpeed) {
    fakes::Game g;
    GameState saved = g.fresh();
    saved.prestige_upgrades.set("gSpeed", 1);
    saved.settings.speed = 2;
    g.start_with(saved);
    g.main.on_focus(Main::Focus::Paused);
    const int writes = g.storage.writes;
    for (double dt : hidden_minute()) g.main.advance(dt);
    g.main.on_focus(Main::Focus::Resumed);
    EXPECT_NEAR(g.play_stats().play_time, 60, 1e-9);
    EXPECT_NEAR(g.main.get_sim().time, 120, 1.01 / 120);  // in whole sub-steps
    // Saves every ten seconds, as when shown (the timer starts afresh at each save).
    EXPECT_GE(g.storage.writes - writes, 5);
    EXPECT_LE(g.storage.writes - writes, 6);
    EXPECT_TRUE(g.dialogs.opened.empty());  // no time away to pay for: it was all played
}

TEST(MainFrame, AStallIsPlayedUpToTheCatchUpAndLongerIsLeftToTheWelcomeBack) {
    const struct {
        const char* what;
        double frame, wall_gap, played, coins;
    } cases[] = {
        {"a stall of half a minute", 30, 30, 30, 0},
        {"a stopped process", 90, 90, Main::MAX_FRAME, 90 * 10 * 0.5},
        // The monotonic clock stands still while the machine sleeps; the wall clock does not.
        {"a suspended machine", 0.1, 7200, 0.1, 7200 * 10 * 0.5},
    };
    for (const auto& c : cases) {
        fakes::Game g;
        GameState saved = g.fresh();
        saved.cps = 10;
        g.start_with(saved);
        g.system.now += c.wall_gap * 1000;
        g.main.advance(c.frame);
        EXPECT_NEAR(g.main.get_sim().time, c.played, 1.01 / 120) << c.what;
        EXPECT_NEAR(g.play_stats().play_time, c.played, 1e-9) << c.what;
        EXPECT_EQ(g.state().wallet.coins, c.coins) << c.what;
        ASSERT_EQ(g.dialogs.opened.size(), c.coins > 0 ? 1u : 0u) << c.what;
        if (c.coins > 0) {
            EXPECT_EQ(g.dialogs.opened[0].title, "Welcome back!") << c.what;
        }
        EXPECT_EQ(g.state().last_seen, g.system.now) << c.what;
    }
}

// Where frames stop altogether while hidden, the return pays for the time away; the
// first frame after it finds that time paid and pays nothing again.
TEST(MainFrame, TimeAwayIsPaidOnceWhenTheReturnComesBeforeTheFrame) {
    fakes::Game g;
    GameState saved = g.fresh();
    saved.cps = 2;
    g.start_with(saved);
    g.main.on_focus(Main::Focus::Paused);
    g.system.now += 3600 * 1000;
    g.main.on_focus(Main::Focus::Resumed);
    g.main.advance(0.016);
    EXPECT_EQ(g.state().wallet.coins, 3600);
    EXPECT_EQ(g.dialogs.opened.size(), 1u);
}

TEST(MainFrame, ALongStallTakesOneSampleAndKeepsTheRest) {
    fakes::Game g;
    g.main.start();
    Things t;
    g.emit(SimEvent::peg_hit(t.blue, t.player, 30, 1, true));
    g.main.update(0.5);  // the one-second timer grows by the real 0.5 s
    EXPECT_EQ(g.main.get_cps_total(), 0);
    g.main.update(2.2);  // 2.7 s in all: one sample, 0.7 s kept
    EXPECT_EQ(g.main.get_cps_total(), 30);
    g.main.update(0.29);
    EXPECT_EQ(g.main.get_cps_total(), 30);
    g.main.update(0.02);  // a second sample, of nothing: the mean is over two
    EXPECT_EQ(g.main.get_cps_total(), 15);
}

TEST(MainFrame, MinionAndSweepIncomeIsIdleIncomeAndEveryCoinCountsTowardTheTotal) {
    fakes::Game g;
    g.main.start();
    Things t;
    g.emit(SimEvent::peg_hit(t.blue, t.minion, 10, 1, true));
    g.emit(SimEvent::peg_hit(t.blue, t.player, 20, 2, true));
    g.emit(SimEvent::clean_sweep(5, 3));
    g.emit(SimEvent::bucket_catch(t.player, false, 4));
    g.emit(SimEvent::last_call(t.minion, 1));
    // Amounts that are not positive finite numbers are never credited.
    const double bad[] = {0, -3, std::numeric_limits<double>::infinity(), std::nan("")};
    for (double v : bad) g.emit(SimEvent::peg_hit(t.blue, t.player, v, 1, true));
    g.main.update(1.0);
    EXPECT_EQ(g.main.get_cps_total(), 40);
    EXPECT_EQ(g.state().cps, 16);
    for (const double Wallet::*balance : {&Wallet::coins, &Wallet::run_coins, &Wallet::lifetime_coins})
        EXPECT_EQ(g.state().wallet.*balance, 40);
}

TEST(MainFrame, PlayStatisticsStayWholeAndTheBestShotSkipsCatchBonuses) {
    fakes::Game g;
    g.main.start();
    g.main.fire(0);
    Things t;
    Ball split = Things::with(50, BallSource::Split);
    g.emit(SimEvent::peg_hit(t.blue, t.player, 40, 3, true));
    g.emit(SimEvent::peg_hit(t.blue, split, 5, 7, false));
    g.emit(SimEvent::bucket_catch(t.player, false, 100));        // pays, but not to the shot
    g.emit(SimEvent::peg_hit(t.blue, t.minion, 1000, 2, true));  // minion balls have no shot
    g.emit(SimEvent::full_clear(0, 90, t.player));
    g.emit(SimEvent::revive(t.blue));
    g.emit(SimEvent::ball_exit(t.player, ExitReason::Bottom));
    EXPECT_EQ(g.play_stats().best_shot, 45);
    const nlohmann::ordered_json stats = Save::to_json(g.state())["stats"];
    const struct {
        const char* key;
        std::int64_t value;
    } counters[] = {{"shots", 1},      {"pegsHit", 3}, {"bestCombo", 7}, {"bucketCatches", 1},
                    {"fullClears", 1}, {"revives", 1}, {"ballsSpent", 1}};
    for (const auto& c : counters) {
        EXPECT_EQ(JsonText::dump(stats[c.key]), std::to_string(c.value)) << c.key;  // whole in the file
    }
}

TEST(MainFrame, UnlocksAreCheckedEachSecondAndTheStateIsSavedEveryTenSeconds) {
    fakes::Game g;
    g.main.start();
    Things t;
    g.emit(SimEvent::peg_hit(t.blue, t.player, 3000, 1, true));
    g.main.update(0.5);
    EXPECT_TRUE(g.panel.unlocked.empty());
    g.main.update(0.5);
    ASSERT_EQ(g.panel.unlocked.size(), 1u);
    EXPECT_EQ(g.panel.unlocked[0], std::vector<std::string>{"minions"});
    EXPECT_EQ(g.feedback.count(ReactionKind::Unlocked), 1u);
    EXPECT_EQ(g.feedback.count(ReactionKind::TabUnlocked), 1u);
    EXPECT_EQ(g.feedback.log.lines.back(), "unlocked");
    EXPECT_EQ(g.feedback.log.lines.end()[-2], "tab_unlocked \"Minions\"");

    const int writes = g.storage.writes;
    g.system.now += 5000;
    for (int i = 0; i < 8; ++i) g.main.update(1.0);  // 9 s of real time in all
    EXPECT_EQ(g.storage.writes, writes);
    g.main.update(1.0);
    EXPECT_EQ(g.storage.writes, writes + 1);
    EXPECT_EQ(g.storage.saved->last_seen, g.system.now);
}

TEST(MainFrame, LosingFocusSavesAndDropsTheAim) {
    fakes::Game g;
    g.main.start();
    g.main.on_board_input({PointerEvent::Kind::Press, true, {450, 400}});
    ASSERT_TRUE(g.main.aim_angle());
    const int writes = g.storage.writes;
    g.main.on_focus(Main::Focus::FocusLost);
    EXPECT_EQ(g.storage.writes, writes + 1);
    EXPECT_FALSE(g.main.aim_angle());
    // The release that follows is no shot.
    g.main.on_board_input({PointerEvent::Kind::Release, true, {450, 400}});
    EXPECT_EQ(g.play_stats().shots, 0);
}

}  // namespace
