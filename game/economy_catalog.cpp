// Reading data/upgrades.json into the coin-upgrade catalogue, and the catalogue
// the game runs with.
#include <algorithm>
#include <cstdio>
#include <optional>

#include "game/catalog_reader.h"
#include "game/economy.h"
#include "game/file_io.h"
#include "game/resources.h"

namespace {

using nlohmann::json;

// The file's text as an object with an "upgrades" array; otherwise the error line
// is printed and none returned. Each part of the catalogue reads the file on its own.
std::optional<json> read_catalog_object(std::string_view text, std::string_view path) {
    auto parsed = CatalogReader::parse_object(text);
    if (!parsed || !parsed->contains("upgrades") || !(*parsed)["upgrades"].is_array()) {
        std::fprintf(stderr, "Economy: could not load %.*s\n", static_cast<int>(path.size()), path.data());
        return std::nullopt;
    }
    return parsed;
}

// "requires": an object naming an upgrade by text and a level; anything else is none.
// A fractional level asks for the next whole one, as a comparison with it would.
std::optional<UpgradeRequirement> requirement_of(const json& entry) {
    const auto it = entry.find("requires");
    if (it == entry.end() || !it->is_object()) return std::nullopt;
    if (!it->contains("id") || !(*it)["id"].is_string()) return std::nullopt;
    const double level = std::ceil(CatalogReader::number_or(*it, "level", 0));
    return UpgradeRequirement{(*it)["id"].get<std::string>(),
                              std::max<std::int64_t>(0, CatalogReader::whole_part(level))};
}

// "cap": used only when both its numbers are there.
std::optional<UpgradeCap> cap_of(const json& entry) {
    const auto it = entry.find("cap");
    if (it == entry.end() || !it->is_object()) return std::nullopt;
    const auto base = it->find("base");
    const auto per = it->find("perPrestige");
    if (base == it->end() || per == it->end() || !base->is_number() || !per->is_number()) {
        return std::nullopt;
    }
    return UpgradeCap{base->get<double>(), per->get<double>()};
}

void read_upgrades(std::string_view text, std::string_view path, UpgradeCatalog& catalog) {
    const auto file = read_catalog_object(text, path);
    if (!file) return;
    CatalogReader::read_upgrade_list((*file)["upgrades"], catalog.upgrades, catalog.index_by_id, {"Economy", path},
                                     [](const json& entry, UpgradeDef& def) {
                                         def.requirement = requirement_of(entry);
                                         def.category = CatalogReader::text_or(entry, "category");
                                         def.tab = CatalogReader::text_or(entry, "tab");
                                         def.cap = cap_of(entry);
                                     });
}

// Entries that are not texts cannot name an upgrade and are skipped.
void read_toggleable(std::string_view text, std::string_view path, UpgradeCatalog& catalog) {
    const auto file = read_catalog_object(text, path);
    if (!file) return;
    const auto it = file->find("toggleable");
    if (it == file->end() || !it->is_array()) return;
    for (const auto& id : *it) {
        if (id.is_string()) catalog.toggleable.push_back(id.get<std::string>());
    }
}

CatalogReader::CatalogSlot<UpgradeCatalog> running_catalog;

}  // namespace

const UpgradeDef* UpgradeCatalog::find(std::string_view id) const {
    return CatalogReader::find_by_id(upgrades, index_by_id, id);
}

namespace Economy {

UpgradeCatalog parse_catalog(std::string_view text, std::string_view path) {
    UpgradeCatalog catalog;
    read_upgrades(text, path, catalog);
    read_toggleable(text, path, catalog);
    return catalog;
}

UpgradeCatalog load_catalog(const std::string& path) {
    return parse_catalog(FileIo::read_file(path).value_or(""), path);
}

const UpgradeCatalog& catalog() {
    return running_catalog.get([] { return load_catalog(Resources::path_of("data/upgrades.json")); });
}

void set_catalog(UpgradeCatalog loaded) { running_catalog.set(std::move(loaded)); }

const std::vector<UpgradeDef>& upgrades() { return catalog().upgrades; }

const UpgradeDef* find_upgrade(std::string_view id) { return catalog().find(id); }

bool is_toggleable(std::string_view id) {
    const auto& ids = catalog().toggleable;
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

double clamp_level(std::string_view id, double level) {
    const UpgradeDef* def = find_upgrade(id);
    return def ? CatalogReader::clamp_to_max_level(level, def->max_level) : level;
}

}  // namespace Economy
