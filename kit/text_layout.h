// Breaking text into lines that fit a width: at spaces where possible, inside a word
// when the word alone is wider than the line; explicit line breaks always break.
// Cutting a line that does not fit with an ellipsis.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/font.h"

namespace kit {

std::vector<std::string> wrap_text(const platform::Font& font, double size, std::string_view text, double width);

// The text cut at a character boundary and ended with "…" so that it fits `width`;
// the text itself when it fits, empty when not even the ellipsis does.
std::string elide_text(const platform::Font& font, double size, std::string_view text, double width);

// Byte length of the UTF-8 sequence starting with `lead`.
std::size_t utf8_length(unsigned char lead);

}  // namespace kit
