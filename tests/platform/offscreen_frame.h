// Draws one offscreen frame on black and hands back its pixels, for checking what
// the canvas put where.
#pragma once

#include <functional>

#include "platform/offscreen.h"

namespace platform {

inline Image draw_frame(int w, int h, const std::function<void(Canvas&)>& draw, Color background = BLACK) {
    OffscreenCanvas surface(w, h);
    Canvas& canvas = surface.canvas();
    canvas.begin_frame(background);
    draw(canvas);
    canvas.end_frame();
    return surface.read();
}

// 0 to 255 of one channel: 0 red, 1 green, 2 blue.
inline int channel(const Image& image, int x, int y, int c = 0) { return image.at(x, y)[c]; }

}  // namespace platform
