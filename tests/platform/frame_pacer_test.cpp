// The window loop's cadence on a clock the tests move: what each frame is handed and
// when the loop sleeps, hidden and visible, with and without a vsync that holds.
#include "platform/frame_pacer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace platform {
namespace {

// Sleeps wake a little late, as a real system's do.
struct FakeClock final : FrameClock {
    double t = 1000;
    double late = 0.0004;
    int sleeps = 0;
    double now() override { return t; }
    void sleep_until(double when) override {
        if (when <= t) return;
        t = when + late;
        ++sleeps;
    }
};

// The window's loop: each frame works for `work` seconds and presents, which with a
// vsync that holds waits for the display's next refresh.
struct Loop {
    FakeClock clock;
    FramePacer pacer;
    double work = 0.002;
    double vsync_interval = 0;  // 0: presents return at once
    std::vector<double> starts, handed;

    Loop(bool vsync_claimed, double refresh_hz) : pacer(clock, vsync_claimed, refresh_hz) {}

    void frame(bool hidden) {
        handed.push_back(pacer.begin_frame());
        starts.push_back(clock.t);
        clock.t += work;
        if (vsync_interval > 0 && !hidden) clock.t = (std::floor(clock.t / vsync_interval) + 1) * vsync_interval;
        pacer.end_frame(hidden);
    }
    // Frames until `seconds` passed; how many ran.
    int run_for(double seconds, bool hidden) {
        const double end = clock.t + seconds;
        int frames = 0;
        for (; clock.t < end; ++frames) frame(hidden);
        return frames;
    }
    double handed_from(std::size_t first) const {
        double sum = 0;
        for (std::size_t i = first; i < handed.size(); ++i) sum += handed[i];
        return sum;
    }
};

TEST(FramePacer, AHiddenWindowWakesTenTimesASecondAndHandsOnEveryMoment) {
    Loop loop(true, 60);
    loop.run_for(1, false);
    const std::size_t first = loop.handed.size();
    const int sleeps = loop.clock.sleeps;
    const int wakes = loop.run_for(60, true);
    const int hidden_sleeps = loop.clock.sleeps - sleeps;
    loop.frame(false);  // shown again

    // The frames handed on all the time between the first hidden frame and the
    // first shown one, a tenth of a second at a time.
    EXPECT_NEAR(loop.handed_from(first + 1), loop.starts.back() - loop.starts[first], 1e-9);
    EXPECT_NEAR(loop.handed_from(first + 1), 60, 0.11);
    for (int i = 1; i < wakes; ++i) EXPECT_NEAR(loop.handed[first + i], 0.1, 0.001) << i;
    // Ten wake-ups a second, each sleeping out the rest of its tenth.
    EXPECT_GE(wakes, 590);
    EXPECT_LE(wakes, 600);
    EXPECT_EQ(hidden_sleeps, wakes);
}

TEST(FramePacer, VisibleFramesKeepTheDisplaysPaceByVsyncOrByTheLoopsOwnSleep) {
    const struct {
        const char* what;
        bool claimed;
        double vsync_interval, refresh, work;
        bool paced;
        double frames_per_second;
    } cases[] = {
        {"a vsync that holds", true, 1 / 60.0, 60, 0.002, false, 60},
        {"a vsync that holds at 144 Hz", true, 1 / 144.0, 144, 0.002, false, 144},
        {"a slow frame under a vsync that holds", true, 1 / 60.0, 60, 0.02, false, 30},
        {"a claimed vsync that does not hold", true, 0, 60, 0.002, true, 60},
        {"the same on a 75 Hz display", true, 0, 75, 0.002, true, 75},
        {"presents that take most of a refresh, as under Xvfb", true, 0, 60, 1 / 64.0, true, 60},
        {"no vsync", false, 0, 60, 0.002, true, 60},
        {"no vsync, a display that does not say its rate", false, 0, 0, 0.002, true, 60},
    };
    for (const auto& c : cases) {
        Loop loop(c.claimed, c.refresh);
        loop.vsync_interval = c.vsync_interval;
        loop.work = c.work;
        loop.run_for(1, false);  // long enough to tell whether the vsync holds
        EXPECT_EQ(loop.pacer.paced(), c.paced) << c.what;
        const int sleeps = loop.clock.sleeps;
        const int frames = loop.run_for(10, false);
        EXPECT_NEAR(frames, 10 * c.frames_per_second, 1) << c.what;
        if (!c.paced) {
            EXPECT_EQ(loop.clock.sleeps, sleeps) << c.what << ": the presents set the pace";
        }
    }
}

TEST(FramePacer, LateWakeUpsDoNotSlowThePaceAndAStallIsNotMadeUpWithARush) {
    Loop loop(false, 60);
    loop.clock.late = 0.001;  // a whole millisecond late at every wake-up
    loop.run_for(1, false);
    const std::size_t first = loop.starts.size();
    for (int i = 0; i < 600; ++i) loop.frame(false);
    // Due times are counted from the first: the lateness never adds up.
    EXPECT_NEAR(loop.starts.back() - loop.starts[first - 1], 600 / 60.0, 0.002);

    loop.work = 0.2;  // one frame stalls
    loop.frame(false);
    loop.work = 0.002;
    const std::size_t after = loop.starts.size();
    for (int i = 0; i < 10; ++i) loop.frame(false);
    EXPECT_NEAR(loop.handed[after], 0.2 + loop.clock.late, 0.0021);
    // At most the frame right after the stall comes early; the rest keep the pace.
    for (std::size_t i = after + 2; i < loop.handed.size(); ++i) EXPECT_NEAR(loop.handed[i], 1 / 60.0, 0.0011) << i;
}

TEST(FramePacer, TheRateFollowsTheWindowToAnotherDisplay) {
    Loop loop(false, 60);
    loop.run_for(1, false);
    loop.pacer.set_refresh(120);
    loop.run_for(1, false);
    EXPECT_NEAR(loop.run_for(10, false), 1200, 1);
    loop.pacer.set_refresh(-1);  // a display that does not say
    loop.run_for(1, false);
    EXPECT_NEAR(loop.run_for(10, false), 600, 1);
}

}  // namespace
}  // namespace platform
