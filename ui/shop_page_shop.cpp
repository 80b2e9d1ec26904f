// The coin shop and peg shop pages, with the power picker of the peg shop, and the
// minions page.
#include "game/game_bridge.h"
#include "ui/shop_panel.h"
#include "ui/shop_text.h"
#include "ui/shop_widgets.h"

namespace GB = GameBridge;
using namespace ShopWidgets;

namespace {

// The upgrades of one tab and category, in catalogue order: rows and teasers.
struct CategoryDefs {
    // Points into the upgrade catalogue and owns nothing, so it must not outlive it.
    std::vector<const UpgradeDef*> rows;
    std::vector<RowDef> teasers;
    bool empty() const { return rows.empty() && teasers.empty(); }
};

// Visibility is tested first, so an upgrade is never both row and teaser; one that is neither is
// left out of the page.
CategoryDefs category_defs(std::string_view tab, std::string_view category, const GameState& state) {
    CategoryDefs out;
    for (const UpgradeDef& def : GB::upgrades()) {
        if (def.tab != tab || def.category != category) continue;
        if (GB::is_visible(def, state)) {
            out.rows.push_back(&def);
        } else if (GB::is_teaser(def, state)) {
            out.teasers.push_back({&def, nullptr});
        }
    }
    return out;
}

}  // namespace

// Builds the page from a snapshot: which rows, teasers and powers exist is decided here, and the
// updaters only change the look of what was built.
void ShopPanel::_build_shop(std::string_view tab, const GameState& state, const Stats& stats) {
    _sort_kind = RowKind::coin;
    _buy_amount_picker(*_content);
    _affordable_section(*_content);
    std::vector<std::string> powers;
    for (PowerId p : stats.unlocked_powers) powers.emplace_back(name_of(p));
    for (const std::string& cat : _tab_categories(tab)) {
        const CategoryDefs defs = category_defs(tab, cat, state);
        // The picker needs the green upgrade at level 1 or more and at least one unlocked power.
        // When it is due, the group is made even if the category has no upgrades to show.
        const bool picker = tab == "pegs" && cat == "power" && GB::level(state, "green") >= 1 && !powers.empty();
        if (defs.empty() && !picker) continue;
        Group& group = _category_group(*_content, ShopText::category_title(cat));
        if (picker) {
            group.keep = true;
            _power_picker(*group.box, powers);
            // Moves the picker, just added as the last child, up one place: with three children it
            // goes from index 2 to 1. The box must already hold a child, as the unsigned size less
            // 2 would wrap, and the rows must come later, or the last child would not be the
            // picker.
            group.box->move_child(*group.box->children().back(), group.box->children().size() - 2);
        }
        for (const UpgradeDef* def : defs.rows) _upgrade_row(*def, group);
        _add_teasers(group, defs.teasers);
        _gap(*group.box);
    }
}

void ShopPanel::_power_picker(kit::Widget& parent, const std::vector<std::string>& powers) {
    auto& box = parent.add<kit::VList>();
    _dim(box, "Equipped power (triggers on the green peg):");
    auto& chips = box.add<kit::FlowRow>();
    chips.h_gap = chips.v_gap = 6;
    std::vector<std::pair<std::string, kit::Button*>> made;
    for (const std::string& power : powers) {
        const std::string_view name = GB::power_name(power);
        // A power without a display name shows its id instead, with the description on a second
        // line.
        const std::string label =
            (name.empty() ? power : std::string(name)) + "\n" + std::string(GB::power_desc(power));
        kit::Button& chip = _button(chips, label, "ChipButton");
        chip.size_override = 14;
        chip.min_size = {118, 52};
        chip.on_pressed = [this, power, &chip] {
            _ctx().equip_power(power);
            pop(chip, 1.08);
            refresh();
        };
        made.emplace_back(power, &chip);
    }
    // The list is copied into the updater because the local one ends with this call.
    _add_updater([made](const GameState& state, const Stats& stats) {
        // The power held in the state wins; the one in the stats is used only when the state has
        // none.
        const std::optional<PowerId> chosen = state.equipped_power ? state.equipped_power : stats.equipped_power;
        const std::string_view equipped = chosen ? name_of(*chosen) : std::string_view();
        for (const auto& [power, chip] : made) set_variation(*chip, power == equipped ? "ChipActive" : "ChipButton");
    });
}

// The minion category comes first in an untitled group, made even when empty; the other categories
// follow under titles and are skipped when they have nothing to show.
void ShopPanel::_build_minions(const GameState& state) {
    _sort_kind = RowKind::coin;
    _buy_amount_picker(*_content);
    _affordable_section(*_content);
    _header(*_content, "Minions");
    auto& summary = _content->add<kit::Label>();
    summary.wrap = true;
    summary.color_override = platform::hex("#bff4ff");
    _add_updater([&summary](const GameState&, const Stats& stats) {
        set_text(summary, ShopText::minion_summary(stats.minion_count, stats.minion_interval));
    });
    const CategoryDefs minions = category_defs("minions", "minion", state);
    Group& main = _category_group(*_content, "");
    for (const UpgradeDef* def : minions.rows) _upgrade_row(*def, main);
    _add_teasers(main, minions.teasers);
    for (const std::string& cat : _tab_categories("minions")) {
        // Already shown in the group above; without this its rows would appear twice.
        if (cat == "minion") continue;
        const CategoryDefs defs = category_defs("minions", cat, state);
        if (defs.empty()) continue;
        Group& group = _category_group(*_content, ShopText::category_title(cat));
        _gap(*group.box);
        // The gap was appended, so it is moved to the top of the box. This has to happen before
        // the rows are added, while the gap is still the last child.
        group.box->move_child(*group.box->children().back(), 0);
        for (const UpgradeDef* def : defs.rows) _upgrade_row(*def, group);
        _add_teasers(group, defs.teasers);
    }
}
