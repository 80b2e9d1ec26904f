#include "game/income_history.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using H = IncomeHistory;

// `seconds` sampled seconds each earning `coins`.
void earn(H& h, double seconds, double coins) {
    for (int i = 0; i < static_cast<int>(seconds); ++i) h.add_second(coins);
}

TEST(IncomeHistory, TheHourKeepsMeansOfFiveSecondsAndForgetsWhatIsOlder) {
    H h;
    earn(h, 4, 10);
    EXPECT_EQ(h.hour().size(), 0u);  // the first point is not complete
    h.add_second(20);
    ASSERT_EQ(h.hour().size(), 1u);
    EXPECT_EQ(h.hour()[0], 12);  // (4·10 + 20) / 5
    EXPECT_EQ(h.hour_end(), 5);
    // Each later point of five seconds earns its index; an hour and a bit later
    // only the last hour is left.
    for (int p = 1; p <= 800; ++p) earn(h, H::HOUR_STEP_SECONDS, p);
    ASSERT_EQ(h.hour().size(), H::HOUR_POINTS);
    EXPECT_EQ(h.hour()[0], 81);
    EXPECT_EQ(h.hour()[H::HOUR_POINTS - 1], 800);
    EXPECT_EQ(h.hour_end(), h.seconds());
}

TEST(IncomeHistory, TheSessionHalvesItsPointsWhenFullSoTheWholeSessionFits) {
    H h;
    const double step = H::SESSION_FIRST_STEP_SECONDS;
    for (std::size_t p = 0; p + 1 < H::SESSION_POINTS; ++p) earn(h, step, static_cast<double>(p));
    ASSERT_EQ(h.session_size(), H::SESSION_POINTS - 1);
    EXPECT_EQ(h.session_step(), step);
    // The last point fills the series: neighbours merge into points of twice the step.
    earn(h, step, static_cast<double>(H::SESSION_POINTS - 1));
    ASSERT_EQ(h.session_size(), H::SESSION_POINTS / 2);
    EXPECT_EQ(h.session_step(), 2 * step);
    for (std::size_t i = 0; i < h.session_size(); ++i) EXPECT_EQ(h.session_point(i), 2.0 * i + 0.5) << i;
    EXPECT_EQ(h.session_end(), h.seconds());
    // Later points take the new step.
    earn(h, step, 1000);
    EXPECT_EQ(h.session_size(), H::SESSION_POINTS / 2);
    earn(h, step, 1000);
    EXPECT_EQ(h.session_size(), H::SESSION_POINTS / 2 + 1);
    EXPECT_EQ(h.session_point(H::SESSION_POINTS / 2), 1000);
    // A day of play still fits in the fixed room.
    earn(h, 86400, 3);
    EXPECT_LT(h.session_size(), H::SESSION_POINTS);
    EXPECT_GE(h.session_step() * static_cast<double>(h.session_size() + 1), 86400);
}

TEST(IncomeHistory, BadSumsCountAsNothingAndHugeOnesStayFinite) {
    H h;
    const double top = std::numeric_limits<double>::max();
    for (const double coins : {std::numeric_limits<double>::quiet_NaN(), -5.0, top, top, top}) h.add_second(coins);
    ASSERT_EQ(h.hour().size(), 1u);
    EXPECT_TRUE(std::isfinite(h.hour()[0]));
    H merged;
    earn(merged, H::SESSION_FIRST_STEP_SECONDS * H::SESSION_POINTS, top);
    for (std::size_t i = 0; i < merged.session_size(); ++i) EXPECT_TRUE(std::isfinite(merged.session_point(i)));
}

TEST(IncomeHistory, ReshapesAreMarkedWhenTheyHappenAndEveryChangeIsSeen) {
    H h;
    earn(h, 30, 1);
    const auto before = h.version();
    h.mark_reshape();
    EXPECT_GT(h.version(), before);
    ASSERT_EQ(h.reshapes().size(), 1u);
    EXPECT_EQ(h.reshapes()[0], 30);
    const auto marked = h.version();
    earn(h, 4, 1);
    EXPECT_EQ(h.version(), marked);  // no point completed, nothing to redraw
    h.add_second(1);
    EXPECT_GT(h.version(), marked);
    for (std::size_t i = 0; i < H::MARKS + 3; ++i) h.mark_reshape();
    EXPECT_EQ(h.reshapes().size(), H::MARKS);
    h.clear();
    EXPECT_EQ(h.seconds(), 0);
    EXPECT_EQ(h.reshapes().size(), 0u);
    EXPECT_EQ(h.session_size(), 0u);
}

}  // namespace
