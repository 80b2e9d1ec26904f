// The income section of the Stats tab: the graph and the chips that choose its span.
#include "ui/income_graph.h"
#include "ui/shop_panel.h"
#include "ui/shop_widgets.h"

using namespace ShopWidgets;

// The graph is made before the chips, since their first look and their handlers need it, but it
// joins the box after them and so comes below their row.
void ShopPanel::_income_section(kit::Widget& parent) {
    _header(parent, "Income");
    auto& graph_box = parent.add<kit::VList>();
    graph_box.separation = 6;
    auto& chips = graph_box.add<kit::HList>();
    chips.separation = 6;
    kit::Label& caption = _dim(chips, "Coins / sec");
    caption.expand_h = true;
    caption.align_v = kit::Align::center;
    auto graph_owned = std::make_unique<IncomeGraph>(_ctx().income_history());
    IncomeGraph& graph = *graph_owned;
    graph.notation = _ctx().get_state().settings.notation;
    const std::pair<IncomeGraph::Span, const char*> spans[] = {{IncomeGraph::Span::session, "This session"},
                                                               {IncomeGraph::Span::hour, "Last hour"}};
    // The handlers are set in a second pass, once this list is complete: set in the first loop,
    // they would copy a list that lacks the later chips.
    std::vector<std::pair<IncomeGraph::Span, kit::Button*>> made;
    for (const auto& [span, label] : spans) {
        auto& chip = chips.add<kit::Button>(label, span == graph.span ? "ChipActive" : "ChipButton");
        chip.keyboard_reachable(std::string("income:") + label);
        chip.size_override = 13;
        chip.min_size = {0, BUY_AMOUNT_CHIP_H};
        made.emplace_back(span, &chip);
    }
    for (const auto& [span, chip] : made) {
        // The list is captured by copy because the local one ends with this call. The graph is
        // captured by reference, which stays valid when its unique_ptr moves into the box.
        chip->on_pressed = [&graph, made, span = span] {
            graph.span = span;
            for (const auto& [other, button] : made)
                set_variation(*button, other == span ? "ChipActive" : "ChipButton");
        };
    }
    graph_box.add_child(std::move(graph_owned));
    _dim(graph_box, "Kept while the game runs: a restart starts it afresh. Blue lines mark reshapes.");
}
