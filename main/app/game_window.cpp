/*
 * Builds the interface tree and shares the window between the board area and the shop panel.
 * Changes of size, scale or side width all end in _place_areas, which recomputes the rectangles.
 * Each frame runs the tree first and the deferred actions after it.
 */
#include "main/app/game_window.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "kit/control_map.h"
#include "main/app/rotate_overlay.h"
#include "platform/files.h"
#include "ui/ui_theme.h"

GameWindow::GameWindow(platform::Window& window, BoardView& view)
    : _window(window), _size(window.size()), _root(std::make_unique<kit::Root>(&UiTheme::build())) {
    _board_area = &_root->add<BoardArea>(view);
    _hud = &_board_area->add<Hud>();
    _side = &_root->add<ShopPanel>();
    _side->free_placement = true;
    _side->mouse_filter = kit::MouseFilter::stop;
    _rotate = &_root->add<RotateOverlay>();
    // Writes to all three areas, so it must come after they are added.
    _place_areas();
    const char* map = std::getenv("PEGFALL_CONTROL_MAP");
    // Unset and empty both leave the map off.
    _keep_control_map = map && *map;
}

void GameWindow::resize(platform::Vec2 size) {
    _size = {std::max(0.0, size.x), std::max(0.0, size.y)};
    _place_areas();
}

void GameWindow::frame(double dt, platform::Canvas& canvas) {
    // Dialogs open as the tree's last children; the overlay stays above them.
    if (_root->children().back().get() != _rotate) _root->move_child(*_rotate, _root->children().size() - 1);
    _root->frame(dt, canvas);
    _window.set_cursor(_root->wanted_cursor());
    // Swapping the list out first lets an action defer another: that one lands in the emptied
    // member and runs next frame, without disturbing this loop.
    std::vector<std::function<void()>> due;
    due.swap(_deferred);
    for (auto& action : due) action();
    if (_keep_control_map) _write_control_map();
}

void GameWindow::_write_control_map() {
    std::string now = kit::control_map(*_root);
    if (now == _control_map) return;
    // The text is remembered only after a successful write, so a failed one is tried again next
    // frame.
    if (platform::write_data(CONTROL_MAP_FILE, now)) _control_map = std::move(now);
}

// Asking also records the size, so a second call returns false until it changes again.
bool GameWindow::board_area_changed() {
    const Point now = board_area_size();
    if (now.x == _reported_area.x && now.y == _reported_area.y) return false;
    _reported_area = now;
    return true;
}

Point GameWindow::to_board_area(platform::Vec2 window_pos) const {
    const platform::Vec2 local = _board_area->to_local(window_pos);
    return {local.x, local.y};
}

bool GameWindow::in_board_area(platform::Vec2 window_pos) const {
    return _board_area->has_point(_board_area->to_local(window_pos));
}

Layout::Display GameWindow::display() const {
    Layout::Display shown;
    shown.web = _window.platform_kind() == "web";
    shown.mobile = _window.platform_kind() == "mobile";
    shown.scale_factor = _window.pixel_ratio();
    // Scale 1 counts as 96 dpi, so 1.5 gives 144.
    shown.dpi = _window.display_scale() * 96;
    return shown;
}

Point GameWindow::window_size() const { return {_size.x, _size.y}; }

void GameWindow::set_content_scale(double scale) {
    // Zero, negative and non-finite scales become 1, since _place_areas divides by this value.
    _root->scale = std::isfinite(scale) && scale > 0 ? scale : 1.0;
    _place_areas();
}

void GameWindow::show_rotate_overlay(bool on) { _rotate->visible = on; }

void GameWindow::set_side_min_width(double width) {
    _side_w = std::max(0.0, width);
    _place_areas();
}

Point GameWindow::board_area_size() const { return {_board_area->rect.w, _board_area->rect.h}; }

void GameWindow::_place_areas() {
    const platform::Vec2 size = _size * (1.0 / _root->scale);
    _root->resize(size);
    // The wider of the requested and the panel's own minimum width, capped at the window so the
    // board's width can't go negative. A 1280-wide window at scale 2 is 640 units; a side of 300
    // leaves the board 340.
    const double side = std::min(size.x, std::max(_side_w, _side->combined_min_size().x));
    _board_area->rect = {0, 0, size.x - side, size.y};
    _side->rect = {size.x - side, 0, side, size.y};
    _rotate->rect = {0, 0, size.x, size.y};
}
