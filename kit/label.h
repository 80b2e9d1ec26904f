// A line or a wrapped block of text in one font, size and colour, aligned in its box.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "kit/widget.h"

namespace kit {

enum class TextAlign { left, center, right };

class Label : public Widget {
public:
    explicit Label(std::string text = {}, std::string variation_name = {});
    std::string_view kind() const override { return "Label"; }

    void set_text(std::string text);
    const std::string& text() const { return _text; }
    bool wrap = false;
    TextAlign align = TextAlign::left;
    bool center_vertically = true;
    // Overrides of the theme's items.
    std::optional<platform::Font> font_override;
    std::optional<double> size_override;
    std::optional<platform::Color> color_override;
    std::optional<platform::Color> shadow_color;
    platform::Vec2 shadow_offset{0, 2};

    platform::Font font() const;
    double font_size() const;
    platform::Color color() const;

    platform::Vec2 content_min_size() const override;
    double height_for_width(double width) const override;
    void draw(platform::Canvas& canvas) override;

    // The lines as drawn at the current width.
    const std::vector<std::string>& lines() const;

protected:
    void add_layout_inputs(LayoutKey& key) const override;

private:
    // A style box behind the text, when the style has one (tags, pills).
    const StyleBox* _background() const;
    const std::vector<std::string>& _lines_for(double width) const;
    std::string _text;
    // Wrapping is measured once per text, font, size and width.
    mutable std::vector<std::string> _lines;
    mutable double _lines_width = -1;
    mutable bool _lines_dirty = true;
    mutable platform::Font _lines_font;
    mutable double _lines_size = 0;
};

}  // namespace kit
