/*
 * Feeds simulation events to a started Main through g.emit and compares the text lines that the
 * fake feedback, HUD and view record. Most tests clear the logs after the start so that only the
 * event under test is left in them. Events about pegs and balls come from a hand-made Scene,
 * except where the controller has to find the peg on its own board. The last test goes through a
 * purchase and the following update instead of an emitted event.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "fakes.h"

namespace {

using Lines = std::vector<std::string>;

// A small board of our own: the events point at these.
struct Scene {
    Peg blue{0, 100, 200, PegType::Blue};
    Peg orange{1, 300, 200, PegType::Orange};
    Peg purple{2, 500, 200, PegType::Purple};
    Peg bomb{3, 200, 400, PegType::Bomb};
    Peg bolt{4, 600, 400, PegType::Bolt};
    Peg portal_in{5, 100, 500, PegType::Portal};
    Peg portal_out{6, 800, 500, PegType::Portal};
    Peg bumper{7, 450, 300, PegType::Bumper};
    Ball player = ball(1, BallSource::Player, 420, 330);
    Ball minion = ball(2, BallSource::Minion, 40, 700);
    // Holds the addresses of this Scene's own pegs, so it is declared after them, and a copied
    // Scene would still point at the pegs of the first.
    std::array<const Peg*, 2> pair{&blue, &orange};

    static Ball ball(std::int64_t id, BallSource source, double x, double y) {
        Ball b;
        b.id = id;
        b.source = source;
        b.x = x;
        b.y = y;
        return b;
    }
};

// The event is a function because it refers to pegs and balls of a Scene that is built only when
// the case runs. Lists left out mean that the HUD or the view must record nothing, not that they
// go unchecked.
struct Case {
    const char* name;
    std::function<SimEvent(Scene&)> event;
    Lines reactions;
    Lines hud = {};
    Lines view = {};
};

// What each event is reported as; the look of each reaction is the reaction table's
// (tests/render/reaction_table_test.cpp).
TEST(MainFeedback, EachEventReportsItsOwnReaction) {
    // Payouts are shortened for display, so 1500 becomes "+1.5K", while small ones keep their
    // decimals, as with 0.05. A hit that pays 0 is still reported, without a text, but a sweep
    // that pays 0 is not reported at all.
    const Case cases[] = {
        {"blue hit",
         [](Scene& s) { return SimEvent::peg_hit(s.blue, s.player, 12, 4, true); },
         {"peg_hit 100,200 \"+12\" blue combo 4"},
         {"pulse_combo"}},
        {"minion on blue",
         [](Scene& s) { return SimEvent::peg_hit(s.blue, s.minion, 3, 1, true); },
         {"peg_hit 100,200 \"+3\" blue minion combo 1"},
         {"pulse_combo"}},
        // Afterglow pays dark pegs a fraction of a coin: it shows, not as "+0".
        {"afterglow hit",
         [](Scene& s) { return SimEvent::peg_hit(s.blue, s.minion, 0.4, 1, true); },
         {"peg_hit 100,200 \"+0.4\" blue minion combo 1"},
         {"pulse_combo"}},
        {"purple hit",
         [](Scene& s) { return SimEvent::peg_hit(s.purple, s.minion, 1500, 9, true); },
         {"peg_hit 500,200 \"+1.5K\" purple minion combo 9"},
         {"pulse_combo"}},
        {"unpaid hit",
         [](Scene& s) { return SimEvent::peg_hit(s.orange, s.player, 0, 2, true); },
         {"peg_hit 300,200 orange combo 2"},
         {"pulse_combo"}},
        {"revive", [](Scene& s) { return SimEvent::revive(s.orange); }, {"revive 300,200 orange"}},
        // At the middle of the bucket's top edge.
        {"catch",
         [](Scene& s) { return SimEvent::bucket_catch(s.player, false, 80); },
         {"bucket_catch 450,684 \"+80\""}},
        {"small catch",
         [](Scene& s) { return SimEvent::bucket_catch(s.player, false, 0.05); },
         {"bucket_catch 450,684 \"+0.05\""}},
        {"refire",
         [](Scene& s) { return SimEvent::bucket_catch(s.player, true, 0); },
         {"bucket_catch 450,684 refired"}},
        {"power",
         [](Scene& s) { return SimEvent::power_triggered(PowerId::Spooky, s.player); },
         {"power 420,330 \"Spooky\""}},
        {"bomb", [](Scene& s) { return SimEvent::bomb(s.bomb, s.pair); }, {"bomb 200,400 amount 70"}},
        {"bolt", [](Scene& s) { return SimEvent::bolt(s.bolt, s.pair); }, {"bolt 600,400 100,200 300,200"}},
        {"portal",
         [](Scene& s) { return SimEvent::portal(s.portal_in, s.portal_out, s.player); },
         {"portal 100,500 to 800,500"}},
        {"rebound", [](Scene& s) { return SimEvent::rebound(s.player); }, {"rebound 420,330"}},
        {"orange boost",
         [](Scene&) { return SimEvent::orange_boost(1.44); },
         {"orange_boost amount 1.44"},
         {"pulse_board"}},
        {"board reset", [](Scene&) { return SimEvent::board_reset(); }, {"board_reset"}, {}, {"relight_wave"}},
        {"clean sweep", [](Scene&) { return SimEvent::clean_sweep(250, 30); }, {"clean_sweep 450,684 \"+250\""}},
        {"empty sweep", [](Scene&) { return SimEvent::clean_sweep(0, 0); }, {}},
        {"long shot",
         [](Scene& s) { return SimEvent::long_shot(s.player, 400, s.blue, s.purple); },
         {"long_shot 100,200 to 500,200 \"+400\""}},
        {"bumper", [](Scene& s) { return SimEvent::bumper(s.bumper, s.player); }, {"bumper 450,300"}},
        {"full clear", [](Scene& s) { return SimEvent::full_clear(0, 95, s.player); }, {"full_clear"}},
        {"quiet events", [](Scene& s) { return SimEvent::ball_spawn(s.player); }, {}},
    };
    for (const Case& c : cases) {
        // A new game for each case keeps sound throttling and other leftovers of one event from
        // changing the next.
        fakes::Game g;
        g.main.start();
        g.feedback.log.clear();
        g.hud.log.clear();
        g.view.log.clear();
        // The scene must outlive the emit call, since events such as bomb and bolt are built from
        // pointers to its pegs.
        Scene scene;
        g.emit(c.event(scene));
        EXPECT_EQ(g.feedback.log.lines, c.reactions) << c.name;
        EXPECT_EQ(g.hud.log.lines, c.hud) << c.name;
        EXPECT_EQ(g.view.log.lines, c.view) << c.name;
    }
}

// Each gap is added to the clock before its event, so the second number is the time since the
// first sound. Walls need more than 80 ms: 80 gives one sound, 90 gives two. For bumpers, 40 ms is
// too soon and 51 is enough.
TEST(MainFeedback, WallAndBumperSoundsAreThrottled) {
    const struct {
        bool wall;
        std::vector<double> gaps_ms;
        std::size_t sounds;
    } cases[] = {
        {true, {0, 60}, 1},  {true, {0, 90}, 2},  {true, {0, 80}, 1},  // 80 is not more than 80
        {false, {0, 40}, 1}, {false, {0, 51}, 2},
    };
    for (const auto& c : cases) {
        fakes::Game g;
        g.main.start();
        Scene s;
        for (double gap : c.gaps_ms) {
            g.system.ticks += gap;
            g.emit(c.wall ? SimEvent::wall_hit(s.player) : SimEvent::bumper(s.bumper, s.player));
        }
        // A wall too soon after the last is not reported; a bumper still shows, unheard.
        const std::size_t heard =
            c.wall ? g.feedback.count(ReactionKind::WallHit)
                   : g.feedback.log.count("bumper 450,300") - g.feedback.log.count("bumper 450,300 unheard");
        // For bumpers, the plain count also takes in the lines ending in "unheard", so those are
        // subtracted to leave the audible ones.
        EXPECT_EQ(heard, c.sounds) << c.wall << " " << c.gaps_ms[1];
        if (!c.wall) {
            EXPECT_EQ(g.feedback.count(ReactionKind::Bumper), c.gaps_ms.size());
        }
    }
}

TEST(MainFeedback, LastCallReportsTheMultiplierOfTheLastPayingHit) {
    fakes::Game g;
    g.main.start();
    g.feedback.log.clear();
    // The peg comes from the controller's own board because last_hit stores only an id, which the
    // controller has to look up to find the position.
    const Peg& target = g.main.get_sim().pegs.at(3);
    Scene s;
    // The multiplier is worked out from the payout: 120 coins after a last hit of 40 give 120 / 40
    // = 3, reported at the peg rather than at the ball.
    s.player.last_hit = LastHit{target.id, 40};
    g.emit(SimEvent::last_call(s.player, 120));
    // Without a paying last hit: the upgrade's multiplier less one (never below 1), at
    // the ball.
    s.minion.last_hit.reset();
    g.emit(SimEvent::last_call(s.minion, 7));
    // A last call that pays nothing is not reported, so three events leave two lines.
    g.emit(SimEvent::last_call(s.minion, 0));
    EXPECT_EQ(g.feedback.log.lines, (Lines{"last_call " + fakes::at(target.pos()) + " \"+120\" at_peg amount 3",
                                           "last_call 40,700 \"+7\" amount 1"}));
}

TEST(MainFeedback, AVanishReportsEveryPegGone) {
    fakes::Game g;
    g.main.start();
    g.feedback.log.clear();
    const auto& pegs = g.main.get_sim().pegs;
    // The loop below indexes the first 35 pegs, so a smaller board must stop the test here.
    ASSERT_GE(pegs.size(), 35u);
    std::vector<const Peg*> gone;
    std::string line = "pegs_vanish";
    for (std::size_t i = 0; i < 35; ++i) {
        gone.push_back(&pegs[i]);
        line += " " + fakes::at(pegs[i].pos());
    }
    g.emit(SimEvent::pegs_vanish(gone));
    // An empty list of pegs adds no line, and the 35 pegs before it share a single one in the
    // order given.
    g.emit(SimEvent::pegs_vanish({}));
    EXPECT_EQ(g.feedback.log.lines, Lines{line});
}

TEST(MainFeedback, BuyingOrangePegsRingsTheUnlitOnesNextFrame) {
    fakes::Game g;
    GameState saved = g.fresh();
    saved.wallet.coins = 1e6;
    g.start_with(saved);
    g.main.buy("orangeCount");
    ASSERT_EQ(g.feedback.count(ReactionKind::Bought), 1u);
    // The purchase itself is logged at once, but the rings wait for the next update. Clearing in
    // between separates the two, and update(0) shows that a frame is enough even if no time
    // passes.
    g.feedback.log.clear();
    g.main.update(0);
    std::string ready = "orange_pegs_ready";
    std::size_t unlit_oranges = 0;
    for (const Peg& p : g.main.get_sim().pegs) {
        // Lit orange pegs are left out. The expected line follows the board's own peg order, so
        // the report must too.
        if (p.type != PegType::Orange || p.lit) continue;
        ++unlit_oranges;
        ready += " " + fakes::at(p.pos());
    }
    EXPECT_EQ(unlit_oranges, 5u);
    EXPECT_EQ(g.feedback.log.lines, Lines{ready});
    g.feedback.log.clear();
    // The rings are due once per purchase: a second frame must not repeat them.
    g.main.update(0);
    EXPECT_EQ(g.feedback.count(ReactionKind::OrangePegsReady), 0u);
}

}  // namespace
