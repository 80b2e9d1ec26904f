#include "platform/frame_pacer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

namespace platform {

double SteadyFrameClock::now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void SteadyFrameClock::sleep_until(double when) {
    // A sleep of the exact remainder: the system wakes within a fraction of a
    // millisecond, where a whole-millisecond delay would lose up to one each frame.
    const double wait = when - now();
    if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
}

FramePacer::FramePacer(FrameClock& clock, bool vsync_claimed, double refresh_hz)
    : _clock(clock), _paced(!vsync_claimed), _started(clock.now()), _due(_started) {
    set_refresh(refresh_hz);
    _probe.reserve(PROBE_FRAMES);
}

void FramePacer::set_refresh(double refresh_hz) {
    const bool known = std::isfinite(refresh_hz) && refresh_hz >= 1 && refresh_hz <= 1000;
    _interval = 1 / (known ? refresh_hz : DEFAULT_REFRESH);
}

double FramePacer::begin_frame() {
    const double now = _clock.now();
    const double frame_time = std::max(0.0, now - _started);
    _started = now;
    if (_probe_next && !_paced) _add_probe(frame_time);
    return frame_time;
}

void FramePacer::_add_probe(double frame_time) {
    _probe.push_back(frame_time);
    if (_probe.size() < static_cast<std::size_t>(PROBE_FRAMES)) return;
    const auto middle = _probe.begin() + PROBE_FRAMES / 2;
    std::nth_element(_probe.begin(), middle, _probe.end());
    // Presents that return well inside a refresh interval do not wait for the display.
    if (*middle < VSYNC_SHARE * _interval) _paced = true;
    _probe.clear();
}

void FramePacer::end_frame(bool hidden) {
    // A frame after a hidden one measures the hidden wait, not the display.
    _probe_next = !hidden;
    if (hidden) {
        _probe.clear();
        _clock.sleep_until(_started + HIDDEN_INTERVAL);
        return;
    }
    if (!_paced) return;
    // Each frame is due one interval after the one before, so sleeps that wake late
    // never add up into a slower pace. A frame more than an interval late (a stall,
    // or the first paced frame) starts the count afresh instead of rushing frames.
    _due += _interval;
    const double now = _clock.now();
    if (_due < now - _interval) _due = now;
    _clock.sleep_until(_due);
}

}  // namespace platform
