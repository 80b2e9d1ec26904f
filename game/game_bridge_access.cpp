/*
 * Converts names between snake_case and camelCase, and reads and writes JSON maps whose keys may
 * be stored in either form. Reads and writes alike go through lookup, which tries the key as given
 * and then its camelCase spelling; s writes into the slot lookup finds, while add and sub build on
 * s. Both spellers share one rule for where words start, since camelCase is made from the
 * snake_case words. The state kept between calls is a spelling memory per thread and direction,
 * plus one scratch map in sub.
 */
#include "game/game_bridge_access.h"

#include <cctype>
#include <cmath>
#include <functional>
#include <string>
#include <unordered_map>

#include "game/capped_sum.h"

namespace GameBridge {

namespace {

// The cast comes first in these helpers because the <cctype> functions are undefined for negative
// char values.
bool is_lower(char c) { return std::islower(static_cast<unsigned char>(c)) != 0; }
bool is_upper(char c) { return std::isupper(static_cast<unsigned char>(c)) != 0; }
bool is_digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
char to_lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }
char to_upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

// Where a new word starts inside a name, apart from underscores.
bool starts_word(std::string_view name, std::size_t i) {
    if (i == 0) return false;
    const char c = name[i];
    const char before = name[i - 1];
    const bool lower_next = i + 1 < name.size() && is_lower(name[i + 1]);
    // The last capital of a run opens the next word, so "HTTPServer" gives "http_server". A letter
    // or digit right after an underscore matches no rule here, so no underscore is doubled.
    if (is_upper(c)) return is_lower(before) || ((is_upper(before) || is_digit(before)) && lower_next);
    // "2nd" becomes "2_nd", but a lone letter after a digit stays attached: "5s" is unchanged.
    if (is_lower(c)) return is_digit(before) && lower_next;
    if (is_digit(c)) return is_lower(before) || is_upper(before);
    return false;
}

std::string spell_snake(std::string_view name) {
    std::string out;
    out.reserve(name.size() + 4);
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (starts_word(name, i)) out += '_';
        out += to_lower(name[i]);
    }
    return out;
}

std::string spell_camel(std::string_view key) {
    std::string out;
    out.reserve(key.size());
    bool first_word = true;
    bool word_start = true;
    // Going through snake_case first lets a key that is already camelCase keep its word breaks:
    // "runCoins" becomes "run_coins", then "runCoins" again.
    const std::string words = spell_snake(key);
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

// With is_transparent here and in equal_to<>, a find by string_view builds no temporary string.
struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};
using Spellings = std::unordered_map<std::string, std::string, KeyHash, std::equal_to<>>;

// The game spells the same few keys over and over, every frame, so each thread
// remembers the spellings it has worked out; past a bound, odd keys are spelled
// afresh each time instead of growing the memory.
constexpr std::size_t REMEMBERED_SPELLINGS = 4096;

std::string remembered(Spellings& memory, std::string_view key, std::string (*spell)(std::string_view)) {
    if (const auto it = memory.find(key); it != memory.end()) return it->second;
    std::string spelled = spell(key);
    if (memory.size() < REMEMBERED_SPELLINGS) memory.emplace(std::string(key), spelled);
    return spelled;
}

// The pointer leads into the map itself. An ordered_json object keeps its members in a vector, so
// adding a key can move them and leave earlier pointers dangling.
const Json* find_exact(const Json& d, std::string_view key) {
    const auto it = d.find(key);
    return it == d.end() ? nullptr : &*it;
}

}  // namespace

std::string snake_case(std::string_view name) {
    thread_local Spellings memory;
    return remembered(memory, name, spell_snake);
}

std::string event_type(const SimEvent& e) { return snake_case(e.type_name()); }

std::string camel_case(std::string_view key) {
    thread_local Spellings memory;
    return remembered(memory, key, spell_camel);
}

const Json* lookup(const Json& d, std::string_view key) {
    if (!d.is_object()) return nullptr;
    // The key as written wins when both forms are stored.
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
    // NaN marks a value gf cannot read, which a fallback of 0 could not be told apart from.
    // Unsigned integers also come this way, so one above INT64_MAX is clamped below instead of
    // wrapping negative.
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
    // s does nothing when `d` is no map, so a second miss means exactly that case.
    value = lookup(d, key);
    if (value) return *value;
    static Json detached;  // `d` is no map: hand back a scratch map nobody keeps
    // Each detached call empties the same map, so a reference from an earlier one loses its
    // entries.
    detached = Json::object();
    return detached;
}

}  // namespace GameBridge
