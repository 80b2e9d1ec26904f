// The shop panel on a test window against a fake controller that owns a real game
// state and applies every command through the game's own functions, with a small
// coin and gem catalogue swapped in for the test.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "game/economy.h"
#include "game/game_bridge.h"
#include "game/prestige.h"
#include "kit/root.h"
#include "tests/scoped_catalogs.h"
#include "ui/shop_context.h"
#include "ui/shop_panel.h"
#include "ui/ui_theme.h"

namespace GB = GameBridge;

inline constexpr const char* SHOP_TEST_UPGRADES = R"({"toggleable":["lowGravity"],"upgrades":[
 {"id":"pegValue","name":"Peg Value","desc":"More coins per peg.","baseCost":10,"growth":2,"cap":{"base":6,"perPrestige":1},"category":"board","tab":"upgrades"},
 {"id":"bucketWidth","name":"Wide Bucket","desc":"A wider bucket.","baseCost":30,"growth":2,"maxLevel":8,"category":"bucket","tab":"upgrades"},
 {"id":"aim","name":"Aim","desc":"A longer preview.","baseCost":10,"growth":2,"maxLevel":10,"category":"ball","tab":"upgrades"},
 {"id":"ballCap","name":"Ball Cap","desc":"More balls at once.","baseCost":50,"growth":2,"maxLevel":10,"cap":{"base":3,"perPrestige":2},"category":"ball","tab":"upgrades"},
 {"id":"lowGravity","name":"Low Gravity","desc":"Slower falls.","baseCost":20,"growth":2,"maxLevel":8,"requires":{"id":"aim","level":1},"category":"ball","tab":"upgrades"},
 {"id":"mirror","name":"Mirror","desc":"A mirrored ball.","baseCost":500,"growth":1,"maxLevel":1,"minPrestige":1,"category":"ball","tab":"upgrades"},
 {"id":"green","name":"Power Peg","desc":"A green peg.","baseCost":100,"growth":1,"maxLevel":1,"category":"power","tab":"pegs"},
 {"id":"powerSplit","name":"Split Power","desc":"Balls split.","baseCost":200,"growth":1,"maxLevel":1,"requires":{"id":"green","level":1},"category":"power","tab":"pegs"},
 {"id":"bomb","name":"Bomb Peg","desc":"Boom.","baseCost":150,"growth":1,"maxLevel":1,"category":"bomb","tab":"pegs"},
 {"id":"minion","name":"Minion","desc":"Drops balls.","baseCost":40,"growth":2,"maxLevel":25,"cap":{"base":5,"perPrestige":3},"category":"minion","tab":"minions"},
 {"id":"minionSpeed","name":"Quick Minions","desc":"Faster drops.","baseCost":60,"growth":2,"maxLevel":30,"requires":{"id":"minion","level":1},"category":"minion","tab":"minions"},
 {"id":"minionAim","name":"Minion Aim","desc":"Aimed drops.","baseCost":80,"growth":2,"maxLevel":4,"minPrestige":1,"category":"minion","tab":"minions"}]})";

inline constexpr const char* SHOP_TEST_GEMS = R"({"threshold":100000,"upgrades":[
 {"id":"gCheaper","name":"Bargain Hunter","desc":"Cheaper prices.","baseCost":12,"growth":2,"maxLevel":10},
 {"id":"gSpeed","name":"Time Warp","desc":"Faster game.","baseCost":5,"growth":2,"maxLevel":2},
 {"id":"gBlueprints","name":"Blueprints","desc":"Choose the board.","baseCost":10,"growth":1,"maxLevel":1,"minPrestige":2},
 {"id":"gVault","name":"Jackpot Vault","desc":"The end.","baseCost":500,"growth":1,"maxLevel":1,"minPrestige":5}]})";

// The game's catalogues swapped for the fixtures while it lives.
class ShopCatalogs : public ScopedCatalogs {
public:
    ShopCatalogs()
        : ScopedCatalogs(Economy::parse_catalog(SHOP_TEST_UPGRADES, "shop test upgrades"),
                         Prestige::parse_catalog(SHOP_TEST_GEMS, "shop test gems")) {}
};

// A controller that does what the real one does to the state, and records the rest.
class FakeShop : public ShopContext {
public:
    GameState state = Save::default_state(0, 1);
    Stats stats;
    double cps_total = 0;
    IncomeHistory income;
    ShopPanel* panel = nullptr;
    std::vector<std::string> calls;

    FakeShop() { recompute(); }
    void recompute() { stats = GB::compute_stats(state); }
    // What the controller's unlock check does after a purchase and every second.
    void check_unlocks() {
        const auto ids = GB::update_unlocks(state);
        if (!ids.empty() && panel) panel->on_tabs_unlocked(ids);
    }
    // The confirmed reshape.
    void reshape() {
        state = GB::do_prestige(state);
        recompute();
        if (panel) panel->invalidate();
    }
    void replace_state(GameState next) {
        state = std::move(next);
        recompute();
        if (panel) panel->invalidate();
    }

    const GameState& get_state() const override { return state; }
    const Stats& get_stats() const override { return stats; }
    double get_cps_total() const override { return cps_total; }
    const IncomeHistory& income_history() const override { return income; }
    void buy(const std::string& id) override {
        if (!GB::buy(state, id)) return;
        recompute();
        check_unlocks();
    }
    void buy_bulk(const std::string& id) override {
        if (GB::buy_bulk(state, id, state.settings.buy_amount) == 0) return;
        recompute();
        check_unlocks();
    }
    void set_buy_amount(BuyAmount amount) override { state.settings.buy_amount = amount; }
    void buy_prestige(const std::string& id) override {
        if (!GB::buy_prestige(state, id)) return;
        recompute();
        if (id == GB::vault_id() && panel) panel->invalidate();
    }
    void prestige() override { calls.push_back("prestige"); }
    void equip_power(const std::string& power) override {
        state.equipped_power = power_from_name(power);
        recompute();
    }
    void toggle_upgrade(const std::string& id) override {
        GB::flip_toggle(state, id);
        recompute();
    }
    void set_board_choice(std::optional<std::int64_t> pattern) override {
        GB::set_board_choice(state, pattern ? std::optional<double>(static_cast<double>(*pattern)) : std::nullopt);
    }
    void toggle_sound() override { state.settings.sound = !state.settings.sound; }
    void toggle_reduced_motion() override { state.settings.reduced_motion = !state.settings.reduced_motion; }
    void set_notation(Numbers::Notation notation) override { state.settings.notation = notation; }
    void toggle_peg_symbols() override { state.settings.peg_symbols = !state.settings.peg_symbols; }
    void set_interface_size(std::int64_t percent) override { state.settings.interface_size = percent; }
    void set_speed(std::int64_t speed) override { state.settings.speed = std::min(speed, stats.max_speed); }
    std::string export_save() override { return GB::export_save(state); }
    // The controller asks before an import replaces the game: answering Replace is
    // calling this, which is empty until a readable text was imported.
    std::function<void()> replace_on_import;
    bool import_save(std::string_view text, std::function<void()> imported) override {
        auto next = GB::import_save(text);
        if (!next) return false;
        replace_on_import = [this, next = std::move(*next), imported] {
            if (imported) imported();
            replace_state(next);
        };
        return true;
    }
    void hard_reset() override { calls.push_back("hard_reset"); }
    void show_ending() override { calls.push_back("show_ending"); }
};

// The panel in the side area of a window, wired to the fake controller, with a
// clock and a primary button the test moves by hand.
struct ShopFixture {
    ShopCatalogs catalogs;
    FakeShop game;
    kit::Root root{&UiTheme::build()};
    ShopPanel* panel = nullptr;
    std::int64_t now_ms = 1000;
    bool held = false;

    explicit ShopFixture(double width = 360, double height = 720) {
        root.resize({width, height});
        panel = &root.add<ShopPanel>();
        panel->clock_ms = [this] { return now_ms; };
        panel->primary_held = [this] { return held; };
        panel->copy_to_clipboard = [this](const std::string& text) {
            clipboard = text;
            return true;
        };
        panel->read_clipboard = [this](std::function<void(platform::ClipboardText)> done) {
            clipboard_read = std::move(done);
        };
        game.panel = panel;
        panel->ctx = &game;
        frame();
        panel->select_tab("upgrades");  // holds and builds against the test's clock
        frame();
    }
    std::string clipboard;
    // The Paste button's read, waiting for the test to answer it as a browser would.
    std::function<void(platform::ClipboardText)> clipboard_read;

    // One displayed frame: animations, layout and the end-of-frame disposal.
    void frame(double dt = 0) { root.update_and_layout(dt); }
    // Time passing with the panel refreshed ten times a second, as the controller does.
    void play(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += 0.1) {
            now_ms += 100;
            panel->refresh();
            frame(0.1);
        }
    }
    void set_coins(double coins) { game.state.wallet.coins = coins; }
    void set_level(const std::string& id, double lv) {
        game.state.upgrades.set(id, lv);
        game.recompute();
    }
    void set_gem_level(const std::string& id, double lv) {
        game.state.prestige_upgrades.set(id, lv);
        game.recompute();
    }
    void unlock(const std::string& tab) { *game.state.unlocks.find(tab) = true; }

    // Scrolls the page to the widget, as the player would.
    void scroll_to(kit::Widget& w) {
        frame();
        for (const kit::Widget* up = &w; up; up = up->parent()) {
            if (up != &panel->content()) continue;
            const double top = w.global_transform().apply({0, 0}).y - up->global_transform().apply({0, 0}).y;
            panel->scroll().set_offset(top - 10);
            frame();
        }
    }
    // Scrolls to the widget and clicks it.
    void click(kit::Widget& w) {
        scroll_to(w);
        const platform::Vec2 p = w.global_transform().apply({w.rect.w / 2, w.rect.h / 2});
        root.pointer({platform::PointerKind::press, p, true});
        root.pointer({platform::PointerKind::release, p, true});
    }
    void hover(kit::Widget& w) {
        frame();
        root.pointer({platform::PointerKind::motion, w.global_transform().apply({4, 4}), true});
        frame();
    }

    // Every row of the page now built, in tree order.
    std::vector<UpgradeRow*> rows() {
        std::vector<UpgradeRow*> out;
        collect(panel->content(), out);
        return out;
    }
    UpgradeRow* row(std::string_view id, bool teaser = false) {
        for (UpgradeRow* r : rows()) {
            if (r->id() == id && r->teaser() == teaser) return r;
        }
        return nullptr;
    }
    // The first button or label anywhere on the page whose text starts with `text`.
    kit::Button* button(std::string_view text) { return find<kit::Button>(panel->content(), text); }
    kit::Label* label(std::string_view text) { return find<kit::Label>(panel->content(), text); }

private:
    static void collect(kit::Widget& w, std::vector<UpgradeRow*>& out) {
        for (const auto& c : w.children()) {
            if (auto* r = dynamic_cast<UpgradeRow*>(c.get())) out.push_back(r);
            collect(*c, out);
        }
    }
    template <class T>
    static T* find(kit::Widget& w, std::string_view text) {
        for (const auto& c : w.children()) {
            if (auto* t = dynamic_cast<T*>(c.get())) {
                if (text_of(*t).rfind(text, 0) == 0) return t;
            }
            if (T* found = find<T>(*c, text)) return found;
        }
        return nullptr;
    }
    static std::string text_of(const kit::Button& b) { return b.text; }
    static std::string text_of(const kit::Label& l) { return l.text(); }
};

// Every widget of a subtree, for checking that nothing was made or destroyed.
inline void all_widgets(const kit::Widget& w, std::vector<const kit::Widget*>& out) {
    out.push_back(&w);
    for (const auto& c : w.children()) all_widgets(*c, out);
}
