// The recorded fixtures tests/fixtures/*_golden.json: their reader and the hash
// they hold, 64-bit FNV-1a over the bytes of every value taken, low byte first,
// doubles by their bit pattern, written as 16 hex digits. A change of a single bit
// of any value taken changes it.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <type_traits>

#include <nlohmann/json.hpp>

// The whole fixture, or a discarded value when it cannot be read.
inline nlohmann::json read_golden_fixture(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str(), nullptr, false);
}

class GoldenHash {
public:
    void take(double v) {
        std::uint64_t bits = 0;  // std::bit_cast, which the WebAssembly build lacks
        std::memcpy(&bits, &v, sizeof bits);
        take_bits(bits);
    }
    // Integers, bools and enumerations, widened to 64 bits.
    template <typename T>
    requires(std::is_integral_v<T> || std::is_enum_v<T>) void take(T v) {
        if constexpr (std::is_enum_v<T>) {
            take_bits(static_cast<std::uint64_t>(static_cast<std::underlying_type_t<T>>(v)));
        } else {
            take_bits(static_cast<std::uint64_t>(v));
        }
    }

    std::string hex() const {
        char text[17];
        std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(_h));
        return text;
    }

private:
    void take_bits(std::uint64_t bits) {
        for (int i = 0; i < 8; ++i) {
            _h ^= (bits >> (8 * i)) & 0xff;
            _h *= 1099511628211ull;
        }
    }

    std::uint64_t _h = 14695981039346656037ull;
};
