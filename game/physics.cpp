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

}  // namespace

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

}  // namespace Physics
