// The prestige page: the Jackpot Vault card, the reshape section with its gem
// forecast, the next-board picker and the gem upgrades.
#include "game/game_bridge.h"
#include "ui/shop_icons.h"
#include "ui/shop_panel.h"
#include "ui/shop_widgets.h"
#include "ui/ui_theme.h"

namespace GB = GameBridge;
using namespace ShopWidgets;

namespace {

// The run's way to the next gem: a thin gem-coloured bar.
class GemBar : public kit::ProgressBar {
public:
    // Only the height is asked for; the width is whatever the parent gives.
    GemBar() { min_size.y = 10; }
    void draw(platform::Canvas& canvas) override {
        canvas.fill_rounded_rect({0, 0, rect.w, rect.h}, 4, platform::with_alpha(UiTheme::GEM, 0.14));
        // The clamp keeps the fill inside the track for values outside 0 to 1. At 0.25 a bar 200
        // wide is filled to 50, and at zero no fill is drawn.
        const double v = std::clamp(value, 0.0, 1.0);
        if (v > 0) canvas.fill_rounded_rect({0, 0, rect.w * v, rect.h}, 4, UiTheme::GEM);
    }
};

// Compares before writing, as this runs on every update and an unchanged label should be left
// alone.
void set_size(kit::Label& label, double size) {
    if (label.size_override != size) label.size_override = size;
}
void set_color(kit::Label& label, platform::Color c) {
    if (label.color_override != c) label.color_override = c;
}

}  // namespace

// The sections are added in the order they appear on the page. The vault is looked up by its id
// among the gem upgrades; if the catalogue has none, the page starts at the reshape heading.
void ShopPanel::_build_prestige(const GameState& state) {
    for (const PrestigeUpgradeDef& def : GB::prestige_upgrades()) {
        if (def.id == GB::vault_id()) {
            _vault_card(*_content, def);
            _gap(*_content, 4);
            break;
        }
    }
    _header(*_content, "Reshape the board");
    _reshape_section(*_content);
    _gap(*_content);
    _blueprint_picker(*_content);
    _gem_rows(state);
}

// Creates the widgets once, most of them without text, and leaves one updater to fill them from
// the state. The updater holds references to the widgets, so they must live as long as it can run.
void ShopPanel::_reshape_section(kit::Widget& parent) {
    auto& gems_line = parent.add<kit::HList>();
    auto& held = gems_line.add<kit::Label>();
    held.font_override = UiTheme::font(600);
    held.color_override = platform::hex("#bdf1ff");
    held.expand_h = true;
    auto& gain = gems_line.add<kit::Label>();
    gain.color_override = UiTheme::GEM;
    auto& payout = parent.add<kit::Label>();
    payout.font_override = UiTheme::font(700);
    payout.wrap = true;
    auto& next_gem = parent.add<kit::Label>();
    next_gem.color_override = platform::hex("#d7f7ff");
    next_gem.size_override = 13;
    next_gem.wrap = true;
    auto& bar = parent.add<GemBar>();
    kit::Label& longer = _dim(parent);
    kit::Button& reshape = _button(parent, "Reshape the board", "PrimaryButton");
    reshape.min_size.y = 52;
    reshape.size_override = 19;
    reshape.on_pressed = [this] { _ctx().prestige(); };
    kit::Label& note = _dim(parent);
    _dim(parent,
         "Resets coins, coin upgrades and minions. Keeps gems, gem upgrades, stats and settings. Each reshape "
         "brings a new peg pattern.");

    // Read once while the page is built and captured by value, unlike the figures below, which are
    // worked out again on each update.
    const double threshold = GB::prestige_threshold();
    _add_updater([&held, &gain, &payout, &next_gem, &bar, &longer, &reshape, &note, threshold](const GameState& state,
                                                                                               const Stats&) {
        const double avail = GB::gems_available(state);
        const bool can = GB::can_prestige(state);
        const double run = state.wallet.run_coins;
        // Being allowed to reshape is not enough: with no gem to gain the button stays disabled,
        // and the note at the end says what is missing.
        const bool ready = can && avail > 0;
        set_text(held, "Gems: " + GB::fmt(state, state.wallet.gems));
        set_text(gain, "+" + GB::fmt(state, avail) + " on reshape");
        set_disabled(reshape, !ready);
        if (ready) {
            set_text(payout, "Reshape now: +" + GB::counted(GB::fmt(state, avail), "gem"));
            set_size(payout, 24);
            set_color(payout, UiTheme::GOLD);
        } else {
            set_text(payout,
                     "Not yet: reshape unlocks at " + GB::counted(GB::fmt(state, threshold), "coin") + " this run");
            set_size(payout, 15);
            set_color(payout, platform::hex("#9aa6d6"));
        }
        const NextGem next = GB::next_gem_at(state);
        set_text(next_gem,
                 "Next gem at " + GB::fmt(state, next.coins_needed) + " · " + GB::fmt(state, run) + " earned this run");
        if (bar.value != next.progress) bar.value = next.progress;
        // The labels count gems gained by reshaping, while the coin lookup takes the run's total,
        // including gems already earned in it. With 2 earned and 3 available the total is 5, so
        // the first offer reads +8 and asks for the coins of 10 gems.
        const double total = state.wallet.gems_earned_this_run + avail;
        set_text(longer, "Longer runs pay more: +" + GB::counted(GB::fmt(state, avail + 5), "gem") + " at " +
                             GB::fmt(state, GB::coins_for_gems(total + 5)) + ", +" + GB::fmt(state, avail + 20) +
                             " at " + GB::fmt(state, GB::coins_for_gems(total + 20)));
        set_text(note,
                 can && avail <= 0 ? "Earn more this run for the next gem (" + GB::fmt(state, run) + " so far)." : "");
        // Must follow the line that sets the text, since an empty note is hidden by testing the
        // new text.
        set_visible(note, !note.text().empty());
    });
}

// The section is built even when the player does not own the blueprints, and the updater hides it.
// Gaining them then shows the picker on the next update without building the page again.
void ShopPanel::_blueprint_picker(kit::Widget& parent) {
    auto& section = parent.add<kit::VList>();
    _header(section, "Next board");
    kit::Label& note = _dim(section);
    auto& grid = section.add<kit::Grid>(3);
    grid.h_gap = grid.v_gap = 6;
    _gap(section);

    // The helper captures the local grid by reference and so is used only within this call. The
    // press handler outlives the call, so it takes the choice by value and refers only to the
    // panel and its own button.
    auto chip = [&](std::string text, std::optional<std::int64_t> choice) -> kit::Button& {
        kit::Button& b = _button(grid, std::move(text), "ChipButton");
        b.size_override = 14;
        b.min_size.y = 52;
        b.clip_text = true;
        b.on_pressed = [this, choice, &b] {
            // The command comes before the refresh, so that the updaters read the new choice and
            // light the right chip.
            _ctx().set_board_choice(choice);
            pop(b, 1.08);
            refresh();
        };
        return b;
    };
    kit::Button& cycle = chip("Cycle\nnext in order", std::nullopt);
    // A chip's position here is its pattern index, which the updater relies on. The cycle chip is
    // kept apart, as it would shift each index by one.
    std::vector<kit::Button*> patterns;
    for (std::int64_t i = 0; i < GB::pattern_count(); ++i) {
        kit::Button& b = chip(std::string(GB::pattern_name(i)), i);
        b.icon = ShopIcons::lock();
        patterns.push_back(&b);
    }
    _add_updater([&section, &note, &cycle, patterns](const GameState& state, const Stats&) {
        const bool owned = GB::has_blueprints(state);
        set_visible(section, owned);
        // Nothing below is seen while the section is hidden, so the chips keep their last look
        // until the blueprints are owned.
        if (!owned) return;
        const std::optional<std::int64_t> choice = GB::board_choice(state);
        const std::int64_t current = GB::current_pattern(state);
        set_variation(cycle, choice ? "ChipButton" : "ChipActive");
        for (std::size_t n = 0; n < patterns.size(); ++n) {
            kit::Button& b = *patterns[n];
            const auto i = static_cast<std::int64_t>(n);
            const bool seen = GB::pattern_seen(state, i);
            set_disabled(b, !seen);
            // True only when the icon disagrees with the state: a seen pattern that still has the
            // lock, or an unseen one without it. Otherwise the picture is not assigned again.
            if (seen == !b.icon.empty()) b.icon = seen ? platform::Picture() : ShopIcons::lock();
            set_tooltip(b, seen ? "" : "Reach this pattern by reshaping to unlock it");
            // With no choice made the comparison is false for each index, so only the cycle chip
            // is lit. A chosen pattern that is not seen stays unlit too.
            set_variation(b, seen && choice == i ? "ChipActive" : "ChipButton");
            // Being unseen is tested first and hides the number even for the current pattern.
            // Indices start at 0 but labels at 1, so index 0 reads #1.
            const std::string second = !seen          ? "not seen yet"
                                       : i == current ? "#" + std::to_string(i + 1) + " · playing"
                                                      : "#" + std::to_string(i + 1);
            set_text(b, std::string(GB::pattern_name(i)) + "\n" + second);
        }
        set_text(note, choice ? "Your next reshape builds " + std::string(GB::pattern_name(*choice)) + "."
                              : "Your next reshape moves on to the next pattern in order.");
    });
}

// One button serves two states: it buys the vault until it is opened and shows the ending
// afterwards. The updater keeps a reference to the definition, so the one passed in must outlive
// the card.
void ShopPanel::_vault_card(kit::Widget& parent, const PrestigeUpgradeDef& def) {
    auto& card = parent.add<kit::Panel>("VaultCard");
    auto& box = card.add<kit::VList>();
    box.separation = 4;
    auto& kicker = box.add<kit::Label>("THE FINAL PRIZE", "HeaderLabel");
    kicker.color_override = platform::hex("#e3a61e");
    auto& name = box.add<kit::Label>(def.name.empty() ? "Jackpot Vault" : def.name);
    name.font_override = UiTheme::font(700);
    name.size_override = 24;
    name.color_override = platform::hex("#ffe9a6");
    name.wrap = true;
    kit::Label& desc = _dim(box, def.desc);
    desc.color_override = platform::hex("#e8d6a6");
    auto& progress = box.add<kit::Label>();
    progress.size_override = 14;
    progress.color_override = UiTheme::GOLD;
    kit::Button& open = _button(box, "Open the Vault", "GoldButton");
    open.min_size.y = 50;
    open.size_override = 18;
    const std::string id = def.id;
    open.on_pressed = [this, id] {
        // The state is read at the moment of the press, not when the card was built, so the same
        // handler is right before and after the purchase.
        if (GB::vault_opened(_ctx().get_state())) {
            _ctx().show_ending();
            return;
        }
        _ctx().buy_prestige(id);
        refresh();
    };
    _add_updater([&card, &progress, &open, &def](const GameState& state, const Stats&) {
        // An opened vault returns before any price is worked out, and its button is enabled
        // whatever gems are left, since it now costs nothing to press.
        if (GB::vault_opened(state)) {
            set_variation(card, "VaultCard");
            set_text(open, "✓ Opened · view ending");
            set_disabled(open, false);
            set_text(progress, "");
            set_visible(progress, false);
            return;
        }
        const double price = GB::prestige_cost(def, GB::prestige_level(state, def.id));
        const double gems = state.wallet.gems;
        // Exactly the price is enough. With 120 gems against a price of 500 the button is locked
        // and disabled and the progress line shows 120 / 500; at 500 the card changes to its ready
        // look.
        const bool affordable = gems >= price;
        set_variation(card, affordable ? "VaultCardReady" : "VaultCard");
        set_text(open, (affordable ? "Open the Vault · " : "Locked · ") + GB::counted(GB::fmt(state, price), "gem"));
        set_disabled(open, !affordable);
        set_text(progress, affordable ? "Ready to open."
                                      : GB::fmt(state, gems) + " / " + GB::counted(GB::fmt(state, price), "gem"));
        set_visible(progress, true);
    });
}

// The sort kind is a field of the panel that the coin pages set to coin, so each page builder must
// set its own before adding rows. The affordable section is created first to stand above the
// group.
void ShopPanel::_gem_rows(const GameState& state) {
    _sort_kind = RowKind::gem;
    _affordable_section(*_content);
    Group& group = _category_group(*_content, "Gem upgrades");
    std::vector<RowDef> teasers;
    for (const PrestigeUpgradeDef& def : GB::prestige_upgrades()) {
        // The vault has its own card at the top of the page; without this it would be listed a
        // second time.
        if (def.id == GB::vault_id()) continue;
        // Upgrades still locked are collected and added after the loop, so they follow the usable
        // rows while keeping catalogue order.
        if (!GB::gem_unlocked(def, state)) {
            teasers.push_back({nullptr, &def});
            continue;
        }
        _sortable_row(UpgradeRow::create(def), {nullptr, &def}, group, _gem_new);
    }
    _add_teasers(group, teasers);
}
