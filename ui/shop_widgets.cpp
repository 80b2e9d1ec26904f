/*
 * Plays a two-step scale animation in which the end callback of the growing step starts the
 * shrinking one, finishing at 1.
 */
#include "ui/shop_widgets.h"

namespace ShopWidgets {

void pop(kit::Widget& w, double peak) {
    w.pivot_at_centre = true;
    kit::Widget* target = &w;
    w.animate(
        1, peak, 0.07, kit::Ease::linear, [target](double v) { target->scale = v; },
        [target, peak] {
            target->animate(peak, 1, 0.12, kit::Ease::linear, [target](double v) { target->scale = v; });
        });
}

}  // namespace ShopWidgets
