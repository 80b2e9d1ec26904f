// What the controller does with each simulation event: first the bookkeeping
// (coins, play statistics, the best shot), then the feedback on screen and in
// the speakers.
#include <algorithm>
#include <cmath>
#include <string>

#include "game/game_bridge.h"
#include "main/core/main.h"

namespace Bridge = GameBridge;

namespace {

constexpr const char* GOLD = "#FFD54A";

bool from_minion(const SimEvent& e) { return e.ball && e.ball->source == BallSource::Minion; }

Point offset(Point p, double dx, double dy) { return {p.x + dx, p.y + dy}; }

std::string color_of(PegType type) { return std::string(Bridge::peg_color(name_of(type))); }

std::string plus(double amount) { return "+" + Bridge::fmt_gain(amount); }

}  // namespace

void Main::_on_sim_event(const SimEvent& event) {
    _book(event);
    _feedback(event);
}

void Main::_book(const SimEvent& e) {
    // Coins a ball earned count toward its shot; the catch bonus pays the ball's
    // earnings again and so stays out of the shot's total.
    const auto pay = [&](double amount, bool to_shot) {
        if (!(amount > 0)) return;
        _add_coins(amount, from_minion(e));
        if (to_shot && e.ball) _credit_shot(*e.ball, amount);
    };
    switch (e.type) {
        case SimEventType::PegHit:
            _stat_add("pegs_hit");
            pay(e.payout, true);
            _stat_max("best_combo", static_cast<double>(e.combo));
            break;
        case SimEventType::Revive:
            _stat_add("revives");
            break;
        case SimEventType::BallExit:
            _stat_add("balls_spent");
            if (e.ball) _shots.forget(*e.ball);
            break;
        case SimEventType::BucketCatch:
            _stat_add("bucket_catches");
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
            _stat_add("full_clears");
            pay(e.bonus, true);
            break;
        default:
            break;
    }
}

void Main::_feedback(const SimEvent& e) {
    Ports::Fx* fx = _ports.fx;
    Ports::GameAudio* audio = _ports.audio;
    const auto play = [audio](Sound sound) {
        if (audio) audio->play(sound);
    };
    const std::string green = color_of(PegType::Green);
    const std::string orange = color_of(PegType::Orange);

    switch (e.type) {
        case SimEventType::PegHit: {
            if (!e.peg) break;
            const PegType type = e.peg->type;
            const bool special =
                type == PegType::Orange || type == PegType::Purple || type == PegType::Green;
            if (e.payout > 0 && fx) {
                const std::string color = color_of(type);
                const double scale = special ? 1.35 : from_minion(e) ? 0.8 : 1.0;
                fx->float_text(e.peg->pos(), plus(e.payout),
                               type == PegType::Blue ? "#FFE9A6" : color, scale);
                fx->burst(e.peg->pos(), color, special ? 14 : from_minion(e) ? 3 : 6);
                if (type == PegType::Purple) fx->shake(4);
            }
            if (audio) audio->peg_hit(e.combo, type);
            if (_ports.hud) _ports.hud->pulse_combo();
            break;
        }
        case SimEventType::Revive:
            if (fx && e.peg) fx->ring(e.peg->pos(), color_of(e.peg->type));
            play(Sound::Revive);
            break;
        case SimEventType::BucketCatch: {
            const Point top{sim->bucket.x, sim->bucket.y};
            if (fx) {
                if (e.bonus > 0) {
                    fx->float_text(offset(top, 0, -16), plus(e.bonus), GOLD, 1.4);
                } else if (e.refired) {
                    fx->float_text(offset(top, 0, -16), "Refire!", GOLD, 1.2);
                }
                fx->burst(top, GOLD, 16);
                fx->shake(3);
            }
            play(Sound::BucketCatch);
            break;
        }
        case SimEventType::PowerTriggered:
            play(Sound::Power);
            if (fx && e.ball) {
                fx->float_text(offset(e.ball->pos(), 0, -20), std::string(Bridge::power_name(name_of(e.power))) + "!",
                               green, 1.6);
                fx->ring(e.ball->pos(), green);
                fx->shake(5);
            }
            break;
        case SimEventType::WallHit: {
            const double now = _ports.system->ticks_ms();
            if (now - _last_wall_ms > WALL_SOUND_MS) {
                _last_wall_ms = now;
                play(Sound::WallHit);
            }
            break;
        }
        case SimEventType::Bomb:
            if (fx && e.peg) {
                const std::string red = color_of(PegType::Bomb);
                fx->shockwave(e.peg->pos(), stats.bomb_radius, red);
                fx->burst(e.peg->pos(), red, 22);
                fx->burst(e.peg->pos(), "#FFD27A", 10);
                fx->shake(6);
            }
            play(Sound::Bomb);
            break;
        case SimEventType::Bolt:
            if (fx && e.from) {
                std::vector<Point> targets;
                for (const Peg* peg : e.peg_list)
                    if (peg) targets.push_back(peg->pos());
                fx->lightning(e.from->pos(), targets);
                fx->burst(e.from->pos(), color_of(PegType::Bolt), 8);
            }
            play(Sound::Bolt);
            break;
        case SimEventType::Portal:
            if (fx && e.from && e.to) {
                fx->portal_flash(e.from->pos(), e.to->pos());
                fx->burst(e.to->pos(), color_of(PegType::Portal), 8);
            }
            play(Sound::Portal);
            break;
        case SimEventType::Rebound:
            if (fx && e.ball) {
                fx->float_text({e.ball->x, BOARD_H - 40}, "REBOUND!", "#9BE7FF", 1.3);
                fx->burst({e.ball->x, BOARD_H - 10}, "#9BE7FF", 10);
            }
            play(Sound::Rebound);
            break;
        case SimEventType::LastCall:
            if (!(e.bonus > 0) || !e.ball) break;
            if (fx) _show_last_call(*e.ball, e.bonus);
            play(Sound::LastCall);
            break;
        case SimEventType::OrangeBoost:
            if (_ports.hud) _ports.hud->pulse_board();
            if (audio) audio->orange_boost(e.mult);
            break;
        case SimEventType::BoardReset:
            if (_ports.board_view) _ports.board_view->relight_wave();
            play(Sound::BoardReset);
            break;
        case SimEventType::CleanSweep: {
            if (!(e.bonus > 0)) break;
            const double x = std::clamp(sim->bucket.x, 140.0, 760.0);
            const double y = sim->bucket.y;
            if (fx) {
                fx->float_text({x, y - 34}, "CLEAN SWEEP " + plus(e.bonus), green, 1.4);
                fx->burst({x, y - 20}, green, 18);
            }
            play(Sound::Sweep);
            break;
        }
        case SimEventType::LongShot:
            if (fx) {
                const Point from = e.from ? e.from->pos() : Point{};
                const Point to = e.to ? e.to->pos() : Point{};
                fx->streak(from, to);
                fx->banner("LONG SHOT!", orange, 1.0);
                if (e.bonus > 0) {
                    const Point mid{(from.x + to.x) / 2, (from.y + to.y) / 2 - 14};
                    fx->float_text(mid, plus(e.bonus), GOLD, 1.5);
                }
                fx->burst(to, orange, 18);
                fx->shake(5);
            }
            play(Sound::LongShot);
            break;
        case SimEventType::Bumper: {
            if (fx && e.peg) {
                fx->burst(e.peg->pos(), "#E8EEFF", 5);
                fx->ring(e.peg->pos(), "#E8EEFF");
            }
            const double now = _ports.system->ticks_ms();
            if (now - _last_bumper_ms > BUMPER_SOUND_MS) {
                _last_bumper_ms = now;
                play(Sound::Bumper);
            }
            break;
        }
        case SimEventType::FullClear:
            if (fx) {
                if (e.bonus > 0) fx->float_text({BOARD_W / 2, BOARD_H * 0.4 + 56}, plus(e.bonus), GOLD, 1.8);
                fx->banner("FULL CLEAR!", GOLD, 1.35);
                for (int i = 0; i < FULL_CLEAR_BURSTS; ++i) {
                    const double u = _ports.system->random_unit();
                    const double v = _ports.system->random_unit();
                    fx->burst({BOARD_W * (0.1 + 0.8 * u), BOARD_H * (0.15 + 0.6 * v)}, GOLD, 5);
                }
                fx->shake(8);
            }
            play(Sound::FullClear);
            break;
        case SimEventType::PegsVanish: {
            if (e.peg_list.empty()) break;
            if (fx) {
                const std::size_t shown = std::min<std::size_t>(e.peg_list.size(), 20);
                for (std::size_t i = 0; i < shown; ++i)
                    if (e.peg_list[i]) fx->puff(e.peg_list[i]->pos(), "#9AA3B8", 5);
            }
            play(Sound::Vanish);
            break;
        }
        default:
            break;
    }
}

void Main::_show_last_call(const Ball& ball, double bonus) {
    // The multiplier shown is what the last paying hit was multiplied by; without
    // one, what the upgrade gives.
    double n = std::max(1.0, static_cast<double>(stats.last_call_mult) - 1);
    Point at{std::clamp(ball.x, 80.0, 820.0), BOARD_H - 60};
    const LastHit* last = ball.last_hit ? &*ball.last_hit : nullptr;
    if (last && last->payout > 0) {
        n = std::floor(bonus / last->payout + 0.5);
        if (last->peg >= 0 && static_cast<std::size_t>(last->peg) < sim->pegs.size())
            at = offset(sim->pegs[static_cast<std::size_t>(last->peg)].pos(), 0, -18);
    }
    char count[32];
    std::snprintf(count, sizeof count, "%.0f", n);
    _ports.fx->float_text(at, std::string("LAST CALL ×") + count + " " + plus(bonus), GOLD, 1.3);
    _ports.fx->burst(offset(at, 0, 18), GOLD, 14);
}

void Main::_ring_orange_pegs() {
    if (!_ports.fx) return;
    const std::string orange = color_of(PegType::Orange);
    for (const Peg& peg : sim->pegs)
        if (peg.type == PegType::Orange && !peg.lit) _ports.fx->ring(peg.pos(), orange);
}
