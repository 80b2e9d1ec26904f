// The pictures the board view makes at run time: glow discs (pegs, balls, the
// minions' held balls) computed pixel by pixel once per name and radius, and the
// vignette that darkens the board's edges.
#pragma once

#include "platform/color.h"
#include "platform/image.h"
#include "platform/picture.h"

// A square picture drawn centred on a point, covering point - half to point + half.
struct DiscSprite {
    platform::Picture picture;
    double half = 0;  // board units
};

namespace BoardSprites {

inline constexpr double PPU = 2.5;  // pixels per board unit of the generated pictures

// `top` composited over `bottom`, both with straight alpha.
platform::Color _over(platform::Color top, platform::Color bottom);

// The pixels of a disc of radius r in colour c with a glow of g units in
// glow_color (c when glow_color is transparent): a shaded body lit from the upper
// left with a specular spot, an anti-aliased edge and a fading halo.
platform::Image disc_pixels(double r, platform::Color c, double g, platform::Color glow_color);

// The disc as a mipmapped picture with its half size r + g + 2.
DiscSprite make_disc(double r, platform::Color c, double g, platform::Color glow_color);

// 180 x 144 pixels of transparent centre darkening toward the edges, meant to be
// stretched over the whole board.
platform::Image vignette_pixels();

}  // namespace BoardSprites
