/*
 * Checks the texts that Numbers makes from amounts, counts and durations, mostly through tables of
 * a value and its expected text that a loop walks. The tables gather around the points where
 * rounding, a suffix or a unit changes. The last test runs the command-line tool and compares its
 * output and exit status, so argument handling is covered too.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "game/numbers.h"
#include "tests/tool_run.h"

namespace {

constexpr double INF = std::numeric_limits<double>::infinity();

// Below 1000 the fraction is cut, so 999.99 stays 999; from 1000 on the value is rounded to three
// digits. From 1e15 the suffix is a pair of letters that advances with every factor of 1000: 1e15
// is aa, 1e90 is 25 steps later at az, and 1e93 moves on to ba.
TEST(Numbers, ShortFormShowsThreeSignificantDigitsAndATierSuffix) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0, "0"},          {0.99, "0"},         {999.99, "999"},  {1000, "1K"},
        {1005, "1K"},  // 1.005 is stored just below, so it rounds to 1.00
        {1234, "1.23K"},   {1235, "1.24K"},     {9995, "9.99K"},  {9999, "10K"},
        {12345, "12.3K"},  {99950, "100K"},     {123456, "123K"}, {999499, "999K"},
        {999500, "1M"},  // 999.5 rounds up to 1000: the next tier
        {1.5e9, "1.5B"},   {2.345e12, "2.35T"}, {1e15, "1aa"},    {2.5e17, "250aa"},
        {1e18, "1ab"},     {1e90, "1az"},       {1e93, "1ba"},    {1.7976931348623157e308, "180dt"},
        {-1234, "-1.23K"}, {std::nan(""), "0"}, {INF, "∞"},       {-INF, "-∞"},
    };
    for (const auto& c : cases) EXPECT_EQ(Numbers::format_number(c.value), c.text) << c.value;
}

// Every notation writes amounts below 1000 as the plain whole number and switches
// where the letters take their first suffix; each rounds to three significant
// digits and carries a mantissa that rounds up into the next exponent.
TEST(Numbers, EachNotationWritesTheSameAmountsAcrossTheSuffixBoundaries) {
    // Scientific keeps one digit before the point, while engineering keeps the exponent a multiple
    // of three: 12345 is 1.23e4 in one and 12.3e3 in the other. The carry shows in 999.95e3, whose
    // 999.95 rounds to 1000 and so becomes 1M or 1e6.
    const struct {
        double value;
        const char* letters;
        const char* scientific;
        const char* engineering;
    } cases[] = {
        {0, "0", "0", "0"},
        {0.75, "0", "0", "0"},
        {999, "999", "999", "999"},
        {999.99, "999", "999", "999"},
        {1000, "1K", "1e3", "1e3"},
        {1234, "1.23K", "1.23e3", "1.23e3"},
        {12345, "12.3K", "1.23e4", "12.3e3"},
        {123456, "123K", "1.23e5", "123e3"},
        {99950, "100K", "9.99e4", "100e3"},  // 9.995 is stored just below, 99.95 not
        {999.95e3, "1M", "1e6", "1e6"},
        {1e6, "1M", "1e6", "1e6"},
        {1.5e9, "1.5B", "1.5e9", "1.5e9"},
        {9.9949e14, "999T", "9.99e14", "999e12"},
        {1e15, "1aa", "1e15", "1e15"},
        {1.23e15, "1.23aa", "1.23e15", "1.23e15"},
        {1.23e16, "12.3aa", "1.23e16", "12.3e15"},
        {1e33, "1ag", "1e33", "1e33"},
        {1e306, "1dt", "1e306", "1e306"},  // the last pair of letters a double reaches
        {1e308, "100dt", "1e308", "100e306"},
        {1.7976931348623157e308, "180dt", "1.8e308", "180e306"},
        {-1234, "-1.23K", "-1.23e3", "-1.23e3"},
        {std::nan(""), "0", "0", "0"},
        {INF, "∞", "∞", "∞"},
        {-INF, "-∞", "-∞", "-∞"},
    };
    using Numbers::Notation;
    for (const auto& c : cases) {
        EXPECT_EQ(Numbers::format_number(c.value, Notation::Letters), c.letters) << c.value;
        EXPECT_EQ(Numbers::format_number(c.value, Notation::Scientific), c.scientific) << c.value;
        EXPECT_EQ(Numbers::format_number(c.value, Notation::Engineering), c.engineering) << c.value;
    }
    // A fraction of a coin floats up the same way in every notation.
    for (const Notation n : {Notation::Letters, Notation::Scientific, Notation::Engineering})
        EXPECT_EQ(Numbers::format_gain(0.05, n), "0.05");
    // From one coin up the gain must pass the notation on: letters would give 25aa and scientific
    // 2.5e16.
    EXPECT_EQ(Numbers::format_gain(2.5e16, Notation::Engineering), "25e15");
}

TEST(Numbers, FixedPlacesRoundTheStoredValueHalfUp) {
    // Ties go away from zero: 2.25 is stored exactly and gives 2.3, and -1.5 gives -2. 1.45 is
    // stored just below the tie, so it gives 1.4. A negative value that rounds to zero drops its
    // sign, and 1e19 lies beyond a signed 64-bit integer, so it would not survive a detour through
    // one.
    const struct {
        double value;
        int digits;
        const char* text;
    } cases[] = {
        {2.25, 1, "2.3"},    {1.25, 1, "1.3"},
        {1.45, 1, "1.4"},    {0.125, 2, "0.13"},
        {1.2, 2, "1.20"},    {0, 2, "0.00"},
        {-0.001, 2, "0.00"}, {-1.5, 0, "-2"},
        {0.5, 0, "1"},       {1.005, 2, "1.00"},
        {0.05, 3, "0.050"},  {123.456, 0, "123"},
        {-2.25, 1, "-2.3"},  {1e19, 0, "10000000000000000000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Numbers::to_fixed(c.value, c.digits), c.text) << c.value << " " << c.digits;
    }
}

// A fraction of a coin floats up as what it is, not as "+0"; from one coin up a gain
// reads exactly like format_number.
TEST(Numbers, GainsBelowOneCoinKeepUpToTwoDecimals) {
    // Trailing zeros are dropped, so 0.4 is not 0.40, and 0.999 rounds to 1.00 and reads 1. From
    // one coin on the fraction is cut again: 1.99 also reads 1.
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.4, "0.4"}, {0.05, "0.05"},  {0.125, "0.13"}, {0.999, "1"}, {0.1 + 0.2, "0.3"},  {1, "1"},
        {1.99, "1"},  {999.99, "999"}, {1234, "1.23K"}, {0, "0"},     {std::nan(""), "0"}, {INF, "∞"},
    };
    for (const auto& c : cases) EXPECT_EQ(Numbers::format_gain(c.value), c.text) << c.value;
}

TEST(Numbers, ACountTakesTheSingularOnlyWhenItReadsOne) {
    // The choice depends on the finished text, not on a number: 1.5 and 11 begin with a 1 and
    // still take the plural.
    const struct {
        const char* number;
        const char* one;
        // An empty plural means the singular with an s added; re-entry has to bring its own.
        const char* many;
        const char* text;
    } cases[] = {
        {"1", "gem", "", "1 gem"},
        {"2", "gem", "", "2 gems"},
        {"0", "ball", "", "0 balls"},
        {"12.3K", "coin", "", "12.3K coins"},
        {"1.5", "coin", "", "1.5 coins"},
        {"11", "minion", "", "11 minions"},
        {"1", "re-entry", "re-entries", "1 re-entry"},
        {"3", "re-entry", "re-entries", "3 re-entries"},
    };
    for (const auto& c : cases) EXPECT_EQ(Numbers::counted(c.number, c.one, c.many), c.text) << c.text;
}

TEST(Numbers, DurationsUseTheTwoLargestUnits) {
    // Part seconds are cut, and negative, NaN or infinite input reads 0s. Minutes and seconds in
    // second place are padded to two digits, hours are not. 90061 seconds are 1 day, 1 hour, 1
    // minute and 1 second, of which the last two are dropped.
    const struct {
        double seconds;
        const char* text;
    } cases[] = {
        {0, "0s"},          {59.9, "59s"},    {-5, "0s"},        {std::nan(""), "0s"},   {INF, "0s"},
        {60, "1m 00s"},     {61, "1m 01s"},   {3599, "59m 59s"}, {3600, "1h 00m"},       {3661, "1h 01m"},
        {86399, "23h 59m"}, {86400, "1d 0h"}, {90061, "1d 1h"},  {10000000, "115d 17h"},
    };
    for (const auto& c : cases) EXPECT_EQ(Numbers::format_duration(c.seconds), c.text) << c.seconds;
}

using tool_run::ToolRun;

ToolRun run_tool(const std::string& args) { return tool_run::run("", args); }

TEST(NumbersTool, PrintsOneLinePerValue) {
    // The status is 0 when every value was printed, 1 when one is not a number and 2 when no
    // values are given. A bad value stops the run but keeps the earlier lines: 12 is printed, 13
    // after "twelve" is not.
    const struct {
        const char* args;
        const char* out;
        int status;
    } cases[] = {
        {"fmt 1234 999500 1e15 -inf nan", "1.23K\n1M\n1aa\n-∞\n0\n", 0},
        {"fmt 0.4 0.05", "0\n0\n", 0},  // the short form itself keeps whole coins
        {"duration 61 86399 90061 -5", "1m 01s\n23h 59m\n1d 1h\n0s\n", 0},
        {"fmt 12 twelve 13", "12\n", 1},
        {"fmt", "", 2},
        {"duration", "", 2},
    };
    for (const auto& c : cases) {
        const ToolRun run = run_tool(c.args);
        EXPECT_EQ(run.out, c.out) << c.args;
        EXPECT_EQ(run.status, c.status) << c.args;
    }
}

}  // namespace
