/*
 * Stores looks in one two-level map per kind of value, type first and then item, and answers
 * lookups from them. The setters write through put; the getters go through _find, which tries the
 * type itself and then the base recorded by set_variation. Style boxes are handed out as pointers
 * into the map, the other values as copies in an optional.
 */
#include "kit/theme.h"

#include <utility>

namespace kit {

void Theme::set_variation(const std::string& name, const std::string& base_kind) { _bases[name] = base_kind; }

// The view points either at the caller's own string or at the stored base name, so it must not
// outlive whichever it came from.
std::string_view Theme::base_of(std::string_view name) const {
    const auto it = _bases.find(name);
    return it == _bases.end() ? name : std::string_view(it->second);
}

template <class T>
const T* Theme::_find(const Items<T>& items, std::string_view type, std::string_view item) const {
    auto in = [&](std::string_view t) -> const T* {
        const auto of_type = items.find(t);
        if (of_type == items.end()) return nullptr;
        const auto it = of_type->second.find(item);
        return it == of_type->second.end() ? nullptr : &it->second;
    };
    if (const T* found = in(type)) return found;
    // Only one step is taken: a variation based on another variation does not reach that one's
    // base. An unregistered type is its own base, so it is not searched twice.
    const std::string_view base = base_of(type);
    return base != type ? in(base) : nullptr;
}

template <class Items, class T>
static void put(Items& items, std::string_view type, std::string_view item, T value) {
    // Setting an item again assigns into the existing entry, so a style box pointer fetched
    // earlier sees the new look.
    items[std::string(type)][std::string(item)] = std::move(value);
}

void Theme::set_stylebox(std::string_view type, std::string_view item, StyleBox box) { put(_boxes, type, item, box); }
void Theme::set_color(std::string_view type, std::string_view item, platform::Color c) { put(_colors, type, item, c); }
void Theme::set_font(std::string_view type, std::string_view item, platform::Font f) {
    put(_fonts, type, item, std::move(f));
}
void Theme::set_font_size(std::string_view type, std::string_view item, double size) {
    put(_font_sizes, type, item, size);
}
void Theme::set_constant(std::string_view type, std::string_view item, double value) {
    put(_constants, type, item, value);
}

StyleBox* Theme::stylebox(std::string_view type, std::string_view item) {
    // Reuses the const lookup; dropping const is allowed because this overload runs on a non-const
    // theme.
    return const_cast<StyleBox*>(std::as_const(*this).stylebox(type, item));
}
const StyleBox* Theme::stylebox(std::string_view type, std::string_view item) const {
    return _find(_boxes, type, item);
}

template <class T>
static std::optional<T> optional_of(const T* p) {
    return p ? std::optional<T>(*p) : std::nullopt;
}

std::optional<platform::Color> Theme::color(std::string_view type, std::string_view item) const {
    return optional_of(_find(_colors, type, item));
}
std::optional<platform::Font> Theme::font(std::string_view type, std::string_view item) const {
    return optional_of(_find(_fonts, type, item));
}
std::optional<double> Theme::font_size(std::string_view type, std::string_view item) const {
    return optional_of(_find(_font_sizes, type, item));
}
std::optional<double> Theme::constant(std::string_view type, std::string_view item) const {
    return optional_of(_find(_constants, type, item));
}

platform::Font Theme::font_or_default(std::string_view type, std::string_view item) const {
    // The default applies only after both the type and its base have failed to name a font.
    return font(type, item).value_or(default_font);
}
double Theme::font_size_or_default(std::string_view type, std::string_view item) const {
    return font_size(type, item).value_or(default_font_size);
}

}  // namespace kit
