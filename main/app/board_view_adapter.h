// The board view as the controller sees it.
#pragma once

#include "main/core/presentation.h"
#include "render/board_view.h"

// Passes each call straight to the view, by setting a field or calling a method, and keeps no
// state of its own.
class BoardViewAdapter : public Ports::BoardViewPort {
public:
    explicit BoardViewAdapter(BoardView& view) : _view(view) {}
    // The pointer goes on as given, null included.
    void set_sim(const Sim* sim) override { _view.sim = sim; }
    void set_reduced_motion(bool reduced) override { _view.set_reduced_motion(reduced); }
    void set_peg_symbols(bool on) override { _view.peg_symbols = on; }
    void place(Point offset, double scale) override { _view.place({offset.x, offset.y}, scale); }
    void show_aim(std::optional<double> aim_angle, bool can_fire, const std::vector<Point>& preview_path) override;
    void nudge_launcher() override { _view.nudge_launcher(); }
    void relight_wave() override { _view.relight_wave(); }

private:
    // Not owned: the view must outlive the adapter.
    BoardView& _view;
};
