/*
 * Drives a ball into pegs and compares the events the simulation reports, the payouts, and the
 * state left on ball and pegs. A typical test adjusts a Stats record, builds a Sim, swaps in a
 * small hand-made board and places one ball. It then attaches an EventLog, which therefore holds
 * just what the contacts cause. Contacts come from drop_onto or from a hand-placed ball and a
 * sub-step, and park puts time between two contacts with one peg. Many boards carry a distant
 * spare peg, because deactivating the last one would clear the board. The closing tests cover
 * magnet pull and contact scans over a full board.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "game/physics.h"
#include "game/sim.h"
#include "sim_test_access.h"
#include "sim_test_support.h"

namespace {

using Types = std::vector<std::string>;

// Parks the ball out of reach of every peg for a while, so that the same-peg
// cooldown runs out.
void park(Sim& sim, Ball& ball, double seconds) {
    // The position is written back before each sub-step, since the ball would otherwise pick up
    // speed and drift towards pegs or the bottom. The tests below rely on 0.1 s being too short
    // for a new hit on the same peg and 0.2 s being long enough.
    for (double t = 0.0; t < seconds; t += Sim::SUBSTEP) {
        ball.x = 880;
        ball.y = 60;
        ball.vx = ball.vy = 0.0;
        sim.step(Sim::SUBSTEP);
    }
}

// Keeps the order of the ids, so a comparison also checks the order in which pegs were struck.
std::vector<std::int64_t> ids_of(const nlohmann::ordered_json& list) { return list.get<std::vector<std::int64_t>>(); }

// Each case is one contact on a fresh simulation. The payout is the product of base, board
// multiplier, combo factor and fever factor, and the combo factor uses the value held before the
// hit, while the event reports the value after it.
TEST(SimHit, PayoutFollowsKindComboFeverAndAfterglow) {
    struct Case {
        const char* name;
        PegType kind;
        bool lit;
        std::int64_t combo;
        bool fever;
        double afterglow;
        double payout;
        std::int64_t combo_after;
    };
    // The cap of 99 limits the payout factor, not the counter: a combo of 120 pays 1 + 0.99 = 1.99
    // and still moves on to 121. A deactivated peg without afterglow pays 0 and leaves the combo
    // at 5. With a share of 0.5, combo 10 and fever, it pays 0.5 * 1.1 * 3 = 1.65 and the combo
    // grows again.
    const Case cases[] = {
        {"blue at combo 0", PegType::Blue, false, 0, false, 0.0, 1.0, 1},
        {"combo counts up to 99", PegType::Blue, false, 120, false, 0.0, 1 + 99 * 0.01, 121},
        {"fever triples", PegType::Blue, false, 0, true, 0.0, 3.0, 1},
        {"green pays double", PegType::Green, false, 10, false, 0.0, 2 * (1 + 10 * 0.01), 11},
        {"orange pays its base", PegType::Orange, false, 0, false, 0.0, 1.0, 1},
        {"a deactivated peg pays nothing", PegType::Blue, true, 5, false, 0.0, 0.0, 5},
        {"afterglow pays its share", PegType::Blue, true, 10, true, 0.5, 1.0 * 0.5 * (1 + 10 * 0.01) * 1.0 * 3.0, 11},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Stats s = test_stats();
        s.afterglow_mult = c.afterglow;
        Sim sim(s);
        set_pegs(sim, {{300, 300, c.kind}, {100, 500}});
        sim.pegs[0].lit = c.lit;
        // Simulated time starts at 0 and one drop takes far less than 100 s, so fever covers the
        // whole contact.
        if (c.fever) sim.fever_until = 100.0;
        Ball& b = place_ball(sim, 0, 0, 0, 0);
        b.combo = c.combo;
        EventLog log(sim);
        drop_onto(sim, b, sim.pegs[0]);

        const auto hits = log.of("pegHit");
        ASSERT_EQ(hits.size(), 1u);
        EXPECT_EQ(hits[0]["peg"], 0);
        EXPECT_DOUBLE_EQ(hits[0]["payout"].get<double>(), c.payout);
        EXPECT_EQ(hits[0]["combo"], c.combo_after);
        EXPECT_EQ(hits[0]["lit"], true);
        // Exact equality is fair here: the ball has earned nothing before, and adding one payout
        // to 0 does not round.
        EXPECT_EQ(b.earned, hits[0]["payout"].get<double>());
        // Only a paying hit is remembered as the last one, so an unpaid touch of a deactivated peg
        // leaves the field empty.
        EXPECT_EQ(b.last_hit.has_value(), c.payout > 0.0);
        EXPECT_LT(b.vy, 0.0) << "the ball bounced";
        EXPECT_EQ(std::fabs(b.vx), Sim::DEAD_CENTRE_KICK) << "a vertical bounce is kicked aside";
        // The hit event says lit in both situations, but pegLit marks the change itself and must
        // not repeat for a peg that was already deactivated.
        EXPECT_EQ(log.of("pegLit").size(), c.lit ? 0u : 1u);
    }
}

TEST(SimHit, APegWithTwoHitPointsPaysTwiceAndDeactivatesOnTheSecond) {
    Sim sim(test_stats());
    set_pegs(sim, {{300, 300}, {100, 500}});
    // Both fields are set so that the peg starts at full strength; the first hit takes it to 1 and
    // leaves it active.
    sim.pegs[0].hp = sim.pegs[0].max_hp = 2;
    Ball& b = place_ball(sim, 0, 0, 0, 0);
    EventLog log(sim);
    drop_onto(sim, b, sim.pegs[0]);
    park(sim, b, 0.2);
    drop_onto(sim, b, sim.pegs[0]);
    EXPECT_EQ(log.types(), (Types{"pegHit", "pegHit", "pegLit"}));
    EXPECT_EQ(log.events[0]["lit"], false);
    // The first hit raised the combo from 0 to 1, so the second pays 1 + 1 * 0.01 = 1.01.
    EXPECT_DOUBLE_EQ(log.events[1]["payout"].get<double>(), 1.01);
    EXPECT_EQ(b.darkened, (std::vector<std::int64_t>{0}));
}

TEST(SimHit, OrangeBoostsRaiseTheBoardMultiplierUpToItsCeiling) {
    Stats s = test_stats();
    // The ceiling follows from this count: 1.2 to the power of 4, or 2.0736.
    s.orange_count = 4;
    Sim sim(s);
    // Four oranges close together (no long shot) and a blue that keeps the board uncleared.
    set_pegs(sim, {{200, 200, PegType::Orange},
                   {260, 200, PegType::Orange},
                   {320, 200, PegType::Orange},
                   {380, 200, PegType::Orange},
                   {600, 500}});
    // The blue peg is hit once below, after all the oranges are deactivated. With a single hit
    // point it would go too and clear the board; with 3 it stays active.
    sim.pegs[4].hp = 3;
    Ball& b = place_ball(sim, 0, 0, 0, 0);
    EventLog log(sim);
    // No parking is needed between the drops, as the cooldown applies per peg and each drop has a
    // different target.
    for (int i = 0; i < 4; ++i) drop_onto(sim, b, sim.pegs[static_cast<std::size_t>(i)]);
    std::vector<double> mults;
    for (const auto& e : log.of("orangeBoost")) mults.push_back(e["mult"].get<double>());
    const double ceiling = std::pow(1.2, 4.0);
    // The multipliers run 1.2, 1.44, 1.728 and 2.0736. The products are spelt out because the
    // comparison is exact, and the min allows for pow and repeated multiplication differing in the
    // last bit.
    EXPECT_EQ(mults, (std::vector<double>{1.2, 1.2 * 1.2, 1.2 * 1.2 * 1.2, std::min(1.2 * 1.2 * 1.2 * 1.2, ceiling)}));
    EXPECT_DOUBLE_EQ(sim.board_mult(), 2.0736);

    // A blue hit pays the board multiplier.
    log.clear();
    // With the combo back at 0 its factor is 1, which leaves the board multiplier as the whole
    // payout.
    b.combo = 0;
    drop_onto(sim, b, sim.pegs[4]);
    EXPECT_DOUBLE_EQ(log.of("pegHit")[0]["payout"].get<double>(), sim.board_mult());

    // After a reset the oranges boost again but cannot pass the ceiling.
    sim.reset_board();
    // The reset deals the peg types again, so an orange has to be searched for instead of taken by
    // index. One is enough, as the multiplier is already at its ceiling.
    for (Peg& p : sim.pegs) {
        if (p.type != PegType::Orange) continue;
        log.clear();
        park(sim, b, 0.2);
        drop_onto(sim, b, p);
        // The boost is still reported when the ceiling leaves it nothing to raise.
        ASSERT_EQ(log.of("orangeBoost").size(), 1u);
        EXPECT_EQ(sim.board_mult(), ceiling);
        break;
    }
}

// The upper end of the range is the larger of 10 and lucky_max, so 5 and 10 both leave 10 as the
// only factor. Base 1 and combo 0 make the payout equal to the factor.
TEST(SimHit, PurpleDrawsItsFactorFromTenToLuckyMax) {
    for (std::int64_t lucky : {5, 10, 50}) {
        SCOPED_TRACE(lucky);
        Stats s = test_stats();
        s.lucky_max = lucky;
        Sim sim(s);
        set_pegs(sim, {{300, 300, PegType::Purple}, {100, 500}});
        Ball& b = place_ball(sim, 0, 0, 0, 0);
        EventLog log(sim);
        // A copy of the generator, advanced by hand to where the real one should stand after the
        // drop. Comparing states catches an extra or a skipped draw, which would shift all later
        // random results.
        Rng next = SimTestAccess::rng(sim);
        next.next();  // the dead-centre kick
        next.next();  // the factor, drawn even when the range holds one value
        drop_onto(sim, b, sim.pegs[0]);
        EXPECT_EQ(SimTestAccess::rng(sim).state(), next.state());
        const double payout = log.of("pegHit")[0]["payout"].get<double>();
        EXPECT_EQ(payout, std::floor(payout));
        EXPECT_GE(payout, 10.0);
        EXPECT_LE(payout, static_cast<double>(std::max<std::int64_t>(10, lucky)));
    }
}

TEST(SimHit, BumpersChargeTheComboUpTo99AndNeverPay) {
    // 98 + 3 stops at 99, and a combo already at 150 is brought down to 99. In the last row a
    // plain sum of charge and combo would overflow 64 bits, so the limit has to be applied without
    // forming it.
    const struct {
        std::int64_t charge, combo, after;
    } cases[] = {{3, 0, 3}, {3, 98, 99}, {3, 150, 99}, {std::numeric_limits<std::int64_t>::max(), 150, 99}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.combo);
        Stats s = test_stats();
        s.bumper_combo = c.charge;
        Sim sim(s);
        set_pegs(sim, {{300, 300, PegType::Bumper}});
        Ball& b = place_ball(sim, 0, 0, 0, 0);
        b.combo = c.combo;
        EventLog log(sim);
        drop_onto(sim, b, sim.pegs[0]);
        EXPECT_EQ(log.types(), Types{"bumper"});
        EXPECT_EQ(b.combo, c.after);
        EXPECT_FALSE(sim.pegs[0].lit);
        EXPECT_LT(b.vy, -200.0) << "a bumper throws the ball back faster";
    }

    Sim sim(test_stats());
    set_pegs(sim, {{300, 300, PegType::Bumper}});
    // The ball arrives at about 1793, and the bumper's extra speed would take it past the limit.
    // The sideways 100 survives, so the speed is checked as the length of both components.
    Ball& b = place_ball(sim, 300, 280, 100, 1790);  // off the vertical: no kick after the limit
    sim.step(Sim::SUBSTEP);
    EXPECT_NEAR(std::hypot(b.vx, b.vy), Physics::MAX_SPEED, 1e-9);
}

// From the bolt at (450, 300), pegs 1 and 2 are both 100 away, peg 3 is 150 and peg 6 about 403.
// The bumper at 60 and the deactivated peg 5 at about 54 are nearer but not eligible, so a scan
// that forgot either rule would strike them first.
TEST(SimHit, BoltsStrikeTheNearestEligiblePegsLowerIndexFirstOnTies) {
    struct Case {
        const char* name;
        std::int64_t chain;
        std::vector<std::int64_t> struck;
    };
    const Case cases[] = {
        {"two nearest, tie by index", 2, {1, 2}},
        {"fewer candidates than the chain: all", 10, {1, 2, 3, 6}},
        {"no chain", 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Stats s = test_stats();
        s.bolt_chain = c.chain;
        Sim sim(s);
        set_pegs(sim, {{450, 300, PegType::Bolt},
                       {550, 300},
                       {350, 300},
                       {450, 450},
                       {450, 360, PegType::Bumper},
                       {470, 250},
                       {100, 100}});
        sim.pegs[5].lit = true;
        Ball& b = place_ball(sim, 0, 0, 0, 0);
        EventLog log(sim);
        drop_onto(sim, b, sim.pegs[0]);
        const auto bolts = log.of("bolt");
        ASSERT_EQ(bolts.size(), 1u);
        EXPECT_EQ(bolts[0]["from"], 0);
        EXPECT_EQ(ids_of(bolts[0]["to"]), c.struck);
        EXPECT_EQ(log.types().back(), "bolt") << "after its chained hits";
        std::vector<std::int64_t> hit;
        for (const auto& e : log.of("pegHit")) hit.push_back(e["peg"]);
        // The first pegHit is the ball's own contact with the bolt peg; what remains are the
        // chained hits in the order they were struck.
        hit.erase(hit.begin());
        EXPECT_EQ(hit, c.struck);
        EXPECT_EQ(b.combo, 1 + static_cast<std::int64_t>(c.struck.size())) << "chained hits grow the combo";
    }
}

TEST(SimHit, ABoltWithNothingToStrikeStillReports) {
    Sim sim(test_stats());
    set_pegs(sim, {{450, 300, PegType::Bolt}, {450, 360, PegType::Bumper}});
    // It also shows that the bolt goes off on a hit that does not deactivate its peg: no pegLit
    // appears in the log.
    sim.pegs[0].hp = 2;  // stays active, so the board is not cleared
    Ball& b = place_ball(sim, 0, 0, 0, 0);
    EventLog log(sim);
    drop_onto(sim, b, sim.pegs[0]);
    EXPECT_EQ(log.types(), (Types{"pegHit", "bolt"}));
    EXPECT_TRUE(log.events[1]["to"].empty());
}

TEST(SimHit, ABombHitsEveryEligiblePegWithinItsRadiusBoundaryIncluded) {
    Stats s = test_stats();
    s.bomb_radius = 70.0;
    Sim sim(s);
    // The distance to peg 1 is 520 - 450 = 70 with no rounding, so the boundary case is exact. The
    // bumper is only 50 away and is left out because of its type.
    set_pegs(sim, {{450, 300, PegType::Bomb},
                   {520, 300},       // exactly 70 away
                   {450, 370.0001},  // just beyond
                   {400, 300, PegType::Bumper},
                   {100, 100}});
    Ball& b = place_ball(sim, 0, 0, 0, 0);
    EventLog log(sim);
    drop_onto(sim, b, sim.pegs[0]);
    // The bomb reports last, after its own hit and those it caused. Index 2 is therefore the
    // chained hit on peg 1 and index 4 the bomb event.
    EXPECT_EQ(log.types(), (Types{"pegHit", "pegLit", "pegHit", "pegLit", "bomb"}));
    EXPECT_EQ(log.events[2]["peg"], 1);
    EXPECT_EQ(log.events[4]["peg"], 0);
    EXPECT_EQ(ids_of(log.events[4]["hits"]), (std::vector<std::int64_t>{1}));
    EXPECT_FALSE(sim.pegs[2].lit);
}

TEST(SimHit, TouchingTheSamePegWithinTheCooldownBouncesWithoutAHit) {
    Sim sim(test_stats());
    set_pegs(sim, {{300, 300}, {100, 500}});
    sim.pegs[0].hp = 5;
    Ball& b = place_ball(sim, 0, 0, 0, 0);
    EventLog log(sim);
    drop_onto(sim, b, sim.pegs[0]);
    park(sim, b, 0.1);
    drop_onto(sim, b, sim.pegs[0]);
    EXPECT_EQ(log.of("pegHit").size(), 1u);
    EXPECT_LT(b.vy, 0.0) << "still bounces";
    EXPECT_EQ(std::fabs(b.vx), Sim::DEAD_CENTRE_KICK) << "still kicked";

    // Every suppressed contact refreshes the time; a real pause allows a new hit.
    park(sim, b, 0.1);
    // This contact comes about 0.2 s after the counted hit but only 0.1 s after the suppressed
    // one. A cooldown measured from the last counted hit would let it through.
    drop_onto(sim, b, sim.pegs[0]);
    EXPECT_EQ(log.of("pegHit").size(), 1u);
    park(sim, b, 0.2);
    drop_onto(sim, b, sim.pegs[0]);
    EXPECT_EQ(log.of("pegHit").size(), 2u);
}

TEST(SimHit, PortalsMoveTheBallToTheirPartnerOrActAsPlainPegsWithoutOne) {
    Sim sim(test_stats());
    set_pegs(sim, {{300, 300, PegType::Portal}, {600, 200, PegType::Portal}, {100, 500}});
    sim.pegs[1].lit = true;  // a deactivated partner still works
    Ball& b = place_ball(sim, 300, 285, 0, 200);
    EventLog log(sim);
    sim.step(Sim::SUBSTEP);
    EXPECT_EQ(log.types(), (Types{"pegHit", "pegLit", "portal"}));
    EXPECT_EQ(log.events[2]["from"], 0);
    EXPECT_EQ(log.events[2]["to"], 1);
    EXPECT_EQ(b.x, 600.0);
    // The exit lies 1.2 contact distances from the partner's centre, 200 + 1.2 * 19 = 222.8,
    // straight below it for a ball moving straight down. Touching distance is 19, so the ball
    // comes out clear of the partner.
    EXPECT_EQ(b.y, 200 + 1.0 * 1.2 * (10.0 + 9.0));
    EXPECT_GT(b.vy, 200.0) << "velocity unchanged by the jump";
    EXPECT_EQ(b.portal_cooldown, Sim::PORTAL_COOLDOWN);
    EXPECT_EQ(b.trail.size(), 1u) << "the trail restarts at the exit";

    // Alone, a portal is entered and hit on every sub-step the ball overlaps it.
    sim.pegs[1].removed = true;
    // The portal is made active again and the ball's portal cooldown cleared, so that nothing left
    // from the jump affects the second half.
    sim.pegs[0].lit = false;
    b.portal_cooldown = 0.0;
    b.x = 300;
    b.y = 290;
    b.vx = 0;
    b.vy = 60;
    log.clear();
    sim.step(Sim::SUBSTEP);
    sim.step(Sim::SUBSTEP);
    // The two hits are one sub-step apart, so the same-peg cooldown does not hold back a portal
    // that is passed through. The second finds the peg deactivated and brings no further pegLit.
    EXPECT_EQ(log.types(), (Types{"pegHit", "pegLit", "pegHit"}));
    EXPECT_GT(b.vy, 60.0) << "passed through, not bounced";
    EXPECT_EQ(b.portal_cooldown, 0.0);
}

TEST(SimHit, ABurningBallHitsEachPegOncePerEntryWithoutBouncing) {
    Sim sim(test_stats());
    set_pegs(sim, {{300, 300, PegType::Bumper}, {600, 300}});
    sim.pegs[1].hp = 5;
    Ball& b = place_ball(sim, 300, 290, 0, 0);
    b.fireball_until = 100.0;
    EventLog log(sim);
    for (int i = 0; i < 5; ++i) sim.step(Sim::SUBSTEP);
    EXPECT_EQ(log.types(), Types{"bumper"}) << "inside for five sub-steps, hit once";
    EXPECT_GT(b.vy, 0.0) << "no bounce";
    EXPECT_EQ(b.combo, 3) << "a bumper still charges the combo";

    // Puts the ball at rest at the given x and runs one sub-step, so each call is one look at
    // whether it is inside a peg.
    auto enter = [&](double x) {
        b.x = x;
        b.y = 290;
        b.vx = b.vy = 0;
        sim.step(Sim::SUBSTEP);
    };
    log.clear();
    enter(600);
    enter(450);  // out
    enter(600);
    // Entries only two sub-steps apart both count: leaving the peg is what allows the next hit,
    // not the time passed.
    EXPECT_EQ(log.types(), (Types{"pegHit", "pegHit"}));
}

TEST(SimHit, ALongShotNeedsTheFirstTwoPaidHitsToBeOrangesFarApart) {
    struct Case {
        const char* name;
        PegType first;
        double second_x;
        bool awarded;
    };
    // The third peg would qualify if later pairs counted. In the second case it is 300.1 from the
    // second orange, and in the blue case the two oranges are exactly 300 apart, yet neither is
    // awarded.
    const Case cases[] = {
        {"oranges 300 apart", PegType::Orange, 400, true},
        {"oranges 299.9 apart", PegType::Orange, 399.9, false},
        {"a blue first hit", PegType::Blue, 400, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Sim sim(test_stats());
        set_pegs(sim,
                 {{100, 300, c.first}, {c.second_x, 300, PegType::Orange}, {700, 300, PegType::Orange}, {100, 600}});
        Ball& b = place_ball(sim, 0, 0, 0, 0);
        EventLog log(sim);
        drop_onto(sim, b, sim.pegs[0]);
        drop_onto(sim, b, sim.pegs[1]);
        drop_onto(sim, b, sim.pegs[2]);  // a third hit never counts
        const auto shots = log.of("longShot");
        ASSERT_EQ(shots.size(), c.awarded ? 1u : 0u);
        if (!c.awarded) continue;
        const double mult = 1.2 * 1.2;  // raised by the second orange's boost
        const double bonus = Sim::LONG_SHOT_MULT * 1.0 * 1.0 * mult * 1.0;
        EXPECT_DOUBLE_EQ(shots[0]["bonus"].get<double>(), bonus);
        EXPECT_EQ(shots[0]["from"], 0);
        EXPECT_EQ(shots[0]["to"], 1);
        const auto types = log.types();
        // The first orange gives three events: pegHit, pegLit and orangeBoost. The second one's
        // events start at index 3, with its boost before the long shot, which is why the bonus
        // uses 1.44.
        EXPECT_EQ(std::vector<std::string>(types.begin() + 3, types.begin() + 7),
                  (Types{"pegHit", "pegLit", "orangeBoost", "longShot"}));
        double payouts = 0.0;
        for (const auto& e : log.of("pegHit")) payouts += e["payout"].get<double>();
        // The bonus is added to the ball's earnings on its own and is not part of a pegHit payout.
        EXPECT_DOUBLE_EQ(b.earned, payouts + bonus);
    }
}

TEST(SimHit, ARevivedPegComesBackActiveWithOneHitPoint) {
    for (bool vanished : {false, true}) {
        SCOPED_TRACE(vanished);
        Stats s = test_stats();
        s.revive_chance = 1.0;
        Sim sim(s);
        set_pegs(sim, {{200, 200}, {400, 300}, {100, 600}});
        sim.pegs[0].lit = true;
        sim.pegs[0].removed = vanished;
        sim.pegs[0].hp = 0;
        // A maximum of 3 tells the expected single hit point apart from a full refill.
        sim.pegs[0].max_hp = 3;
        Ball& b = place_ball(sim, 0, 0, 0, 0);
        EventLog log(sim);
        drop_onto(sim, b, sim.pegs[1]);
        EXPECT_EQ(log.types(), (Types{"pegHit", "pegLit", "revive"}));
        EXPECT_EQ(log.events[2]["peg"], 0) << "never the peg just hit";
        EXPECT_FALSE(sim.pegs[0].lit);
        EXPECT_FALSE(sim.pegs[0].removed);
        EXPECT_EQ(sim.pegs[0].hp, 1);
    }
}

TEST(SimMagnets, PullTowardEveryMagnetInRangeDeactivatedOrNot) {
    struct Case {
        const char* name;
        double magnet_x;
        bool lit, removed;
        double vx;
    };
    // A pull of 600 over one sub-step of 1/120 s adds 5 to vx. A magnet on the ball's centre gives
    // no direction, and the result must be 0, not a division by zero. Gravity acts on vy, so only
    // vx is compared.
    const Case cases[] = {
        {"in range", 400, false, false, 600.0 / 120},     {"deactivated still pulls", 400, true, false, 600.0 / 120},
        {"vanished does not", 400, false, true, 0.0},     {"out of range", 431, false, false, 0.0},
        {"on the ball's centre", 300, false, false, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Sim sim(test_stats());
        set_pegs(sim, {{c.magnet_x, 150, PegType::Magnet}});
        sim.pegs[0].r = 0.0;  // a pull without contact
        sim.pegs[0].lit = c.lit;
        sim.pegs[0].removed = c.removed;
        Ball& b = place_ball(sim, 300, 150, 0, 0);
        b.r = 0.0;
        sim.step(Sim::SUBSTEP);
        EXPECT_DOUBLE_EQ(b.vx, c.vx);
    }
}

}  // namespace

namespace {

TEST(SimContacts, ABoardListedTopToBottomPlaysAsAFullScanWould) {
    // The same board twice; in the second a vanished peg listed last but placed
    // above the board breaks the top-to-bottom order, so every contact scan there
    // walks the whole list. It takes part in nothing, so both must play alike.
    Stats s = crowded_stats();
    s.peg_hp = 3;
    s.reset_interval = 1e9;
    s.balls_per_shot = 4;
    s.max_concurrent_balls = 8;
    Sim banded(s, 6, 2024), full(s, 6, 2024);
    // Added after construction, so both simulations have already drawn the same board from the
    // same seed. Its id equals its index, like those of the other pegs.
    Peg& stray = full.pegs.emplace_back(static_cast<std::int64_t>(full.pegs.size()), 450.0, -1000.0);
    stray.removed = true;
    EventLog banded_log(banded), full_log(full);
    for (int shot = 0; shot < 12; ++shot) {
        const double angle = -1.2 + 0.2 * shot;
        banded.fire(angle);
        full.fire(angle);
        // Two seconds a shot let balls of neighbouring shots overlap. If a shot is refused at the
        // limit of 8, both sides must refuse it.
        for (int i = 0; i < 120; ++i) {
            banded.step(1.0 / 60);
            full.step(1.0 / 60);
        }
    }
    // Guards against an empty comparison: two logs without hits would match and prove nothing
    // about the scan.
    EXPECT_GT(banded_log.of("pegHit").size(), 100u);
    EXPECT_TRUE(full_log.of("boardReset").empty()) << "a reset would re-type the stray peg too";
    EXPECT_EQ(banded_log.text(), full_log.text());
}

}  // namespace
