/*
 * Hands the controller's aim to the board view as plain fields, overwriting the previous aim.
 */
#include "main/app/board_view_adapter.h"

void BoardViewAdapter::show_aim(std::optional<double> aim_angle, bool can_fire,
                                const std::vector<Point>& preview_path) {
    _view.aim_angle = aim_angle;
    _view.can_fire = can_fire;
    _view.preview_path = preview_path;
}
