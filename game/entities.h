// The simulated objects: balls, pegs, the bucket and minions. Plain records; the
// simulation creates, owns and mutates them, everyone else only reads them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "game/consts.h"

struct Point {
    double x = 0.0;
    double y = 0.0;
    friend bool operator==(const Point&, const Point&) = default;
};

// The last few positions of a ball, oldest first; a fixed ring so that moving a
// ball never allocates.
class Trail {
public:
    static constexpr std::size_t CAPACITY = 12;

    void push(Point p) {
        _points[_wrap(_start + _size)] = p;
        if (_size < CAPACITY) {
            ++_size;
        } else {
            _start = _wrap(_start + 1);
        }
    }
    void clear() { _start = _size = 0; }
    std::size_t size() const { return _size; }
    bool empty() const { return _size == 0; }
    const Point& operator[](std::size_t i) const { return _points[_wrap(_start + i)]; }

private:
    // i below twice the capacity, as every start plus a count within the ring is.
    static std::size_t _wrap(std::size_t i) { return i >= CAPACITY ? i - CAPACITY : i; }

    std::size_t _start = 0;
    std::size_t _size = 0;
    std::array<Point, CAPACITY> _points{};
};

// The most recent paying hit of a ball (regular or afterglow).
struct LastHit {
    std::int64_t peg = 0;  // the peg's id
    double payout = 0.0;
};

struct Ball {
    // The fields every sub-step reads and writes come first, so that moving a ball
    // touches few cache lines.
    std::int64_t id = 0;  // 1, 2, 3, … at spawn; the preview ghost uses -1
    double x = 0.0;
    double y = 0.0;
    double vx = 0.0;
    double vy = 0.0;
    double r = static_cast<double>(Consts::BALL_RADIUS);
    double age = 0.0;
    double idle_time = 0.0;
    double stall_time = 0.0;
    double portal_cooldown = 0.0;
    double fireball_until = 0.0;
    BallSource source = BallSource::Player;
    std::int64_t combo = 0;  // uncapped here; the cap of 99 applies where it is used
    std::int64_t refires_left = 0;
    std::int64_t spooky_left = 0;
    std::int64_t rebound_left = 1;
    double earned = 0.0;  // since launch or the last refire
    std::optional<LastHit> last_hit;
    Trail trail;
    std::vector<std::int64_t> darkened;  // ids of the pegs this ball turned lit, in order

    Point pos() const { return {x, y}; }
};

struct Peg {
    std::int64_t id = 0;  // index in the board's peg list
    double x = 0.0;
    double y = 0.0;
    double r = Consts::PEG_RADIUS;
    PegType type = PegType::Blue;
    std::int64_t hp = 1;
    std::int64_t max_hp = 1;
    bool lit = false;  // spent until the next reset or a revive; still solid
    double hit_flash = 0.0;
    bool removed = false;  // vanished: neither solid nor hit

    Peg() = default;
    Peg(std::int64_t id_, double x_, double y_, PegType type_ = PegType::Blue) : id(id_), x(x_), y(y_), type(type_) {}

    Point pos() const { return {x, y}; }
};

struct Bucket {
    double x = Consts::BOARD_W / 2;
    double w = 110.0;
    std::int64_t dir = 1;
    double y = Consts::BOARD_H - 36;
    double h = 30.0;
    double flash = 0.0;
};

struct Minion {
    std::int64_t id = 0;  // 1, 2, 3, …; never reused
    double x = 0.0;
    double target_x = 0.0;
    double timer = 0.0;
    double bob = 0.0;
};
