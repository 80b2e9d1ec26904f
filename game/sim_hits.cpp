// What happens between a ball and the pegs: the magnets' pull, the two contact
// passes, portals, and the hit itself with its payout, combo, hit points, board
// multiplier, long shot, revive, bombs and bolts.
#include <algorithm>
#include <cmath>

#include "game/physics.h"
#include "game/sim.h"

namespace {

constexpr double NEAR_ZERO = 0.000001;

}  // namespace

void Sim::_apply_magnets(Ball& ball, double h) {
    const double pull = stats.magnet_pull;
    if (!(pull > 0.0)) return;
    // Kept in registers through the loop: nothing in it writes them.
    const double x = ball.x, y = ball.y;
    double vx = ball.vx, vy = ball.vy;
    for (const MagnetSpot& m : _magnets) {
        if (*m.removed) continue;
        const double dx = m.x - x;
        const double dy = m.y - y;
        const double d2 = dx * dx + dy * dy;
        // Out of range exactly when the rounded root would be; most balls are, and
        // skip the root.
        if (d2 > MAGNET_RANGE_SQ) continue;
        const double d = std::sqrt(d2);
        if (d < NEAR_ZERO) continue;
        vx = vx + (dx / d) * pull * h;
        vy = vy + (dy / d) * pull * h;
    }
    ball.vx = vx;
    ball.vy = vy;
}

double Sim::_scan_reach(const Ball& ball) const { return ball.r + _widest_peg + SCAN_MARGIN; }

bool Sim::_normal_pass(Ball& ball) {
    if (!_fire_touching.empty()) _fire_touching.erase(ball.id);
    // Only the pegs the grid lists near the ball can be touched; they come in list
    // order, as in a scan of every peg, whose other pegs would fail the overlap
    // test. A contact moves the ball, so the pegs after it are looked up again
    // from its new place.
    std::size_t from = 0;
    while (_near_pegs.usable() && _scan_reach(ball) <= _near_pegs.reach()) {
        const std::span<const std::uint32_t> near = _near_pegs.near(ball.x, ball.y);
        const auto touched = std::find_if(near.begin(), near.end(), [&](std::uint32_t i) {
            const PegShape& g = _shapes[i];
            const double dx = ball.x - g.x;
            const double dy = ball.y - g.y;
            const double m = ball.r + g.r;
            return i >= from && dx * dx + dy * dy < m * m;
        });
        if (touched == near.end()) return true;
        const Touch touch = _touch_peg(ball, pegs[*touched]);
        if (touch != Touch::Next) return touch == Touch::Ended;
        from = *touched + 1;
    }
    return _band_pass(ball, from);
}

bool Sim::_band_pass(Ball& ball, std::size_t from) {
    // On a board listed top to bottom only a band of rows around the ball can be
    // touched. Pegs outside the band fail the overlap test below anyway, so
    // skipping them changes nothing.
    std::size_t i = from;
    if (_shapes_by_y) {
        const double top = ball.y - _scan_reach(ball);
        i = std::max(i, static_cast<std::size_t>(std::lower_bound(_shapes.begin(), _shapes.end(), top,
                                                                  [](const PegShape& g, double y) { return g.y < y; }) -
                                                 _shapes.begin()));
    }
    for (; i < _shapes.size(); ++i) {
        // Every contact needs an overlap, so the scan tests that first on the
        // compact shapes; they match the pegs throughout the sub-step.
        const PegShape& g = _shapes[i];
        if (_shapes_by_y && g.y - ball.y > _scan_reach(ball)) break;
        const double dx = ball.x - g.x;
        const double dy = ball.y - g.y;
        const double m = ball.r + g.r;
        if (!(dx * dx + dy * dy < m * m)) continue;
        const Touch touch = _touch_peg(ball, pegs[i]);
        if (touch != Touch::Next) return touch == Touch::Ended;
    }
    return true;
}

Sim::Touch Sim::_touch_peg(Ball& ball, Peg& p) {
    if (p.removed) return Touch::Next;
    if (p.type == PegType::Portal && ball.portal_cooldown <= 0.0) {
        _enter_portal(ball, p);
        return _is_live(ball) ? Touch::Ended : Touch::Gone;
    }
    const bool bumper = p.type == PegType::Bumper;
    if (!Physics::collide_ball_peg(ball, p, bumper ? BUMPER_RESTITUTION : stats.restitution)) {
        return Touch::Next;
    }
    if (bumper) Physics::clamp_speed(ball);
    ball.idle_time = 0.0;
    if (std::fabs(ball.vx) < DEAD_CENTRE_VX) {
        ball.vx = ball.vx + (_rng.next() < 0.5 ? -DEAD_CENTRE_KICK : DEAD_CENTRE_KICK);
    }
    // A ball rattling on one peg hits it once: every contact within the
    // cooldown refreshes the time without a hit.
    if (PegContact* last = _last_peg_hit.find(ball.id);
        last != nullptr && last->peg == p.id && time - last->t < SAME_PEG_COOLDOWN) {
        last->t = time;
        return Touch::Next;
    }
    _last_peg_hit[ball.id] = {p.id, time};
    _hit_peg(p, ball);
    return _is_live(ball) ? Touch::Next : Touch::Gone;
}

bool Sim::_burning_pass(Ball& ball) {
    for (Peg& p : pegs) {
        IdSet& touching = _fire_touching[ball.id];
        if (p.removed) {
            touching.erase(p.id);
            continue;
        }
        if (!Physics::overlaps_peg(ball, p)) {
            touching.erase(p.id);
            continue;
        }
        if (touching.insert(p.id)) {
            _hit_peg(p, ball);
            if (!_is_live(ball)) return false;
        }
    }
    return true;
}

void Sim::_enter_portal(Ball& ball, Peg& portal) {
    const Peg* partner = nullptr;
    for (const Peg& p : pegs) {
        if (p.type == PegType::Portal && &p != &portal && !p.removed) {
            partner = &p;
            break;
        }
    }
    _hit_peg(portal, ball);
    if (partner == nullptr || !_is_live(ball)) return;

    const double s = std::sqrt(ball.vx * ball.vx + ball.vy * ball.vy);
    double ux = 0.0;
    double uy = 1.0;
    if (s > NEAR_ZERO) {
        ux = ball.vx / s;
        uy = ball.vy / s;
    }
    const double reach = partner->r + ball.r;
    ball.x = partner->x + ux * 1.2 * reach;
    ball.y = partner->y + uy * 1.2 * reach;
    ball.portal_cooldown = PORTAL_COOLDOWN;
    ball.trail.clear();
    _last_peg_hit.erase(ball.id);
    _emit(SimEvent::portal(portal, *partner, ball));
}

double Sim::_payout(double kind_factor, std::int64_t combo) const {
    const double fever = time < fever_until ? FEVER_MULT : 1.0;
    const double steps = static_cast<double>(std::min(combo, COMBO_CAP));
    return stats.peg_base_value * kind_factor * (1 + steps * stats.combo_step) * stats.global_mult * fever;
}

void Sim::_hit_peg(Peg& peg, Ball& ball, bool chained) {
    peg.hit_flash = 1.0;
    _flash(static_cast<std::size_t>(&peg - pegs.data()));
    ball.idle_time = 0.0;

    if (peg.type == PegType::Bumper) {
        // Bounded first so that an absurd charge cannot overflow the sum.
        const std::int64_t charge = std::min(stats.bumper_combo, COMBO_CAP);
        ball.combo = std::min(COMBO_CAP, ball.combo + charge);
        _emit(SimEvent::bumper(peg, ball));
        return;
    }

    bool paid = false;    // a regular hit on an active peg
    bool scored = false;  // paid or afterglow: the ball remembers the payout
    bool deactivated = false;
    double payout = 0.0;
    if (!peg.lit) {
        double factor = _board_mult;
        switch (peg.type) {
            case PegType::Orange:
                factor = 1.0;
                break;
            case PegType::Purple:
                factor = static_cast<double>(_rng.int_range(10, std::max<std::int64_t>(10, stats.lucky_max)));
                break;
            case PegType::Green:
                factor = 2.0;
                break;
            default:
                break;
        }
        payout = _payout(factor, ball.combo);
        paid = scored = true;
        ball.combo = ball.combo + 1;
        peg.hp = std::max<std::int64_t>(0, peg.hp - 1);
        if (peg.hp == 0) {
            peg.lit = true;
            deactivated = true;
            ball.darkened.push_back(peg.id);
        }
    } else if (!peg.removed && stats.afterglow_mult > 0.0) {
        payout = _payout(stats.afterglow_mult, ball.combo);
        scored = true;
        ball.combo = ball.combo + 1;
    }
    if (scored) {
        ball.last_hit = LastHit{peg.id, payout};
        ball.earned = ball.earned + payout;
    }

    _emit(SimEvent::peg_hit(peg, ball, payout, ball.combo, peg.lit));
    if (deactivated) _emit(SimEvent::peg_lit(peg));
    if (paid && deactivated && peg.type == PegType::Orange) _boost_orange(peg);
    if (paid && !chained) _track_long_shot(peg, ball);
    if (deactivated) _check_full_clear(ball);
    _roll_revive(peg);

    if (!paid || chained) return;
    switch (peg.type) {
        case PegType::Green:
            if (stats.equipped_power.has_value()) _trigger_power(ball);
            break;
        case PegType::Bomb:
            _detonate(peg, ball);
            break;
        case PegType::Bolt:
            _chain_bolt(peg, ball);
            break;
        default:
            break;
    }
}

void Sim::_boost_orange(const Peg& peg) {
    if (!_boosted.insert(peg.id)) return;
    const auto oranges =
        std::count_if(pegs.begin(), pegs.end(), [](const Peg& p) { return p.type == PegType::Orange; });
    const double ceiling = std::pow(stats.orange_boost, static_cast<double>(std::max<std::int64_t>(1, oranges)));
    _board_mult = std::min(_board_mult * stats.orange_boost, ceiling);
    _emit(SimEvent::orange_boost(_board_mult));
}

void Sim::_track_long_shot(const Peg& peg, Ball& ball) {
    PayingHits& hits = _paying_hits[ball.id];
    if (hits.count >= 2) return;
    hits.pegs[hits.count++] = peg.id;
    if (hits.count < 2) return;

    const Peg& a = pegs[static_cast<std::size_t>(hits.pegs[0])];
    const Peg& b = pegs[static_cast<std::size_t>(hits.pegs[1])];
    if (a.type != PegType::Orange || b.type != PegType::Orange) return;
    if (!(stats.long_shot_mult > 0)) return;
    if (std::hypot(b.x - a.x, b.y - a.y) < LONG_SHOT_DIST) return;
    const double bonus = LONG_SHOT_MULT * stats.peg_base_value * stats.global_mult * _board_mult *
                         static_cast<double>(stats.long_shot_mult);
    ball.earned = ball.earned + bonus;
    _emit(SimEvent::long_shot(ball, bonus, a, b));
}

void Sim::_roll_revive(const Peg& hit) {
    if (!(stats.revive_chance > 0.0)) return;
    if (!(_rng.next() < stats.revive_chance)) return;
    const auto candidate = [&](const Peg& p) { return p.lit && &p != &hit; };
    const auto count = std::count_if(pegs.begin(), pegs.end(), candidate);
    if (count == 0) return;
    // The same draw as Rng::pick over the candidates in list order.
    auto chosen = static_cast<std::int64_t>(std::floor(_rng.next() * static_cast<double>(count)));
    for (Peg& p : pegs) {
        if (!candidate(p) || chosen-- > 0) continue;
        p.lit = false;
        p.removed = false;
        p.hp = 1;
        _emit(SimEvent::revive(p));
        return;
    }
}

bool Sim::_chain_eligible(const Peg& peg, const Peg& source) {
    return &peg != &source && !peg.lit && !peg.removed && peg.type != PegType::Bumper;
}

void Sim::_detonate(const Peg& bomb, Ball& ball) {
    const double reach = stats.bomb_radius * stats.bomb_radius;
    _chain_hits.clear();
    for (const Peg& p : pegs) {
        const double dx = p.x - bomb.x;
        const double dy = p.y - bomb.y;
        if (_chain_eligible(p, bomb) && dx * dx + dy * dy <= reach) _chain_hits.push_back(&p);
    }
    // Fixed before the first chained hit: a hit that clears the board leaves the
    // rest of the list to be hit on the reset board.
    for (const Peg* p : _chain_hits) _hit_peg(pegs[static_cast<std::size_t>(p->id)], ball, true);
    _emit(SimEvent::bomb(bomb, _chain_hits));
}

void Sim::_chain_bolt(const Peg& bolt, Ball& ball) {
    const auto n = static_cast<std::size_t>(std::max<std::int64_t>(0, stats.bolt_chain));
    _bolt_candidates.clear();
    for (const Peg& p : pegs) {
        if (!_chain_eligible(p, bolt)) continue;
        const double dx = p.x - bolt.x;
        const double dy = p.y - bolt.y;
        _bolt_candidates.emplace_back(dx * dx + dy * dy, p.id);
    }
    // Nearer first, equal distances by lower index: the pairs' own order.
    const std::size_t take = std::min(n, _bolt_candidates.size());
    std::partial_sort(_bolt_candidates.begin(), _bolt_candidates.begin() + static_cast<std::ptrdiff_t>(take),
                      _bolt_candidates.end());
    _chain_hits.clear();
    for (std::size_t i = 0; i < take; ++i) {
        _chain_hits.push_back(&pegs[static_cast<std::size_t>(_bolt_candidates[i].second)]);
    }
    for (const Peg* p : _chain_hits) _hit_peg(pegs[static_cast<std::size_t>(p->id)], ball, true);
    _emit(SimEvent::bolt(bolt, _chain_hits));
}
