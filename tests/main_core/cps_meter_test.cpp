/*
 * Feeds the meter earnings with add and closes each second with sample, checking the means over at
 * most the thirty latest seconds.
 */
#include <gtest/gtest.h>

#include <limits>

#include "main/core/cps_meter.h"

namespace {

TEST(CpsMeter, MeansCoverTheSamplesPresentUpToThirty) {
    CpsMeter meter;
    EXPECT_EQ(meter.total(), 0);
    meter.add(30, false);
    meter.add(10, true);
    meter.sample();
    EXPECT_EQ(meter.total(), 40);
    EXPECT_EQ(meter.idle(), 10);
    meter.sample();  // an empty second halves the means
    EXPECT_EQ(meter.total(), 20);
    EXPECT_EQ(meter.idle(), 5);
    // With the two samples above this makes 31, one more than the window holds.
    for (int i = 0; i < 29; ++i) meter.sample();  // the earning second drops out
    EXPECT_EQ(meter.total(), 0);
    EXPECT_EQ(meter.idle(), 0);
}

TEST(CpsMeter, ResetForgetsSamplesAndTheOpenSecond) {
    CpsMeter meter;
    meter.add(60, true);
    meter.sample();
    meter.add(5, true);
    meter.reset();
    // Closes the second that held the 5 before the reset.
    meter.sample();
    EXPECT_EQ(meter.total(), 0);
    EXPECT_EQ(meter.idle(), 0);
}

TEST(CpsMeter, SumsPastTheLargestDoubleStayFinite) {
    const double big = std::numeric_limits<double>::max() / 2;
    CpsMeter meter;
    for (int second = 0; second < 30; ++second) {
        for (int i = 0; i < 3; ++i) meter.add(big, true);
        meter.sample();
    }
    // Each second adds 1.5 times the largest double, so the sum is held at that maximum before
    // dividing by 30.
    EXPECT_EQ(meter.total(), std::numeric_limits<double>::max() / 30);
    EXPECT_EQ(meter.idle(), std::numeric_limits<double>::max() / 30);
}

}  // namespace
