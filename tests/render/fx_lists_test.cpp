/*
 * Exercises the effects layer's state without drawing it: how its lists fill, overflow, merge and
 * expire, and how the shake and reduced motion behave. Tests add effects through the public calls,
 * advance time with update and read the lists back, oldest entry first. Random numbers come from a
 * seeded source, or from a scripted sequence where exact particle values are compared. Update
 * counts a long frame as 0.1 s, so tests that need more time take several steps.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "fx_fixture.h"

using platform::Vec2;

namespace {

// Every value the source gives in turn, then 0.5 for ever.
Fx::Random sequence(std::vector<double> values) {
    // The position sits behind a shared pointer because the source is a copyable function object:
    // copies then go on from the same place, and the lambda can advance it without being mutable.
    auto next = std::make_shared<std::size_t>(0);
    return [values = std::move(values), next] { return *next < values.size() ? values[(*next)++] : 0.5; };
}

// One effect of every kind but particles.
void add_one_of_each(Fx& fx) {
    fx.float_text({100, 300}, "+1", RED);
    fx.ring({0, 0}, RED);
    fx.shockwave({0, 0}, 50, RED);
    const Vec2 to[] = {{5, 5}};
    fx.lightning({0, 0}, to);
    fx.portal_flash({0, 0}, {1, 1});
    fx.banner("WOW");
    fx.streak({0, 0}, {1, 1});
}

}  // namespace

TEST(FxLists, BurstIntoAFullParticleListDropsTheOldestOneForOne) {
    Fx fx = make_fx();
    // 30 red and 470 green fill the list to exactly 500, so the 30 blue ones below must push out
    // the 30 red ones and no green.
    fx.burst({100, 100}, RED, 30);
    fx.burst({100, 100}, GREEN, 470);
    ASSERT_EQ(fx.particles().size(), 500u);

    fx.burst({100, 100}, BLUE, 30);
    const auto& ps = fx.particles();
    ASSERT_EQ(ps.size(), Fx::MAX_PARTICLES);
    for (std::size_t i = 0; i < 470; ++i) ASSERT_EQ(ps[i].color, GREEN) << i;
    for (std::size_t i = 470; i < 500; ++i) ASSERT_EQ(ps[i].color, BLUE) << i;
}

TEST(FxLists, EveryListKeepsItsCapacityByLettingTheOldestGo) {
    // add(n) makes the n-th effect of a list, first(fx) tells which one is oldest.
    struct Case {
        // Names the list in failure messages.
        const char* list;
        std::size_t capacity;
        // Puts n into the effect, as its x or as its text, so that first can read back which one
        // survived.
        std::function<void(Fx&, int)> add;
        std::function<std::size_t(const Fx&)> size;
        std::function<double(const Fx&)> first;
    };
    // Avoids a narrowing conversion from int inside the braces of a Vec2.
    const auto x = [](int n) { return static_cast<double>(n); };
    const Case cases[] = {
        // Texts of different words, since alike ones close together merge.
        {"floats", Fx::MAX_FLOATS,
         [&](Fx& fx, int n) {
             fx.float_text({x(n), 0}, std::to_string(n), RED);
         },
         [](const Fx& fx) { return fx.floats().size(); }, [](const Fx& fx) { return fx.floats()[0].p.x; }},
        {"rings", Fx::MAX_RINGS,
         [&](Fx& fx, int n) {
             fx.ring({x(n), 0}, RED);
         },
         [](const Fx& fx) { return fx.rings().size(); }, [](const Fx& fx) { return fx.rings()[0].p.x; }},
        {"shockwaves", Fx::MAX_SHOCKWAVES,
         [&](Fx& fx, int n) {
             fx.shockwave({x(n), 0}, 90, RED);
         },
         [](const Fx& fx) { return fx.shockwaves().size(); }, [](const Fx& fx) { return fx.shockwaves()[0].p.x; }},
        {"bolts", Fx::MAX_BOLTS,
         [&](Fx& fx, int n) {
             const Vec2 to[] = {{1, 1}};
             fx.lightning({x(n), 0}, to);
         },
         [](const Fx& fx) { return fx.bolts().size(); }, [](const Fx& fx) { return fx.bolts()[0].from.x; }},
        {"portal flashes", Fx::MAX_PORTAL_FX,
         [&](Fx& fx, int n) {
             fx.portal_flash({x(n), 0}, {});
         },
         [](const Fx& fx) { return fx.portal_fx().size(); }, [](const Fx& fx) { return fx.portal_fx()[0].from.x; }},
        {"streaks", Fx::MAX_STREAKS,
         [&](Fx& fx, int n) {
             fx.streak({x(n), 0}, {});
         },
         [](const Fx& fx) { return fx.streaks().size(); }, [](const Fx& fx) { return fx.streaks()[0].from.x; }},
        {"banners", Fx::MAX_BANNERS, [&](Fx& fx, int n) { fx.banner(std::to_string(n)); },
         [](const Fx& fx) { return fx.banner_count(); }, [](const Fx& fx) { return std::stod(fx.banners()[0].text); }},
    };
    for (const Case& c : cases) {
        Fx fx = make_fx();
        // Three particles stand by as a witness that overflowing another list leaves this one
        // alone.
        fx.burst({0, 0}, RED, 3);
        // Two more than fit: numbers 0 and 1 are dropped, and number 2 becomes the oldest.
        const int made = static_cast<int>(c.capacity) + 2;
        for (int n = 0; n < made; ++n) c.add(fx, n);
        EXPECT_EQ(c.size(fx), c.capacity) << c.list;
        EXPECT_EQ(c.first(fx), 2.0) << c.list;           // the first two gave way
        EXPECT_EQ(fx.particles().size(), 3u) << c.list;  // no other list is touched
    }
}

TEST(FxLists, FifthBannerPushesOutTheOldestAndTheOthersMoveUp) {
    Fx fx = make_fx();
    for (const char* text : {"A", "B", "C", "D"}) fx.banner(text);
    fx.banner("E", GREEN, 2);
    ASSERT_EQ(fx.banner_count(), 4u);
    const auto& bs = fx.banners();
    EXPECT_EQ(bs[0].text, "B");  // the slot follows the index: B now stands first
    EXPECT_EQ(bs[3].text, "E");
    EXPECT_EQ(bs[3].color, GREEN);
    EXPECT_EQ(bs[3].scale, 2.0);
    // B was made without a colour, so it carries the default one.
    EXPECT_EQ(bs[0].color, Fx::BANNER_COLOR);
}

TEST(FxLists, LightningWithoutTargetsAddsNothing) {
    Fx fx = make_fx();
    fx.lightning({0, 0}, {});
    EXPECT_TRUE(fx.bolts().empty());
    const Vec2 chain[] = {{10, 0}, {20, 5}};
    fx.lightning({0, 0}, chain);
    ASSERT_EQ(fx.bolts().size(), 1u);
    // A chain of targets makes one bolt holding the points in order, not one bolt per target.
    EXPECT_EQ(fx.bolts()[0].to, (std::vector<Vec2>{{10, 0}, {20, 5}}));
}

TEST(FxShake, TheStrongestShakeWinsCappedAt14) {
    Fx fx = make_fx();
    fx.shake(20);
    EXPECT_EQ(fx.shake_amount(), 14.0);

    Fx other = make_fx();
    other.shake(10);
    // A weaker shake neither replaces nor adds to the one running.
    other.shake(3);
    EXPECT_EQ(other.shake_amount(), 10.0);
}

TEST(FxShake, DecaysToAStopWithinASecond) {
    const struct {
        double amount;
        double stops_after;  // seconds, about
    } cases[] = {{14, 0.91}, {3, 0.66}};
    // The amount shrinks by a factor of 0.002 per second. Both times are where that brings it to
    // about 0.05: 14 * 0.002^0.91 and 3 * 0.002^0.66 each come to roughly 0.05, and there it drops
    // to zero.
    for (const auto& c : cases) {
        Fx fx = make_fx();
        fx.shake(c.amount);
        double time = 0;
        double last_amount = c.amount;
        // The limit of 2 s ends the loop if the shake should never stop.
        while (fx.shake_amount() > 0 && time < 2) {
            fx.update(1.0 / 60);
            time += 1.0 / 60;
            const Vec2 off = fx.shake_offset();
            // The step that stops the shake jumps to zero and so does not follow the decay
            // formula; it is left out here.
            if (fx.shake_amount() > 0) {
                // The bound is the amount from before this step, the larger of the two.
                ASSERT_LE(std::abs(off.x), last_amount);
                ASSERT_LE(std::abs(off.y), last_amount);
                ASSERT_NEAR(fx.shake_amount(), last_amount * std::pow(0.002, 1.0 / 60), 1e-9);
            }
            last_amount = fx.shake_amount();
        }
        EXPECT_NEAR(time, c.stops_after, 0.04) << c.amount;
        EXPECT_EQ(fx.shake_offset(), (Vec2{0, 0}));
    }
}

// A busy board piles "REBOUND!" on "REBOUND!": the same words in the same colour made
// within 0.25 s and 40 units of each other become one text, where the newest was made.
TEST(FxLists, AlikeTextsMadeCloseTogetherMergeIntoTheNewest) {
    struct Case {
        const char* name;
        double wait;
        Vec2 at;
        const char* text;
        platform::Color color;
        std::size_t texts;
    };
    // In the slanted case the offset is (30, 24), so 38.4 units. By then the first text has risen
    // 4 units, which would make it hypot(30, 28) = 41 and too far, so the distance has to be taken
    // between the points where the texts were made, not where they are now.
    const Case cases[] = {
        {"alike, close", 0.2, {430, 680}, "REBOUND!", RED, 1},
        {"alike, 38.4 away on a slant", 0.1, {430, 704}, "REBOUND!", RED, 1},
        {"another colour", 0.1, {400, 680}, "REBOUND!", GREEN, 2},
        {"other words", 0.1, {400, 680}, "+12", RED, 2},
        {"45 away", 0.1, {445, 680}, "REBOUND!", RED, 2},
        {"0.3 s later", 0.3, {400, 680}, "REBOUND!", RED, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fx fx = make_fx();
        fx.float_text({400, 680}, "REBOUND!", RED, 1.3);
        // The small margin keeps rounding in the summed t from adding a step: a wait of 0.2 gives
        // four updates, 0.3 gives six.
        for (double t = 0; t < c.wait - 1e-9; t += 0.05) fx.update(0.05);
        fx.float_text(c.at, c.text, c.color);
        ASSERT_EQ(fx.floats().size(), c.texts);
        const Fx::FloatText& newest = fx.floats().back();
        // A new text starts 10 units above the point it is given. When two texts merge, the result
        // stands at the newer point and not somewhere between.
        EXPECT_EQ(newest.p, (c.at + Vec2{0, -10}));
        EXPECT_EQ(newest.text, c.text);
        // No update has run since, so a merged text must begin its life afresh and not carry on
        // with the time the older one had left.
        EXPECT_EQ(newest.life, newest.max);
        if (c.texts == 2) {
            EXPECT_EQ(fx.floats().front().text, "REBOUND!");
        }
    }

    // Texts that do not match are left where they are, in order.
    Fx fx = make_fx();
    fx.float_text({100, 100}, "+1", RED);
    fx.float_text({500, 100}, "+1", RED);
    fx.float_text({110, 100}, "+2", RED);
    // Matches the first text, 20 units away, even though others were made in between. The old
    // entry goes and the new one joins at the end, leaving x 500, then "+2", then x 120.
    fx.float_text({120, 100}, "+1", RED);
    ASSERT_EQ(fx.floats().size(), 3u);
    EXPECT_EQ(fx.floats()[0].p.x, 500);
    EXPECT_EQ(fx.floats()[1].text, "+2");
    EXPECT_EQ(fx.floats()[2].p.x, 120);
}

TEST(FxReducedMotion, TurningItOnStopsTheShakeAndParticlesButKeepsTexts) {
    Fx fx = make_fx();
    fx.shake(10);
    fx.update(1.0 / 60);
    fx.burst({50, 50}, RED, 20);
    fx.float_text({50, 50}, "+5", RED);
    // Makes sure there is an offset to remove, or the zeros below would prove nothing.
    ASSERT_NE(fx.shake_offset(), (Vec2{0, 0}));

    fx.set_reduced_motion(true);
    EXPECT_EQ(fx.shake_amount(), 0.0);
    EXPECT_EQ(fx.shake_offset(), (Vec2{0, 0}));
    EXPECT_TRUE(fx.particles().empty());
    // Text stays because only the shake and the particles count as motion here.
    EXPECT_EQ(fx.floats().size(), 1u);

    // While it lasts, no particles are made and nothing shakes; rings still show.
    fx.burst({50, 50}, RED, 20);
    fx.puff({50, 50}, RED, 20);
    fx.shake(8);
    fx.ring({50, 50}, RED);
    fx.update(1.0 / 60);
    EXPECT_TRUE(fx.particles().empty());
    EXPECT_EQ(fx.shake_offset(), (Vec2{0, 0}));
    EXPECT_EQ(fx.rings().size(), 1u);

    // Switching back must not drop what was added in the meantime.
    fx.set_reduced_motion(false);
    EXPECT_EQ(fx.rings().size(), 1u);
    EXPECT_EQ(fx.floats().size(), 1u);
}

TEST(FxUpdate, ParticlesFallUnderGravityAndDragSideways) {
    // Angle 0, speed 150, life 0.525, size 2.75: the burst's draws in order.
    Fx fx = make_fx(sequence({0.0, 0.5, 0.5, 0.5}));
    fx.burst({100, 200}, RED, 1);
    const Fx::Particle made = fx.particles().at(0);
    EXPECT_EQ(made.v, (Vec2{150, -60}));  // the kick of 60 upward
    EXPECT_DOUBLE_EQ(made.life, 0.525);
    EXPECT_DOUBLE_EQ(made.max, 0.525);
    EXPECT_DOUBLE_EQ(made.size, 2.75);

    fx.update(0.05);
    const Fx::Particle& q = fx.particles().at(0);
    // Velocity changes first and the new velocity then moves the particle. Sideways speed keeps
    // 0.2 of itself per second, so 150 becomes about 138.4; downward, -60 + 500 * 0.05 = -35. The
    // particle ends up near (106.9, 198.25).
    const Vec2 v{150 * std::pow(0.2, 0.05), -60 + 500 * 0.05};
    EXPECT_NEAR(q.v.x, v.x, 1e-12);
    EXPECT_NEAR(q.v.y, v.y, 1e-12);
    EXPECT_NEAR(q.p.x, 100 + v.x * 0.05, 1e-12);
    EXPECT_NEAR(q.p.y, 200 + v.y * 0.05, 1e-12);
    EXPECT_NEAR(q.life, 0.475, 1e-12);

    // A long frame counts as 0.1 s: five of them outlive the particle.
    for (int i = 0; i < 4; ++i) fx.update(1.0);
    EXPECT_EQ(fx.particles().size(), 1u);
    fx.update(1.0);
    EXPECT_TRUE(fx.particles().empty());
}

TEST(FxUpdate, PuffsSpreadGentlyWithoutAKick) {
    // 0.25 is a quarter turn, which points down because y grows downward; the ones give the top of
    // each range.
    Fx fx = make_fx(sequence({0.25, 1.0, 1.0, 1.0}));
    fx.puff({0, 0}, RED, 1);
    const Fx::Particle& q = fx.particles().at(0);
    // The cosine of a quarter turn is not exactly zero in floating point, so this is compared with
    // a tolerance.
    EXPECT_NEAR(q.v.x, 0.0, 1e-12);
    EXPECT_NEAR(q.v.y, 90.0, 1e-12);  // straight down at the top speed, no kick
    EXPECT_NEAR(q.life, 0.35, 1e-12);
    EXPECT_NEAR(q.size, 2.8, 1e-12);
}

TEST(FxUpdate, TextsRiseAndEveryEffectExpiresAfterItsLife) {
    Fx fx = make_fx();
    add_one_of_each(fx);
    EXPECT_EQ(fx.floats()[0].p, (Vec2{100, 290}));  // made 10 above its point

    fx.update(0.1);
    // 4 units in 0.1 s, a rise of 40 units per second.
    EXPECT_NEAR(fx.floats()[0].p.y, 286, 1e-12);
    // Lives: bolt 0.25, shockwave 0.4, portal flash 0.35, ring and streak 0.6, text 0.9,
    // banner 1.2; compare just after each.
    const struct {
        double until;
        std::size_t bolts, shockwaves, portals, rings, streaks, floats, banners;
    } steps[] = {{0.26, 0, 1, 1, 1, 1, 1, 1}, {0.36, 0, 1, 0, 1, 1, 1, 1}, {0.41, 0, 0, 0, 1, 1, 1, 1},
                 {0.61, 0, 0, 0, 0, 0, 1, 1}, {0.91, 0, 0, 0, 0, 0, 0, 1}, {1.21, 0, 0, 0, 0, 0, 0, 0}};
    // The update above has already used 0.1 s.
    double time = 0.1;
    for (const auto& s : steps) {
        while (time < s.until) {
            // Small steps stay below the 0.1 s cap. Rounding may add one more before a check,
            // which is harmless, since even 0.37 is short of the next life of 0.4.
            fx.update(0.01);
            time += 0.01;
        }
        EXPECT_EQ(fx.bolts().size(), s.bolts) << time;
        EXPECT_EQ(fx.shockwaves().size(), s.shockwaves) << time;
        EXPECT_EQ(fx.portal_fx().size(), s.portals) << time;
        EXPECT_EQ(fx.rings().size(), s.rings) << time;
        EXPECT_EQ(fx.streaks().size(), s.streaks) << time;
        EXPECT_EQ(fx.floats().size(), s.floats) << time;
        EXPECT_EQ(fx.banner_count(), s.banners) << time;
    }
}

TEST(FxLists, ClearDropsEveryEffectButNotTheShake) {
    Fx fx = make_fx();
    fx.burst({0, 0}, RED, 5);
    add_one_of_each(fx);
    fx.shake(6);
    // Steps once with the shake running, so that clear has a current offset to preserve.
    fx.update(0.01);
    const Vec2 offset = fx.shake_offset();

    fx.clear();
    EXPECT_TRUE(fx.particles().empty() && fx.floats().empty() && fx.rings().empty() && fx.shockwaves().empty() &&
                fx.bolts().empty() && fx.portal_fx().empty() && fx.banners().empty() && fx.streaks().empty());
    EXPECT_GT(fx.shake_amount(), 0.0);
    // The very same offset is expected, so clear must neither reset it nor draw a new one.
    EXPECT_EQ(fx.shake_offset(), offset);
}
