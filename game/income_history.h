// Coins per second over this session of the game, for the income graph of the Stats
// tab: the last hour at a fine step and the whole session at a step that doubles
// whenever its points run out, with the moments the board was reshaped. Fixed-size
// storage and constant work per sampled second (a halving of the session's points
// now and then), whether or not anyone looks. It lives only as long as the program:
// the save file keeps no history, and time away has no samples.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// The last N values pushed, oldest first.
template <std::size_t N>
class RingBuffer {
public:
    void push(double v) {
        _data[(_start + _size) % N] = v;
        if (_size < N) {
            ++_size;
        } else {
            _start = (_start + 1) % N;
        }
    }
    std::size_t size() const { return _size; }
    double operator[](std::size_t i) const { return _data[(_start + i) % N]; }
    void clear() { _start = _size = 0; }

private:
    std::array<double, N> _data{};
    std::size_t _start = 0;
    std::size_t _size = 0;
};

class IncomeHistory {
public:
    // The last hour: one point per 5 s.
    static constexpr std::size_t HOUR_POINTS = 720;
    static constexpr double HOUR_STEP_SECONDS = 5;
    // The session: points of 15 s at first; when they are all used, each two
    // neighbours become one of twice the time, so the whole session always fits.
    static constexpr std::size_t SESSION_POINTS = 240;
    static constexpr double SESSION_FIRST_STEP_SECONDS = 15;
    // Reshapes remembered for marking, the latest ones.
    static constexpr std::size_t MARKS = 64;

    // The coins earned in one sampled second of play.
    void add_second(double coins);
    // The board was reshaped at this moment of the session.
    void mark_reshape();
    // A different game took over (an import, a hard reset): the history starts anew.
    void clear() { *this = IncomeHistory{}; }

    // Seconds sampled since the session began.
    double seconds() const { return _seconds; }
    // Grows by one whenever a point or a mark is added: a graph redraws on a change.
    std::uint64_t version() const { return _version; }

    // Each point is the mean coins per second over its step; the last one ends at
    // the series' end, in seconds of the session.
    const RingBuffer<HOUR_POINTS>& hour() const { return _hour; }
    double hour_end() const { return _hour_end; }
    std::size_t session_size() const { return _session_size; }
    double session_point(std::size_t i) const { return _session[i]; }
    double session_step() const { return _session_step; }
    double session_end() const { return _session_end; }
    // The moments of the reshapes, in seconds of the session, oldest first.
    const RingBuffer<MARKS>& reshapes() const { return _marks; }

private:
    void _close_session_point();

    double _seconds = 0;
    std::uint64_t _version = 0;

    RingBuffer<HOUR_POINTS> _hour;
    double _hour_coins = 0;
    double _hour_seconds = 0;
    double _hour_end = 0;

    std::array<double, SESSION_POINTS> _session{};
    std::size_t _session_size = 0;
    double _session_step = SESSION_FIRST_STEP_SECONDS;
    double _session_coins = 0;
    double _session_seconds = 0;
    double _session_end = 0;

    RingBuffer<MARKS> _marks;
};
