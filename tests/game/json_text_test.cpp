/*
 * Pins the exact text JsonText writes, first for single numbers and then for a whole document.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/json_text.h"

namespace {

TEST(JsonText, NumbersPrintAsJavaScriptDoes) {
    // The exponent form starts at 1e21 and below 0.000001: 1e20 is still written out in full,
    // while 1e-7 is not. Negative zero loses its sign.
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.0, "0"},
        {-0.0, "0"},
        {3.0, "3"},
        {-42.0, "-42"},
        {0.1, "0.1"},
        {1.5, "1.5"},
        {123456.789, "123456.789"},
        {1e21, "1e+21"},
        {1e20, "100000000000000000000"},
        {1.5e22, "1.5e+22"},
        {0.000001, "0.000001"},
        {1e-7, "1e-7"},
        {1.25e-7, "1.25e-7"},
        {4294967295.0, "4294967295"},
        {0.30000000000000004, "0.30000000000000004"},
        {std::nan(""), "NaN"},
        {std::numeric_limits<double>::infinity(), "Infinity"},
        {-std::numeric_limits<double>::infinity(), "-Infinity"},
    };
    for (const auto& c : cases) EXPECT_EQ(JsonText::js_number(c.value), c.text) << c.text;
}

// The keys are deliberately not alphabetical, so sorting them would fail the test. NaN becomes
// null here, although js_number writes "NaN", because JSON has no such number.
TEST(JsonText, DumpIsCompactOrderedAndWritesNonFiniteAsNull) {
    nlohmann::ordered_json j;
    j["zeta"] = 2.0;
    j["alpha"] = nlohmann::ordered_json::array({1, 0.5, std::nan("")});
    // The two bytes of the UTF-8 letter pass through unchanged, while the quotes gain backslashes.
    j["name"] = "caf\xc3\xa9 \"x\"";
    j["flag"] = true;
    j["none"] = nullptr;
    EXPECT_EQ(JsonText::dump(j),
              "{\"zeta\":2,\"alpha\":[1,0.5,null],\"name\":\"caf\xc3\xa9 \\\"x\\\"\",\"flag\":true,"
              "\"none\":null}");
}

}  // namespace
