// A registry of looks keyed by widget kind and style name. A named variation is
// based on a widget kind and inherits every item it does not set itself.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "kit/style_box.h"
#include "platform/font.h"

namespace kit {

class Theme {
public:
    void set_variation(const std::string& name, const std::string& base_kind);
    // The kind a variation is based on; the name itself when it is a kind.
    std::string_view base_of(std::string_view name) const;

    void set_stylebox(std::string_view type, std::string_view item, StyleBox box);
    void set_color(std::string_view type, std::string_view item, platform::Color c);
    void set_font(std::string_view type, std::string_view item, platform::Font f);
    void set_font_size(std::string_view type, std::string_view item, double size);
    void set_constant(std::string_view type, std::string_view item, double value);

    // Lookups try the variation, then the kind it is based on; none when neither sets
    // the item. Returned style boxes live as long as the theme, and changing one
    // changes it for every widget that uses the style.
    StyleBox* stylebox(std::string_view type, std::string_view item);
    const StyleBox* stylebox(std::string_view type, std::string_view item) const;
    std::optional<platform::Color> color(std::string_view type, std::string_view item) const;
    std::optional<platform::Font> font(std::string_view type, std::string_view item) const;
    std::optional<double> font_size(std::string_view type, std::string_view item) const;
    std::optional<double> constant(std::string_view type, std::string_view item) const;

    // Used where neither the variation nor its kind names a font or size.
    platform::Font default_font;
    double default_font_size = 16;

    // The font and size a widget of this type draws text with.
    platform::Font font_or_default(std::string_view type, std::string_view item = "font") const;
    double font_size_or_default(std::string_view type, std::string_view item = "font_size") const;

private:
    // Type, then item: both hashed as string_views, without building a key. Lookups
    // run for every widget drawn, so they hash rather than compare strings.
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    template <class T>
    using ByName = std::unordered_map<std::string, T, NameHash, std::equal_to<>>;
    template <class T>
    using Items = ByName<ByName<T>>;
    template <class T>
    const T* _find(const Items<T>& items, std::string_view type, std::string_view item) const;

    ByName<std::string> _bases;
    Items<StyleBox> _boxes;
    Items<platform::Color> _colors;
    Items<platform::Font> _fonts;
    Items<double> _font_sizes;
    Items<double> _constants;
};

}  // namespace kit
