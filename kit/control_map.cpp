/*
 * Walks the widget tree parent first and writes a line for each button or text area that has a
 * size and whose middle passes reachable(). A widget that gets no line still has its children
 * visited.
 */
#include "kit/control_map.h"

#include <cmath>
#include <sstream>

#include "kit/button.h"
#include "kit/text_area.h"

namespace kit {
namespace {

// The middle is on the screen: inside the widget's every clipping ancestor, and
// nothing on the way up is hidden.
bool reachable(const Widget& w, platform::Vec2 middle) {
    for (const Widget* up = &w; up; up = up->parent()) {
        if (!up->visible || up->opacity <= 0) return false;
        // The widget's own clipping is not tested, since its middle lies inside its own box.
        if (up != &w && up->clip_children && !up->has_point(up->to_local(middle))) return false;
    }
    return true;
}

void describe(const Widget& w, std::ostringstream& out) {
    const auto* button = dynamic_cast<const Button*>(&w);
    const auto* field = dynamic_cast<const TextArea*>(&w);
    if ((button || field) && w.rect.w > 0 && w.rect.h > 0) {
        const platform::Vec2 middle = w.global_transform().apply({w.rect.w / 2, w.rect.h / 2});
        if (reachable(w, middle)) {
            std::string text = button ? button->text : field->placeholder;
            // A line break in the text would split the record in two; spaces may stay because the
            // text is the last field.
            for (char& c : text)
                if (c == '\n') c = ' ';
            // A text area counts as enabled here, so it writes 1.
            out << w.kind() << ' ' << (w.variation.empty() ? "-" : w.variation) << ' '
                << (button && button->disabled ? 0 : 1) << ' ' << std::lround(middle.x) << ' ' << std::lround(middle.y)
                << ' ' << text << '\n';
        }
    }
    for (const auto& child : w.children()) describe(*child, out);
}

}  // namespace

std::string control_map(const Widget& root) {
    std::ostringstream out;
    describe(root, out);
    return out.str();
}

}  // namespace kit
