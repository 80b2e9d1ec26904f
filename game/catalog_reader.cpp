#include "game/catalog_reader.h"

namespace CatalogReader {

namespace {

template <typename Json>
double number_in(const Json& obj, const char* key, double fallback) {
    if (!obj.is_object()) return fallback;
    const auto it = obj.find(key);
    return it != obj.end() && it->is_number() ? it->template get<double>() : fallback;
}

}  // namespace

std::optional<nlohmann::json> parse_object(std::string_view text) {
    if (text.empty()) return std::nullopt;
    nlohmann::json parsed = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (!parsed.is_object()) return std::nullopt;
    return parsed;
}

std::int64_t whole_part(double v) {
    constexpr double LIMIT = 9223372036854775807.0;
    if (std::isnan(v)) return 0;
    if (v >= LIMIT) return std::numeric_limits<std::int64_t>::max();
    if (v <= -LIMIT) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(v);
}

double number_or(const nlohmann::json& obj, const char* key, double fallback) {
    return number_in(obj, key, fallback);
}

double number_or(const nlohmann::ordered_json& obj, const char* key, double fallback) {
    return number_in(obj, key, fallback);
}

std::string text_or(const nlohmann::json& obj, const char* key, std::string fallback) {
    if (!obj.is_object()) return fallback;
    const auto it = obj.find(key);
    return it != obj.end() && it->is_string() ? it->get<std::string>() : fallback;
}

const nlohmann::ordered_json& member(const nlohmann::ordered_json& state, const char* key) {
    static const nlohmann::ordered_json NONE;
    if (!state.is_object()) return NONE;
    const auto it = state.find(key);
    return it == state.end() ? NONE : *it;
}

nlohmann::ordered_json& map_for_writing(nlohmann::ordered_json& state, const char* key) {
    nlohmann::ordered_json& value = state[key];
    if (!value.is_object()) value = nlohmann::ordered_json::object();
    return value;
}

double max_level_of(const nlohmann::json& entry) {
    const double v = number_or(entry, "maxLevel", -1);
    return v < 0 ? std::numeric_limits<double>::infinity() : v;
}

std::int64_t min_prestige_of(const nlohmann::json& entry) {
    const double v = number_or(entry, "minPrestige", 0);
    return std::isfinite(v) && v > 0 ? whole_part(std::floor(v)) : 0;
}

}  // namespace CatalogReader
