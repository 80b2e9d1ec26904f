// A multi-line text field with a caret, a selection, copy, cut, paste and select-all.
// Lines wrap at any character (export texts have no spaces) and the view follows
// the caret. A focused field takes every key, so typing never reaches the game;
// Escape leaves the field and keeps its text.
#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "kit/widget.h"

namespace kit {

class TextArea : public Widget {
public:
    TextArea();
    std::string_view kind() const override { return "TextArea"; }

    void set_text(std::string text);
    const std::string& text() const { return _text; }
    bool read_only = false;
    std::string placeholder;
    std::function<void()> on_changed;
    // A paste found the clipboard too large to be handed over, and pasted nothing.
    std::function<void()> on_paste_too_large;

    std::size_t caret() const { return _caret; }
    void set_caret(std::size_t byte_index, bool extend_selection = false);
    // The selected bytes [first, second); empty when nothing is selected.
    std::pair<std::size_t, std::size_t> selection() const;
    std::string selected_text() const;
    void select_all();
    // Replaces the selection (or inserts at the caret) unless read-only.
    void insert(std::string_view utf8);
    void copy() const;
    void paste();

    bool on_pointer(const platform::PointerEvent& e) override;
    bool on_key(const platform::KeyEvent& e) override;
    bool on_text(std::string_view utf8) override;
    void draw(platform::Canvas& canvas) override;
    platform::Vec2 content_min_size() const override;

    // A row of the wrapped text: bytes [begin, end) of the text.
    struct Row {
        std::size_t begin = 0;
        std::size_t end = 0;
    };
    const std::vector<Row>& rows() const;

protected:
    // The box, and so its margins, follows read-only and the focus.
    void add_layout_inputs(LayoutKey& key) const override { key.add(_box()); }

private:
    const StyleBox* _box() const;
    platform::Font _font() const;
    double _font_size() const;
    double _char_width(std::string_view ch) const;
    double _x_of(const Row& row, std::size_t index) const;
    std::size_t _index_at(platform::Vec2 local) const;
    std::size_t _row_of(std::size_t index) const;
    void _erase_selection();
    void _changed();

    std::string _text;
    std::size_t _caret = 0;
    std::size_t _anchor = 0;
    std::size_t _first_row = 0;
    bool _selecting = false;
    mutable std::vector<Row> _rows;
    mutable double _rows_width = -1;
    mutable bool _rows_dirty = true;
    mutable std::unordered_map<std::string, double> _widths;
};

}  // namespace kit
