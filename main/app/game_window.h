// The window as the controller sees it: one interface tree the size of the window
// holding the board area (board view and HUD), the side area for the shop, the
// dialogs and, over everything, the rotate overlay. Actions the controller defers
// run at the end of the frame, once the widgets have their sizes.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kit/root.h"
#include "main/app/board_area.h"
#include "main/core/presentation.h"
#include "platform/app.h"
#include "ui/hud.h"
#include "ui/shop_panel.h"

class GameWindow : public Ports::Window {
public:
    GameWindow(platform::Window& window, BoardView& view);

    // The window's visible size changed.
    void resize(platform::Vec2 size);
    // One frame of the interface and the pointer's shape it wants, then the deferred
    // actions. True when the board area's size is no longer the one last reported.
    void frame(double dt, platform::Canvas& canvas);
    bool board_area_changed();

    kit::Root& root() { return *_root; }
    ::Hud& hud() { return *_hud; }
    ::ShopPanel& shop() { return *_side; }
    // A window position in the board area's own units; whether it lies in the area.
    Point to_board_area(platform::Vec2 window_pos) const;
    bool in_board_area(platform::Vec2 window_pos) const;

    Layout::Display display() const override;
    Point window_size() const override;
    // Window units per interface unit: the whole tree, board area included, is laid
    // out in interface units and drawn scaled up.
    void set_content_scale(double scale) override;
    double content_scale() const { return _root->scale; }
    void show_rotate_overlay(bool on) override;
    void set_side_min_width(double width) override;
    Point board_area_size() const override;
    void defer(std::function<void()> action) override { _deferred.push_back(std::move(action)); }

    // With PEGFALL_CONTROL_MAP set (only scripts that drive the game from outside
    // set it), this file in the data folder always holds where the buttons and text
    // fields a pointer can reach are drawn (kit::control_map).
    static constexpr const char* CONTROL_MAP_FILE = "controls.txt";

private:
    void _place_areas();
    void _write_control_map();

    platform::Window& _window;
    platform::Vec2 _size;
    double _side_w = Layout::PANEL_MIN_W;
    Point _reported_area;
    std::vector<std::function<void()>> _deferred;
    bool _keep_control_map = false;
    std::string _control_map;

    std::unique_ptr<kit::Root> _root;
    BoardArea* _board_area = nullptr;
    ::Hud* _hud = nullptr;
    ::ShopPanel* _side = nullptr;
    kit::Widget* _rotate = nullptr;
};
