// An hour of play with upgrades bought along the way (tests/game/sim_golden.h): the
// simulation stays sound, replays identically, and reports exactly what it did
// when tests/fixtures/sim_golden.json was recorded, so a change of any result
// fails even where two runs in one process would agree.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/economy.h"
#include "game/prestige.h"
#include "tests/game/sim_golden.h"

namespace {

bool finite(double v) { return std::isfinite(v); }

// A check that each event is whole, and the count of each type seen.
struct StreamCheck {
    std::map<std::string, std::int64_t> seen;

    void take(const SimEvent& e) {
        ++seen[std::string(e.type_name())];
        for (const double v : {e.payout, e.bonus, e.mult, e.until}) ASSERT_TRUE(finite(v)) << e.type_name();
        using T = SimEventType;
        const T t = e.type;
        const bool wants_ball = t == T::BallSpawn || t == T::MinionDrop || t == T::WallHit || t == T::Bumper ||
                                t == T::PegHit || t == T::LongShot || t == T::FullClear || t == T::PowerTriggered ||
                                t == T::Portal || t == T::BucketCatch || t == T::Rebound || t == T::LastCall ||
                                t == T::BallExit;
        const bool wants_peg = t == T::Bumper || t == T::PegHit || t == T::PegLit || t == T::Revive || t == T::Bomb;
        const bool wants_ends = t == T::LongShot || t == T::Portal;
        ASSERT_TRUE(!wants_ball || e.ball) << e.type_name();
        ASSERT_TRUE(!wants_peg || e.peg) << e.type_name();
        ASSERT_TRUE(!wants_ends || (e.from && e.to)) << e.type_name();
        ASSERT_TRUE(t != T::Bolt || e.from);
        ASSERT_TRUE(t != T::MinionDrop || e.minion);
        ASSERT_TRUE(t != T::PegsVanish || !e.peg_list.empty());
        for (const Peg* p : e.peg_list) ASSERT_NE(p, nullptr);
        ASSERT_GE(e.payout, 0.0);
    }
};

// After every frame: every ball is a number and back on the board within two
// frames of leaving it; false once anything failed.
class FrameCheck {
public:
    bool operator()(const Sim& sim) {
        for (const auto& b : sim.balls) {
            EXPECT_TRUE(finite(b->x) && finite(b->y) && finite(b->vx) && finite(b->vy)) << "ball " << b->id;
            const bool outside = b->x < 0 || b->x > Consts::BOARD_W || b->y < 0 || b->y - b->r > Consts::BOARD_H;
            int& n = _frames_outside[b->id];
            n = outside ? n + 1 : 0;
            EXPECT_LT(n, 3) << "ball " << b->id << " stays outside the board";
        }
        EXPECT_TRUE(finite(sim.board_mult()) && sim.board_mult() >= 1.0);
        EXPECT_TRUE(finite(sim.reset_in()));
        return !::testing::Test::HasFailure();
    }

private:
    std::map<std::int64_t, int> _frames_outside;  // by ball id
};

// Plays `minutes` of the run; the stream's hash after each.
std::vector<std::string> play(SimGolden::Run& run, int minutes) {
    std::vector<std::string> hashes;
    FrameCheck check;
    for (int minute = 0; minute < minutes && run.play_minute(check); ++minute) hashes.push_back(run.stream_hash());
    return hashes;
}

void record(const SimGolden::Run& run, const std::vector<std::string>& minutes) {
    const nlohmann::ordered_json fixture = {
        {"note", std::string("The pinned run of tests/game/sim_golden.h. Record it again (") + SimGolden::RECORD_ENV +
                     "=1 build/debug/tests/test_game --gtest_filter=SimLongRun.*) only for an intended "
                     "change of what the simulation does."},
        {"minutes", minutes},
        {"events", run.events()},
        {"hash", run.final_hash()}};
    std::ofstream(SimGolden::FIXTURE) << fixture.dump(1) << "\n";
    std::printf("recorded %s\n", SimGolden::FIXTURE.c_str());
}

// The first minute whose hash differs from the record's, or -1.
int first_difference(const std::vector<std::string>& got, const std::vector<std::string>& want) {
    for (std::size_t i = 0; i < got.size(); ++i) {
        if (i >= want.size() || got[i] != want[i]) return static_cast<int>(i);
    }
    return got.size() == want.size() ? -1 : static_cast<int>(got.size());
}

TEST(SimLongRun, TheShippedCataloguesHoldEveryIdTheRunBuys) {
    // A misspelt id would read as level 0 and leave its rule out of the run unseen.
    const UpgradeCatalog upgrades = Economy::load_catalog(PEGFALL_SOURCE_DIR "/data/upgrades.json");
    const PrestigeCatalog gems = Prestige::load_catalog(PEGFALL_SOURCE_DIR "/data/prestige.json");
    const SimGolden::Purchases levels = SimGolden::levels_at(SimGolden::MINUTES - 1);
    for (const auto& [id, level] : levels.upgrades.entries()) EXPECT_NE(upgrades.find(id), nullptr) << id;
    for (const auto& [id, level] : levels.gems.entries()) EXPECT_NE(gems.find(id), nullptr) << id;
}

TEST(SimLongRun, AnHourOfUpgradedPlayStaysSoundReplaysExactlyAndHashesAsRecorded) {
    SimGolden::Run run;
    StreamCheck check;
    run.sim.event.subscribe([&check](const SimEvent& e) { check.take(e); });
    const std::vector<std::string> hashes = play(run, SimGolden::MINUTES);
    ASSERT_FALSE(HasFailure());

    // The replay is checked over the first minutes only: the sanitised build is slow.
    SimGolden::Run second;
    const std::vector<std::string> replayed = play(second, 10);
    EXPECT_EQ(replayed, std::vector<std::string>(hashes.begin(), hashes.begin() + 10));

    // Everything the hour should have shown at least once.
    for (const char* type :
         {"ballSpawn",   "minionDrop", "wallHit",  "bumper",         "pegHit",   "pegLit",     "orangeBoost",
          "revive",      "feverStart", "feverEnd", "powerTriggered", "bomb",     "bolt",       "portal",
          "bucketCatch", "rebound",    "lastCall", "pegsVanish",     "ballExit", "boardReset", "cleanSweep"}) {
        EXPECT_GT(check.seen[type], 0) << type;
    }

    if (std::getenv(SimGolden::RECORD_ENV)) record(run, hashes);
    const auto recorded = SimGolden::Record::read(read_golden_fixture(SimGolden::FIXTURE));
    EXPECT_EQ(run.final_hash(), recorded.hash);
    EXPECT_EQ(run.events(), recorded.events);
    EXPECT_EQ(first_difference(hashes, recorded.minutes), -1) << "the first minute that differs from the record";
}

}  // namespace
