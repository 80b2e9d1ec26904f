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

struct Case {
    const char* name;
    std::function<SimEvent(Scene&)> event;
    Lines fx;
    Lines audio;
    Lines hud = {};
    Lines view = {};
};

TEST(MainFeedback, EachEventShowsAndSoundsItsOwnReaction) {
    const std::string bucket = "450,684";  // the middle of the bucket's top edge
    const Case cases[] = {
        {"blue hit", [](Scene& s) { return SimEvent::peg_hit(s.blue, s.player, 12, 4, true); },
         {"text 100,200 +12 #FFE9A6 1", "burst 100,200 #4FA3FF 6"}, {"peg_hit 4 blue"},
         {"pulse_combo"}},
        {"minion on blue", [](Scene& s) { return SimEvent::peg_hit(s.blue, s.minion, 3, 1, true); },
         {"text 100,200 +3 #FFE9A6 0.8", "burst 100,200 #4FA3FF 3"}, {"peg_hit 1 blue"},
         {"pulse_combo"}},
        // Afterglow pays dark pegs a fraction of a coin: it shows, not as "+0".
        {"afterglow hit", [](Scene& s) { return SimEvent::peg_hit(s.blue, s.minion, 0.4, 1, true); },
         {"text 100,200 +0.4 #FFE9A6 0.8", "burst 100,200 #4FA3FF 3"}, {"peg_hit 1 blue"},
         {"pulse_combo"}},
        {"purple hit", [](Scene& s) { return SimEvent::peg_hit(s.purple, s.minion, 1500, 9, true); },
         {"text 500,200 +1.5K #C56BFF 1.35", "burst 500,200 #C56BFF 14", "shake 4"},
         {"peg_hit 9 purple"}, {"pulse_combo"}},
        {"unpaid hit", [](Scene& s) { return SimEvent::peg_hit(s.orange, s.player, 0, 2, true); },
         {}, {"peg_hit 2 orange"}, {"pulse_combo"}},
        {"revive", [](Scene& s) { return SimEvent::revive(s.orange); },
         {"ring 300,200 #FF8C42"}, {"revive"}},
        {"catch", [](Scene& s) { return SimEvent::bucket_catch(s.player, false, 80); },
         {"text " + std::string("450,668") + " +80 #FFD54A 1.4", "burst " + bucket + " #FFD54A 16", "shake 3"},
         {"bucket_catch"}},
        {"small catch", [](Scene& s) { return SimEvent::bucket_catch(s.player, false, 0.05); },
         {"text 450,668 +0.05 #FFD54A 1.4", "burst " + bucket + " #FFD54A 16", "shake 3"},
         {"bucket_catch"}},
        {"refire", [](Scene& s) { return SimEvent::bucket_catch(s.player, true, 0); },
         {"text 450,668 Refire! #FFD54A 1.2", "burst " + bucket + " #FFD54A 16", "shake 3"},
         {"bucket_catch"}},
        {"power", [](Scene& s) { return SimEvent::power_triggered(PowerId::Spooky, s.player); },
         {"text 420,310 Spooky! #5CE07E 1.6", "ring 420,330 #5CE07E", "shake 5"}, {"power"}},
        {"bomb", [](Scene& s) { return SimEvent::bomb(s.bomb, s.pair); },
         {"shockwave 200,400 70 #FF4D5E", "burst 200,400 #FF4D5E 22", "burst 200,400 #FFD27A 10",
          "shake 6"},
         {"bomb"}},
        {"bolt", [](Scene& s) { return SimEvent::bolt(s.bolt, s.pair); },
         {"lightning 600,400 100,200 300,200", "burst 600,400 #9BE7FF 8"}, {"bolt"}},
        {"portal", [](Scene& s) { return SimEvent::portal(s.portal_in, s.portal_out, s.player); },
         {"portal_flash 100,500 800,500", "burst 800,500 #3EE0C8 8"}, {"portal"}},
        {"rebound", [](Scene& s) { return SimEvent::rebound(s.player); },
         {"text 420,680 REBOUND! #9BE7FF 1.3", "burst 420,710 #9BE7FF 10"}, {"rebound"}},
        {"orange boost", [](Scene&) { return SimEvent::orange_boost(1.44); }, {},
         {"orange_boost 1.44"}, {"pulse_board"}},
        {"board reset", [](Scene&) { return SimEvent::board_reset(); }, {}, {"board_reset"}, {},
         {"relight_wave"}},
        {"clean sweep", [](Scene&) { return SimEvent::clean_sweep(250, 30); },
         {"text 450,650 CLEAN SWEEP +250 #5CE07E 1.4", "burst 450,664 #5CE07E 18"}, {"sweep"}},
        {"empty sweep", [](Scene&) { return SimEvent::clean_sweep(0, 0); }, {}, {}},
        {"long shot", [](Scene& s) { return SimEvent::long_shot(s.player, 400, s.blue, s.purple); },
         {"streak 100,200 500,200", "banner LONG SHOT! #FF8C42 1", "text 300,186 +400 #FFD54A 1.5",
          "burst 500,200 #FF8C42 18", "shake 5"},
         {"long_shot"}},
        {"bumper", [](Scene& s) { return SimEvent::bumper(s.bumper, s.player); },
         {"burst 450,300 #E8EEFF 5", "ring 450,300 #E8EEFF"}, {"bumper"}},
        {"quiet events",
         [](Scene& s) { return SimEvent::ball_spawn(s.player); }, {}, {}},
    };
    for (const Case& c : cases) {
        fakes::Game g;
        g.main.start();
        g.fx.log.clear();
        g.hud.log.clear();
        g.view.log.clear();
        Scene scene;
        g.emit(c.event(scene));
        EXPECT_EQ(g.fx.log.lines, c.fx) << c.name;
        EXPECT_EQ(g.audio.log.lines, c.audio) << c.name;
        EXPECT_EQ(g.hud.log.lines, c.hud) << c.name;
        EXPECT_EQ(g.view.log.lines, c.view) << c.name;
    }
}

TEST(MainFeedback, WallAndBumperSoundsAreThrottled) {
    const struct {
        bool wall;
        std::vector<double> gaps_ms;
        std::size_t sounds;
    } cases[] = {
        {true, {0, 60}, 1},  {true, {0, 90}, 2}, {true, {0, 80}, 1},  // 80 is not more than 80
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
        const auto sound = c.wall ? Sound::WallHit : Sound::Bumper;
        EXPECT_EQ(g.audio.played(sound), c.sounds) << c.wall << " " << c.gaps_ms[1];
    }
}

TEST(MainFeedback, LastCallShowsTheMultiplierOfTheLastPayingHit) {
    fakes::Game g;
    g.main.start();
    g.fx.log.clear();
    const Peg& target = g.main.get_sim().pegs.at(3);
    Scene s;
    s.player.last_hit = LastHit{target.id, 40};
    g.emit(SimEvent::last_call(s.player, 120));
    // Without a paying last hit: the upgrade's multiplier less one (never below 1),
    // near the bottom and away from the sides.
    s.minion.last_hit.reset();
    g.emit(SimEvent::last_call(s.minion, 7));
    g.emit(SimEvent::last_call(s.minion, 0));
    const std::string above = fakes::at({target.x, target.y - 18});
    const std::string below = fakes::at({target.x, target.y});
    EXPECT_EQ(g.fx.log.lines, (Lines{"text " + above + " LAST CALL ×3 +120 #FFD54A 1.3",
                                     "burst " + below + " #FFD54A 14",
                                     "text 80,660 LAST CALL ×1 +7 #FFD54A 1.3",
                                     "burst 80,678 #FFD54A 14"}));
    EXPECT_EQ(g.audio.played(Sound::LastCall), 2u);
}

TEST(MainFeedback, AFullClearCelebratesEvenWithoutABonus) {
    fakes::Game g;
    g.main.start();
    g.fx.log.clear();
    Scene s;
    for (int i = 0; i < 16; ++i) g.system.randoms.push_back(i % 2 ? 1.0 / 2 : 1.0 / 4);
    g.emit(SimEvent::full_clear(0, 95, s.player));
    Lines expected = {"banner FULL CLEAR! #FFD54A 1.35"};
    for (int i = 0; i < 8; ++i) expected.push_back("burst 270,324 #FFD54A 5");
    expected.push_back("shake 8");
    EXPECT_EQ(g.fx.log.lines, expected);
    EXPECT_EQ(g.audio.log.lines, Lines{"full_clear"});
}

TEST(MainFeedback, AVanishPuffsAtTheFirstTwentyPegsWithOneSound) {
    fakes::Game g;
    g.main.start();
    g.fx.log.clear();
    const auto& pegs = g.main.get_sim().pegs;
    ASSERT_GE(pegs.size(), 35u);
    std::vector<const Peg*> gone;
    for (std::size_t i = 0; i < 35; ++i) gone.push_back(&pegs[i]);
    g.emit(SimEvent::pegs_vanish(gone));
    EXPECT_EQ(g.fx.log.count("puff "), 20u);
    EXPECT_EQ(g.fx.log.lines.front(), "puff " + fakes::at(pegs[0].pos()) + " #9AA3B8 5");
    EXPECT_EQ(g.audio.log.lines, Lines{"vanish"});
}

TEST(MainFeedback, BuyingOrangePegsRingsTheUnlitOnesNextFrame) {
    fakes::Game g;
    GameState saved = g.fresh();
    saved["coins"] = 1e6;
    g.start_with(saved);
    g.main.buy("orangeCount");
    ASSERT_EQ(g.audio.played(Sound::Buy), 1u);
    g.fx.log.clear();
    g.main.update(0);
    std::size_t unlit_oranges = 0;
    for (const Peg& p : g.main.get_sim().pegs) unlit_oranges += p.type == PegType::Orange && !p.lit;
    EXPECT_EQ(unlit_oranges, 5u);
    EXPECT_EQ(g.fx.log.count("ring "), unlit_oranges);
    g.fx.log.clear();
    g.main.update(0);
    EXPECT_EQ(g.fx.log.count("ring "), 0u);
}

}  // namespace
