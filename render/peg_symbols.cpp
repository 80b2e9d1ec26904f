#include "render/peg_symbols.h"

#include <array>

#include "platform/color.h"

namespace PegSymbols {

namespace {

// Dark ink reads on every bright body, whatever colours the eye can tell apart.
const platform::Color INK = platform::rgb255(22, 14, 40, 0.82);

}  // namespace

void draw(platform::Canvas& canvas, PegType type, platform::Vec2 c, double r) {
    using platform::Vec2;
    switch (type) {
        case PegType::Orange: {
            const std::array<Vec2, 3> triangle = {c + Vec2{0, -0.5 * r}, c + Vec2{0.48 * r, 0.34 * r},
                                                  c + Vec2{-0.48 * r, 0.34 * r}};
            canvas.fill_polygon(triangle, INK);
            break;
        }
        case PegType::Purple: {
            const std::array<Vec2, 4> diamond = {c + Vec2{0, -0.52 * r}, c + Vec2{0.42 * r, 0}, c + Vec2{0, 0.52 * r},
                                                 c + Vec2{-0.42 * r, 0}};
            canvas.fill_polygon(diamond, INK);
            break;
        }
        case PegType::Green: {
            const double arm = 0.46 * r, w = 0.24 * r;
            // Three pieces that do not overlap, so the ink has one depth throughout.
            canvas.fill_rect({c.x - arm, c.y - w / 2, 2 * arm, w}, INK);
            canvas.fill_rect({c.x - w / 2, c.y - arm, w, arm - w / 2}, INK);
            canvas.fill_rect({c.x - w / 2, c.y + w / 2, w, arm - w / 2}, INK);
            break;
        }
        default:
            break;
    }
}

}  // namespace PegSymbols
