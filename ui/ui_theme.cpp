/*
 * Fills one shared widget theme from the palette and hands out references to it. build() does the
 * work on its first call: it registers the named styles through the small variant helpers, then
 * adjusts some of the registered boxes in place, so registration has to come before adjustment.
 * font() keeps one font per weight, which both the theme and widgets that draw text themselves
 * use.
 */
#include "ui/ui_theme.h"

#include <map>

namespace UiTheme {

using platform::Color;
using platform::hex;
using platform::WHITE;
using platform::with_alpha;

// Entries of a std::map do not move when others are added, so a reference handed out earlier stays
// valid as new weights are loaded.
const platform::Font& font(int weight) {
    static std::map<int, platform::Font> cache;
    auto it = cache.find(weight);
    if (it == cache.end()) it = cache.emplace(weight, platform::game_font(weight)).first;
    return it->second;
}

// With border_w at 0 the border colour is ignored and the StyleBox keeps its own border defaults.
kit::StyleBox box(Color bg, int radius, Color border, int border_w, int pad_h, int pad_v) {
    kit::StyleBox b;
    b.bg = bg;
    b.radius = radius;
    if (border_w > 0) {
        b.border = border;
        b.border_w = border_w;
    }
    b.set_pad(pad_h, pad_v);
    b.anti_aliased = true;
    return b;
}

namespace {

// The button kind itself carries the default button style.
constexpr const char* BUTTON = "Button";

// All enabled states share colour c. The disabled colour is the same dim text for every style,
// whatever c is.
void set_font_colors(kit::Theme& t, const std::string& name, Color c) {
    for (const char* item :
         {"font_color", "font_hover_color", "font_pressed_color", "font_focus_color", "font_hover_pressed_color"}) {
        t.set_color(name, item, c);
    }
    t.set_color(name, "font_disabled_color", with_alpha(TEXT_DIM, 0.55));
}

void panel_variant(kit::Theme& t, const std::string& name, kit::StyleBox b) {
    t.set_variation(name, "Panel");
    t.set_stylebox(name, "panel", b);
}

// An empty optional sets nothing under this name: TitleLabel, for one, gets a weight and a size
// but no colour of its own.
void label_variant(kit::Theme& t, const std::string& name, std::optional<int> weight, std::optional<double> size,
                   std::optional<Color> color) {
    t.set_variation(name, "Label");
    if (weight) t.set_font(name, "font", font(*weight));
    if (size) t.set_font_size(name, "font_size", *size);
    if (color) t.set_color(name, "font_color", *color);
}

}  // namespace

void _button_variant(kit::Theme& t, const std::string& name, Color normal, Color hover, Color pressed, Color font_col,
                     Color border) {
    // The default style is registered under the base name itself, which must not become a
    // variation of itself.
    if (name != BUTTON) t.set_variation(name, BUTTON);
    // A fully transparent border counts as none: "PrimaryButton" gets width 0, "ChipActive" gets
    // width 1.
    const int bw = border.a != 0 ? 1 : 0;
    t.set_stylebox(name, "normal", box(normal, 12, border, bw));
    t.set_stylebox(name, "hover", box(hover, 12, border, bw));
    t.set_stylebox(name, "pressed", box(pressed, 12, border, bw));
    // A pressed button keeps its pressed look while the pointer is over it.
    t.set_stylebox(name, "hover_pressed", box(pressed, 12, border, bw));
    t.set_stylebox(name, "focus", box(platform::TRANSPARENT, 12, with_alpha(WHITE, 0.35), 2));
    // Where the keyboard put the focus: a clear ring just outside the button.
    t.set_stylebox(name, "focus_visible", box(platform::TRANSPARENT, 15, WHITE, 2));
    t.set_stylebox(name, "disabled", box(hex("#1a2246"), 12, with_alpha(WHITE, 0.06), 1));
    set_font_colors(t, name, font_col);
}

kit::Theme& build() {
    static kit::Theme theme;
    static bool built = false;
    if (built) return theme;
    // From here on every call returns the same object, so a change made through the returned
    // reference is seen by all its users.
    built = true;
    kit::Theme& t = theme;
    t.default_font = font(500);
    t.default_font_size = 17;

    const Color none = platform::TRANSPARENT;
    _button_variant(t, BUTTON, hex("#222d60"), hex("#2a3772"), hex("#1b2450"), TEXT, with_alpha(WHITE, 0.08));
    _button_variant(t, "PrimaryButton", hex("#4a97f0"), hex("#62aaff"), hex("#3a7fe0"), hex("#06122a"), none);
    _button_variant(t, "BuyButton", hex("#4a97f0"), hex("#62aaff"), hex("#3a7fe0"), hex("#06122a"), none);
    _button_variant(t, "GemButton", hex("#62cdea"), hex("#86dcf3"), hex("#4fc4e8"), hex("#04202b"), none);
    _button_variant(t, "GoldButton", hex("#f2bf3a"), hex("#ffd65c"), hex("#e3a61e"), hex("#2a1a00"), none);
    _button_variant(t, "DangerButton", hex("#5a1e2c"), hex("#6e2535"), hex("#4a1824"), hex("#ffb3bc"),
                    Color{1.0f, 0.36f, 0.43f, 0.5f});
    _button_variant(t, "ToggleOn", hex("#2c4a8a"), hex("#3558a0"), hex("#253f78"), TEXT, hex("#5bb0ff"));
    _button_variant(t, "ChipButton", hex("#1b2556"), hex("#24306a"), hex("#18204a"), TEXT, with_alpha(WHITE, 0.1));
    _button_variant(t, "ChipActive", hex("#1f4a32"), hex("#24573a"), hex("#1a3f2a"), hex("#d8ffe4"), hex("#5ce07e"));
    _button_variant(t, "BarButton", Color{0.04f, 0.06f, 0.16f, 0.7f}, Color{0.08f, 0.1f, 0.24f, 0.8f},
                    Color{0.03f, 0.04f, 0.12f, 0.8f}, TEXT, with_alpha(WHITE, 0.18));
    _button_variant(t, "TabButton", with_alpha(WHITE, 0), with_alpha(WHITE, 0.05), with_alpha(WHITE, 0.08), TEXT_DIM,
                    none);
    // The switch draws itself; the keyboard's ring is all the theme gives it.
    t.set_stylebox("UpgradeSwitch", "focus_visible", box(platform::TRANSPARENT, 15, WHITE, 2));
    _button_variant(t, "TabActive", hex("#2a3772"), hex("#2f3d7e"), hex("#26326a"), WHITE, hex("#5bb0ff"));

    // These boxes were registered above, and the pointers are used unchecked, so a name added to
    // either list needs a registered box. Each state has its own box, so all four are changed
    // alike; otherwise a tab's text would shift on hover or press.
    for (const char* tab : {"TabButton", "TabActive"}) {
        t.set_font(tab, "font", font(600));
        t.set_font_size(tab, "font_size", 14);
        for (const char* item : {"normal", "hover", "pressed", "hover_pressed"}) {
            kit::StyleBox* b = t.stylebox(tab, item);
            b->pad_left = b->pad_right = 2;
            b->radius = 10;
        }
    }
    // Chips stand three to a row in a narrow panel: slim side margins leave their
    // text the room.
    for (const char* chip : {"ChipButton", "ChipActive"}) {
        for (const char* item : {"normal", "hover", "pressed", "hover_pressed", "disabled"}) {
            kit::StyleBox* b = t.stylebox(chip, item);
            b->pad_left = b->pad_right = 6;
        }
    }
    for (const char* strong : {"PrimaryButton", "BuyButton", "GemButton", "GoldButton"}) {
        t.set_font(strong, "font", font(600));
    }

    t.set_stylebox("Panel", "panel", box(PANEL, 0, none, 0, 0, 0));
    // Card, CardFlash and CardNew differ only in colours. UpgradeRow switches among them while on
    // screen, and equal padding and border width keep its contents in place.
    panel_variant(t, "Card", box(PANEL_2, 12, LINE, 1, 12, 10));
    panel_variant(t, "CardFlash", box(hex("#24306a"), 12, hex("#5bb0ff"), 1, 12, 10));
    panel_variant(t, "CardNew", box(PANEL_2, 12, GOLD, 1, 12, 10));
    panel_variant(t, "VaultCard", box(hex("#2a2210"), 14, hex("#e3a61e"), 2, 14, 12));
    panel_variant(t, "VaultCardReady", box(hex("#3a2e10"), 14, hex("#ffe27a"), 3, 14, 12));
    kit::StyleBox modal = box(hex("#151e44"), 18, Color{0.55f, 0.63f, 1.0f, 0.3f}, 1, 24, 20);
    // The shadow must be set before the box is registered, because panel_variant() takes its box
    // by value and later changes to modal would not reach the theme.
    modal.shadow = with_alpha(platform::BLACK, 0.5);
    modal.shadow_size = 24;
    panel_variant(t, "ModalBox", modal);
    panel_variant(t, "Pill", box(GOLD, 8, none, 0, 6, 1));

    t.set_color("Label", "font_color", TEXT);
    label_variant(t, "HeaderLabel", 600, 15, hex("#b8c3f0"));
    label_variant(t, "DimLabel", std::nullopt, 14, TEXT_DIM);
    label_variant(t, "TitleLabel", 600, 18, std::nullopt);
    label_variant(t, "BigLabel", 700, 28, std::nullopt);
    label_variant(t, "NewTag", 700, 11, hex("#2a1a00"));
    // Besides its text style this label gets a filled box, so the dark "NEW" stands on gold.
    t.set_stylebox("NewTag", "normal", box(GOLD, 6, none, 0, 5, 0));

    t.set_color("RichText", "default_color", TEXT);
    t.set_font("RichText", "normal_font", font(400));
    t.set_font("RichText", "bold_font", font(600));
    t.set_font_size("RichText", "normal_font_size", 17);
    t.set_font_size("RichText", "bold_font_size", 17);

    // The selected, unselected and hovered boxes use the same padding, so choosing a tab does not
    // move its caption.
    t.set_stylebox("TabStrip", "tab_selected", box(hex("#2a3772"), 10, hex("#5bb0ff"), 1, 10, 10));
    t.set_stylebox("TabStrip", "tab_unselected", box(none, 10, none, 0, 10, 10));
    t.set_stylebox("TabStrip", "tab_hovered", box(with_alpha(WHITE, 0.05), 10, none, 0, 10, 10));
    t.set_stylebox("TabStrip", "tab_disabled", box(none, 10, none, 0));
    t.set_color("TabStrip", "font_selected_color", WHITE);
    t.set_color("TabStrip", "font_unselected_color", TEXT_DIM);
    t.set_color("TabStrip", "font_hovered_color", TEXT);
    t.set_font("TabStrip", "font", font(600));
    t.set_font_size("TabStrip", "font_size", 15);
    t.set_constant("TabStrip", "separation", 2);

    t.set_stylebox("TextArea", "normal", box(hex("#0d1330"), 10, LINE, 1, 10, 8));
    // Read-only text has the same box as editable text; only the font colour tells them apart.
    t.set_stylebox("TextArea", "read_only", box(hex("#0d1330"), 10, LINE, 1, 10, 8));
    t.set_stylebox("TextArea", "focus", box(hex("#0d1330"), 10, hex("#5bb0ff"), 1, 10, 8));
    t.set_font("TextArea", "font", platform::Font());
    t.set_font_size("TextArea", "font_size", 13);
    t.set_color("TextArea", "font_color", TEXT);
    t.set_color("TextArea", "font_readonly_color", TEXT_DIM);

    // The grabber grows more opaque from rest (0.18) to hover (0.3) to press (0.4), over a track
    // that stays transparent.
    t.set_stylebox("VScrollBar", "grabber", box(with_alpha(WHITE, 0.18), 4, none, 0, 3, 3));
    t.set_stylebox("VScrollBar", "grabber_highlight", box(with_alpha(WHITE, 0.3), 4, none, 0, 3, 3));
    t.set_stylebox("VScrollBar", "grabber_pressed", box(with_alpha(WHITE, 0.4), 4, none, 0, 3, 3));
    t.set_stylebox("VScrollBar", "scroll", box(none, 4, none, 0, 3, 3));

    t.set_constant("VBox", "separation", 8);
    t.set_constant("HBox", "separation", 8);
    return theme;
}

}  // namespace UiTheme
