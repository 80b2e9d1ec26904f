// Small writers the shop uses on every refresh: each changes a widget only when the
// new value differs, so a steady page does no work, and says whether it changed it;
// and the press pop.
#pragma once

#include <string>
#include <string_view>

#include "kit/button.h"
#include "kit/label.h"
#include "kit/widget.h"

namespace ShopWidgets {

inline bool set_text(kit::Label& label, std::string_view text) {
    if (label.text() == text) return false;
    label.set_text(std::string(text));
    return true;
}
inline bool set_text(kit::Button& button, std::string_view text) {
    if (button.text == text) return false;
    button.text = std::string(text);
    return true;
}
inline bool set_variation(kit::Widget& w, std::string_view name) {
    if (w.variation == name) return false;
    w.variation = std::string(name);
    return true;
}
inline bool set_tooltip(kit::Widget& w, std::string_view text) {
    if (w.tooltip == text) return false;
    w.tooltip = std::string(text);
    return true;
}
inline bool set_visible(kit::Widget& w, bool on) {
    if (w.visible == on) return false;
    w.visible = on;
    return true;
}
inline bool set_disabled(kit::Button& b, bool off) {
    if (b.disabled == off) return false;
    b.disabled = off;
    return true;
}

// Scales the widget about its centre to `peak` over 0.07 s and back over 0.12 s.
void pop(kit::Widget& w, double peak);

}  // namespace ShopWidgets
