// The celebration when the Jackpot Vault opens: a dimmed backdrop, confetti falling
// over the whole window, and a scrollable box with a title, the run's statistics as
// tiles and one button that closes it. It counts as an open dialog.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "kit/button.h"
#include "kit/lists.h"
#include "kit/panel.h"
#include "kit/scroll_area.h"
#include "kit/simple_widgets.h"
#include "ui/backdrop.h"

class Ending : public kit::Widget {
public:
    // Caption, then value.
    using Row = std::pair<std::string, std::string>;

    struct Piece {
        platform::Vec2 pos;
        platform::Vec2 vel;
        double rot = 0;
        double vr = 0;
        double w = 0;
        double h = 0;
        platform::Color color;
        double phase = 0;
    };
    static const platform::Color CONFETTI_COLORS[8];

    static Ending& open(kit::Widget& host, const std::vector<Row>& rows, bool reduced);

    // `random` gives draws in [0, 1); the platform's unseeded source by default.
    explicit Ending(bool reduced = false, std::function<double()> random = {});
    ~Ending() override;

    bool reduced_motion = false;
    void set_stats(const std::vector<Row>& rows);
    void close();
    bool closing() const { return _closing; }
    std::function<void()> closed;

    const std::vector<Piece>& pieces() const { return _pieces; }
    // The number of pieces a window of this size holds.
    static std::size_t target_pieces(double width, double height);
    kit::Panel& box() { return *_box; }
    kit::Grid& grid() { return *_grid; }

    void layout() override;
    void update(double dt) override;
    bool on_key(const platform::KeyEvent& e) override;

private:
    void _fill();
    Piece _spawn(bool above) const;
    void _draw_confetti(platform::Canvas& canvas) const;
    platform::Vec2 _visible() const { return {rect.w, rect.h}; }

    std::function<double()> _random;
    std::vector<Piece> _pieces;
    Backdrop* _backdrop = nullptr;
    kit::DrawArea* _confetti = nullptr;
    kit::ScrollArea* _scroll = nullptr;
    kit::Panel* _box = nullptr;
    kit::Grid* _grid = nullptr;
    kit::Button* _button = nullptr;
    std::vector<Row> _rows;
    platform::Vec2 _filled_for;
    bool _closing = false;
    bool _focus_pending = true;
};
