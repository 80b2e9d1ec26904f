// The income graph of the Stats tab: coins per second over this session or the
// last hour, drawn on the game's canvas, with the reshapes marked. It reads the
// controller's history only when drawn, and works out its lines only when the
// history, the span or its size changed since the last drawing, so a closed tab or
// a graph scrolled out of sight costs nothing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/income_history.h"
#include "game/numbers.h"
#include "kit/widget.h"
#include "ui/income_scale.h"

class IncomeGraph : public kit::Widget {
public:
    enum class Span { session, hour };
    static constexpr double HEIGHT = 150;
    // Room for the value labels on the left and the time labels below.
    static constexpr double LEFT = 44;
    static constexpr double BOTTOM = 18;
    static constexpr double TOP = 8;
    static constexpr double RIGHT = 8;

    explicit IncomeGraph(const IncomeHistory& history) : _history(history) { mouse_filter = kit::MouseFilter::ignore; }

    Span span = Span::session;
    // How the value labels write their amounts: the player's number notation.
    Numbers::Notation notation = Numbers::Notation::Letters;

    // How many times the lines were worked out, for the checks that a steady or
    // hidden graph does no work.
    int builds() const { return _builds; }
    // What the graph shows now, as worked out at the last drawing.
    const IncomeScale& scale() const { return _scale; }
    const std::vector<platform::Vec2>& line() const { return _line; }
    const std::vector<double>& reshape_xs() const { return _marks; }

    platform::Vec2 content_min_size() const override { return {0, HEIGHT}; }
    void draw(platform::Canvas& canvas) override;

private:
    struct Point {
        double t;  // seconds of the session at the point's middle
        double cps;
    };
    void _build();
    std::vector<Point> _points() const;

    const IncomeHistory& _history;
    std::uint64_t _built_version = 0;
    Span _built_span = Span::session;
    Numbers::Notation _built_notation = Numbers::Notation::Letters;
    platform::Vec2 _built_size{-1, -1};
    int _builds = 0;

    IncomeScale _scale;
    std::vector<platform::Vec2> _line;
    std::vector<double> _marks;
    std::vector<std::pair<double, std::string>> _value_labels;  // y and text
    std::string _from_label;
};
