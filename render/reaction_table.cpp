/*
 * Turns each game reaction into calls on the effects layer and the audio. show picks the texts,
 * colours and strengths by the reaction's kind, and small helpers pass them on. Either target may
 * be null, and then its half is skipped while the other still works. Nothing is remembered from
 * one reaction to the next except what the random source itself holds.
 */
#include "render/reaction_table.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "render/palette.h"
#include "render/peg_colors.h"

using platform::Color;
using platform::Vec2;

namespace {

constexpr double W = Fx::BOARD_W;
constexpr double H = Fx::BOARD_H;
constexpr Vec2 BOARD_CENTRE{W / 2, H / 2};
constexpr double NEW_MINION_TEXT_Y = 56;  // just under the minions' feet
constexpr double UNLOCK_BANNER_SCALE = 0.7;
constexpr Color GREEN = PegColors::of(PegType::Green);
constexpr Color ORANGE = PegColors::of(PegType::Orange);

Vec2 vec(Point p) { return {p.x, p.y}; }
// y grows downwards, so moving up means subtracting.
Vec2 above(Point p, double dy) { return {p.x, p.y - dy}; }

// The peg kinds whose payouts get larger text and more sparks.
bool special(PegType type) { return type == PegType::Orange || type == PegType::Purple || type == PegType::Green; }

}  // namespace

// Both pointers are kept as given and may be null; a target that is passed must stay alive for as
// long as reactions are shown.
ReactionTable::ReactionTable(Fx* fx, GameAudio* audio, Fx::Random random)
    : _fx(fx), _audio(audio), _random(std::move(random)) {}

// The fields of a reaction change meaning with its kind. amount, for example, goes to the
// shockwave for a bomb, is the printed count for a last call and the board multiplier for an
// orange boost.
void ReactionTable::show(const Reaction& r) {
    using K = ReactionKind;
    switch (r.kind) {
        case K::PegHit:
            // Without a payout there is no text, spark or shake, but the hit below is still heard.
            if (!r.text.empty()) {  // it paid
                const Color color = PegColors::of(r.peg);
                const bool big = special(r.peg);
                // Blue pays in cream text while its sparks keep the peg's own colour. A special
                // peg outranks a minion's hit: a minion on orange still gets scale 1.35 and 14
                // sparks.
                _text(vec(r.at), r.text, r.peg == PegType::Blue ? Palette::CREAM : color,
                      big        ? 1.35
                      : r.minion ? 0.8
                                 : 1.0);
                _burst(vec(r.at), color, big ? 14 : r.minion ? 3 : 6);
                if (r.peg == PegType::Purple) _shake(4);
            }
            // Goes to the audio directly because the pitch depends on the combo and the voice on
            // the peg, which _play can't carry.
            if (_audio) _audio->peg_hit(r.combo, r.peg);
            break;
        case K::Revive:
            _ring(vec(r.at), PegColors::of(r.peg));
            _play(Sound::Revive);
            break;
        case K::BucketCatch:
            // A payout takes precedence over the refire notice; with neither, the burst, shake and
            // sound remain.
            if (!r.text.empty()) {
                _text(above(r.at, 16), r.text, Palette::GOLD, 1.4);
            } else if (r.refired) {
                _text(above(r.at, 16), "Refire!", Palette::GOLD, 1.2);
            }
            _burst(vec(r.at), Palette::GOLD, 16);
            _shake(3);
            _play(Sound::BucketCatch);
            break;
        case K::PowerTriggered:
            _play(Sound::Power);
            _text(above(r.at, 20), r.text + "!", GREEN, 1.6);
            _ring(vec(r.at), GREEN);
            _shake(5);
            break;
        case K::WallHit:
            _play(Sound::WallHit);
            break;
        case K::Bomb: {
            const Color red = PegColors::of(PegType::Bomb);
            if (_fx) _fx->shockwave(vec(r.at), r.amount, red);
            _burst(vec(r.at), red, 22);
            _burst(vec(r.at), Palette::EMBER, 10);
            _shake(6);
            _play(Sound::Bomb);
            break;
        }
        case K::Bolt:
            if (_fx) {
                // Keeps the order of the points, since the bolt is drawn hopping from one to the
                // next.
                std::vector<Vec2> targets;
                targets.reserve(r.points.size());
                for (const Point& p : r.points) targets.push_back(vec(p));
                _fx->lightning(vec(r.at), targets);
            }
            _burst(vec(r.at), PegColors::of(PegType::Bolt), 8);
            _play(Sound::Bolt);
            break;
        case K::Portal:
            if (_fx) _fx->portal_flash(vec(r.at), vec(r.to));
            _burst(vec(r.to), PegColors::of(PegType::Portal), 8);
            _play(Sound::Portal);
            break;
        case K::Rebound:
            // Only the x of the hit is used; the height is fixed near the bottom edge.
            _text({r.at.x, H - 40}, "REBOUND!", Palette::SKY, 1.3);
            _burst({r.at.x, H - 10}, Palette::SKY, 10);
            _play(Sound::Rebound);
            break;
        case K::LastCall: {
            // At the peg that earned it, else low on the board and clear of the sides.
            const Vec2 at = r.at_peg ? above(r.at, 18) : Vec2{std::clamp(r.at.x, 80.0, 820.0), H - 60};
            char count[32];
            // Prints the count without decimals, so 3.0 becomes "3"; the size bound cuts off
            // anything longer than the buffer.
            std::snprintf(count, sizeof count, "%.0f", r.amount);
            _text(at, std::string("LAST CALL ×") + count + " " + r.text, Palette::GOLD, 1.3);
            // Adding 18 undoes the lift above, so the sparks burst on the peg itself and not on
            // the text.
            _burst(at + Vec2{0, 18}, Palette::GOLD, 14);
            _play(Sound::LastCall);
            break;
        }
        case K::OrangeBoost:
            if (_audio) _audio->orange_boost(r.amount);
            break;
        case K::BoardReset:
            _play(Sound::BoardReset);
            break;
        case K::CleanSweep: {
            // Keeps the long text off the sides: a peg at x = 50 shows it at 140. The burst uses
            // the same x to stay beneath it.
            const double x = std::clamp(r.at.x, 140.0, 760.0);
            _text({x, r.at.y - 34}, "CLEAN SWEEP " + r.text, GREEN, 1.4);
            _burst({x, r.at.y - 20}, GREEN, 18);
            _play(Sound::Sweep);
            break;
        }
        case K::LongShot:
            if (_fx) _fx->streak(vec(r.at), vec(r.to));
            _banner("LONG SHOT!", ORANGE, 1.0);
            // Placed at the middle of the shot, 14 higher so that the streak doesn't run through
            // the text's centre.
            if (!r.text.empty()) _text({(r.at.x + r.to.x) / 2, (r.at.y + r.to.y) / 2 - 14}, r.text, Palette::GOLD, 1.5);
            _burst(vec(r.to), ORANGE, 18);
            _shake(5);
            _play(Sound::LongShot);
            break;
        case K::Bumper:
            _burst(vec(r.at), Palette::PEARL, 5);
            _ring(vec(r.at), Palette::PEARL);
            // Only the sound depends on heard; the sparks and the ring show either way.
            if (r.heard) _play(Sound::Bumper);
            break;
        case K::FullClear:
            // The first banner is centred at 0.4 of the board's height, so the payout starts 56
            // below it.
            if (!r.text.empty()) _text({W / 2, H * 0.4 + 56}, r.text, Palette::GOLD, 1.8);
            _banner("FULL CLEAR!", Palette::GOLD, 1.35);
            if (_fx) {
                for (int i = 0; i < FULL_CLEAR_BURSTS; ++i) {
                    // Two separate statements fix the order of the draws, x before y. Draws from 0
                    // to 1 spread the bursts over 10 to 90 % of the width and 15 to 75 % of the
                    // height. Without an effects layer no random numbers are used up.
                    const double u = _random();
                    const double v = _random();
                    _burst({W * (0.1 + 0.8 * u), H * (0.15 + 0.6 * v)}, Palette::GOLD, 5);
                }
            }
            _shake(8);
            _play(Sound::FullClear);
            break;
        case K::PegsVanish:
            if (_fx) {
                // Caps the puffs however many pegs go; the first points get them, and one sound
                // serves all.
                const std::size_t shown = std::min(r.points.size(), MAX_VANISH_PUFFS);
                for (std::size_t i = 0; i < shown; ++i) _fx->puff(vec(r.points[i]), Palette::ASH, 5);
            }
            _play(Sound::Vanish);
            break;
        case K::Fired:
            _play(Sound::Fire);
            break;
        case K::Blocked:
            _play(Sound::Blocked);
            break;
        case K::Bought:
            if (r.heard) _play(Sound::Buy);
            break;
        case K::NewMinion:
            _text({r.at.x, NEW_MINION_TEXT_Y}, "New minion!", Palette::ICE, 1.1);
            break;
        case K::OrangePegsReady:
            for (const Point& p : r.points) _ring(vec(p), ORANGE);
            break;
        case K::Reshaped:
            _play(Sound::Prestige);
            _ring(BOARD_CENTRE, Palette::GEM);
            break;
        case K::VaultOpened:
            // The prestige arpeggio leads into the jackpot.
            _play(Sound::Prestige);
            // Both sounds are requested at once and need a voice each. With a single voice free,
            // the arpeggio takes it and the jackpot is dropped, so the order matters.
            _play(Sound::Jackpot);
            _ring(BOARD_CENTRE, Palette::GOLD);
            _burst(BOARD_CENTRE, Palette::GOLD, 30);
            break;
        case K::Unlocked:
            _play(Sound::Unlock);
            break;
        case K::TabUnlocked:
            // Shows a banner without a sound, whereas Unlocked plays a sound and shows nothing.
            _banner(r.text + " unlocked!", Palette::GOLD, UNLOCK_BANNER_SCALE);
            break;
    }
}

// This and the helpers below hold the null checks, so the cases can call them freely; code that
// uses _fx or _audio directly must check for itself.
void ReactionTable::_text(Vec2 at, std::string text, Color color, double scale) {
    if (_fx) _fx->float_text(at, std::move(text), color, scale);
}

void ReactionTable::_burst(Vec2 at, Color color, int count) {
    if (_fx) _fx->burst(at, color, count);
}

void ReactionTable::_ring(Vec2 at, Color color) {
    if (_fx) _fx->ring(at, color);
}

void ReactionTable::_banner(std::string text, Color color, double scale) {
    if (_fx) _fx->banner(std::move(text), color, scale);
}

void ReactionTable::_shake(double amount) {
    if (_fx) _fx->shake(amount);
}

void ReactionTable::_play(Sound sound) {
    if (_audio) _audio->play(sound);
}
