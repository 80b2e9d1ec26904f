// What the coin and gem catalogues share: parsing a data file without exceptions
// and the fields both kinds of upgrade have.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

namespace CatalogReader {

// The parsed text when it is a JSON object; none for empty, malformed or other text.
std::optional<nlohmann::json> parse_object(std::string_view text);

// The whole part of a real toward zero, held inside the int64 range; NaN gives 0.
std::int64_t whole_part(double v);

// A number of a definition: its value, or the fallback when the key is missing,
// holds no finite number or `obj` is not an object.
double number_or(const nlohmann::json& obj, const char* key, double fallback);
std::string text_or(const nlohmann::json& obj, const char* key, std::string fallback = "");

// "maxLevel": absent, null, negative or not a number means unlimited.
double max_level_of(const nlohmann::json& entry);
// "minPrestige": the whole part of a finite number above 0, else 0.
std::int64_t min_prestige_of(const nlohmann::json& entry);

// The fields every upgrade entry has. A missing price reads as none that can be
// paid, so the upgrade is left out rather than free.
template <typename Def>
void read_common_fields(const nlohmann::json& entry, Def& def) {
    def.id = text_or(entry, "id");
    def.name = text_or(entry, "name");
    def.desc = text_or(entry, "desc");
    def.base_cost = number_or(entry, "baseCost", std::numeric_limits<double>::infinity());
    def.growth = number_or(entry, "growth", 1);
    def.max_level = max_level_of(entry);
    def.min_prestige = min_prestige_of(entry);
}

// Whether a price may be paid: a finite number above 0. Anything else (NaN, an
// infinity, 0 or less) would hand out coins or gems, or make them NaN, if paid.
inline bool payable(double price) { return std::isfinite(price) && price > 0; }

// Both fields that make an upgrade's prices are finite and above 0, so every level's
// price is above 0 too (or too large to afford).
template <typename Def>
bool has_prices(const Def& def) {
    return payable(def.base_cost) && payable(def.growth);
}

// Where a catalogue comes from, for its error lines: "Economy" and the file's path.
struct Source {
    std::string_view module;
    std::string_view path;
};

// One line on the error output for an upgrade left out of the catalogue.
void report_skipped(const Source& source, std::string_view id, std::string_view why);

// The entries of an "upgrades" array that can be upgrades at all: objects with a
// text "id". Anything else in the list is skipped, and so, with one error line,
// is an upgrade without proper prices.
template <typename Def, typename ReadEntry>
void read_upgrade_list(const nlohmann::json& list, std::vector<Def>& defs,
                       std::unordered_map<std::string, std::size_t>& index_by_id, const Source& source,
                       ReadEntry read_entry) {
    for (const auto& entry : list) {
        if (!entry.is_object() || !entry.contains("id") || !entry["id"].is_string()) continue;
        Def def;
        read_common_fields(entry, def);
        if (!has_prices(def)) {
            report_skipped(source, def.id, "its baseCost and growth must be finite numbers above 0");
            continue;
        }
        read_entry(entry, def);
        index_by_id[def.id] = defs.size();  // a later entry of the same id wins
        defs.push_back(std::move(def));
    }
}

// The definition indexed under `id`, or null.
template <typename Def>
const Def* find_by_id(const std::vector<Def>& defs, const std::unordered_map<std::string, std::size_t>& index_by_id,
                      std::string_view id) {
    const auto it = index_by_id.find(std::string(id));
    return it == index_by_id.end() ? nullptr : &defs[it->second];
}

// The catalogue a module runs with: read by `load` on first use, unless one was
// set before.
template <typename Catalog>
class CatalogSlot {
public:
    template <typename Load>
    const Catalog& get(Load load) {
        if (!_catalog) _catalog = load();
        return *_catalog;
    }
    void set(Catalog catalog) { _catalog = std::move(catalog); }

private:
    std::optional<Catalog> _catalog;
};

// ceil(base_cost · growth^level · discount), multiplied in that order.
inline double level_price(double base_cost, double growth, std::int64_t level, double discount) {
    return std::ceil(base_cost * std::pow(growth, static_cast<double>(level)) * discount);
}

// A level no higher than the most the shop could ever sell of an upgrade: the
// highest level below its maxLevel, plus one. Unlimited upgrades keep any level.
inline double clamp_to_max_level(double level, double max_level) {
    const double most = std::ceil(max_level);
    return level > most ? most : level;
}

}  // namespace CatalogReader
