// Where keyboard focus goes next: Tab and Shift+Tab walk the controls in reading
// order (the tree's order), the arrows go to the nearest control in their direction.
// Focus lands only on controls that take it now: shown, with every ancestor shown,
// and not disabled.
#pragma once

#include <vector>

#include "kit/widget.h"

namespace kit::focus {

enum class Direction { left, right, up, down };

// Whether `w` and every ancestor are shown.
bool shown(const Widget& w);
// Whether keyboard focus may land on `w` now.
bool can_land(const Widget& w);
// The controls inside `scope` focus may land on, in reading order.
std::vector<Widget*> order(Widget& scope);
// How many controls of the order come before `w` in the tree, whether or not `w`
// itself may take the focus: where a hidden control's place in the order is.
std::size_t position(Widget& scope, const Widget& w);
// The control `step` places after (+1) or before (-1) `from` in reading order; from
// none, or from one not shown, the first or the last; from a disabled one the one
// after or before its place. None past either end unless `wrap`.
Widget* step(Widget& scope, const Widget* from, int step, bool wrap);
// The nearest control in the direction from `from`, or none; left and right only
// along the line `from` stands on. A control scrolled out
// of sight counts only in the scroll area that holds `from`, so the arrows scroll a
// list but never jump to a hidden part of another one.
Widget* neighbour(Widget& scope, const Widget& from, Direction d);
// Scrolls every scrolling ancestor of `w` so that `w` is in view.
void reveal(Widget& w);

}  // namespace kit::focus
