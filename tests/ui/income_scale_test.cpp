#include "ui/income_scale.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

TEST(IncomeScale, LinearUpToARoundTopUnlessTheIncomeSpansTwoDecades) {
    struct Case {
        double max;
        double min_positive;
        bool log;
        double lo;
        double hi;
    };
    const Case cases[] = {
        {0, 0, false, 0, 1},  // nothing earned yet
        {-3, 0, false, 0, 1},      {std::numeric_limits<double>::quiet_NaN(), 0, false, 0, 1},
        {7, 7, false, 0, 10},     // one steady income
        {130, 2, false, 0, 200},  // 65 times: still linear
        {4.2, 0.05, false, 0, 5},  {99, 1, false, 0, 100},
        {100, 1, true, 1, 100},  // two decades: logarithmic
        {2500, 3, true, 1, 10000}, {1.5e15, 20, true, 10, 1e16},
        {50, 0, false, 0, 50},  // zeros alone never make it logarithmic
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.max << " over " << c.min_positive);
        const IncomeScale s = income_scale(c.max, c.min_positive);
        EXPECT_EQ(s.log, c.log);
        EXPECT_DOUBLE_EQ(s.lo, c.lo);
        EXPECT_DOUBLE_EQ(s.hi, c.hi);
    }
}

TEST(IncomeScale, PlacesValuesAndLabelsTheAxis) {
    const IncomeScale linear = income_scale(130, 2);
    EXPECT_EQ(linear.at(0), 0);
    EXPECT_DOUBLE_EQ(linear.at(100), 0.5);
    EXPECT_EQ(linear.at(1e9), 1);
    EXPECT_EQ(linear.ticks(), (std::vector<double>{0, 100, 200}));

    const IncomeScale log = income_scale(2500, 3);
    EXPECT_EQ(log.at(0), 0);  // a second without income sits at the bottom
    EXPECT_EQ(log.at(0.5), 0);
    EXPECT_DOUBLE_EQ(log.at(100), 0.5);
    EXPECT_EQ(log.ticks(), (std::vector<double>{1, 10, 100, 1000, 10000}));
    // Fifteen decades label every fourth, five labels at most.
    const std::vector<double> tall = income_scale(1.5e15, 20).ticks();
    EXPECT_LE(tall.size(), static_cast<std::size_t>(IncomeScale::MAX_TICKS));
    EXPECT_DOUBLE_EQ(tall.front(), 10);
}

}  // namespace
