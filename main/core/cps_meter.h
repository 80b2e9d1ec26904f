// Coins per second: the coins credited in each of the last 30 seconds, from all
// sources and from minion sources alone, and their means.
#pragma once

#include <cstddef>
#include <deque>

class CpsMeter {
public:
    static constexpr std::size_t CPS_SAMPLES = 30;

    void add(double coins, bool from_minion);
    // Closes the second: both sums become samples and start again from 0.
    void sample();
    void reset();

    // The mean of all income over the samples present (0 before any).
    double total() const { return _total; }
    // The same of minion income.
    double idle() const { return _idle; }
    // All coins of the second closed last (0 before any).
    double last_second() const { return _window.empty() ? 0 : _window.back(); }

private:
    static double _push_sample(std::deque<double>& window, double v);

    std::deque<double> _window;
    std::deque<double> _idle_window;
    double _earned_this_second = 0;
    double _idle_earned_this_second = 0;
    double _total = 0;
    double _idle = 0;
};
