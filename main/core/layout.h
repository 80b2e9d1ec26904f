// The window's split into the board area and the side area that holds the shop
// panel, the interface scale of web and mobile builds, and the board's fit inside
// its area. Plain functions of sizes.
#pragma once

#include <cstdint>
#include <optional>

#include "game/entities.h"

namespace Layout {

inline constexpr double BOARD_W = Consts::BOARD_W;
inline constexpr double BOARD_H = Consts::BOARD_H;
inline constexpr double PANEL_MIN_W = 300;
inline constexpr double PANEL_MAX_W = 420;

// What the platform tells about the display the window is on.
struct Display {
    bool web = false;
    bool mobile = false;
    double scale_factor = 1.0;  // pixels per point
    double dpi = 160.0;         // dots per inch, used by native mobile builds
};

// The content scale for a window of that pixel height: 720 points of height fill
// the window, clamped to 1..2. None when the scale is left as it is: desktop
// builds (which keep 1) and a height that is not positive.
std::optional<double> ui_scale(const Display& display, double window_height);

// The whole interface's scale: the player's interface size (in per cent) on top of
// the display's own scale (ui_scale, 1 where there is none).
double interface_scale(const Display& display, double window_height, std::int64_t size_percent);

// A portrait window asks to be rotated.
bool wants_rotate_overlay(double width, double height);

// What the board would leave beside it at full height, clamped to 300..420.
double side_area_min_width(double width, double height);
// The side area's width in interface units when the interface is drawn at `scale`
// (window units per interface unit): side_area_min_width of the window, so a larger
// interface widens the panel with it, but no more than half the window once that
// is above the minimum, so the board keeps its room.
double side_area_width(double width, double height, double scale);

// The board scaled uniformly into its area and centred on whole pixels.
struct BoardPlacement {
    double scale = 1.0;
    Point offset;
};

// None when either side of the area is not positive.
std::optional<BoardPlacement> layout_board(double area_width, double area_height);

}  // namespace Layout
