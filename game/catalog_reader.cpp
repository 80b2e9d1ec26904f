/*
 * Reads loosely typed JSON by falling back to a default where a key or type is wrong, so the
 * callers need no error handling of their own.
 */
#include "game/catalog_reader.h"

#include "game/json_number.h"

namespace CatalogReader {

std::optional<nlohmann::json> parse_object(std::string_view text) {
    if (text.empty()) return std::nullopt;
    // The final false turns exceptions off; malformed text then gives a discarded value, which is
    // no object and fails the next test.
    nlohmann::json parsed = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (!parsed.is_object()) return std::nullopt;
    return parsed;
}

std::int64_t whole_part(double v) {
    // As a double this rounds up to 2^63, so whatever passes both range tests fits the cast.
    constexpr double LIMIT = 9223372036854775807.0;
    if (std::isnan(v)) return 0;
    if (v >= LIMIT) return std::numeric_limits<std::int64_t>::max();
    if (v <= -LIMIT) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(v);
}

double number_or(const nlohmann::json& obj, const char* key, double fallback) {
    if (!obj.is_object()) return fallback;
    const auto it = obj.find(key);
    return it == obj.end() ? fallback : finite_number(*it).value_or(fallback);
}

std::string text_or(const nlohmann::json& obj, const char* key, std::string fallback) {
    if (!obj.is_object()) return fallback;
    const auto it = obj.find(key);
    return it != obj.end() && it->is_string() ? it->get<std::string>() : fallback;
}

double max_level_of(const nlohmann::json& entry) {
    const double v = number_or(entry, "maxLevel", -1);
    // 0 stays a real limit of no levels; only negatives mean unlimited.
    return v < 0 ? std::numeric_limits<double>::infinity() : v;
}

std::int64_t min_prestige_of(const nlohmann::json& entry) {
    const double v = number_or(entry, "minPrestige", 0);
    return std::isfinite(v) && v > 0 ? whole_part(std::floor(v)) : 0;
}

}  // namespace CatalogReader
