// Small drawing helpers shared by the board view's source files.
#pragma once

#include <array>
#include <numbers>

#include "platform/canvas.h"
#include "platform/color.h"

namespace BoardDraw {

using platform::Color;
using platform::hex;
using platform::mix;
using platform::rgb255;
using platform::Vec2;
using platform::with_alpha;

inline constexpr double PI = std::numbers::pi;

inline Color white(double alpha) { return with_alpha(platform::WHITE, alpha); }

// A quadrilateral with one colour per corner, interpolated across it.
inline void quad(platform::Canvas& canvas, const std::array<Vec2, 4>& pts, const std::array<Color, 4>& colors) {
    canvas.fill_polygon(pts, colors);
}

}  // namespace BoardDraw
