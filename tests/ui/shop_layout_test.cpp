// The panel as the player sees it with the game's own catalogue late in a game:
// at the narrowest and the widest side area, nothing on a card pokes out of it and
// the buy buttons of a page stand in one column.
#include <gtest/gtest.h>

#include "shop_fixture.h"

namespace {

platform::Rect on_screen(const kit::Widget& w) {
    const platform::Vec2 a = w.global_transform().apply({0, 0});
    const platform::Vec2 b = w.global_transform().apply({w.rect.w, w.rect.h});
    return {a.x, a.y, b.x - a.x, b.y - a.y};
}

// Every shown widget inside `card` that lies outside it, by more than rounding.
void outside(const kit::Widget& w, const platform::Rect& card, std::vector<std::string>& out) {
    for (const auto& c : w.children()) {
        if (!c->visible) continue;
        const platform::Rect r = on_screen(*c);
        if (r.x < card.x - 0.5 || r.x + r.w > card.x + card.w + 0.5) out.push_back(std::string(c->kind()));
        outside(*c, card, out);
    }
}

// The rows on show: hidden groups are left out.
void rows_of(kit::Widget& w, std::vector<UpgradeRow*>& out) {
    for (const auto& c : w.children()) {
        if (!c->visible) continue;
        if (auto* r = dynamic_cast<UpgradeRow*>(c.get())) out.push_back(r);
        rows_of(*c, out);
    }
}

}  // namespace

TEST(ShopLayout, CardsHoldTheirContentAndBuyButtonsLineUpAtEveryPanelWidth) {
    struct Case {
        const char* what;
        double prestiges;
        double level;  // of every upgrade, up to its maximum
        std::vector<std::pair<const char*, double>> more;
    };
    const Case cases[] = {
        {"late", 10, 5, {}},
        // Capped rows carry the cap hint beside the level; Multishot has a switch too.
        {"capped", 0, 1, {{"ballCap", 3}, {"multishot", 2}, {"minion", 5}}},
    };
    for (const Case& c : cases) {
        FakeShop game;
        GameState& s = game.state;
        s.prestiges = c.prestiges;
        s.wallet.coins = 150000.0;
        s.wallet.gems = 40.0;
        for (const auto& def : GB::upgrades()) s.upgrades.set(def.id, std::min(c.level, def.max_level));
        for (const auto& [id, level] : c.more) s.upgrades.set(id, level);
        s.unlocks = {true, true, true};
        game.recompute();
        for (const double width : {300.0, 420.0}) {
            kit::Root root{&UiTheme::build()};
            root.resize({width, 720});
            ShopPanel& panel = root.add<ShopPanel>();
            panel.clock_ms = [] { return std::int64_t{1} << 40; };
            panel.primary_held = [] { return false; };
            game.panel = &panel;
            panel.ctx = &game;
            for (const auto& tab : ShopPanel::TABS) {
                panel.select_tab(tab.id);
                root.update_and_layout(0);
                std::vector<UpgradeRow*> rows;
                rows_of(panel.content(), rows);
                double buy_right = -1;
                for (UpgradeRow* row : rows) {
                    SCOPED_TRACE(std::string(c.what) + ", " + std::string(tab.id) + " at " +
                                 std::to_string(int(width)) + ": " + row->id());
                    std::vector<std::string> out;
                    outside(*row, on_screen(*row), out);
                    EXPECT_TRUE(out.empty()) << out.size() << " parts stick out, the first a " << out.front();
                    if (row->teaser()) continue;
                    const platform::Rect buy = on_screen(row->buy_button());
                    if (buy_right < 0) buy_right = buy.x + buy.w;
                    EXPECT_NEAR(buy.x + buy.w, buy_right, 0.5);
                    EXPECT_NEAR(buy.w, row->buy_button().min_size.x, 0.5);
                }
            }
            game.panel = nullptr;
        }
    }
}
