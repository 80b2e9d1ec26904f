// Peg symbols: with the setting on, orange, purple and green pegs carry a dark
// shape of their own; every other peg and every lit one looks as it did.
#include <gtest/gtest.h>

#include <array>

#include "tests/render/board_view_support.h"

namespace {

using namespace BoardViewTest;
using platform::Vec2;

constexpr Vec2 SPOT{450, 300};

Shot peg_shot(PegType type, bool symbols, bool lit = false) {
    auto sim = empty_sim();
    sim->pegs = {peg_at(SPOT.x, SPOT.y, type)};
    sim->pegs[0].lit = lit;
    BoardView view = plain_view();
    view.set_reduced_motion(true);
    view.peg_symbols = symbols;
    view.sim = sim.get();
    return shoot(view, SPOT, 6, 240);
}

TEST(BoardViewSymbols, TheColouredPegsCarryAShapeOfTheirOwn) {
    // Points of a peg of radius 10 that only one shape covers: the triangle's base
    // corner, the cross's arm, the diamond's upper left edge.
    const std::array<Vec2, 3> probes = {Vec2{3.5, 2.5}, Vec2{4.2, 0.9}, Vec2{-1.8, -2.2}};
    const struct {
        PegType type;
        std::array<bool, 3> inked;
    } kinds[] = {{PegType::Orange, {true, false, false}},
                 {PegType::Green, {false, true, false}},
                 {PegType::Purple, {false, false, true}}};
    for (const auto& k : kinds) {
        const Shot plain = peg_shot(k.type, false), marked = peg_shot(k.type, true);
        EXPECT_LT(brightness(marked.at(SPOT)), brightness(plain.at(SPOT)) - 0.3) << name_of(k.type);
        for (std::size_t i = 0; i < probes.size(); ++i) {
            const double darker = brightness(plain.at_offset(probes[i].x, probes[i].y)) -
                                  brightness(marked.at_offset(probes[i].x, probes[i].y));
            EXPECT_EQ(darker > 0.3, k.inked[i]) << name_of(k.type) << " at probe " << i << ": " << darker;
        }
    }
}

TEST(BoardViewSymbols, OtherPegsAndLitOnesAreUntouched) {
    for (const PegType type :
         {PegType::Blue, PegType::Bomb, PegType::Bolt, PegType::Magnet, PegType::Portal, PegType::Bumper}) {
        EXPECT_TRUE(same_pixels(peg_shot(type, true).image, peg_shot(type, false).image)) << name_of(type);
    }
    for (const PegType type : {PegType::Orange, PegType::Purple, PegType::Green}) {
        EXPECT_TRUE(same_pixels(peg_shot(type, true, true).image, peg_shot(type, false, true).image)) << name_of(type);
    }
}

}  // namespace
