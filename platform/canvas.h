// The 2D drawing surface: shapes, strokes, pictures and text in the current
// transform. Edges are anti-aliased with a one-pixel feather in screen space,
// whatever the scale. Drawing is batched into a handful of SDL_RenderGeometry calls
// per frame; draw_calls() tells how many this frame took.
#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "platform/color.h"
#include "platform/font.h"
#include "platform/geometry.h"
#include "platform/picture.h"

struct SDL_Renderer;

namespace platform {

struct TextOutline {
    Color color = TRANSPARENT;
    double width = 0;  // in the caller's units, like the text size; 0 draws none
};

class Canvas {
public:
    // Draws with `renderer`, which the caller owns and keeps alive longer than this.
    explicit Canvas(SDL_Renderer* renderer);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // Frame: clear to `background`, reset transform, opacity and clip; end_frame sends
    // the last batch. `pixel_ratio` maps the caller's units to pixels (HiDPI).
    void begin_frame(Color background, double pixel_ratio = 1.0);
    void end_frame();
    // The surface in the caller's units and in pixels.
    Vec2 size() const;
    Vec2 pixel_size() const;

    // Transform stack. translate/rotate/scale compose onto the current transform, so a
    // point is scaled, then rotated, then translated when written in that order.
    void push();  // saves transform and opacity
    void pop();
    void translate(Vec2 offset);
    void rotate(double radians);  // positive turns +x toward +y (clockwise on screen)
    void scale(double sx, double sy);
    void scale(double s) { scale(s, s); }
    void set_transform(const Transform& t);  // relative to the caller's units
    void reset_transform();
    const Transform& transform() const;
    // Multiplies the alpha of everything drawn until the matching pop().
    void multiply_opacity(double factor);

    // Clip to a rectangle in the current transform (its screen bounding box),
    // intersected with the clip already in force; pop_clip restores it.
    void push_clip(Rect r);
    void pop_clip();

    // Fills.
    void fill_rect(Rect r, Color c);
    // `softness` widens the feather across the edge to that many units (a soft shadow).
    void fill_rounded_rect(Rect r, double radius, Color c, double softness = 0);
    void fill_circle(Vec2 centre, double radius, Color c);
    void fill_polygon(std::span<const Vec2> points, Color c);
    // One colour per vertex, interpolated across the polygon.
    void fill_polygon(std::span<const Vec2> points, std::span<const Color> colors);

    // Strokes of a width in the caller's units; anti-aliased unless told otherwise.
    void line(Vec2 a, Vec2 b, Color c, double width, bool antialias = true);
    void polyline(std::span<const Vec2> points, Color c, double width, bool antialias = true, bool closed = false);
    void polyline(std::span<const Vec2> points, std::span<const Color> colors, double width, bool antialias = true,
                  bool closed = false);
    // A polyline through `points` points spaced evenly from angle a0 to a1 (radians
    // from +x toward +y); a sweep of a full turn closes into a ring.
    void arc(Vec2 centre, double radius, double a0, double a1, int points, Color c, double width,
             bool antialias = true);
    // The stroke is centred on the rectangle's outline.
    void stroke_rounded_rect(Rect r, double radius, double width, Color c);

    // The picture stretched into `dest`, modulated by `tint`, alpha blended; the
    // mipmap level follows the size on screen.
    void picture(const Picture& pic, Rect dest, Color tint = WHITE);

    // Text with its baseline starting at `baseline`, in `font` at `size`. Glyphs are
    // rasterised at their size on screen, so scaled text stays sharp.
    void text(const Font& font, double size, std::string_view utf8, Vec2 baseline, Color c,
              const TextOutline& outline = {});

    // SDL_RenderGeometry calls made since begin_frame.
    int draw_calls() const;

    // The renderer-level work behind the calls above; tests and the benchmark only.
    struct Impl;
    Impl& impl() { return *_impl; }

private:
    std::unique_ptr<Impl> _impl;
};

}  // namespace platform
