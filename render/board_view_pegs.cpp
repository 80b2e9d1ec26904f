// The board view's pegs: magnet fields under everything, then every peg with its
// body, glyph, remaining-hit rings, relight-wave highlight and hit flash.
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "game/sim.h"
#include "render/board_view.h"
#include "render/board_view_draw.h"
#include "render/palette.h"
#include "render/peg_colors.h"
#include "render/peg_symbols.h"

using namespace BoardDraw;

namespace {

// A colour with its alpha multiplied by the glyph's alpha factor.
Color faded(Color c, double a) { return with_alpha(c, c.a * a); }

// These types have no case in _draw_glyph. A type that gains a glyph must stay out of this list,
// or its glyph will not show once the peg is lit.
bool is_plain(PegType t) {
    return t == PegType::Blue || t == PegType::Orange || t == PegType::Purple || t == PegType::Green;
}

}  // namespace

void BoardView::_draw_magnet_fields(Canvas& canvas) const {
    const Color col = PegColors::of(PegType::Magnet);
    for (const Peg& peg : sim->pegs) {
        if (peg.type != PegType::Magnet) continue;
        const Vec2 c{peg.x, peg.y};
        const double id = static_cast<double>(peg.id);
        // The id shifts the phase so that neighbouring magnets do not pulse in step; reduced
        // motion holds the pulse at its midpoint.
        const double pulse = _reduced_motion ? 0.5 : 0.5 + 0.5 * std::sin(2.4 * _clock + id);
        for (int k = 0; k < 3; ++k) {
            // Discs at 0.45, 0.65 and 0.85 of the range overlap, so their faint alphas build up
            // toward the centre and the field looks stronger near the magnet.
            canvas.fill_circle(c, MAGNET_RANGE * (0.45 + 0.2 * k), with_alpha(col, 0.02 + 0.012 * pulse));
        }
        // Dividing a length by the radius turns it into an angle: dashes of 6 units and gaps of 8
        // along the ring. The negative offset moves the dashes backwards at 10 units per second.
        const double dash = 6 / MAGNET_RANGE, gap = 8 / MAGNET_RANGE;
        const double offset = _reduced_motion ? 0 : -10 * _clock / MAGNET_RANGE;
        const Color ring = with_alpha(col, 0.14 + 0.12 * pulse);
        for (double a = offset; a < offset + 2 * PI; a += dash + gap) {
            canvas.arc(c, MAGNET_RANGE, a, a + dash, 3, ring, 1.2);
        }
    }
}

void BoardView::_draw_pegs(Canvas& canvas) {
    const bool has_bg = has_background();
    for (const Peg& peg : sim->pegs) {
        const Vec2 c{peg.x, peg.y};
        const double r = peg.r;
        // A removed peg leaves only a faint outline, and the continue also keeps the wave and hit
        // flash off it.
        if (peg.removed) {
            canvas.arc(c, r, 0, 2 * PI, 24, white(0.12), 1);
            continue;
        }
        const PegType type = peg.type;
        // Tested before lit, so a bumper looks the same whether lit or not.
        if (type == PegType::Bumper) {
            _draw_bumper(canvas, c, r, has_bg);
        } else if (peg.lit) {
            // Lit pegs of all other types share one glowless disc per radius; the faint glyph
            // drawn over it still tells the special types apart.
            _blit(canvas, disc("lit", r, LIT_COLOR, 0), c);
            if (has_bg) canvas.arc(c, r + 0.5, 0, 2 * PI, 28, rgb255(150, 170, 230, 0.28), 1);
            if (!is_plain(type)) _draw_glyph(canvas, peg, type, c, r, 0.35, true);
        } else {
            // Blue pegs glow less than the others, and a background adds 2 units to either: 8 for
            // blue, 11 for the rest.
            const double glow = (type == PegType::Blue ? 6 : 9) + (has_bg ? 2 : 0);
            const Color color = PegColors::of(type);
            _blit(canvas, disc(std::string(name_of(type)), r, color, glow), c);
            _draw_glyph(canvas, peg, type, c, r, 1, false);
            if (peg_symbols) PegSymbols::draw(canvas, type, c, r);
            if (peg.max_hp > 1 && peg.hp > 1) {
                // One ring for each hit beyond the last: a peg with hp 3 gets rings at r + 3.7 and
                // r + 5.9, and one with hp 1 gets none.
                for (std::int64_t i = 1; i <= peg.hp - 1; ++i) {
                    canvas.arc(c, r + 1.5 + 2.2 * static_cast<double>(i), 0, 2 * PI, 32, white(0.55), 1.2);
                }
            }
        }
        // A negative _wave_y means that no wave is running. The highlight peaks where the wave
        // line crosses the peg's centre and falls off with the square of k: halfway across the
        // band the alpha is 0.1375.
        if (_wave_y >= 0) {
            const double d = std::fabs(peg.y - _wave_y);
            if (d < WAVE_BAND) {
                const double k = 1 - d / WAVE_BAND;
                canvas.fill_circle(c, r + 1 + 2 * k, white(0.55 * k * k));
            }
        }
        // Drawn last so that it covers the body, glyph and wave. The alpha stops growing at f = 1,
        // but the radius keeps growing with f.
        const double f = peg.hit_flash;
        if (f > 0.01) canvas.fill_circle(c, r + 2 * f, white(0.9 * std::min(1.0, f)));
    }
}

// Positions are fractions of r, so a glyph fits pegs of different sizes, while most stroke widths
// stay fixed. a scales the alpha throughout, and lit drops the bomb's spark and the portal's halo.
void BoardView::_draw_glyph(Canvas& canvas, const Peg& peg, PegType type, Vec2 c, double r, double a, bool lit) const {
    const double id = static_cast<double>(peg.id);
    switch (type) {
        case PegType::Bomb: {
            const Vec2 p0 = c + Vec2{0.35 * r, -0.55 * r};
            const Vec2 p1 = c + Vec2{0.75 * r, -1.05 * r};
            const Vec2 p2 = c + Vec2{0.55 * r, -1.25 * r};
            // Samples a quadratic Bezier curve from p0 to p2, bent toward p1, at t = 0, 1/6 and so
            // on to 1. The last sample is p2 itself, which is why the spark is placed there.
            std::array<Vec2, 7> fuse;
            for (int i = 0; i < 7; ++i) {
                const double t = i / 6.0, u = 1 - t;
                fuse[static_cast<std::size_t>(i)] = p0 * (u * u) + p1 * (2 * u * t) + p2 * (t * t);
            }
            canvas.polyline(fuse, rgb255(40, 10, 14, 0.85 * a), 1.6);
            canvas.fill_circle(c + Vec2{0, 0.12 * r}, 0.32 * r, rgb255(42, 10, 16, a));
            if (!lit) {
                const double flick = _reduced_motion ? 1 : 0.6 + 0.4 * std::fabs(std::sin(13 * _clock + id));
                canvas.fill_circle(p2, 1.6 + flick, rgb255(255, 220, 120, flick * a));
            }
            break;
        }
        case PegType::Bolt: {
            const Color col = lit ? rgb255(200, 240, 255, 0.9 * a) : white(a);
            const std::array<Vec2, 4> zig = {c + Vec2{0.15 * r, -0.7 * r}, c + Vec2{-0.3 * r, 0.05 * r},
                                             c + Vec2{0.25 * r, 0}, c + Vec2{-0.15 * r, 0.7 * r}};
            canvas.polyline(zig, col, 1.7);
            break;
        }
        case PegType::Magnet: {
            const Color dark = rgb255(70, 10, 50, 0.85 * a);
            // The legs are centred at 0.42 r and 0.32 r wide, so each spans 0.26 r to 0.58 r,
            // exactly the width of the white tips below. With y pointing down, the arc from 0 to
            // PI closes the U at the bottom.
            const double w = 0.32 * r;
            const double cy2 = c.y + 0.02 * r;
            for (const double side : {-0.42, 0.42}) {
                canvas.line({c.x + side * r, c.y - 0.5 * r}, {c.x + side * r, cy2}, dark, w, false);
            }
            canvas.arc({c.x, cy2}, 0.42 * r, 0, PI, 12, dark, w);
            canvas.fill_rect({c.x - 0.58 * r, c.y - 0.62 * r, 0.32 * r, 0.2 * r}, white(a));
            canvas.fill_rect({c.x + 0.26 * r, c.y - 0.62 * r, 0.32 * r, 0.2 * r}, white(a));
            break;
        }
        case PegType::Portal: {
            const double rot = _reduced_motion ? 0 : 1.6 * _clock + id;
            for (int i = 0; i < 3; ++i) {
                // Three arcs start a third of a turn apart and each spans 1.4 radians, leaving
                // gaps of about 0.69. The brighter first arc makes the spin easy to see.
                const double a0 = rot + i * 2 * PI / 3;
                const Color col = i == 0 ? white(0.95 * a) : rgb255(220, 255, 250, 0.7 * a);
                canvas.arc(c, 0.62 * r, a0, a0 + 1.4, 10, col, 1.6);
            }
            canvas.fill_circle(c, 0.28 * r, rgb255(6, 40, 40, 0.85 * a));
            if (!lit) {
                // The halo turns against the inner arcs at 0.7 of their speed. Its dashes are 4
                // units long with gaps of 5, converted to angles at radius r + 4.
                const double start = -0.7 * rot;
                const double step = 9 / (r + 4), dash = 4 / (r + 4);
                const Color halo = faded(with_alpha(PegColors::of(PegType::Portal), 0.55), a);
                for (double ang = start; ang < start + 2 * PI; ang += step) {
                    canvas.arc(c, r + 4, ang, ang + dash, 3, halo, 1.4);
                }
            }
            break;
        }
        default:
            break;
    }
}

void BoardView::_draw_bumper(Canvas& canvas, Vec2 c, double r, bool has_bg) {
    // The pearl glow differs from the body colour, and the rim, groove and hub are drawn over the
    // cached disc instead of being part of it.
    _blit(canvas, disc("bumper", r, PegColors::of(PegType::Bumper), has_bg ? 9 : 7, Palette::PEARL), c);
    canvas.arc(c, r - 1, 0, 2 * PI, 32, white(0.95), 2);
    canvas.arc(c, 0.48 * r, 0, 2 * PI, 24, rgb255(120, 132, 170, 0.9), 1.2);
    canvas.fill_circle(c, 0.22 * r, hex("#F4F7FF"));
}
