// The "Affordable now" section, category groups, teasers and the row ordering of
// the shop panel's pages.
#include <map>

#include "game/game_bridge.h"
#include "kit/root.h"
#include "ui/shop_panel.h"
#include "ui/shop_text.h"
#include "ui/shop_widgets.h"

namespace GB = GameBridge;
using namespace ShopWidgets;

// The section starts hidden, and _apply_order() shows it once a row is affordable. The header and
// list pointers are kept for that method, which does nothing while _aff_section is null.
kit::VList& ShopPanel::_affordable_section(kit::Widget& parent) {
    auto& section = parent.add<kit::VList>();
    _aff_header = &_header(section, "Affordable now");
    _aff_rows = &section.add<kit::VList>();
    _gap(section);
    section.visible = false;
    _aff_section = &section;
    return section;
}

// Groups sit behind unique_ptr, so the returned reference stays valid while _groups grows.
ShopPanel::Group& ShopPanel::_category_group(kit::Widget& parent, std::string_view title) {
    auto group = std::make_unique<Group>();
    group->box = &parent.add<kit::VList>();
    if (!title.empty()) _header(*group->box, title);
    group->rows = &group->box->add<kit::VList>();
    _groups.push_back(std::move(group));
    return *_groups.back();
}

void ShopPanel::_add_teasers(Group& group, const std::vector<RowDef>& defs) {
    if (defs.empty()) return;
    // Keeps the box visible in _apply_order() even when every sortable row has moved out of it.
    group.keep = true;
    auto& list = group.box->add<kit::VList>();
    const auto& kids = group.box->children();
    // Puts the teaser list directly after the sortable rows: with a header at index 0 and the rows
    // at 1, it lands at 2.
    for (std::size_t i = 0; i < kids.size(); ++i) {
        if (kids[i].get() == group.rows) group.box->move_child(list, i + 1);
    }
    for (const RowDef& def : defs) {
        list.add_child(def.coin ? UpgradeRow::create_teaser(*def.coin) : UpgradeRow::create_teaser(*def.gem));
    }
}

// group.rows is stored as the row's home, the list it returns to when it stops being affordable.
void ShopPanel::_register_sortable(RowDef def, UpgradeRow& row, Group& group) {
    _sortables.push_back({def.id(), def, &row, group.rows, _sortables.size()});
}

UpgradeRow& ShopPanel::_upgrade_row(const UpgradeDef& def, Group& group) {
    UpgradeRow& row = _sortable_row(UpgradeRow::create(def), RowDef{&def, nullptr}, group, _new_ids);
    row.toggle_pressed = [this](const std::string& id) {
        _new_ids.erase(id);
        _hold_resort();
        _ctx().toggle_upgrade(id);
        refresh();
    };
    return row;
}

// Takes ownership into the group's list and wires the row's callbacks. They capture marks by
// reference, so that set must outlive the row.
UpgradeRow& ShopPanel::_sortable_row(std::unique_ptr<UpgradeRow> owned, RowDef def, Group& group,
                                     std::set<std::string>& marks) {
    UpgradeRow* row = owned.get();
    group.rows->add_child(std::move(owned));
    row->set_new(marks.count(def.id()) > 0);
    const bool gem = def.gem != nullptr;
    auto level_of = [this, gem](const std::string& id) {
        const GameState& state = _ctx().get_state();
        return gem ? GB::prestige_level(state, id) : GB::level(state, id);
    };
    row->buy_pressed = [this, row, gem, level_of, &marks](const std::string& id) {
        marks.erase(id);
        _hold_resort();
        // The level is read on both sides of the purchase, so a press that buys nothing does not
        // celebrate.
        const std::int64_t before = level_of(id);
        if (gem) {
            _ctx().buy_prestige(id);
        } else {
            _ctx().buy_bulk(id);
        }
        if (level_of(id) > before) row->celebrate();
        refresh();
    };
    row->hovered = [&marks](const std::string& id) { marks.erase(id); };
    _add_updater([row, &marks](const GameState& state, const Stats&) {
        // An id can leave marks without this row clearing its own tag, so the tag follows the set
        // here. It is only ever switched off.
        if (row->is_new() && !marks.count(row->id())) row->set_new(false);
        row->refresh(state);
    });
    _register_sortable(def, *row, group);
    return *row;
}

void ShopPanel::_hold_resort() { _hold_until_ms = clock_ms() + RESORT_DEBOUNCE_MS; }

// Rows stay put while a recent press holds the order or the primary button is down, so none slides
// away under the pointer.
void ShopPanel::_maybe_resort(const GameState& state) {
    if (_sortables.empty() || clock_ms() < _hold_until_ms || primary_held()) return;
    _apply_order(state);
}

void ShopPanel::_place(UpgradeRow& row, kit::VList& target, std::size_t index) {
    if (row.parent() != &target) {
        // A row moving to another list keeps the keyboard focus it holds.
        kit::Root* root = row.root();
        kit::Widget* focused = root ? root->focused() : nullptr;
        // Finds out whether the focused widget is the row or inside it; up ends as null if not.
        // This has to precede detach(), which takes the row out of the tree.
        const kit::Widget* up = focused;
        while (up && up != &row) up = up->parent();
        auto owned = row.detach();
        target.add_child(std::move(owned));
        if (up) root->set_focus(focused);
    }
    // The row is already in target, so size() - 1 cannot wrap below zero.
    target.move_child(row, std::min(index, target.children().size() - 1));
}

void ShopPanel::_apply_order(const GameState& state) {
    if (_sortables.empty() || !_aff_section) return;
    std::vector<RowDef> defs;
    defs.reserve(_sortables.size());
    for (const Sortable& s : _sortables) defs.push_back(s.def);
    const RowOrder order = order_rows(defs, state, _sort_kind);
    std::string sig;
    // The signature lists the affordable ids in order. While it is unchanged no row is moved.
    for (const std::string& id : order.affordable) {
        if (!sig.empty()) sig += ',';
        sig += id;
    }
    if (sig == _order_sig) return;
    _order_sig = std::move(sig);

    std::vector<bool> placed(_sortables.size(), false);
    std::size_t at = 0;
    for (const std::string& id : order.affordable) {
        for (std::size_t i = 0; i < _sortables.size(); ++i) {
            // The placed flag lets two rows with the same id each take one entry of the list.
            if (!placed[i] && _sortables[i].id == id) {
                placed[i] = true;
                _place(*_sortables[i].row, *_aff_rows, at++);
                break;
            }
        }
    }
    // The other rows go home in registration order, counted per list. If B of A, B, C is
    // affordable, A gets index 0 and C gets 1.
    std::map<kit::VList*, std::size_t> next_in_home;
    for (std::size_t i = 0; i < _sortables.size(); ++i) {
        if (placed[i]) continue;
        const Sortable& s = _sortables[i];
        _place(*s.row, *s.home, next_in_home[s.home]++);
    }
    const std::size_t n = order.affordable.size();
    set_text(*_aff_header, ShopText::upper("Affordable now · " + std::to_string(n)));
    set_visible(*_aff_section, n > 0);
    for (const auto& g : _groups) set_visible(*g->box, !g->rows->children().empty() || g->keep);
}
