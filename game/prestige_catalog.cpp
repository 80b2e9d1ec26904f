// Reading data/prestige.json into the gem-upgrade catalogue, and the catalogue
// the game runs with.
#include <cstdio>
#include <optional>

#include "game/catalog_reader.h"
#include "game/file_io.h"
#include "game/prestige.h"
#include "game/resources.h"

namespace {

// The one catalogue behind every shortcut below.
CatalogReader::CatalogSlot<PrestigeCatalog> running_catalog;

}  // namespace

const PrestigeUpgradeDef* PrestigeCatalog::find(std::string_view id) const {
    // The index holds positions in `upgrades`, so the two must change together. An unknown id
    // gives null, which callers test for.
    return CatalogReader::find_by_id(upgrades, index_by_id, id);
}

namespace Prestige {

PrestigeCatalog parse_catalog(std::string_view text, std::string_view path) {
    PrestigeCatalog catalog;
    const auto file = CatalogReader::parse_object(text);
    if (!file) {
        // A string_view need not end in a null character, so its length is passed along.
        std::fprintf(stderr, "Prestige: could not load %.*s\n", static_cast<int>(path.size()), path.data());
        return catalog;
    }
    // A threshold of 0 or less would hand out endless gems.
    const double threshold = CatalogReader::number_or(*file, "threshold", DEFAULT_THRESHOLD);
    // An infinite threshold would pass the comparison alone and make every finite amount of run
    // coins worth no gems.
    if (std::isfinite(threshold) && threshold > 0) catalog.threshold = threshold;
    const auto list = file->find("upgrades");
    // A missing or non-array list leaves no upgrades but keeps the threshold just read.
    if (list != file->end() && list->is_array()) {
        CatalogReader::read_upgrade_list(*list, catalog.upgrades, catalog.index_by_id, {"Prestige", path},
                                         [](const nlohmann::json&, PrestigeUpgradeDef&) {});
    }
    return catalog;
}

PrestigeCatalog load_catalog(const std::string& path) {
    // A file that cannot be read becomes empty text, which is no JSON object, so it ends in the
    // same message and defaults.
    return parse_catalog(FileIo::read_file(path).value_or(""), path);
}

const PrestigeCatalog& catalog() {
    // Loading sits in a callback so the path lookup and file read wait until the slot asks for
    // them; even a first prestige_threshold() can trigger them.
    return running_catalog.get([] { return load_catalog(Resources::path_of("data/prestige.json")); });
}

void set_catalog(PrestigeCatalog loaded) { running_catalog.set(std::move(loaded)); }

double prestige_threshold() { return catalog().threshold; }

const std::vector<PrestigeUpgradeDef>& prestige_upgrades() { return catalog().upgrades; }

const PrestigeUpgradeDef* find_prestige_upgrade(std::string_view id) { return catalog().find(id); }

double clamp_level(std::string_view id, double level) {
    const PrestigeUpgradeDef* def = find_prestige_upgrade(id);
    return def ? CatalogReader::clamp_to_max_level(level, def->max_level) : level;
}

}  // namespace Prestige
