/*
 * Turns bytes into Base64 text and back, three bytes to four characters. The reverse table is
 * computed at compile time from the same alphabet string that encode indexes, so both directions
 * stay in step.
 */
#include "game/base64.h"

#include <array>
#include <cstdint>

namespace Base64 {

namespace {

constexpr std::string_view ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The 6-bit value of each character, -1 outside the alphabet.
constexpr std::array<std::int8_t, 256> make_values() {
    std::array<std::int8_t, 256> values{};
    for (auto& v : values) v = -1;
    for (std::size_t i = 0; i < ALPHABET.size(); ++i) {
        values[static_cast<unsigned char>(ALPHABET[i])] = static_cast<std::int8_t>(i);
    }
    return values;
}

constexpr std::array<std::int8_t, 256> VALUES = make_values();

}  // namespace

std::string encode(std::string_view bytes) {
    std::string out;
    // Rounding up to whole groups gives the exact length: 4 bytes make (4 + 2) / 3 * 4 = 8
    // characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t n = bytes.size() - i < 3 ? bytes.size() - i : 3;
        // Absent bytes stay zero in the group: a lone "M" (77) yields the values 19 and 16, hence
        // "TQ==".
        std::uint32_t group = static_cast<unsigned char>(bytes[i]) << 16;
        if (n > 1) group |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        if (n > 2) group |= static_cast<unsigned char>(bytes[i + 2]);
        out += ALPHABET[(group >> 18) & 63];
        out += ALPHABET[(group >> 12) & 63];
        out += n > 1 ? ALPHABET[(group >> 6) & 63] : '=';
        out += n > 2 ? ALPHABET[group & 63] : '=';
    }
    return out;
}

std::optional<std::string> decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::size_t padding = 0;
    while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=') {
        ++padding;
    }
    const std::string_view body = text.substr(0, text.size() - padding);
    std::string out;
    out.reserve(body.size() / 4 * 3 + 2);
    std::uint32_t bits = 0;
    int bit_count = 0;
    for (const char c : body) {
        // Without the unsigned cast, a byte above 127 could become a negative index.
        const int value = VALUES[static_cast<unsigned char>(c)];
        if (value < 0) return std::nullopt;  // also a third "=" or one inside the text
        // Old bits are never cleared; they shift out at the top, and the mask below hides the
        // rest.
        bits = (bits << 6) | static_cast<std::uint32_t>(value);
        bit_count += 6;
        if (bit_count >= 8) {
            bit_count -= 8;
            out += static_cast<char>((bits >> bit_count) & 255);
        }
    }
    // Leftover bits go unchecked, so "TR==" also decodes to "M".
    return out;
}

}  // namespace Base64
