// Peg kinds: every board reset restores the pegs and scatters the special kinds
// along one shuffled order, so the positions stay while the kinds move. When pegs
// run short the kinds handed out last (oranges, then green, purple, …) go first.
#include <algorithm>
#include <cmath>
#include <utility>

#include "game/board.h"
#include "game/board_layout.h"
#include "game/board_patterns.h"

namespace Board {

namespace {

// Hands out kinds along the shuffled order, stopping when the order runs out.
class KindCursor {
public:
    KindCursor(std::vector<Peg>& pegs, const std::vector<std::size_t>& order) : _pegs(pegs), _order(order) {}

    void hand_out(PegType type, std::int64_t count) {
        for (std::int64_t i = 0; i < count && _next < _order.size(); ++i) {
            _pegs[_order[_next++]].type = type;
        }
    }

private:
    std::vector<Peg>& _pegs;
    const std::vector<std::size_t>& _order;
    std::size_t _next = 0;
};

void shuffle_order(std::vector<std::size_t>& order, std::size_t n, Rng& rng) {
    order.resize(n);
    for (std::size_t i = 0; i < n; ++i) order[i] = i;
    _shuffle(order, rng);
}

// Brings the partner of the first portal to the second place of the order: the
// first peg at least PORTAL_MIN_DIST away, else the farthest (the earliest of ties).
void place_portal_partner(const std::vector<Peg>& pegs, std::vector<std::size_t>& order) {
    const Peg& a = pegs[order[0]];
    std::size_t chosen = 1;
    double farthest = -1;
    for (std::size_t i = 1; i < order.size(); ++i) {
        const Peg& p = pegs[order[i]];
        const double d = _hypot(p.x - a.x, p.y - a.y);
        if (d >= PORTAL_MIN_DIST) {
            chosen = i;
            break;
        }
        if (d > farthest) {
            farthest = d;
            chosen = i;
        }
    }
    std::swap(order[1], order[chosen]);
}

std::int64_t at_least_zero(std::int64_t count) { return std::max<std::int64_t>(count, 0); }

}  // namespace

void assign_peg_types(std::vector<Peg>& pegs, const Stats& stats, Rng& rng) {
    std::vector<std::size_t> order;
    assign_peg_types(pegs, stats, rng, order);
}

void assign_peg_types(std::vector<Peg>& pegs, const Stats& stats, Rng& rng, std::vector<std::size_t>& order) {
    shuffle_order(order, pegs.size(), rng);
    const double radius = std::isfinite(stats.peg_radius) && stats.peg_radius > 0 ? stats.peg_radius : 10.0;
    for (Peg& peg : pegs) {
        peg.r = radius;
        peg.type = PegType::Blue;
        peg.hp = stats.peg_hp;
        peg.max_hp = stats.peg_hp;
        peg.lit = false;
        peg.removed = false;
        peg.hit_flash = 0.0;
    }

    KindCursor cursor(pegs, order);
    if (stats.portal_unlocked && pegs.size() >= 2) {
        place_portal_partner(pegs, order);
        cursor.hand_out(PegType::Portal, 2);
    }
    cursor.hand_out(PegType::Bomb, at_least_zero(stats.bomb_count));
    cursor.hand_out(PegType::Bolt, at_least_zero(stats.bolt_count));
    cursor.hand_out(PegType::Magnet, at_least_zero(stats.magnet_count));
    cursor.hand_out(PegType::Bumper, at_least_zero(stats.bumper_count));
    if (stats.purple_unlocked) cursor.hand_out(PegType::Purple, 1);
    if (stats.green_unlocked) cursor.hand_out(PegType::Green, 1);
    cursor.hand_out(PegType::Orange, at_least_zero(stats.orange_count));
}

}  // namespace Board
