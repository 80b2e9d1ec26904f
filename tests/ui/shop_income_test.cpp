// The income graph of the Stats tab: what it shows of the controller's history, and
// that it does no work unless it is on screen and something changed.
#include <gtest/gtest.h>

#include "platform/offscreen.h"
#include "shop_fixture.h"
#include "ui/income_graph.h"

namespace {

IncomeGraph* find_graph(kit::Widget& w) {
    if (auto* g = dynamic_cast<IncomeGraph*>(&w)) return g;
    for (const auto& c : w.children()) {
        if (IncomeGraph* g = find_graph(*c)) return g;
    }
    return nullptr;
}

// A displayed frame, drawn.
void draw(ShopFixture& f, platform::OffscreenCanvas& off) {
    off.canvas().begin_frame(platform::BLACK);
    f.root.frame(0, off.canvas());
    off.canvas().end_frame();
}

// The Stats tab opened, scrolled to the graph and drawn once; none without a graph.
IncomeGraph* open_graph(ShopFixture& f, platform::OffscreenCanvas& off) {
    f.panel->select_tab("stats");
    IncomeGraph* graph = find_graph(f.panel->content());
    if (!graph) return nullptr;
    f.scroll_to(*graph);
    draw(f, off);
    return graph;
}

void earn(IncomeHistory& h, int seconds, double coins) {
    for (int i = 0; i < seconds; ++i) h.add_second(coins);
}

TEST(ShopIncome, NoGraphExistsAndNothingIsMadeWhileTheStatsTabIsClosed) {
    ShopFixture f;
    platform::OffscreenCanvas off(360, 720);
    EXPECT_EQ(find_graph(f.panel->content()), nullptr);
    const auto made = kit::Widget::made_count();
    for (int s = 0; s < 120; ++s) {
        f.game.income.add_second(5);
        if (s % 10 == 0) f.play(0.1);
    }
    draw(f, off);
    EXPECT_EQ(kit::Widget::made_count(), made);
    EXPECT_EQ(find_graph(f.panel->content()), nullptr);

    f.panel->select_tab("stats");
    IncomeGraph* graph = find_graph(f.panel->content());
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(graph->builds(), 0);  // built, not yet drawn
}

TEST(ShopIncome, TheGraphWorksOutItsLinesOnlyWhenTheHistoryOrItsSpanChanged) {
    ShopFixture f;
    platform::OffscreenCanvas off(360, 720);
    earn(f.game.income, 60, 10);
    IncomeGraph* graph = open_graph(f, off);
    ASSERT_NE(graph, nullptr);
    ASSERT_EQ(graph->builds(), 1);
    EXPECT_EQ(graph->line().size(), 4u);  // 60 s of the session in points of 15 s
    f.play(1);
    draw(f, off);
    EXPECT_EQ(graph->builds(), 1);  // nothing new: the lines stand
    earn(f.game.income, 15, 10);
    draw(f, off);
    EXPECT_EQ(graph->builds(), 2);
    EXPECT_EQ(graph->line().size(), 5u);

    f.click(*f.button("Last hour"));
    EXPECT_EQ(f.button("Last hour")->variation, "ChipActive");
    EXPECT_EQ(f.button("This session")->variation, "ChipButton");
    draw(f, off);
    EXPECT_EQ(graph->builds(), 3);
    EXPECT_EQ(graph->line().size(), 15u);  // 75 s in points of 5 s
    // The points stand at the right end of the hour, the newest at its edge.
    EXPECT_GT(graph->line().front().x, graph->rect.w / 2);
    EXPECT_LT(graph->line().back().x, graph->rect.w);
}

TEST(ShopIncome, ReshapesAreMarkedAndAWideRangeTurnsTheAxisLogarithmic) {
    ShopFixture f;
    platform::OffscreenCanvas off(360, 720);
    earn(f.game.income, 150, 2);
    f.game.income.mark_reshape();
    earn(f.game.income, 150, 5000);
    IncomeGraph* graph = open_graph(f, off);
    ASSERT_NE(graph, nullptr);
    EXPECT_TRUE(graph->scale().log);
    ASSERT_EQ(graph->reshape_xs().size(), 1u);
    // Halfway through the session, between the points before and after it.
    const double mark = graph->reshape_xs()[0];
    EXPECT_GT(mark, graph->line()[9].x);
    EXPECT_LT(mark, graph->line()[10].x);
    EXPECT_GT(graph->line()[9].y, graph->line()[10].y);  // more income stands higher
}

}  // namespace
