/*
 * Lays out parsed markup as lines of positioned pieces and draws them. Setting new markup parses
 * it into runs and drops the cached measurements. Height queries and drawing then both go through
 * lines_for, which breaks the runs into lines for one width and keeps the result. Pieces refer to
 * their runs by index, so the lines are valid only together with the runs they were made from.
 */
#include "kit/rich_text.h"

#include <algorithm>
#include <cmath>

#include "kit/text_layout.h"

namespace kit {

using platform::Vec2;

RichText::RichText(std::string markup) {
    mouse_filter = MouseFilter::ignore;
    set_markup(std::move(markup));
}

void RichText::set_markup(std::string markup) {
    // Setting the same text again keeps the cached lines. Empty markup yields no runs, so it
    // passes this test and is parsed each time.
    if (markup == _markup && !_runs.empty()) return;
    _markup = std::move(markup);
    _runs = parse_markup(_markup);
    _dirty = true;
    _unbroken_h.reset();
}

void RichText::add_layout_inputs(LayoutKey& key) const {
    key.add(std::string_view(_markup));
    for (const auto& [name, pic] : pictures) key.add(std::string_view(name)).add(pic.key());
}

platform::Font RichText::_font_of(const MarkupRun& r) const {
    return theme().font_or_default(style_type(), r.bold ? "bold_font" : "normal_font");
}

double RichText::_size_of(const MarkupRun& r) const {
    return r.size ? *r.size
                  : theme().font_size_or_default(style_type(), r.bold ? "bold_font_size" : "normal_font_size");
}

double RichText::_width_of(const MarkupRun& r, std::string_view text) const {
    // A picture is a square whose side is the text size, so its width needs no font.
    if (r.picture) return _size_of(r);
    return _font_of(r).width(text, _size_of(r));
}

const std::vector<RichText::Line>& RichText::lines_for(double width) const {
    // Only one width is cached. The returned reference shows other lines once a different width is
    // asked for, so callers should finish with it first.
    if (!_dirty && width == _lines_width) return _lines;
    _lines.clear();
    _lines.emplace_back();
    // A width of 0 or less means no wrapping, which content_min_size uses to measure the unbroken
    // lines.
    const bool wraps = width > 0;
    double x = 0;
    auto extend = [&](const MarkupRun& r) {
        Line& l = _lines.back();
        const platform::Font f = _font_of(r);
        const double size = _size_of(r);
        // A picture stands on the baseline and rises by its full size, while the room below still
        // comes from the font.
        l.ascent = std::max(l.ascent, r.picture ? size : f.ascent(size));
        l.descent = std::max(l.descent, f.descent(size));
    };
    auto new_line = [&] {
        _lines.back().width = x;
        _lines.emplace_back();
        x = 0;
    };
    auto put = [&](std::size_t run, std::string text, double w) {
        _lines.back().pieces.push_back({x, w, run, std::move(text)});
        extend(_runs[run]);
        x += w;
    };
    for (std::size_t ri = 0; ri < _runs.size(); ++ri) {
        const MarkupRun& r = _runs[ri];
        if (r.text == "\n" && !r.picture) {
            // The break counts towards the line it ends, so a blank line in large type is as tall
            // as that type.
            extend(r);
            new_line();
            continue;
        }
        if (r.picture) {
            const double w = _width_of(r, "");
            if (wraps && x > 0 && x + w > width) new_line();
            put(ri, r.text, w);
            continue;
        }
        // Words keep their trailing space so measured widths add up along the line.
        std::size_t pos = 0;
        while (pos < r.text.size()) {
            std::size_t end = r.text.find(' ', pos);
            end = end == std::string::npos ? r.text.size() : end + 1;
            std::string word = r.text.substr(pos, end - pos);
            pos = end;
            double w = _width_of(r, word);
            // The fit is tested without the trailing space, so a word whose letters just reach the
            // edge stays on the line. For a lone space find_last_not_of gives npos, and adding 1
            // makes it 0, so it is measured as empty text.
            if (wraps && x > 0 && x + _width_of(r, word.substr(0, word.find_last_not_of(' ') + 1)) > width) {
                new_line();
                if (word == " ") continue;
            }
            if (wraps && w > width) {
                for (auto& part : wrap_text(_font_of(r), _size_of(r), word, width)) {
                    // Each part of an overlong word starts its own line unless the line is still
                    // empty. After the last part x stays at its end, and the following words
                    // continue there.
                    if (x > 0) new_line();
                    const double pw = _width_of(r, part);
                    put(ri, std::move(part), pw);
                }
                continue;
            }
            put(ri, std::move(word), w);
        }
    }
    _lines.back().width = x;
    // Empty lines still take the height of the default font.
    double y = 0;
    const MarkupRun plain;
    const platform::Font f = _font_of(plain);
    for (Line& l : _lines) {
        // Nothing has set a height on such a line, as happens after a final line break or with
        // empty markup.
        if (l.ascent == 0 && l.descent == 0) {
            l.ascent = f.ascent(_size_of(plain));
            l.descent = f.descent(_size_of(plain));
        }
        l.y = y;
        y += l.ascent + l.descent;
    }
    _lines_width = width;
    _dirty = false;
    return _lines;
}

namespace {

double lines_height(const std::vector<RichText::Line>& ls) {
    // The bottom of the last line, rounded up: two lines of 18.4 make 36.8 and report 37.
    return ls.empty() ? 0 : std::ceil(ls.back().y + ls.back().ascent + ls.back().descent);
}

}  // namespace

Vec2 RichText::content_min_size() const {
    // As with a wrapped label, the height follows the width the text is drawn at
    // (height_for_width); the least it needs is its lines unbroken. Measured once
    // per text and theme, so the lines at the drawn width stay cached.
    const Theme* th = &theme();
    // The theme is compared by address, so switching to another theme object measures again.
    if (!_unbroken_h || _unbroken_theme != th) {
        _unbroken_h = lines_height(lines_for(0));
        _unbroken_theme = th;
    }
    return {0, *_unbroken_h};
}

double RichText::height_for_width(double width) const { return std::max(min_size.y, lines_height(lines_for(width))); }

void RichText::draw(platform::Canvas& canvas) {
    const auto& ls = lines_for(rect.w);
    const platform::Color base = theme().color(style_type(), "default_color").value_or(platform::WHITE);
    for (const Line& l : ls) {
        // The first piece decides for the whole line, whatever the runs after it say.
        const bool centered = !l.pieces.empty() && _runs[l.pieces.front().run].centered;
        const double shift = centered ? (rect.w - l.width) / 2 : 0;
        for (const Piece& p : l.pieces) {
            const MarkupRun& r = _runs[p.run];
            const double baseline = l.y + l.ascent;
            if (r.picture) {
                const auto it = pictures.find(r.text);
                // An unknown picture name draws nothing but keeps its space in the line.
                if (it != pictures.end()) {
                    canvas.picture(it->second, {p.x + shift, baseline - p.width, p.width, p.width});
                }
                continue;
            }
            canvas.text(_font_of(r), _size_of(r), p.text, {p.x + shift, baseline}, r.color.value_or(base));
        }
    }
}

}  // namespace kit
