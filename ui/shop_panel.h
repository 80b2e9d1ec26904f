// The side panel beside the board: the wordmark, a row of tab buttons and one
// scrolling page per tab (the coin shop, the peg shop, minions, prestige with the
// vault, stats with settings). A page is built once and then updated in place by
// the update actions it registers; it is rebuilt only when its signature changes.
// Everything is read through the context and changed only by its commands.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "kit/button.h"
#include "kit/label.h"
#include "kit/lists.h"
#include "kit/panel.h"
#include "kit/scroll_area.h"
#include "kit/simple_widgets.h"
#include "platform/system.h"
#include "ui/shop_context.h"
#include "ui/shop_order.h"
#include "ui/upgrade_row.h"

class ShopPanel : public kit::Panel {
public:
    struct Tab {
        std::string_view id;
        std::string_view label;
    };
    static constexpr std::array<Tab, 5> TABS = {
        {{"upgrades", "Shop"}, {"pegs", "Pegs"}, {"minions", "Minions"}, {"prestige", "Prestige"}, {"stats", "Stats"}}};
    static constexpr std::int64_t RESORT_DEBOUNCE_MS = 400;
    static constexpr std::array<std::int64_t, 3> SPEEDS = {1, 2, 4};
    // The buy amount chips stand small above the rows.
    static constexpr double BUY_AMOUNT_CHIP_W = 52;
    static constexpr double BUY_AMOUNT_CHIP_H = 30;

    ShopPanel();
    ~ShopPanel() override;

    // The button label of a tab ("Minions"); empty for an id that names no tab.
    static std::string_view tab_label(std::string_view id);

    // Set once by the controller, before the first refresh.
    ShopContext* ctx = nullptr;
    // The monotonic millisecond clock and the primary-button query; tests swap them.
    std::function<std::int64_t()> clock_ms;
    std::function<bool()> primary_held;
    // Where the export text goes; false when there is no clipboard.
    std::function<bool(const std::string&)> copy_to_clipboard;
    // Where the Paste button reads from: platform::read_clipboard, whose answer may
    // come frames later.
    std::function<void(std::function<void(platform::ClipboardText)>)> read_clipboard;

    void refresh();
    // The next refresh rebuilds the page and re-evaluates the tabs; then refreshes.
    void invalidate();
    void on_tabs_unlocked(const std::vector<std::string>& ids);
    void select_tab(std::string_view tab);
    // Puts the keyboard focus on the first buy button of the page that can be
    // pressed, scrolled into view; on a page with none, on the page's tab.
    void take_focus();
    // The visible window height in interface units: the wordmark's size follows it.
    void on_window_resized(double height);

    bool is_tab_unlocked(std::string_view tab) const;
    bool is_tab_visible(std::string_view tab) const;
    bool has_new_dot(std::string_view tab) const;
    const std::string& current_tab() const { return _tab; }
    const std::string& page_signature() const { return _sig; }

    // The parts, for the app and tests.
    kit::Button* tab_button(std::string_view tab) const;
    kit::HList& tabs_box() { return *_tabs_box; }
    kit::ScrollArea& scroll() { return *_scroll; }
    kit::VList& content() { return *_content; }
    kit::Widget& wordmark() { return *_wordmark; }
    // The affordable section of the page, none on pages without one.
    kit::VList* affordable_section() const { return _aff_section; }
    kit::Label* affordable_header() const { return _aff_header; }
    kit::VList* affordable_rows() const { return _aff_rows; }
    const std::set<std::string>& new_ids() const { return _new_ids; }
    const std::set<std::string>& gem_new() const { return _gem_new; }
    // How many pages have been built since the panel was made.
    int rebuild_count() const { return _rebuilds; }

    void update(double dt) override;

private:
    struct Sortable {
        std::string id;
        RowDef def;
        UpgradeRow* row = nullptr;
        kit::VList* home = nullptr;
        std::size_t index = 0;
    };
    struct Group {
        kit::VList* box = nullptr;
        kit::VList* rows = nullptr;
        bool keep = false;
    };
    using Updater = std::function<void(const GameState&, const Stats&)>;

    // Frame and tabs.
    void _update_tab_visibility();
    void _pulse(kit::Button& button);
    void _track_new(const GameState& state);
    void _update_tab_badges(const GameState& state);
    std::string _signature(const GameState& state, const Stats& stats) const;
    void _rebuild(const GameState& state, const Stats& stats);
    std::vector<std::string> _tab_categories(std::string_view tab) const;
    void _add_updater(Updater u) { _updaters.push_back(std::move(u)); }

    // Widget factories.
    kit::Label& _header(kit::Widget& parent, std::string_view text);
    kit::Label& _dim(kit::Widget& parent, std::string_view text = "");
    kit::Button& _button(kit::Widget& parent, std::string text, std::string variation = "");
    void _gap(kit::Widget& parent, double height = 6);

    // Ordering.
    kit::VList& _affordable_section(kit::Widget& parent);
    Group& _category_group(kit::Widget& parent, std::string_view title);
    void _add_teasers(Group& group, const std::vector<RowDef>& defs);
    void _register_sortable(RowDef def, UpgradeRow& row, Group& group);
    UpgradeRow& _upgrade_row(const UpgradeDef& def, Group& group);
    // A coin or gem row in its group, wired to buy and to forget its mark in `marks`
    // (the new coin upgrades or the new gem upgrades), and registered for ordering.
    UpgradeRow& _sortable_row(std::unique_ptr<UpgradeRow> row, RowDef def, Group& group, std::set<std::string>& marks);
    void _hold_resort();
    void _maybe_resort(const GameState& state);
    void _apply_order(const GameState& state);
    void _place(UpgradeRow& row, kit::VList& target, std::size_t index);

    // Pages.
    void _build_shop(std::string_view tab, const GameState& state, const Stats& stats);
    void _buy_amount_picker(kit::Widget& parent);
    void _power_picker(kit::Widget& parent, const std::vector<std::string>& powers);
    void _build_minions(const GameState& state);
    void _build_prestige(const GameState& state);
    void _reshape_section(kit::Widget& parent);
    void _blueprint_picker(kit::Widget& parent);
    void _vault_card(kit::Widget& parent, const PrestigeUpgradeDef& def);
    void _gem_rows(const GameState& state);
    void _build_stats();
    void _stats_table(kit::Widget& parent);
    void _income_section(kit::Widget& parent);
    void _settings(kit::Widget& parent);
    void _readability_settings(kit::Widget& parent);
    void _save_data(kit::Widget& parent);
    void _controls(kit::Widget& parent);
    // A two-column table: a dim caption taking the spare width, the value beside it.
    kit::VList& _table(kit::Widget& parent);
    kit::Label& _table_line(kit::Widget& table, std::string_view label, std::string_view value = "");

    ShopContext& _ctx() const { return *ctx; }

    std::string _tab = "upgrades";
    std::map<std::string, kit::Button*, std::less<>> _tab_buttons;
    std::map<std::string, kit::Widget*, std::less<>> _tab_dots;
    std::set<std::string, std::less<>> _unlock_new;
    std::map<kit::Button*, int> _tab_pulses;
    std::string _visible_sig;
    std::string _sig;
    std::vector<Updater> _updaters;
    std::set<std::string> _seen;
    std::set<std::string> _new_ids;
    std::map<std::string, double> _cap_seen;
    std::set<std::string> _gem_seen;
    std::set<std::string> _gem_new;
    bool _initialised = false;
    bool _built = false;

    std::vector<Sortable> _sortables;
    std::vector<std::unique_ptr<Group>> _groups;
    RowKind _sort_kind = RowKind::coin;
    kit::VList* _aff_section = nullptr;
    kit::Label* _aff_header = nullptr;
    kit::VList* _aff_rows = nullptr;
    std::string _order_sig;
    std::int64_t _hold_until_ms = 0;

    // The import outcome carried over the rebuild that a successful import causes.
    bool _import_succeeded = false;
    double _window_h = -1;
    int _rebuilds = 0;

    kit::Widget* _wordmark = nullptr;
    kit::HList* _tabs_box = nullptr;
    kit::ScrollArea* _scroll = nullptr;
    kit::VList* _content = nullptr;
};
