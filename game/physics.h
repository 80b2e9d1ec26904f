// Moving one ball through a time step and resolving its contact with a peg, the
// walls or the bucket. Stateless; what a contact means is the simulation's call.
#pragma once

#include <cmath>
#include <cstdint>
#include <string_view>

#include "game/entities.h"

namespace Physics {

inline constexpr double GRAVITY = 1400.0;        // units/s², downward
inline constexpr double LAUNCH_SPEED = 620.0;    // player and refired balls
inline constexpr double WALL_RESTITUTION = 0.6;  // side/top default; bucket walls always
inline constexpr double MAX_SPEED = 1800.0;      // units/s
inline constexpr double STALL_SPEED = 40.0;      // slower than this is stalling
inline constexpr double STALL_TIME = 0.5;        // seconds of stalling before a nudge
inline constexpr double STALL_NUDGE = 60.0;      // horizontal push toward the centre line
inline constexpr double BUCKET_LIP = 4.0;        // half-thickness of each bucket wall

// The squared speeds at which the rounded square root of a squared speed reaches
// the limit and the stall: comparing the square takes the same branch as
// comparing its root would, for every number, so a ball within the limit needs no
// root. MAX_SPEED_SQ is the largest number whose root rounds to MAX_SPEED or
// less, STALL_SPEED_SQ the smallest whose root rounds to STALL_SPEED or more.
inline constexpr double MAX_SPEED_SQ = MAX_SPEED * MAX_SPEED;
inline constexpr double STALL_SPEED_SQ = 0x1.8ffffffffffffp+10;  // just below 1600

// What a ball did at the bucket this step.
enum class BucketContact : std::uint8_t { None, Bounced, Caught };

// "", "bounced" or "caught".
constexpr std::string_view name_of(BucketContact c) {
    switch (c) {
        case BucketContact::Bounced:
            return "bounced";
        case BucketContact::Caught:
            return "caught";
        case BucketContact::None:
            break;
    }
    return "";
}

// Scales the velocity down to MAX_SPEED when faster; returns the speed it then has.
inline double clamp_speed(Ball& ball) {
    const double speed = std::sqrt(ball.vx * ball.vx + ball.vy * ball.vy);
    if (speed <= MAX_SPEED) return speed;
    const double k = MAX_SPEED / speed;
    ball.vx = ball.vx * k;
    ball.vy = ball.vy * k;
    return MAX_SPEED;
}

// One semi-implicit Euler step: gravity, the speed limit and the stall nudge,
// then the position update with the new velocity. Inline, as every ball takes one
// every sub-step.
inline void integrate(Ball& ball, double dt, double gravity) {
    ball.vy = ball.vy + gravity * dt;

    // The limit's root is taken only when it scales the speed down; a scaled
    // speed is MAX_SPEED, far above the stall.
    const double speed_sq = ball.vx * ball.vx + ball.vy * ball.vy;
    if (!(speed_sq <= MAX_SPEED_SQ)) clamp_speed(ball);
    if (speed_sq < STALL_SPEED_SQ) {
        const double t = ball.stall_time + dt;
        if (t > STALL_TIME) {
            // A ball exactly on the centre line goes left.
            ball.vx = ball.x < Consts::BOARD_W / 2 ? ball.vx + STALL_NUDGE : ball.vx - STALL_NUDGE;
            ball.stall_time = 0.0;
        } else {
            ball.stall_time = t;
        }
    } else {
        ball.stall_time = 0.0;
    }

    ball.x = ball.x + ball.vx * dt;
    ball.y = ball.y + ball.vy * dt;
}

// Strict overlap: circles that exactly touch do not overlap. Inline, as the aim's
// preview and a burning ball test every peg with it.
inline bool overlaps_peg(const Ball& ball, const Peg& peg) {
    const double dx = ball.x - peg.x;
    const double dy = ball.y - peg.y;
    const double m = ball.r + peg.r;
    return dx * dx + dy * dy < m * m;
}

// Pushes an overlapping ball out to touching distance and reflects it when it
// moves into the peg; true only when it was reflected.
bool collide_ball_peg(Ball& ball, const Peg& peg, double restitution);

// Keeps the ball inside the left, right and top walls; true when a wall reflected it.
inline bool collide_walls(Ball& ball, double restitution = WALL_RESTITUTION) {
    bool hit = false;
    if (ball.x - ball.r < 0) {
        ball.x = ball.r;
        if (ball.vx < 0) {
            ball.vx = -ball.vx * restitution;
            hit = true;
        }
    } else if (ball.x + ball.r > Consts::BOARD_W) {
        ball.x = Consts::BOARD_W - ball.r;
        if (ball.vx > 0) {
            ball.vx = -ball.vx * restitution;
            hit = true;
        }
    }
    // There is no floor: only the top edge is a wall vertically.
    if (ball.y - ball.r < 0) {
        ball.y = ball.r;
        if (ball.vy < 0) {
            ball.vy = -ball.vy * restitution;
            hit = true;
        }
    }
    return hit;
}

// Contact with the vertical wall segment x, y0..y1 (y0 <= y1) of half-thickness
// `half`, reflecting with WALL_RESTITUTION; true whenever the ball overlapped it.
bool _collide_segment(Ball& ball, double x, double y0, double y1, double half);

// Bucket walls first: a ball grazing a wall is bounced even if it is also in the
// opening; otherwise a ball in the opening moving down is caught.
inline BucketContact collide_bucket(Ball& ball, const Bucket& bucket) {
    const double left = bucket.x - bucket.w / 2;
    const double right = bucket.x + bucket.w / 2;
    const double bottom = bucket.y + bucket.h;
    if (ball.y + ball.r < bucket.y || ball.y - ball.r > bottom) return BucketContact::None;
    if (ball.x + ball.r < left - BUCKET_LIP || ball.x - ball.r > right + BUCKET_LIP) {
        return BucketContact::None;
    }

    // Both walls always run, left first.
    const bool hit_left = _collide_segment(ball, left, bucket.y, bottom, BUCKET_LIP);
    const bool hit_right = _collide_segment(ball, right, bucket.y, bottom, BUCKET_LIP);
    if (hit_left || hit_right) return BucketContact::Bounced;

    if (ball.vy > 0 && left < ball.x && ball.x < right && ball.y >= bucket.y) {
        return BucketContact::Caught;
    }
    return BucketContact::None;
}

}  // namespace Physics
