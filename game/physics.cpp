#include "game/physics.h"

#include <algorithm>
#include <cmath>

namespace Physics {

namespace {

// Below this distance the contact normal is undefined; such a ball is pushed
// straight up.
constexpr double DEGENERATE_DIST = 0.000001;

struct Normal {
    double nx;
    double ny;
};

// Moves an overlapping ball out along the normal from (cx, cy) until the two
// shapes exactly touch at distance m; returns that normal.
Normal push_out(Ball& ball, double cx, double cy, double dx, double dy, double d2, double m) {
    double dist = std::sqrt(d2);
    if (dist < DEGENERATE_DIST) {
        dx = 0.0;
        dy = -1.0;
        dist = 1.0;
    }
    const Normal n{dx / dist, dy / dist};
    ball.x = cx + m * n.nx;
    ball.y = cy + m * n.ny;
    return n;
}

void reflect(Ball& ball, Normal n, double vn, double restitution) {
    ball.vx = ball.vx - (1 + restitution) * vn * n.nx;
    ball.vy = ball.vy - (1 + restitution) * vn * n.ny;
}

// Scales the velocity down to MAX_SPEED when faster; returns the speed it then has.
double limit_speed(Ball& ball) {
    const double speed = std::sqrt(ball.vx * ball.vx + ball.vy * ball.vy);
    if (speed <= MAX_SPEED) return speed;
    const double k = MAX_SPEED / speed;
    ball.vx = ball.vx * k;
    ball.vy = ball.vy * k;
    return MAX_SPEED;
}

}  // namespace

void integrate(Ball& ball, double dt, double gravity) {
    ball.vy = ball.vy + gravity * dt;

    const double speed = limit_speed(ball);
    if (speed < STALL_SPEED) {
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

bool overlaps_peg(const Ball& ball, const Peg& peg) {
    const double dx = ball.x - peg.x;
    const double dy = ball.y - peg.y;
    const double m = ball.r + peg.r;
    return dx * dx + dy * dy < m * m;
}

bool collide_ball_peg(Ball& ball, const Peg& peg, double restitution) {
    const double dx = ball.x - peg.x;
    const double dy = ball.y - peg.y;
    const double m = ball.r + peg.r;
    const double d2 = dx * dx + dy * dy;
    if (d2 >= m * m) return false;

    const Normal n = push_out(ball, peg.x, peg.y, dx, dy, d2, m);
    const double vn = ball.vx * n.nx + ball.vy * n.ny;
    if (vn >= 0) return false;  // already moving away: only the position is corrected
    reflect(ball, n, vn, restitution);
    return true;
}

bool collide_walls(Ball& ball, double restitution) {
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

bool _collide_segment(Ball& ball, double x, double y0, double y1, double half) {
    const double cy = std::max(y0, std::min(y1, ball.y));
    const double dx = ball.x - x;
    const double dy = ball.y - cy;
    const double m = ball.r + half;
    const double d2 = dx * dx + dy * dy;
    if (d2 >= m * m) return false;

    const Normal n = push_out(ball, x, cy, dx, dy, d2, m);
    const double vn = ball.vx * n.nx + ball.vy * n.ny;
    if (vn < 0) reflect(ball, n, vn, WALL_RESTITUTION);
    return true;
}

BucketContact collide_bucket(Ball& ball, const Bucket& bucket) {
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

void clamp_speed(Ball& ball) { limit_speed(ball); }

}  // namespace Physics
