// The simulation of one board: its pegs, the balls in flight, the minions on the
// rail and the bucket. It advances in fixed sub-steps, fires player shots,
// predicts the next shot's path and reports everything that happens as SimEvent
// records through its hook. Every random decision comes from its own seeded
// generator, so a run replays exactly from the board index, the seeds and the calls.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <numbers>
#include <vector>

#include "game/consts.h"
#include "game/entities.h"
#include "game/rng.h"
#include "game/sim_broad_phase.h"
#include "game/sim_event.h"
#include "game/sim_tables.h"
#include "game/stats.h"

class Sim {
public:
    static constexpr double DEG = std::numbers::pi / 180.0;

    static constexpr double SUBSTEP = 1.0 / 120.0;
    static constexpr double MAX_FRAME = 0.25;  // simulated seconds one step() may cover
    static constexpr double MAX_AIM_ANGLE = 110.0 * DEG;
    static constexpr double IDLE_TIMEOUT = 6.0;
    static constexpr double MAX_BALL_AGE = 30.0;
    static constexpr std::int64_t COMBO_CAP = 99;
    static constexpr std::size_t TRAIL_LENGTH = Trail::CAPACITY;
    static constexpr double FAN_STEP = 8.0 * DEG;
    static constexpr double PEG_FLASH_DECAY = 4.0;
    static constexpr double BUCKET_FLASH_DECAY = 3.0;
    static constexpr double FEVER_MULT = 3.0;
    static constexpr double DEAD_CENTRE_VX = 5.0;
    static constexpr double DEAD_CENTRE_KICK = 25.0;
    static constexpr double SAME_PEG_COOLDOWN = 0.15;
    static constexpr double BUMPER_RESTITUTION = 1.15;
    static constexpr double MAGNET_RANGE = 130.0;
    // The largest squared distance whose rounded square root is MAGNET_RANGE or less.
    static constexpr double MAGNET_RANGE_SQ = 0x1.0810000000001p+14;  // just above 16900
    static constexpr double PORTAL_COOLDOWN = 0.4;
    static constexpr double LONG_SHOT_DIST = 300.0;
    static constexpr double LONG_SHOT_MULT = 40.0;
    static constexpr double SPLIT_ANGLE = 25.0 * DEG;
    static constexpr double REBOUND_VY = -900.0;
    static constexpr double BUCKET_SPEED = 180.0;
    static constexpr double BUCKET_HEIGHT = 30.0;
    static constexpr double RAIL_Y = 12.0;
    static constexpr double RAIL_MIN_X = 60.0;
    static constexpr double RAIL_SPAN = 780.0;
    static constexpr double MINION_SPEED = 120.0;
    static constexpr double MINION_DROP_SPEED = 250.0;
    static constexpr double MINION_ANGLE = 20.0 * DEG;
    static constexpr double MINION_FAN = 10.0 * DEG;
    static constexpr double MINION_AIM_LEAD = 1.5;
    static constexpr double MINION_AIM_TOLERANCE = 8.0;
    static constexpr double REFIRE_ANGLE = 30.0 * DEG;

    // Sanity bounds far above anything the upgrades reach: the balls one shot (per
    // side of a mirrored fan), one split or one minion drop may create, the minions
    // on the rail and the preview's iterations. They keep an absurd stats record
    // from freezing the game or exhausting memory.
    static constexpr std::int64_t MAX_BATCH_BALLS = 1000;
    // Split balls split again on green pegs, which revives keep lighting anew: with
    // enough of both their number grows without end within a few seconds and
    // freezes the game. A split makes no more balls once the board holds this many.
    static constexpr std::size_t MAX_LIVE_BALLS = 2000;
    static constexpr std::int64_t MAX_MINIONS = 1000;
    static constexpr std::int64_t MAX_PREVIEW_STEPS = 120 * 60;

    // A default Stats is a fresh game's record. rng_seed < 0 derives the
    // generator's seed from the board seed.
    explicit Sim(const Stats& stats = Stats{}, std::int64_t board_index = 0, std::int64_t board_seed = 1,
                 std::int64_t rng_seed = -1);
    Sim(const Sim&) = delete;
    Sim& operator=(const Sim&) = delete;

    // Adopts new tuning: re-clamps the bucket, syncs the minions, and rebuilds the
    // layout (peg target) or resets the board (peg-kind keys) when those changed.
    void set_stats(const Stats& new_stats);
    // A new layout; balls in flight stay and go on over it.
    void set_board(std::int64_t index, std::int64_t seed);
    // Restores and re-types every peg of the current layout; emits "boardReset".
    void reset_board();
    // Advances simulated time in whole sub-steps; at most MAX_FRAME per call, the
    // remainder below one sub-step carries over. Ignores dt <= 0 and NaN.
    void step(double dt);
    // A player shot at the angle (radians from straight down); false, with nothing
    // changed, while max_concurrent_balls player balls are live.
    bool fire(double angle);
    // The predicted path of a shot at the angle, for the aiming display.
    std::vector<Point> preview_path(double angle) const;
    // The same into a caller's buffer, so a per-frame preview need not allocate.
    void preview_path(double angle, std::vector<Point>& out) const;
    // Live balls fired by the player or refired by the bucket.
    std::int64_t active_player_balls() const;

    double board_mult() const { return _board_mult; }
    // Seconds left before the next timed board reset.
    double reset_in() const { return _reset_timer > 0.0 ? _reset_timer : 0.0; }

    double time = 0.0;
    std::vector<Peg> pegs;                     // a peg's id is its index
    std::vector<std::unique_ptr<Ball>> balls;  // live balls in spawn (and id) order
    std::vector<Minion> minions;               // in hiring order
    Bucket bucket;
    std::int64_t board_index = 0;
    double fever_until = 0.0;
    Stats stats;

    SimEventHook event;

private:
    // Tests set the countdown and the board multiplier and read the generator.
    friend struct SimTestAccess;

    // The peg a ball last hit and the time of its latest contact with it.
    struct PegContact {
        std::int64_t peg = 0;
        double t = 0.0;
    };
    // A launch's first two paid, unchained hits, for the long shot.
    struct PayingHits {
        std::array<std::int64_t, 2> pegs{};
        std::size_t count = 0;
    };

    // --- loop, firing, spawning, removal (sim.cpp) ---
    void _substep(double h);
    // Only the pegs still flashing fade; _flash() lists a peg that starts to.
    void _decay_flashes(double h);
    void _flash(std::size_t peg);
    void _step_balls(double h);
    void _step_ball(Ball& ball, double h);
    Ball& _spawn_ball(double x, double y, double angle, double speed, BallSource source);
    std::unique_ptr<Ball> _make_ball(double x, double y, double angle, double speed, double r, BallSource source);
    static double _clamp_angle(double angle);
    // n clamped to lo … hi.
    static std::int64_t _bounded_count(std::int64_t n, std::int64_t lo, std::int64_t hi);
    // Whether a ball of the sub-step's snapshot is still in play: removed balls wait
    // in _removed until the next sub-step, and no removed ball returns within one.
    bool _is_live(const Ball& ball) const;
    void _remove_ball(Ball& ball, ExitReason reason);
    // Balls removed in the previous sub-step become reusable.
    void _recycle_removed();
    void _emit(const SimEvent& e) const { event.emit(e); }
    // Peg kinds, positions and radii change only when the board is re-typed, or
    // from outside between calls of step(), so the magnets and the pegs' shapes are
    // listed once per call and after every re-typing; the grid of the pegs near
    // each place is made again only when a shape or the balls' radius changed.
    void _index_pegs();

    // --- contacts and hits (sim_hits.cpp) ---
    void _apply_magnets(Ball& ball, double h);
    // The two contact passes; both return whether the ball is still live.
    bool _normal_pass(Ball& ball);
    // The normal pass over the pegs of the band around the ball from index `from`
    // on, for a board or a ball the grid of near pegs cannot serve.
    bool _band_pass(Ball& ball, std::size_t from);
    // One peg the ball overlaps, in the normal pass: Next goes on with the pegs
    // after it, Ended and Gone end the pass with the ball in play or not.
    enum class Touch : std::uint8_t { Next, Ended, Gone };
    Touch _touch_peg(Ball& ball, Peg& peg);
    double _scan_reach(const Ball& ball) const;
    bool _burning_pass(Ball& ball);
    void _enter_portal(Ball& ball, Peg& portal);
    void _hit_peg(Peg& peg, Ball& ball, bool chained = false);
    double _payout(double kind_factor, std::int64_t combo) const;
    void _boost_orange(const Peg& peg);
    void _track_long_shot(const Peg& peg, Ball& ball);
    void _roll_revive(const Peg& hit);
    void _detonate(const Peg& bomb, Ball& ball);
    void _chain_bolt(const Peg& bolt, Ball& ball);
    // Bombs and bolts hit other pegs that are active and not bumpers.
    static bool _chain_eligible(const Peg& peg, const Peg& source);

    // --- powers, bonuses and board renewal (sim_powers.cpp, sim_reset.cpp) ---
    void _trigger_power(Ball& ball);
    void _split(Ball& ball);
    // Sub-step step 2: reports the end of fever once.
    void _end_fever();
    // A ball wholly below the board: the rebound and the spooky re-entry each
    // return true when they kept the ball in play.
    bool _rebound(Ball& ball);
    bool _spooky_reentry(Ball& ball);
    void _last_call(const Ball& ball);
    void _vanish(Ball& ball);
    void _check_full_clear(Ball& ball);
    // Sub-step step 5: runs the timed reset when the countdown runs out.
    void _count_down_reset(double h);
    void _timed_reset();

    // --- minions and bucket (sim_minions.cpp) ---
    void _sync_minions();
    double _random_rail_x();
    void _step_minion(Minion& minion, double h);
    // Sub-step step 4.
    void _move_bucket(double h);
    void _clamp_bucket();
    void _catch_ball(Ball& ball);

    double _board_mult = 1.0;
    double _reset_timer = 0.0;
    std::int64_t _board_seed = 1;
    std::int64_t _last_player_combo = 0;
    IdSet _aimed;                    // minion ids
    IdSet _aim_rolled;               // minion ids
    IdMap<PayingHits> _paying_hits;  // by ball id
    IdSet _boosted;                  // peg ids
    Rng _rng;
    double _acc = 0.0;
    std::int64_t _next_ball_id = 1;
    std::int64_t _next_minion_id = 1;
    bool _fever_active = false;
    IdMap<PegContact> _last_peg_hit;  // by ball id
    IdMap<IdSet> _fire_touching;      // by ball id: peg ids a burning ball overlaps

    static constexpr std::size_t RESERVED_BALLS = 256;
    // Added to the reach of a ball's contact scan, so that rounding can never cut
    // off a real contact.
    static constexpr double SCAN_MARGIN = 1.0;
    // Reused buffers, so that a sub-step in steady state allocates nothing.
    std::vector<Ball*> _snapshot;                                   // the balls a sub-step walks
    std::vector<std::unique_ptr<Ball>> _removed;                    // out of play; alive until the next sub-step
    std::vector<std::unique_ptr<Ball>> _spare;                      // ready for reuse by a spawn
    std::vector<const Peg*> _chain_hits;                            // a bomb's or bolt's targets
    std::vector<std::pair<double, std::int64_t>> _bolt_candidates;  // squared distance, id
    using PegShape = PegGrid::Shape;
    std::vector<PegShape> _shapes;  // by peg index: a compact contact scan
    bool _shapes_by_y = false;      // the pegs are listed by rising y
    double _widest_peg = 0.0;       // the largest peg radius
    PegGrid _near_pegs;             // the pegs near each place, for the contact scan
    // A magnet's place, listed with the pegs' shapes; whether it vanished is read
    // from the peg itself, as that changes within a sub-step.
    struct MagnetSpot {
        double x, y;
        const bool* removed;
    };
    std::vector<MagnetSpot> _magnets;         // in peg order
    std::vector<const Peg*> _vanished;        // the pegs a leaving ball takes
    std::vector<const Peg*> _aim_candidates;  // the pegs a minion may aim at
    std::vector<std::size_t> _kind_order;     // a board reset's shuffled order of pegs
    std::vector<std::size_t> _flashing;       // indices of the pegs with a hit flash
    std::vector<std::uint8_t> _is_flashing;   // by peg index: listed in _flashing
};
