// Moving one ball through a time step and resolving its contact with a peg, the
// walls or the bucket. Stateless; what a contact means is the simulation's call.
#pragma once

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

// One semi-implicit Euler step: gravity, the speed limit and the stall nudge,
// then the position update with the new velocity.
void integrate(Ball& ball, double dt, double gravity);

// Strict overlap: circles that exactly touch do not overlap.
bool overlaps_peg(const Ball& ball, const Peg& peg);

// Pushes an overlapping ball out to touching distance and reflects it when it
// moves into the peg; true only when it was reflected.
bool collide_ball_peg(Ball& ball, const Peg& peg, double restitution);

// Keeps the ball inside the left, right and top walls; true when a wall reflected it.
bool collide_walls(Ball& ball, double restitution = WALL_RESTITUTION);

// Contact with the vertical wall segment x, y0..y1 (y0 <= y1) of half-thickness
// `half`, reflecting with WALL_RESTITUTION; true whenever the ball overlapped it.
bool _collide_segment(Ball& ball, double x, double y0, double y1, double half);

// Bucket walls first: a ball grazing a wall is bounced even if it is also in the
// opening; otherwise a ball in the opening moving down is caught.
BucketContact collide_bucket(Ball& ball, const Bucket& bucket);

// Scales the velocity down to MAX_SPEED when faster.
void clamp_speed(Ball& ball);

}  // namespace Physics
