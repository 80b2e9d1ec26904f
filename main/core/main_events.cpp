// What the controller does with each simulation event: first the bookkeeping
// (coins, play statistics, the best shot), then what the player should see and
// hear of it, reported as reactions.
#include <algorithm>
#include <cmath>
#include <string>

#include "game/game_bridge.h"
#include "main/core/main.h"

namespace Bridge = GameBridge;

namespace {

// An event without a ball counts as not from a minion, so coins paid for it are not booked as idle
// income.
bool from_minion(const SimEvent& e) { return e.ball && e.ball->source == BallSource::Minion; }

std::string plus(const GameState& state, double amount) { return "+" + Bridge::fmt_gain(state, amount); }

}  // namespace

// The books come first, so the state that the gain texts are formatted against already holds this
// event's coins and counts.
void Main::_on_sim_event(const SimEvent& event) {
    _book(event);
    _feedback(event);
}

void Main::_book(const SimEvent& e) {
    // Coins a ball earned count toward its shot; the catch bonus pays the ball's
    // earnings again and so stays out of the shot's total.
    const auto pay = [&](double amount, bool to_shot) {
        // Written as a negated test so that NaN is turned away along with zero and negative
        // amounts, and never reaches the wallet or a shot's total.
        if (!(amount > 0)) return;
        _add_coins(amount, from_minion(e));
        // An event can pay without naming a ball; the coins then reach the wallet but no shot.
        if (to_shot && e.ball) _credit_shot(*e.ball, amount);
    };
    switch (e.type) {
        case SimEventType::PegHit:
            // The hit and its combo count even when the payout is zero; only the coins depend on
            // the amount.
            _state.stats.pegs_hit += 1;
            pay(e.payout, true);
            _state.stats.best_combo = std::max(_state.stats.best_combo, static_cast<double>(e.combo));
            break;
        case SimEventType::Revive:
            _state.stats.revives += 1;
            break;
        case SimEventType::BallExit:
            _state.stats.balls_spent += 1;
            // Drops the ball's link to its shot, so the ledger does not grow with every ball
            // played. Coins credited to a player's ball after this would be filed under whichever
            // shot is current by then, not the one that fired it.
            if (e.ball) _shots.forget(*e.ball);
            break;
        case SimEventType::BucketCatch:
            _state.stats.bucket_catches += 1;
            pay(e.bonus, false);
            break;
        case SimEventType::LastCall:
        case SimEventType::LongShot:
            pay(e.bonus, true);
            break;
        case SimEventType::CleanSweep:
            // No ball earns it: it counts as idle income.
            if (e.bonus > 0) _add_coins(e.bonus, true);
            break;
        case SimEventType::FullClear:
            _state.stats.full_clears += 1;
            pay(e.bonus, true);
            break;
        default:
            break;
    }
}

void Main::_react(const Reaction& reaction) {
    if (_ports.feedback) _ports.feedback->react(reaction);
}

void Main::_feedback(const SimEvent& e) {
    using Kind = ReactionKind;
    switch (e.type) {
        case SimEventType::PegHit:
            if (!e.peg) break;
            // The port is tested here as well as in _react, so that no gain text is formatted when
            // nobody will show it.
            if (_ports.feedback)
                _react({.kind = Kind::PegHit,
                        .at = e.peg->pos(),
                        .text = e.payout > 0 ? plus(_state, e.payout) : "",
                        .peg = e.peg->type,
                        .minion = from_minion(e),
                        .combo = e.combo});
            if (_ports.hud) _ports.hud->pulse_combo();
            break;
        case SimEventType::Revive:
            if (e.peg) _react({.kind = Kind::Revive, .at = e.peg->pos(), .peg = e.peg->type});
            break;
        case SimEventType::BucketCatch:
            // Shown at the bucket rather than at the ball, so a catch event needs no ball to be
            // reported. A catch without a bonus still reacts, only with an empty text.
            _react({.kind = Kind::BucketCatch,
                    .at = {_sim->bucket.x, _sim->bucket.y},
                    .text = e.bonus > 0 ? plus(_state, e.bonus) : "",
                    .refired = e.refired});
            break;
        case SimEventType::PowerTriggered:
            if (e.ball)
                _react({.kind = Kind::PowerTriggered,
                        .at = e.ball->pos(),
                        .text = std::string(Bridge::power_name(name_of(e.power)))});
            break;
        case SimEventType::WallHit: {
            const double now = _ports.system->ticks_ms();
            // The time is stored only when a hit is reported. Storing it on every hit would let a
            // ball rattling along a wall push the limit ahead of itself and stay silent; this way
            // a steady run of hits is still reported about once per interval.
            if (now - _last_wall_ms > WALL_SOUND_MS) {
                _last_wall_ms = now;
                _react({.kind = Kind::WallHit});
            }
            break;
        }
        case SimEventType::Bomb:
            if (e.peg) _react({.kind = Kind::Bomb, .at = e.peg->pos(), .amount = _stats.bomb_radius});
            break;
        case SimEventType::Bolt:
            // The struck peg is the origin and the listed pegs become the points to reach. Null
            // entries are skipped, and a bolt that reaches no peg is still reported from its
            // origin.
            if (e.from) {
                Reaction bolt{.kind = Kind::Bolt, .at = e.from->pos()};
                for (const Peg* peg : e.peg_list)
                    if (peg) bolt.points.push_back(peg->pos());
                _react(bolt);
            }
            break;
        case SimEventType::Portal:
            if (e.from && e.to) _react({.kind = Kind::Portal, .at = e.from->pos(), .to = e.to->pos()});
            break;
        case SimEventType::Rebound:
            if (e.ball) _react({.kind = Kind::Rebound, .at = e.ball->pos()});
            break;
        case SimEventType::LastCall:
            if (e.bonus > 0 && e.ball) _react_last_call(*e.ball, e.bonus);
            break;
        case SimEventType::OrangeBoost:
            if (_ports.hud) _ports.hud->pulse_board();
            _react({.kind = Kind::OrangeBoost, .amount = e.mult});
            break;
        case SimEventType::BoardReset:
            if (_ports.board_view) _ports.board_view->relight_wave();
            _react({.kind = Kind::BoardReset});
            break;
        case SimEventType::CleanSweep:
            if (e.bonus > 0)
                _react(
                    {.kind = Kind::CleanSweep, .at = {_sim->bucket.x, _sim->bucket.y}, .text = plus(_state, e.bonus)});
            break;
        case SimEventType::LongShot:
            // Unlike a portal, a long shot is reported even when an end is missing; that end falls
            // back to a default Point.
            _react({.kind = Kind::LongShot,
                    .at = e.from ? e.from->pos() : Point{},
                    .to = e.to ? e.to->pos() : Point{},
                    .text = e.bonus > 0 ? plus(_state, e.bonus) : ""});
            break;
        case SimEventType::Bumper: {
            if (!e.peg) break;
            const double now = _ports.system->ticks_ms();
            // Every bumper hit is reported, since each one is to be seen; the flag only says
            // whether this one may also sound. As with walls, the clock restarts only on a hit
            // that is heard.
            const bool heard = now - _last_bumper_ms > BUMPER_SOUND_MS;
            if (heard) _last_bumper_ms = now;
            _react({.kind = Kind::Bumper, .at = e.peg->pos(), .heard = heard});
            break;
        }
        case SimEventType::FullClear:
            _react({.kind = Kind::FullClear, .text = e.bonus > 0 ? plus(_state, e.bonus) : ""});
            break;
        case SimEventType::PegsVanish: {
            // An empty list sends nothing at all, whereas a bolt without targets still reacts.
            if (e.peg_list.empty()) break;
            Reaction vanish{.kind = Kind::PegsVanish};
            for (const Peg* peg : e.peg_list)
                if (peg) vanish.points.push_back(peg->pos());
            _react(vanish);
            break;
        }
        default:
            break;
    }
}

// Starts from the fallback, the label at the ball and the upgrade's multiplier less one but at
// least 1, then replaces each part for which the last hit offers something better. An upgrade
// multiplier of 3 shows 2.
void Main::_react_last_call(const Ball& ball, double bonus) {
    // The multiplier shown is what the last paying hit was multiplied by; without
    // one, what the upgrade gives.
    Reaction call{.kind = ReactionKind::LastCall,
                  .at = ball.pos(),
                  .text = plus(_state, bonus),
                  .amount = std::max(1.0, static_cast<double>(_stats.last_call_mult) - 1)};
    const LastHit* last = ball.last_hit ? &*ball.last_hit : nullptr;
    if (last && last->payout > 0) {
        // The multiplier is recovered from the coins and rounded to a whole number: a bonus of 36
        // on a last payout of 12 gives floor(3.5), so 3. The payout test above keeps this from
        // dividing by zero.
        call.amount = std::floor(bonus / last->payout + 0.5);
        // The hit stores an index, not a pointer, so it is checked against the current pegs. When
        // it does not fit, the label stays at the ball while the multiplier worked out above is
        // kept.
        if (last->peg >= 0 && static_cast<std::size_t>(last->peg) < _sim->pegs.size()) {
            call.at = _sim->pegs[static_cast<std::size_t>(last->peg)].pos();
            call.at_peg = true;
        }
    }
    _react(call);
}

// Gathers the unlit orange pegs into one reaction, so they ring together. It reads the simulation
// directly, so one must exist; with no such peg left the reaction goes out without points.
void Main::_ring_orange_pegs() {
    if (!_ports.feedback) return;
    Reaction ready{.kind = ReactionKind::OrangePegsReady};
    for (const Peg& peg : _sim->pegs)
        if (peg.type == PegType::Orange && !peg.lit) ready.points.push_back(peg.pos());
    _react(ready);
}
