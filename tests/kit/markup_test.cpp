/*
 * Checks how parse_markup splits tagged text into styled runs, what becomes of tags it does not
 * accept, and how RichText lays such runs out in lines.
 */
#include <gtest/gtest.h>

#include "kit/markup.h"
#include "kit/rich_text.h"

using namespace kit;

TEST(Markup, ParsesNestedTagsAndLineBreaks) {
    // The doubled backslash puts a backslash and an n into the markup, not a line break; the
    // parser turns the pair into a run of its own, "\n".
    const auto runs = parse_markup(
        "[center]You were away [b]2h[/b].\\n[font_size=22][color=#ffd54a]+5K[/color][/font_size][/center]");
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(runs[0].text, "You were away ");
    EXPECT_TRUE(runs[0].centered);
    EXPECT_FALSE(runs[0].bold);
    EXPECT_EQ(runs[1].text, "2h");
    EXPECT_TRUE(runs[1].bold);
    EXPECT_EQ(runs[2].text, ".");
    EXPECT_EQ(runs[3].text, "\n");
    EXPECT_EQ(runs[4].text, "+5K");
    EXPECT_EQ(runs[4].size, 22);
    EXPECT_EQ(runs[4].color, platform::hex("#ffd54a"));
    EXPECT_TRUE(runs[4].centered);
}

TEST(Markup, UnknownOrBrokenTagsShowAsText) {
    struct Case {
        const char* markup;
        const char* text;
    };
    const Case cases[] = {
        {"[wave]hi[/wave]", "[wave]hi[/wave]"}, {"[font_size=abc]x", "[font_size=abc]x"},
        {"[font_size=-3]x", "[font_size=-3]x"}, {"[color=red]x", "[color=red]x"},
        {"a [b unclosed", "a [b unclosed"},     {"[/b]stray", "[/b]stray"},
        {"[img]no end", "[img]no end"},
    };
    for (const auto& c : cases) {
        const auto runs = parse_markup(c.markup);
        std::string all;
        // Only the joined text is compared, so a rejected tag may be split over several runs.
        for (const auto& r : runs) all += r.text;
        EXPECT_EQ(all, c.text) << c.markup;
    }
    // An unclosed tag styles the rest of the text.
    const auto open = parse_markup("[b]bold to the end");
    ASSERT_EQ(open.size(), 1u);
    EXPECT_TRUE(open[0].bold);
}

TEST(Markup, RichTextWrapsAndCentresItsLines) {
    RichText rt("[center]one two three four five six seven[/center]\\nleft");
    const auto& lines = rt.lines_for(120);
    ASSERT_GE(lines.size(), 3u);
    // Stops before the last line, which is the uncentred "left" after the break and is checked by
    // its text.
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) EXPECT_LE(lines[i].width, 120.0 + 1e-9);
    EXPECT_EQ(lines.back().pieces.front().text, "left");
    EXPECT_GT(lines[1].y, lines[0].y);
    // A bigger size makes a taller line.
    RichText big("[font_size=40]Big[/font_size]");
    RichText small("Big");
    EXPECT_GT(big.height_for_width(500), small.height_for_width(500));
}
