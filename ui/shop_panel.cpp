/*
 * Builds the panel's frame and tab buttons, and keeps the open page in step with the game through
 * one refresh cycle. refresh settles which tabs show, notes new upgrades and compares the page's
 * signature with the last one; only a difference disposes of the page and builds it again. The
 * updaters registered by the page then write the live values, and the tab dots come last.
 * select_tab and invalidate force a rebuild by emptying the stored signature. refresh does nothing
 * until the constructor has finished and ctx is set.
 */
#include "ui/shop_panel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/game_bridge.h"
#include "kit/root.h"
#include "platform/input.h"
#include "platform/system.h"
#include "ui/shop_text.h"
#include "ui/shop_widgets.h"
#include "ui/shop_wordmark.h"
#include "ui/ui_theme.h"

namespace GB = GameBridge;
using namespace ShopWidgets;

namespace {

// A tab button with its gold new-marker dot near the top-right corner.
class TabButton : public kit::Button {
public:
    explicit TabButton(std::string label) : kit::Button(std::move(label), "TabButton") {
        // Reads the button's own text, because label has been moved from. The "tab:" prefix keeps
        // this key apart from that of a page button with the same label.
        keyboard_reachable("tab:" + text);
        min_size.y = 44;
        expand_h = true;
        clip_text = true;
        dot = &add<kit::DrawArea>();
        dot->free_placement = true;
        dot->visible = false;
        dot->on_draw = [](platform::Canvas& c, platform::Vec2 size) {
            c.fill_circle({size.x / 2, size.y / 2}, 4, UiTheme::GOLD);
        };
    }
    void layout() override {
        // The dot is placed by hand from the button's current width, so it stays 4 units from the
        // right edge when the tabs share the row differently.
        dot->rect = {rect.w - 12, 6, 8, 8};
        kit::Button::layout();
    }
    kit::DrawArea* dot = nullptr;
};

// Takes whatever height the frame has left rather than its content's, so the page
// scrolls inside it.
class ScrollRoom : public kit::Widget {
public:
    ScrollRoom() { mouse_filter = kit::MouseFilter::ignore; }
    // Reports no size of its own, so a long page cannot push the frame taller; expand_v on this
    // widget gives it the height that is left.
    platform::Vec2 content_min_size() const override { return {}; }
    double height_for_width(double) const override { return min_size.y; }
};

// The wordmark picture fitted into its box, keeping its shape, centred.
void draw_wordmark(platform::Canvas& canvas, platform::Vec2 size) {
    const platform::Picture& pic = ShopWordmark::picture();
    if (pic.empty() || size.y <= 0) return;
    const double aspect = static_cast<double>(pic.width()) / pic.height();
    double h = size.y, w = h * aspect;
    if (w > size.x) {
        w = size.x;
        h = w / aspect;
    }
    canvas.picture(pic, {(size.x - w) / 2, (size.y - h) / 2, w, h});
}

}  // namespace

// The platform calls are stored as replaceable functions. ctx is still null here, so only the two
// tabs that need no unlock are shown, and the refresh inside select_tab returns at once because
// _built is set last.
ShopPanel::ShopPanel() {
    clock_ms = [] { return platform::tick_ms(); };
    primary_held = [] { return platform::primary_held(); };
    copy_to_clipboard = [](const std::string& text) { return platform::set_clipboard_text(text); };
    read_clipboard = [](std::function<void(platform::ClipboardText)> done) {
        platform::read_clipboard(std::move(done));
    };

    auto& margin = add<kit::Panel>();
    kit::StyleBox inset;
    inset.set_pad(8, 10);
    margin.box_override = inset;
    margin.mouse_filter = kit::MouseFilter::ignore;
    auto& frame = margin.add<kit::VList>();
    auto& mark = frame.add<kit::DrawArea>();
    mark.on_draw = draw_wordmark;
    _wordmark = &mark;
    _tabs_box = &frame.add<kit::HList>();
    auto& room = frame.add<ScrollRoom>();
    room.expand_v = true;
    _scroll = &room.add<kit::ScrollArea>();
    _content = &_scroll->add<kit::VList>();
    _content->separation = 8;

    for (const Tab& tab : TABS) {
        auto& button = _tabs_box->add<TabButton>(std::string(tab.label));
        const std::string id(tab.id);
        // Captures a copy of the id, so the handler does not depend on the loop's variables.
        button.on_pressed = [this, id] { select_tab(id); };
        _tab_buttons[id] = &button;
        _tab_dots[id] = button.dot;
    }
    // A starting height, used until update sees the real one from the root.
    on_window_resized(720);
    _update_tab_visibility();
    select_tab("upgrades");
    _built = true;
}

ShopPanel::~ShopPanel() = default;

void ShopPanel::on_window_resized(double height) {
    _window_h = height;
    set_visible(*_wordmark, height >= 420);
    // A height of 720 gives 79.2. Below about 509 the minimum of 56 applies, and above about 873
    // the maximum of 96.
    _wordmark->min_size.y = std::clamp(0.11 * height, 56.0, 96.0);
}

void ShopPanel::update(double dt) {
    (void)dt;
    // Compares heights every frame but does the resize work only on a change.
    if (kit::Root* r = root(); r && r->rect.h != _window_h) on_window_resized(r->rect.h);
}

// ---- Tabs

bool ShopPanel::is_tab_unlocked(std::string_view tab) const {
    if (tab == "upgrades" || tab == "stats") return true;
    if (!ctx) return false;
    const bool* unlocked = ctx->get_state().unlocks.find(tab);
    // A tab with no entry in the unlocks counts as locked.
    return unlocked && *unlocked;
}

std::string_view ShopPanel::tab_label(std::string_view id) {
    for (const Tab& tab : TABS)
        if (tab.id == id) return tab.label;
    return {};
}

kit::Button* ShopPanel::tab_button(std::string_view tab) const {
    const auto it = _tab_buttons.find(tab);
    return it == _tab_buttons.end() ? nullptr : it->second;
}

bool ShopPanel::is_tab_visible(std::string_view tab) const {
    const kit::Button* b = tab_button(tab);
    return b && b->visible;
}

bool ShopPanel::has_new_dot(std::string_view tab) const {
    const auto it = _tab_dots.find(tab);
    return it != _tab_dots.end() && it->second->visible;
}

// The signature holds one digit per tab in TABS order: "10001" when only the first and last are
// shown. The code below the comparison runs only when that set changes.
void ShopPanel::_update_tab_visibility() {
    std::string sig;
    int shown = 0;
    for (const Tab& tab : TABS) {
        const bool on = is_tab_unlocked(tab.id);
        // The lookup needs no check, because the constructor makes a button for every entry of
        // TABS.
        set_visible(*_tab_buttons.find(tab.id)->second, on);
        shown += on ? 1 : 0;
        sig += on ? '1' : '0';
    }
    if (sig == _visible_sig) return;
    // Stored before select_tab is called below: that call refreshes and comes back into this
    // method, which must then find nothing changed and return.
    _visible_sig = sig;
    // Drops the marks of tabs that have become locked again, so that they do not show an old dot
    // when next unlocked.
    std::erase_if(_unlock_new, [this](const std::string& id) { return !is_tab_unlocked(id); });
    // Three visible tabs keep the roomy size; from the fourth on, the buttons are 40 high with
    // gaps of 4.
    const bool compact = shown >= 4;
    for (auto& [id, button] : _tab_buttons) button->min_size.y = compact ? 40 : 44;
    _tabs_box->separation = compact ? 4 : 8;
    if (!is_tab_unlocked(_tab)) select_tab("upgrades");
}

// Ids that name no tab are skipped. The pulse comes after the visibility update, so it plays on a
// button that is already shown.
void ShopPanel::on_tabs_unlocked(const std::vector<std::string>& ids) {
    std::vector<kit::Button*> pulsed;
    for (const std::string& id : ids) {
        if (kit::Button* b = tab_button(id)) {
            _unlock_new.insert(id);
            pulsed.push_back(b);
        }
    }
    _update_tab_visibility();
    for (kit::Button* b : pulsed) _pulse(*b);
    refresh();
}

// Plays two beats, each growing to 1.12 and shrinking back to 1 in a quarter of a second each way,
// one second in all.
void ShopPanel::_pulse(kit::Button& button) {
    // A newer pulse silences the tweens of an older one still running.
    const int generation = ++_tab_pulses[&button];
    kit::Button* b = &button;
    // Each pulse raises the button's count. If a second pulse starts during the first, the first
    // one's steps see 1 against 2 and leave the scale alone.
    auto alive = [this, b, generation] { return _tab_pulses[b] == generation; };
    b->pivot_at_centre = true;
    b->scale = 1;
    auto grow = [b, alive](double t) {
        if (alive()) b->scale = 1 + 0.12 * std::sin(t * std::numbers::pi / 2);
    };
    auto shrink = [b, alive](double t) {
        if (alive()) b->scale = 1 + 0.12 * std::cos(t * std::numbers::pi / 2);
    };
    auto beat = [b, grow, shrink](std::function<void()> then) {
        b->animate(0, 1, 0.25, kit::Ease::linear, grow,
                   [b, shrink, then] { b->animate(0, 1, 0.25, kit::Ease::linear, shrink, then); });
    };
    // The second beat starts from the end of the first one's shrink, with nothing to follow it.
    beat([beat] { beat({}); });
}

// An unknown or locked tab leads to "upgrades", so _tab always names a tab that can be shown. Only
// the tab's unlock mark is dropped here; marks on its new rows stay, so its dot can return after
// the player leaves.
void ShopPanel::select_tab(std::string_view tab) {
    const bool known = tab_button(tab) != nullptr;
    _tab = known && is_tab_unlocked(tab) ? std::string(tab) : "upgrades";
    _unlock_new.erase(_tab);
    _hold_resort();
    for (auto& [id, button] : _tab_buttons) set_variation(*button, id == _tab ? "TabActive" : "TabButton");
    // Makes the refresh below rebuild even if the same tab is selected again.
    _sig.clear();
    // Must come before the refresh, since a rebuild keeps the scroll offset.
    _scroll->set_offset(0);
    refresh();
}

void ShopPanel::invalidate() {
    // A real signature starts with the tab's name and is never empty, so an empty one is sure to
    // differ.
    _sig.clear();
    _visible_sig.clear();
    refresh();
}

// ---- The refresh cycle

void ShopPanel::refresh() {
    if (!ctx || !_built) return;
    const GameState& state = ctx->get_state();
    const Stats& stats = ctx->get_stats();
    _update_tab_visibility();
    _track_new(state);
    std::string sig = _signature(state, stats);
    if (sig != _sig) {
        _sig = std::move(sig);
        _rebuild(state, stats);
    }
    // Runs in the same pass as a rebuild, so a new page never waits for its values. An updater
    // must not cause a rebuild, which would clear this list during the loop.
    for (const Updater& u : _updaters) u(state, stats);
    _maybe_resort(state);
    _update_tab_badges(state);
}

// The listed categories fix the order of the groups. Any further category found among the tab's
// upgrades is added once, in the order of the definitions.
std::vector<std::string> ShopPanel::_tab_categories(std::string_view tab) const {
    std::vector<std::string> cats;
    if (tab == "upgrades") cats = {"board", "ball", "bucket"};
    if (tab == "pegs") cats = {"lucky", "power", "bomb", "bolt", "magnet", "bumper", "portal"};
    if (tab == "minions") cats = {"minion"};
    for (const UpgradeDef& def : GB::upgrades()) {
        if (def.tab == tab && std::find(cats.begin(), cats.end(), def.category) == cats.end()) {
            cats.push_back(def.category);
        }
    }
    return cats;
}

// Holds only what changes a page's structure. Prices and levels are left out, since updaters can
// handle them. An upgrade that turns from teaser to visible moves from one list to the other, as
// from "pegs|a|b|" to "pegs|a,b||", and so causes a rebuild.
std::string ShopPanel::_signature(const GameState& state, const Stats& stats) const {
    if (_tab == "prestige") return "prestige|" + std::to_string(GB::reshapes(state));
    if (_tab != "upgrades" && _tab != "pegs" && _tab != "minions") return _tab;
    std::string visible, teasers, powers;
    auto append = [](std::string& list, std::string_view id) {
        if (!list.empty()) list += ',';
        list += id;
    };
    for (const UpgradeDef& def : GB::upgrades()) {
        if (def.tab != _tab) continue;
        if (GB::is_visible(def, state)) {
            append(visible, def.id);
        } else if (GB::is_teaser(def, state)) {
            append(teasers, def.id);
        }
    }
    if (_tab == "pegs" && GB::level(state, "green") >= 1) {
        for (PowerId p : stats.unlocked_powers) append(powers, name_of(p));
    }
    return _tab + "|" + visible + "|" + teasers + "|" + powers;
}

void ShopPanel::_rebuild(const GameState& state, const Stats& stats) {
    // The updaters and sortables point into the old page, so they are forgotten before its widgets
    // are disposed of.
    _updaters.clear();
    _sortables.clear();
    _groups.clear();
    _aff_section = nullptr;
    _aff_header = nullptr;
    _aff_rows = nullptr;
    _order_sig.clear();
    // The scroll area keeps its offset over the new content and limits it to the new
    // height at the next layout; select_tab has already put it back at the top.
    _content->dispose_children();
    if (_tab == "upgrades" || _tab == "pegs") {
        _build_shop(_tab, state, stats);
    } else if (_tab == "minions") {
        _build_minions(state);
    } else if (_tab == "prestige") {
        _build_prestige(state);
    } else {
        _build_stats();
    }
    _apply_order(state);
    ++_rebuilds;
}

// The first pass only records what is already there; without _initialised, everything owned at the
// start would be marked as new.
void ShopPanel::_track_new(const GameState& state) {
    for (const UpgradeDef& def : GB::upgrades()) {
        const double cap = GB::max_level_at(def, state);
        const auto seen_cap = _cap_seen.find(def.id);
        // A known upgrade is marked again when its level cap rises, say from 10 to 20. The first
        // sighting has no earlier cap and does not count as a rise.
        const bool cap_rose = seen_cap != _cap_seen.end() && cap > seen_cap->second;
        _cap_seen[def.id] = cap;
        const bool visible = GB::is_visible(def, state);
        if (_seen.count(def.id)) {
            if (cap_rose && _initialised && visible) _new_ids.insert(def.id);
            continue;
        }
        if (!visible) continue;
        _seen.insert(def.id);
        if (_initialised) _new_ids.insert(def.id);
    }
    for (const PrestigeUpgradeDef& def : GB::prestige_upgrades()) {
        // The vault is left out, so it never lights the Prestige dot as a new gem upgrade.
        if (def.id == GB::vault_id() || _gem_seen.count(def.id) || !GB::gem_unlocked(def, state)) continue;
        _gem_seen.insert(def.id);
        if (_initialised) _gem_new.insert(def.id);
    }
    _initialised = true;
}

void ShopPanel::_update_tab_badges(const GameState& state) {
    std::set<std::string, std::less<>> marked;
    for (const std::string& id : _new_ids) {
        if (const UpgradeDef* def = Economy::find_upgrade(id)) marked.insert(def->tab);
    }
    for (const Tab& tab : TABS) {
        const std::string_view id = tab.id;
        bool dot = false;
        if (id == "upgrades" || id == "pegs" || id == "minions") {
            dot = marked.count(id) || _unlock_new.count(id);
        } else if (id == "prestige") {
            // Prestige also gets a dot when a reset is possible and would bring at least some
            // gems, even if nothing there is new.
            const bool ready = GB::can_prestige(state) && GB::gems_available(state) > 0;
            dot = ready || _unlock_new.count(id) || !_gem_new.empty();
        }
        // The open tab never shows a dot. Stats has no branch above, so it never gets one either.
        set_visible(*_tab_dots.find(id)->second, dot && id != _tab);
    }
}

// ---- Widget factories

kit::Label& ShopPanel::_header(kit::Widget& parent, std::string_view text) {
    return parent.add<kit::Label>(ShopText::upper(text), "HeaderLabel");
}

kit::Label& ShopPanel::_dim(kit::Widget& parent, std::string_view text) {
    auto& label = parent.add<kit::Label>(std::string(text), "DimLabel");
    label.wrap = true;
    return label;
}

kit::Button& ShopPanel::_button(kit::Widget& parent, std::string text, std::string variation) {
    auto& button = parent.add<kit::Button>(std::move(text), std::move(variation));
    button.min_size.y = 44;
    // Uses the button's copy of the text, because the parameter was moved into it.
    button.keyboard_reachable(button.text);
    return button;
}

void ShopPanel::_gap(kit::Widget& parent, double height) {
    auto& gap = parent.add<kit::Widget>();
    gap.min_size.y = height;
    gap.mouse_filter = kit::MouseFilter::ignore;
}
