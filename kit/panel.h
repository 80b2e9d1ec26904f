// A style box behind its children, which sit inside the box's inner margins.
#pragma once

#include <optional>

#include "kit/widget.h"

namespace kit {

class Panel : public Widget {
public:
    explicit Panel(std::string variation_name = {});
    std::string_view kind() const override { return "Panel"; }
    // A box of the caller's own instead of the theme's.
    std::optional<StyleBox> box_override;
    const StyleBox* box() const;

    platform::Vec2 content_min_size() const override;
    double height_for_width(double width) const override;
    void layout() override;
    void draw(platform::Canvas& canvas) override;

protected:
    void add_layout_inputs(LayoutKey& key) const override;
};

}  // namespace kit
