// Wrapped text in runs of bold, centred, sized and coloured type with inline
// pictures, written in the bracket-tag markup.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "kit/markup.h"
#include "kit/widget.h"
#include "platform/picture.h"

namespace kit {

class RichText : public Widget {
public:
    explicit RichText(std::string markup = {});
    std::string_view kind() const override { return "RichText"; }

    void set_markup(std::string markup);
    const std::string& markup() const { return _markup; }
    // Pictures that [img]name[/img] shows, drawn one line high.
    std::map<std::string, platform::Picture, std::less<>> pictures;

    platform::Vec2 content_min_size() const override;
    double height_for_width(double width) const override;
    void draw(platform::Canvas& canvas) override;

    // One laid-out piece of a line.
    struct Piece {
        double x = 0;
        double width = 0;
        std::size_t run = 0;
        std::string text;
    };
    struct Line {
        double y = 0;  // top of the line
        double ascent = 0;
        double descent = 0;
        double width = 0;
        std::vector<Piece> pieces;
    };
    const std::vector<Line>& lines_for(double width) const;
    const std::vector<MarkupRun>& runs() const { return _runs; }

protected:
    void add_layout_inputs(LayoutKey& key) const override;

private:
    platform::Font _font_of(const MarkupRun& r) const;
    double _size_of(const MarkupRun& r) const;
    double _width_of(const MarkupRun& r, std::string_view text) const;

    std::string _markup;
    std::vector<MarkupRun> _runs;
    mutable std::vector<Line> _lines;
    mutable double _lines_width = -1;
    mutable bool _dirty = true;
    mutable std::optional<double> _unbroken_h;
    mutable const Theme* _unbroken_theme = nullptr;
};

}  // namespace kit
