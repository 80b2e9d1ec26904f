#include "game/game_bridge_access.h"

#include <algorithm>
#include <cmath>

#include "game/capped_sum.h"

namespace GameBridge {

namespace {

// Keys are ASCII names. Plain comparisons instead of <cctype>: every coin of a peg
// hit passes through here several times, and the locale calls showed in profiles.
constexpr bool is_lower(char c) { return c >= 'a' && c <= 'z'; }
constexpr bool is_upper(char c) { return c >= 'A' && c <= 'Z'; }
constexpr bool is_digit(char c) { return c >= '0' && c <= '9'; }
constexpr char to_lower(char c) { return is_upper(c) ? static_cast<char>(c - 'A' + 'a') : c; }
constexpr char to_upper(char c) { return is_lower(c) ? static_cast<char>(c - 'a' + 'A') : c; }

// A name of lower case letters and underscores is its own snake_case form.
bool is_plain_snake(std::string_view name) {
    return std::all_of(name.begin(), name.end(), [](char c) { return is_lower(c) || c == '_'; });
}

// Where a new word starts inside a name, apart from underscores.
bool starts_word(std::string_view name, std::size_t i) {
    if (i == 0) return false;
    const char c = name[i];
    const char before = name[i - 1];
    const bool lower_next = i + 1 < name.size() && is_lower(name[i + 1]);
    if (is_upper(c)) return is_lower(before) || ((is_upper(before) || is_digit(before)) && lower_next);
    if (is_lower(c)) return is_digit(before) && lower_next;
    if (is_digit(c)) return is_lower(before) || is_upper(before);
    return false;
}

const Json* find_exact(const Json& d, std::string_view key) {
    const auto it = d.find(key);
    return it == d.end() ? nullptr : &*it;
}

}  // namespace

std::string snake_case(std::string_view name) {
    std::string out;
    out.reserve(name.size() + 4);
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (starts_word(name, i)) out += '_';
        out += to_lower(name[i]);
    }
    return out;
}

std::string event_type(const SimEvent& e) { return snake_case(e.type_name()); }

std::string camel_case(std::string_view key) {
    std::string out;
    out.reserve(key.size());
    bool first_word = true;
    bool word_start = true;
    const bool plain = is_plain_snake(key);
    const std::string converted = plain ? std::string() : snake_case(key);
    const std::string_view words = plain ? key : std::string_view(converted);
    for (const char c : words) {
        if (c == '_') {
            first_word = false;
            word_start = true;
            continue;
        }
        out += word_start && !first_word ? to_upper(c) : c;
        word_start = false;
    }
    return out;
}

const Json* lookup(const Json& d, std::string_view key) {
    if (!d.is_object()) return nullptr;
    if (const Json* value = find_exact(d, key)) return value;
    return find_exact(d, camel_case(key));
}

Json* lookup(Json& d, std::string_view key) {
    return const_cast<Json*>(lookup(static_cast<const Json&>(d), key));
}

Json g(const Json& d, std::string_view key, const Json& fallback) {
    const Json* value = lookup(d, key);
    return value ? *value : fallback;
}

double gf(const Json& d, std::string_view key, double fallback) {
    const Json* value = lookup(d, key);
    if (!value) return fallback;
    if (value->is_number()) return value->get<double>();
    if (value->is_boolean()) return value->get<bool>() ? 1 : 0;
    return fallback;
}

std::int64_t gi(const Json& d, std::string_view key, std::int64_t fallback) {
    const Json* value = lookup(d, key);
    if (!value) return fallback;
    if (value->is_number_integer() && !value->is_number_unsigned()) return value->get<std::int64_t>();
    const double real = gf(d, key, NAN);
    if (std::isnan(real)) return fallback;
    // Held inside the 64-bit range so that huge or infinite values stay defined.
    if (real >= 9223372036854775807.0) return INT64_MAX;
    if (real <= -9223372036854775808.0) return INT64_MIN;
    return static_cast<std::int64_t>(std::trunc(real));
}

bool gb(const Json& d, std::string_view key, bool fallback) {
    const Json* value = lookup(d, key);
    if (!value) return fallback;
    if (value->is_boolean()) return value->get<bool>();
    if (value->is_number()) return value->get<double>() != 0;
    return fallback;
}

void s(Json& d, std::string_view key, Json v) {
    if (!d.is_object()) return;
    if (Json* value = lookup(d, key)) {
        *value = std::move(v);
    } else {
        d[std::string(key)] = std::move(v);
    }
}

void add(Json& d, std::string_view key, double n) { s(d, key, capped_sum(gf(d, key), n)); }

Json& sub(Json& d, std::string_view key) {
    Json* value = lookup(d, key);
    if (value && value->is_object()) return *value;
    s(d, key, Json::object());
    value = lookup(d, key);
    if (value) return *value;
    static Json detached;  // `d` is no map: hand back a scratch map nobody keeps
    detached = Json::object();
    return detached;
}

}  // namespace GameBridge
