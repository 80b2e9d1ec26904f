/*
 * Checks that parse_hex() and hex() read the same colours from well-formed text and part ways on
 * anything else, where the first gives nullopt and the second black.
 */
#include "platform/color.h"

#include <gtest/gtest.h>

#include <string_view>

namespace platform {
namespace {

// Read at compile time as well, as the board's peg colours are.
static_assert(hex("#4FA3FF") == rgb255(0x4f, 0xa3, 0xff));

TEST(HexColor, ReadsSixOrEightDigitsWithOrWithoutTheHash) {
    struct Case {
        std::string_view text;
        double alpha;
        Color want;
    };
    // Alpha digits and the alpha argument multiply: 0xcc / 255 is 0.8, and with 0.5 that gives
    // 0.4.
    const Case cases[] = {
        {"#0f1530", 1.0, rgb255(15, 21, 48)},
        {"0f1530", 1.0, rgb255(15, 21, 48)},
        {"#0F1530", 1.0, rgb255(15, 21, 48)},
        {"#0f1530cc", 1.0, rgb255(15, 21, 48, 0xcc / 255.0)},
        {"#0f1530cc", 0.5, rgb255(15, 21, 48, 0xcc / 255.0 * 0.5)},
        {"#ffffff", 0.25, with_alpha(WHITE, 0.25)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parse_hex(c.text, c.alpha), c.want) << c.text;
        EXPECT_EQ(hex(c.text, c.alpha), c.want) << c.text;
    }
}

TEST(HexColor, AnythingElseIsNoColourAndDrawsBlack) {
    // Wrong digit counts, a non-hex letter, a doubled hash and a leading space, which is not
    // trimmed.
    for (const std::string_view bad :
         {"", "#", "#12345", "#1234567", "#123456789", "#12345g", "red", "##123456", " #123456"}) {
        EXPECT_EQ(parse_hex(bad), std::nullopt) << bad;
        EXPECT_EQ(hex(bad), BLACK) << bad;
        // The black fallback still takes the requested alpha.
        EXPECT_EQ(hex(bad, 0.5), with_alpha(BLACK, 0.5)) << bad;
    }
}

}  // namespace
}  // namespace platform
