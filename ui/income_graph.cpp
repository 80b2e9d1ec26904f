/*
 * Turns the income history into a line, value labels and reshape marks, then paints them. draw
 * compares the history's version, the span, the notation and the size with those of the last build
 * and calls _build when one differs. _build takes its samples from _points, fits an axis to them
 * with income_scale and fills the cached vectors that draw reads.
 */
#include "ui/income_graph.h"

#include <algorithm>
#include <cmath>

#include "game/game_bridge.h"
#include "ui/ui_theme.h"

namespace {

constexpr double LABEL_SIZE = 11;
constexpr double HOUR_SECONDS = 3600;

}  // namespace

std::vector<IncomeGraph::Point> IncomeGraph::_points() const {
    std::vector<Point> out;
    if (span == Span::hour) {
        const auto& hour = _history.hour();
        const double step = IncomeHistory::HOUR_STEP_SECONDS;
        const double n = static_cast<double>(hour.size());
        for (std::size_t i = 0; i < hour.size(); ++i) {
            // Samples count back from the end, so the newest stands half a step before it: of 4
            // samples, i = 3 gives 4 - 3 - 0.5 = 0.5.
            out.push_back({_history.hour_end() - (n - static_cast<double>(i) - 0.5) * step, hour[i]});
        }
        return out;
    }
    const double step = _history.session_step();
    for (std::size_t i = 0; i < _history.session_size(); ++i) {
        out.push_back({(static_cast<double>(i) + 0.5) * step, _history.session_point(i)});
    }
    return out;
}

void IncomeGraph::_build() {
    ++_builds;
    // Stored ahead of the early return below, so an empty history also counts as built and is not
    // worked out again at each drawing.
    _built_version = _history.version();
    _built_span = span;
    _built_notation = notation;
    _built_size = size();
    _line.clear();
    _marks.clear();
    _value_labels.clear();

    const std::vector<Point> points = _points();
    // The time shown: the last hour, or the session from its start.
    const double end = span == Span::hour ? _history.hour_end() : _history.session_end();
    // With end at 600 start is -3000, so a point at 300 lands 3300 / 3600 along the width and a
    // young hour fills from the right.
    const double start = span == Span::hour ? end - HOUR_SECONDS : 0;
    _from_label = GameBridge::fmt_duration(end - start) + " ago";

    double max = 0;
    double min_positive = 0;
    for (const Point& p : points) {
        max = std::max(max, p.cps);
        // A min_positive of 0 means none found yet; zero incomes are skipped, as they have no
        // logarithm.
        if (p.cps > 0 && (min_positive == 0 || p.cps < min_positive)) min_positive = p.cps;
    }
    _scale = income_scale(max, min_positive);

    // The floors of 1 keep the plot's size positive when the margins exceed the rect, and keep
    // x_of from dividing by zero.
    const double w = std::max(1.0, rect.w - LEFT - RIGHT);
    const double h = std::max(1.0, rect.h - TOP - BOTTOM);
    const double span_seconds = std::max(1.0, end - start);
    auto x_of = [&](double t) { return LEFT + (t - start) / span_seconds * w; };
    // y grows downwards, so the share is flipped: at a height of 150, h is 124 and a value halfway
    // up gives 8 + 62 = 70.
    auto y_of = [&](double cps) { return TOP + (1 - _scale.at(cps)) * h; };
    for (const Point& p : points) _line.push_back({x_of(p.t), y_of(p.cps)});
    const auto& reshapes = _history.reshapes();
    for (std::size_t i = 0; i < reshapes.size(); ++i) {
        if (reshapes[i] >= start && reshapes[i] <= end) _marks.push_back(x_of(reshapes[i]));
    }
    if (points.empty()) {
        _from_label.clear();  // nothing measured yet: no times, no values to name
        return;
    }
    for (const double v : _scale.ticks()) {
        // Small ticks can round to the same text ("0" for 0 and 0.5): name each once.
        std::string text = Numbers::format_number(v, notation);
        // Ticks ascend, so equal texts are neighbours and the lowest keeps its label.
        if (_value_labels.empty() || _value_labels.back().second != text)
            _value_labels.emplace_back(y_of(v), std::move(text));
    }
}

void IncomeGraph::draw(platform::Canvas& canvas) {
    if (_history.version() != _built_version || span != _built_span || notation != _built_notation ||
        size() != _built_size || _builds == 0)
        _build();
    canvas.fill_rounded_rect({0, 0, rect.w, rect.h}, 10, UiTheme::PANEL_2);
    const platform::Font& font = UiTheme::font(500);
    const double right = rect.w - RIGHT;
    const double bottom = rect.h - BOTTOM;
    for (const auto& [y, text] : _value_labels) {
        canvas.line({LEFT, y}, {right, y}, UiTheme::LINE, 1);
        canvas.text(font, LABEL_SIZE, text, {LEFT - 6 - font.width(text, LABEL_SIZE), y + 4}, UiTheme::TEXT_DIM);
    }
    const double base = bottom + BOTTOM - 5;
    canvas.text(font, LABEL_SIZE, _from_label, {LEFT, base}, UiTheme::TEXT_DIM);
    canvas.text(font, LABEL_SIZE, "now", {right - font.width("now", LABEL_SIZE), base}, UiTheme::TEXT_DIM);
    for (const double x : _marks) {
        canvas.line({x, TOP}, {x, bottom}, platform::with_alpha(UiTheme::GEM, 0.55), 1.5);
        canvas.fill_circle({x, TOP + 3}, 3, UiTheme::GEM);
    }
    if (_line.size() < 2) {
        const std::string wait = "The graph fills in as you play.";
        canvas.text(font, 13, wait, {(rect.w - font.width(wait, 13)) / 2, TOP + (bottom - TOP) / 2 + 4},
                    UiTheme::TEXT_DIM);
        if (_line.size() == 1) canvas.fill_circle(_line[0], 3, UiTheme::GOLD);
        return;
    }
    canvas.polyline(_line, UiTheme::GOLD, 2);
}
