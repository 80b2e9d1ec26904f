// Where the keyboard focus lands when the player hands it to the shop: on the first
// buy button of the page that can be pressed, scrolled into view.
#include "kit/root.h"
#include "ui/shop_panel.h"

namespace {

// The first buy button that can be pressed in the shown part of `w`, in the order
// the page shows its rows.
kit::Button* first_buy_button(kit::Widget& w) {
    if (!w.visible) return nullptr;
    if (auto* row = dynamic_cast<UpgradeRow*>(&w)) {
        kit::Button& buy = row->buy_button();
        return buy.visible && !buy.disabled ? &buy : nullptr;
    }
    for (const auto& child : w.children())
        if (kit::Button* found = first_buy_button(*child)) return found;
    return nullptr;
}

}  // namespace

void ShopPanel::take_focus() {
    kit::Button* buy = first_buy_button(*_content);
    if (!buy) {
        // Nothing to buy on this page: the focus starts at its tab.
        if (kit::Button* tab = tab_button(_tab)) tab->grab_focus();
        return;
    }
    buy->grab_focus();
    double top = 0;
    for (const kit::Widget* w = buy; w && w != _content; w = w->parent()) top += w->rect.y;
    constexpr double MARGIN = 12;
    const double view = _scroll->rect.h;
    if (top - MARGIN < _scroll->offset()) {
        _scroll->set_offset(top - MARGIN);
    } else if (top + buy->rect.h + MARGIN > _scroll->offset() + view) {
        _scroll->set_offset(top + buy->rect.h + MARGIN - view);
    }
}
