// The bracket-tag markup of dialog bodies and rich labels: [b]…[/b], [center]…[/center],
// [font_size=N]…[/font_size], [color=#RRGGBB]…[/color] and [img]name[/img], nested,
// with "\n" (a backslash and an n) for a line break. Anything else is plain text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/color.h"

namespace kit {

struct MarkupRun {
    std::string text;  // for a picture run, the picture's name
    bool bold = false;
    bool centered = false;
    std::optional<double> size;
    std::optional<platform::Color> color;
    bool picture = false;

    friend bool operator==(const MarkupRun&, const MarkupRun&) = default;
};

// Runs in order; a run never holds a line break except as a run of exactly "\n".
std::vector<MarkupRun> parse_markup(std::string_view markup);

}  // namespace kit
