/*
 * Turns bracket-tag text into a flat list of styled runs in one pass from left to right. Text
 * gathers in a buffer until the style changes or a line breaks. An opening tag saves the style in
 * force on a stack, and its closing tag brings that style back. Brackets that form no valid tag
 * stay in the text, so malformed markup shows up rather than failing.
 */
#include "kit/markup.h"

#include "game/float_chars.h"

namespace kit {

namespace {

struct Open {
    std::string name;
    MarkupRun style;  // the style in force before the tag
};

// The value of a size tag when it is a sane positive number.
std::optional<double> size_value(std::string_view v) {
    double d = 0;
    const auto [end, ec] = FloatChars::read(v.data(), v.data() + v.size(), d);
    // The number must fill the whole value, so "12px" is refused. Writing !(d > 0) rather than d
    // <= 0 also refuses NaN.
    if (ec != std::errc() || end != v.data() + v.size() || !(d > 0) || d > 400) return std::nullopt;
    return d;
}

// Only the "#RRGGBB" form: a tag's colour is always opaque.
std::optional<platform::Color> color_value(std::string_view v) {
    if (v.size() != 7 || v[0] != '#') return std::nullopt;
    return platform::parse_hex(v);
}

}  // namespace

std::vector<MarkupRun> parse_markup(std::string_view s) {
    std::vector<MarkupRun> runs;
    std::vector<Open> open;
    MarkupRun style;
    std::string text;
    // Has to run before each change of style, because a run takes the style in force when it is
    // pushed, not when its text was read.
    auto flush = [&] {
        if (text.empty()) return;
        MarkupRun r = style;
        r.text = std::move(text);
        text.clear();
        runs.push_back(std::move(r));
    };
    auto line_break = [&] {
        flush();
        // The break keeps the current style, from which RichText takes a height for the line it
        // ends.
        MarkupRun r = style;
        r.text = "\n";
        runs.push_back(std::move(r));
    };
    std::size_t i = 0;
    while (i < s.size()) {
        if (s[i] == '\n' || (s[i] == '\\' && i + 1 < s.size() && s[i + 1] == 'n')) {
            line_break();
            i += s[i] == '\n' ? 1 : 2;
            continue;
        }
        const std::size_t close = s[i] == '[' ? s.find(']', i) : std::string_view::npos;
        if (close == std::string_view::npos) {
            text += s[i++];
            continue;
        }
        const std::string_view tag = s.substr(i + 1, close - i - 1);
        const std::string_view name = tag.substr(0, tag.find('='));
        const std::string_view value = tag.find('=') == tag.npos ? "" : tag.substr(tag.find('=') + 1);
        bool known = true;
        if (!tag.empty() && tag[0] == '/') {
            // A closing tag ends the most recent open tag of its name.
            const std::string_view closing = tag.substr(1);
            // Only the innermost open tag can be closed. In "[b][center]x[/b]" the "[/b]" does not
            // match "center" and stays as text.
            known = !open.empty() && open.back().name == closing;
            if (known) {
                flush();
                style = open.back().style;
                open.pop_back();
            }
        } else if (tag == "b" || tag == "center") {
            flush();
            open.push_back({std::string(tag), style});
            (tag == "b" ? style.bold : style.centered) = true;
        } else if (name == "font_size" && size_value(value)) {
            flush();
            open.push_back({"font_size", style});
            style.size = size_value(value);
        } else if (name == "color" && color_value(value)) {
            flush();
            open.push_back({"color", style});
            style.color = color_value(value);
        } else if (tag == "img" && s.find("[/img]", close) != std::string_view::npos) {
            flush();
            // The name is copied as it stands, with no tags or breaks read inside it. The 6 added
            // below is the length of "[/img]".
            const std::size_t end = s.find("[/img]", close);
            MarkupRun r = style;
            r.text = std::string(s.substr(close + 1, end - close - 1));
            r.picture = true;
            runs.push_back(std::move(r));
            i = end + 6;
            continue;
        } else {
            known = false;
        }
        if (known) {
            i = close + 1;
        } else {
            // Only the bracket itself becomes text, so a tag further in is still found: "[x[b]"
            // first reads as the unknown tag "x[b", then its "[b]" turns bold on.
            text += s[i++];
        }
    }
    flush();
    return runs;
}

}  // namespace kit
