// Small writers the shop uses on every refresh: each changes a widget only when the
// new value differs, so a steady page does no work; and the press pop.
#pragma once

#include <string>
#include <string_view>

#include "kit/button.h"
#include "kit/label.h"
#include "kit/widget.h"

namespace ShopWidgets {

inline void set_text(kit::Label& label, std::string_view text) {
    if (label.text() != text) label.set_text(std::string(text));
}
inline void set_text(kit::Button& button, std::string_view text) {
    if (button.text != text) button.text = std::string(text);
}
inline void set_variation(kit::Widget& w, std::string_view name) {
    if (w.variation != name) w.variation = std::string(name);
}
inline void set_tooltip(kit::Widget& w, std::string_view text) {
    if (w.tooltip != text) w.tooltip = std::string(text);
}
inline void set_visible(kit::Widget& w, bool on) {
    if (w.visible != on) w.visible = on;
}
inline void set_disabled(kit::Button& b, bool off) {
    if (b.disabled != off) b.disabled = off;
}

// Scales the widget about its centre to `peak` over 0.07 s and back over 0.12 s.
void pop(kit::Widget& w, double peak);

}  // namespace ShopWidgets
