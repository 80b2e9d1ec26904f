// A pressable button with a text (lines split at "\n", each centred) and an optional picture, styled per state by the
// theme (normal, hovered, pressed, disabled, with a focus ring on top). It takes no
// keyboard focus unless made focusable; focused, Enter presses it, and so does Space
// unless `space_presses` is off. A focused button that becomes disabled keeps the
// focus and its ring, so the player still sees where the keyboard is.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "kit/widget.h"
#include "platform/picture.h"

namespace kit {

enum class ButtonState { normal, hover, pressed, hover_pressed, disabled };

class Button : public Widget {
public:
    explicit Button(std::string text = {}, std::string variation_name = {});
    std::string_view kind() const override { return "Button"; }

    std::string text;
    platform::Picture icon;
    platform::Vec2 icon_size{0, 0};  // 0 uses the picture's own size
    bool disabled = false;
    // Off where Space is the game's fire key and must not confirm anything.
    bool space_presses = true;
    std::function<void()> on_pressed;
    // Drawn over the state's box instead of the text and icon.
    std::function<void(platform::Canvas&, platform::Rect, ButtonState)> custom_draw;
    std::optional<double> size_override;
    std::optional<platform::Font> font_override;
    // The text asks for no width of its own, so buttons in a row can share it
    // equally whatever their labels; a line too long for the room the style box
    // leaves beside the icon is cut with "…".
    bool clip_text = false;

    // Where the icon and each line of text are drawn, in the button's own units:
    // together they sit in the middle of the button.
    struct FaceLine {
        std::string text;
        platform::Rect rect;  // from the line's ascent to its descent
        double baseline = 0;
    };
    struct Face {
        platform::Rect icon;  // empty without a picture
        std::vector<FaceLine> lines;
    };
    Face face() const;

    ButtonState state() const;
    const StyleBox* box(ButtonState s) const;
    platform::Color text_color(ButtonState s) const;
    platform::Font font() const;
    double font_size() const;
    // Presses it as the pointer would: runs on_pressed unless disabled.
    void press();
    // Reached by Tab and the arrows and pressed with Enter, but never focused by a
    // click and never pressed by Space, which stays the game's fire key.
    void keyboard_reachable(std::string key);
    bool accepts_focus() const override { return focusable && !disabled; }
    // How far outside the button the keyboard's focus ring ("focus_visible") is drawn.
    static constexpr double FOCUS_RING_GAP = 3;

    // The pointing hand while a click would press it.
    platform::Cursor cursor() const override;
    platform::Vec2 content_min_size() const override;
    void draw(platform::Canvas& canvas) override;
    bool on_pointer(const platform::PointerEvent& e) override;
    bool on_key(const platform::KeyEvent& e) override;

protected:
    void add_layout_inputs(LayoutKey& key) const override;

private:
    platform::Vec2 _icon_extent() const;
    bool _down = false;
    bool _inside = false;
};

}  // namespace kit
