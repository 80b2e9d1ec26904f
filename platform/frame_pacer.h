// When the window loop runs its next frame, and how much real time each frame hands
// the program. A visible window draws at the display's pace: the display's own vsync
// where it holds, else the pacer's sleep to the refresh rate. A hidden window wakes
// ten times a second. Either way every frame is handed all the real time since the
// one before, so nothing the program counts on real time is lost to the cadence.
#pragma once

#include <vector>

namespace platform {

// A monotonic clock in seconds that can sleep until a moment on it.
class FrameClock {
public:
    virtual ~FrameClock() = default;
    virtual double now() = 0;
    // Returns at `when` or soon after; at once when `when` has passed.
    virtual void sleep_until(double when) = 0;
};

// The machine's steady clock, sleeping to a fraction of a millisecond.
class SteadyFrameClock final : public FrameClock {
public:
    double now() override;
    void sleep_until(double when) override;
};

class FramePacer {
public:
    static constexpr double HIDDEN_INTERVAL = 0.1;  // ten frames a second while nobody sees them
    static constexpr double DEFAULT_REFRESH = 60;   // when the display does not say
    // Visible frames measured at a time to tell whether a claimed vsync holds.
    static constexpr int PROBE_FRAMES = 30;
    // A vsync that holds keeps frames this close to the refresh interval or longer.
    static constexpr double VSYNC_SHARE = 0.95;

    // `vsync_claimed`: the renderer says its presents wait for the display.
    FramePacer(FrameClock& clock, bool vsync_claimed, double refresh_hz);

    // The window moved to a display of another rate; 0 or less when it does not say.
    void set_refresh(double refresh_hz);
    // As the loop starts a frame: the real seconds since the previous frame started.
    double begin_frame();
    // Once the frame is presented: waits until the next one is due.
    void end_frame(bool hidden);

    // Whether the pacer's own sleep sets the pace of visible frames: no vsync was
    // claimed, or the presents were measured not to wait for the display.
    bool paced() const { return _paced; }
    double interval() const { return _interval; }

private:
    void _add_probe(double frame_time);

    FrameClock& _clock;
    bool _paced;
    double _interval = 1 / DEFAULT_REFRESH;
    double _started;             // when the current frame started
    double _due;                 // when the current frame was due, while paced
    bool _probe_next = false;    // the next frame's time measures the display
    std::vector<double> _probe;  // visible frame times since the last verdict
};

}  // namespace platform
