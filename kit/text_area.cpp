/*
 * Edits UTF-8 text wrapped into rows, with the caret, the selection and the rows all held as byte
 * offsets into one string. Keys, typed text, paste and the pointer change the caret or the text;
 * an edit marks the rows stale, and rows() rebuilds them when next asked. The selection lies
 * between the caret and an anchor, and is empty when the two are equal. Drawing, hit testing and
 * caret movement all use the same rows and character widths, so they agree on where a character
 * is.
 */
#include "kit/text_area.h"

#include <algorithm>
#include <cmath>

#include "kit/root.h"
#include "kit/text_layout.h"
#include "platform/system.h"

namespace kit {

using platform::Key;
using platform::Vec2;

TextArea::TextArea() {
    focusable = true;
    mouse_filter = MouseFilter::stop;
}

// Replaces the text without calling on_changed, and drops the old caret and scroll position, which
// may not fit the new text.
void TextArea::set_text(std::string text) {
    _text = std::move(text);
    _caret = _anchor = 0;
    _first_row = 0;
    _rows_dirty = true;
}

const StyleBox* TextArea::_box() const {
    // Read-only wins over focus, so a focused read-only field keeps its read-only box.
    const char* item = read_only ? "read_only" : has_focus() ? "focus" : "normal";
    return theme().stylebox(style_type(), item);
}

platform::Font TextArea::_font() const { return theme().font_or_default(style_type()); }
double TextArea::_font_size() const { return theme().font_size_or_default(style_type()); }

// Widths are cached because wrapping, hit testing and drawing ask for them character by character.
double TextArea::_char_width(std::string_view ch) const {
    auto it = _widths.find(std::string(ch));
    if (it != _widths.end()) return it->second;
    const double w = _font().width(ch, _font_size());
    _widths.emplace(std::string(ch), w);
    return w;
}

// Rows are half-open byte ranges and break between any two characters, not at words. With
// characters 10 wide in a width of 30, "abcd\ne" gives {0,3}, {3,4} and {5,6}; the newline at 4 is
// in no row. The returned reference is to the cache, which a later rebuild overwrites.
const std::vector<TextArea::Row>& TextArea::rows() const {
    const StyleBox* b = _box();
    const double width = rect.w - (b ? b->pad_h() : 0);
    if (!_rows_dirty && width == _rows_width) return _rows;
    _rows.clear();
    std::size_t begin = 0;
    double x = 0;
    for (std::size_t i = 0; i < _text.size();) {
        if (_text[i] == '\n') {
            _rows.push_back({begin, i});
            begin = ++i;
            x = 0;
            continue;
        }
        const std::size_t n = std::min(utf8_length(static_cast<unsigned char>(_text[i])), _text.size() - i);
        const double w = _char_width(std::string_view(_text).substr(i, n));
        // A character wider than the field still gets a row of its own, since a row is only broken
        // once it holds something.
        if (x > 0 && x + w > width) {
            _rows.push_back({begin, i});
            begin = i;
            x = 0;
        }
        x += w;
        i += n;
    }
    // Added even when empty, so there is at least one row, and a text ending in a newline has a
    // last row for the caret.
    _rows.push_back({begin, _text.size()});
    _rows_width = width;
    _rows_dirty = false;
    return _rows;
}

double TextArea::_x_of(const Row& row, std::size_t index) const {
    double x = 0;
    for (std::size_t i = row.begin; i < std::min(index, row.end);) {
        const std::size_t n = std::min(utf8_length(static_cast<unsigned char>(_text[i])), row.end - i);
        x += _char_width(std::string_view(_text).substr(i, n));
        i += n;
    }
    return x;
}

// An index where a row wraps belongs to the later row: with rows {0,3}, {3,4} and {5,6}, index 3
// is in row 1, and so is 4, the newline.
std::size_t TextArea::_row_of(std::size_t index) const {
    const auto& rs = rows();
    for (std::size_t r = 0; r + 1 < rs.size(); ++r) {
        if (index < rs[r + 1].begin) return r;
    }
    return rs.size() - 1;
}

std::size_t TextArea::_index_at(Vec2 local) const {
    const StyleBox* b = _box();
    const auto& rs = rows();
    const double line_h = _font().line_height(_font_size());
    const double top = b ? b->pad_top : 0, left = b ? b->pad_left : 0;
    const double row_f = std::floor((local.y - top) / line_h) + static_cast<double>(_first_row);
    // A point above or below the text takes the nearest row, which also lets a drag leave the
    // field.
    const std::size_t r = static_cast<std::size_t>(std::clamp(row_f, 0.0, static_cast<double>(rs.size() - 1)));
    std::size_t i = rs[r].begin;
    double x = 0;
    while (i < rs[r].end) {
        const std::size_t n = std::min(utf8_length(static_cast<unsigned char>(_text[i])), rs[r].end - i);
        const double w = _char_width(std::string_view(_text).substr(i, n));
        // The nearer side of a character wins: with characters 10 wide, x 14 gives the index after
        // the first one and x 16 the index after the second.
        if (x + w / 2 > local.x - left) break;
        x += w;
        i += n;
    }
    return i;
}

void TextArea::set_caret(std::size_t index, bool extend) {
    _caret = std::min(index, _text.size());
    // Never stop inside a character.
    while (_caret > 0 && _caret < _text.size() && (static_cast<unsigned char>(_text[_caret]) & 0xC0) == 0x80) --_caret;
    // Without `extend` the anchor follows, which clears the selection.
    if (!extend) _anchor = _caret;
    const double line_h = _font().line_height(_font_size());
    const StyleBox* b = _box();
    const double inner_h = rect.h - (b ? b->pad_v() : 0);
    // Counts whole rows, but at least one, so the scrolling below works in a field lower than a
    // line.
    const std::size_t visible = static_cast<std::size_t>(std::max(1.0, std::floor(inner_h / line_h)));
    const std::size_t r = _row_of(_caret);
    if (r < _first_row) _first_row = r;
    // Scrolls just enough to make the caret's row the last visible one: with 5 rows visible, row 7
    // makes row 3 the first.
    if (r >= _first_row + visible) _first_row = r - visible + 1;
}

std::pair<std::size_t, std::size_t> TextArea::selection() const {
    return {std::min(_caret, _anchor), std::max(_caret, _anchor)};
}

std::string TextArea::selected_text() const {
    const auto [a, b] = selection();
    return _text.substr(a, b - a);
}

void TextArea::select_all() {
    _anchor = 0;
    _caret = _text.size();
}

void TextArea::_changed() {
    _rows_dirty = true;
    if (on_changed) on_changed();
}

void TextArea::_erase_selection() {
    const auto [a, b] = selection();
    _text.erase(a, b - a);
    _caret = _anchor = a;
}

// Typing, Enter and paste all come through here, so this one check keeps a read-only text
// unchanged.
void TextArea::insert(std::string_view utf8) {
    if (read_only) return;
    _erase_selection();
    _text.insert(_caret, utf8);
    // set_caret looks up the caret's row, so the rows must be marked stale before it runs.
    _rows_dirty = true;
    set_caret(_caret + utf8.size());
    _changed();
}

void TextArea::copy() const {
    const std::string s = selected_text();
    // With nothing selected the clipboard keeps what it had.
    if (!s.empty()) platform::set_clipboard_text(s);
}

void TextArea::paste() {
    const platform::ClipboardText clip = platform::clipboard_text();
    if (clip.text) {
        insert(*clip.text);
    } else if (clip.too_large && on_paste_too_large) {
        on_paste_too_large();
    }
}

bool TextArea::on_pointer(const platform::PointerEvent& e) {
    // Other pointers and buttons are taken but do nothing.
    if (!e.primary) return true;
    if (e.kind == platform::PointerKind::press) {
        _selecting = true;
        // The press sets the anchor as well; later events move only the caret and so stretch the
        // selection from here.
        set_caret(_index_at(e.pos));
    } else if (_selecting) {
        set_caret(_index_at(e.pos), true);
        if (e.kind == platform::PointerKind::release) _selecting = false;
    }
    return true;
}

// Steps back over continuation bytes to the start of a character: from index 2 after a two-byte
// "é" it returns 0.
static std::size_t prev_char(const std::string& s, std::size_t i) {
    if (i == 0) return 0;
    --i;
    while (i > 0 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) --i;
    return i;
}

static std::size_t next_char(const std::string& s, std::size_t i) {
    if (i >= s.size()) return s.size();
    // The limit keeps a sequence cut short at the end of the text from leading past it.
    return std::min(s.size(), i + utf8_length(static_cast<unsigned char>(s[i])));
}

bool TextArea::on_key(const platform::KeyEvent& e) {
    if (!e.pressed || !has_focus()) return false;
    const auto& rs = rows();
    const std::size_t r = _row_of(_caret);
    const bool shift = e.shift;
    // Other keys held with Ctrl fall through to the plain handling below, so Ctrl+Home acts as
    // Home.
    if (e.ctrl) {
        switch (e.key) {
            case Key::a:
                select_all();
                return true;
            case Key::c:
                copy();
                return true;
            case Key::x:
                copy();
                if (!read_only) {
                    _erase_selection();
                    _changed();
                }
                return true;
            case Key::v:
                paste();
                return true;
            default:
                break;
        }
    }
    switch (e.key) {
        case Key::left:
            set_caret(prev_char(_text, _caret), shift);
            return true;
        case Key::right:
            set_caret(next_char(_text, _caret), shift);
            return true;
        case Key::home:
            set_caret(rs[r].begin, shift);
            return true;
        case Key::end:
            set_caret(rs[r].end, shift);
            return true;
        case Key::up:
        case Key::down: {
            // On the first or last row the key is still taken, so it does not move the focus.
            if ((e.key == Key::up && r == 0) || (e.key == Key::down && r + 1 >= rs.size())) return true;
            const Row& to = rs[e.key == Key::up ? r - 1 : r + 1];
            // Goes to the last character boundary not right of the caret: from x 20 into a row of
            // characters 8 wide, with boundaries at 8, 16 and 24, it lands at 16.
            const double x = _x_of(rs[r], _caret);
            std::size_t i = to.begin;
            while (i < to.end && _x_of(to, next_char(_text, i)) <= x) i = next_char(_text, i);
            set_caret(i, shift);
            return true;
        }
        case Key::backspace:
        case Key::delete_key:
            if (read_only) return true;
            if (_caret == _anchor) {
                // With no selection, selects the neighbouring character, so one erase serves both
                // cases and removes all its bytes.
                _anchor = e.key == Key::backspace ? prev_char(_text, _caret) : next_char(_text, _caret);
            }
            _erase_selection();
            set_caret(_caret);
            _changed();
            return true;
        case Key::enter:
            // A read-only field takes Enter too, though insert then does nothing.
            insert("\n");
            return true;
        case Key::escape:
            // Leaves the field, text and all.
            if (Root* r = root()) r->set_focus(nullptr);
            return true;
        case Key::tab:
            return false;  // moves on to the next control, as in any desktop form
        default:
            return true;  // typed keys are the text's, never the game's: no digit changes the speed
    }
}

bool TextArea::on_text(std::string_view utf8) {
    insert(utf8);
    return true;
}

Vec2 TextArea::content_min_size() const {
    const StyleBox* b = _box();
    // Room for one line of text inside the margins.
    return {b ? b->pad_h() : 0, _font().line_height(_font_size()) + (b ? b->pad_v() : 0)};
}

void TextArea::draw(platform::Canvas& canvas) {
    const StyleBox* b = _box();
    const platform::Rect outer{0, 0, rect.w, rect.h};
    if (b) b->draw(canvas, outer);
    const platform::Rect inner = b ? b->content_rect(outer) : outer;
    const platform::Font f = _font();
    const double size = _font_size();
    const double line_h = f.line_height(size);
    const Theme& th = theme();
    const platform::Color c =
        th.color(style_type(), read_only ? "font_readonly_color" : "font_color").value_or(platform::WHITE);
    canvas.push_clip(inner);
    const auto& rs = rows();
    const auto [sa, sb] = selection();
    double y = inner.y;
    // The placeholder depends only on the text being empty, so it stays visible while the field
    // has the focus.
    if (_text.empty() && !placeholder.empty()) {
        canvas.text(f, size, placeholder, {inner.x, y + f.ascent(size)}, platform::with_alpha(c, c.a * 0.45));
    }
    // Starts at the scrolled row and stops below the inner box; the clip cuts a last row that only
    // partly fits.
    for (std::size_t r = _first_row; r < rs.size() && y < inner.y + inner.h; ++r, y += line_h) {
        const Row& row = rs[r];
        // Each row paints its own share of the selection: 2 to 4 over rows {0,3} and {3,4} paints
        // 2 to 3, then 3 to 4.
        if (sb > sa && sa < row.end && sb > row.begin) {
            const double x0 = _x_of(row, std::max(sa, row.begin)), x1 = _x_of(row, std::min(sb, row.end));
            canvas.fill_rect({inner.x + x0, y, std::max(2.0, x1 - x0), line_h}, {0.36f, 0.69f, 1, 0.35f});
        }
        canvas.text(f, size, std::string_view(_text).substr(row.begin, row.end - row.begin),
                    {inner.x, y + f.ascent(size)}, c);
        // Asking _row_of draws the caret once where a row wraps, though that index is both one
        // row's end and the next one's start.
        if (has_focus() && _row_of(_caret) == r) {
            canvas.fill_rect({inner.x + _x_of(row, _caret), y, 1.5, line_h}, c);
        }
    }
    canvas.pop_clip();
}

}  // namespace kit
