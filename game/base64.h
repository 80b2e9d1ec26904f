// Standard Base64 (A–Z, a–z, 0–9, "+", "/", "=" padding, no line breaks): the
// alphabet of the export text a player copies out of the game and pastes back.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Base64 {

std::string encode(std::string_view bytes);

// The bytes of a text whose length is a multiple of 4, made only of the alphabet
// and at most two "=" at its very end; none for anything else (blanks and line
// breaks included). Bits below the last whole byte are ignored.
std::optional<std::string> decode(std::string_view text);

}  // namespace Base64
