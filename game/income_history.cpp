#include "game/income_history.h"

#include "game/capped_sum.h"

void IncomeHistory::add_second(double coins) {
    if (!(coins >= 0)) coins = 0;  // NaN and negative sums never reach the graph
    _seconds += 1;
    _hour_coins = capped_sum(_hour_coins, coins);
    _hour_seconds += 1;
    if (_hour_seconds >= HOUR_STEP_SECONDS) {
        _hour.push(_hour_coins / _hour_seconds);
        _hour_end = _seconds;
        _hour_coins = _hour_seconds = 0;
        ++_version;
    }
    _session_coins = capped_sum(_session_coins, coins);
    _session_seconds += 1;
    if (_session_seconds >= _session_step) _close_session_point();
}

void IncomeHistory::_close_session_point() {
    _session[_session_size++] = _session_coins / _session_seconds;
    _session_end = _seconds;
    _session_coins = _session_seconds = 0;
    ++_version;
    if (_session_size < SESSION_POINTS) return;
    // Full: neighbours merge into points of twice the step, freeing half the room.
    for (std::size_t i = 0; i < SESSION_POINTS / 2; ++i) {
        _session[i] = _session[2 * i] / 2 + _session[2 * i + 1] / 2;  // no overflow near the top
    }
    _session_size = SESSION_POINTS / 2;
    _session_step *= 2;
}

void IncomeHistory::mark_reshape() {
    _marks.push(_seconds);
    ++_version;
}
