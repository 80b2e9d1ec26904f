/*
 * Computes the interface scale, the side area's width and the board's placement from sizes alone,
 * without keeping state.
 */
#include "main/core/layout.h"

#include <algorithm>
#include <cmath>

namespace Layout {

std::optional<double> ui_scale(const Display& display, double window_height) {
    if (!display.web && !display.mobile) return std::nullopt;
    // Negated so that NaN is refused along with zero and negative heights.
    if (!(window_height > 0)) return std::nullopt;
    double pixels_per_point = display.scale_factor;
    // At 320 dpi a point is 2 pixels, so a window 1080 pixels high has 540 points and the scale
    // becomes 720 / 540, about 1.33.
    if (display.mobile && !display.web) pixels_per_point = std::max(1.0, display.dpi / 160.0);
    pixels_per_point = std::max(1.0, pixels_per_point);
    const double height_points = window_height / pixels_per_point;
    return std::clamp(BOARD_H / height_points, 1.0, 2.0);
}

double interface_scale(const Display& display, double window_height, std::int64_t size_percent) {
    return ui_scale(display, window_height).value_or(1.0) * static_cast<double>(size_percent) / 100;
}

bool wants_rotate_overlay(double width, double height) { return height > width; }

double side_area_min_width(double width, double height) {
    const double board_width = height * BOARD_W / BOARD_H;
    return std::clamp(width - board_width, PANEL_MIN_W, PANEL_MAX_W);
}

double side_area_width(double width, double height, double scale) {
    const double half = width / std::max(1.0, scale) / 2;
    // At width 1000 and scale 2 half the window is 250, which is raised to 300. Both arguments are
    // at least PANEL_MIN_W, so the result is too.
    return std::min(side_area_min_width(width, height), std::max(PANEL_MIN_W, half));
}

std::optional<BoardPlacement> layout_board(double area_width, double area_height) {
    if (!(area_width > 0) || !(area_height > 0)) return std::nullopt;
    BoardPlacement placement;
    placement.scale = std::min(area_width / BOARD_W, area_height / BOARD_H);
    placement.offset = {std::floor((area_width - BOARD_W * placement.scale) / 2),
                        std::floor((area_height - BOARD_H * placement.scale) / 2)};
    return placement;
}

}  // namespace Layout
