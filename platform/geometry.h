// Points, rectangles and the affine transform the canvas draws under. Sizes are in
// the caller's units (board units, logical pixels); the canvas maps them to pixels.
#pragma once

#include <cmath>

namespace platform {

struct Vec2 {
    double x = 0;
    double y = 0;

    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, double k) { return {a.x * k, a.y * k}; }
    friend bool operator==(Vec2, Vec2) = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double w = 0;
    double h = 0;

    bool contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// x' = a x + c y + e, y' = b x + d y + f.
struct Transform {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
    // The same map without its translation, for directions and lengths.
    Vec2 apply_vector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    // How much the transform enlarges lengths on average (1 for no scale).
    double scale_factor() const { return std::sqrt(std::fabs(a * d - b * c)); }

    // This transform applied after `inner`.
    Transform operator*(const Transform& inner) const {
        // Two to a line: each pair is a column of the product.
        // clang-format off
        return {a * inner.a + c * inner.b,     b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,     b * inner.c + d * inner.d,
                a * inner.e + c * inner.f + e, b * inner.e + d * inner.f + f};
        // clang-format on
    }
    static Transform translation(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static Transform rotation(double radians) {
        const double cs = std::cos(radians), sn = std::sin(radians);
        return {cs, sn, -sn, cs, 0, 0};
    }
    static Transform scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
};

}  // namespace platform
