/*
 * Paints the box from back to front, shadow, fill, then border, and computes the area its margins
 * leave for content.
 */
#include "kit/style_box.h"

#include <algorithm>

namespace kit {

using platform::Rect;

Rect StyleBox::content_rect(Rect outer) const {
    // Margins wider than the box give a size of 0, never a negative one.
    return {outer.x + pad_left, outer.y + pad_top, std::max(0.0, outer.w - pad_h()), std::max(0.0, outer.h - pad_v())};
}

void StyleBox::draw(platform::Canvas& canvas, Rect r) const {
    if (shadow.a > 0 && shadow_size > 0) {
        // The shadow spreads around the box and fades out over its size.
        const Rect s{r.x - shadow_size * 0.5, r.y - shadow_size * 0.25, r.w + shadow_size, r.h + shadow_size};
        canvas.fill_rounded_rect(s, radius + shadow_size * 0.5, shadow, shadow_size);
    }
    if (bg.a > 0) canvas.fill_rounded_rect(r, radius, bg);
    if (border_w > 0 && border.a > 0) {
        const double half = border_w * 0.5;
        // The stroke's path runs half its width inside the edge, so the border stays within `r`: a
        // width of 2 and radius 6 give an inset of 1 and radius 5.
        canvas.stroke_rounded_rect({r.x + half, r.y + half, r.w - border_w, r.h - border_w},
                                   std::max(0.0, radius - half), border_w, border);
    }
}

}  // namespace kit
