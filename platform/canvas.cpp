/*
 * Turns shapes, pictures and text into textured triangles and sends them to an SDL renderer in
 * batches. Drawing calls map their points through screen() to output pixels and add vertices to
 * one shared mesh, which flush() submits when the texture or clip changes or the frame ends.
 * Shapes, small discs, glyphs and small pictures share the atlas texture, so they can stay in one
 * batch; other pictures get cached textures of their own. begin_frame() has to come before a
 * frame's drawing and end_frame() after it. The point and colour buffers are reused from call to
 * call, so each call must finish with them before the next.
 */
#include "platform/canvas.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <unordered_map>

#include "platform/canvas_impl.h"
#include "platform/font_faces.h"

namespace platform {

// flush() hands the vertex array to SDL by a cast instead of copying it, so a layout that differs
// has to stop the build.
static_assert(sizeof(Vertex) == sizeof(SDL_Vertex));
static_assert(offsetof(Vertex, r) == offsetof(SDL_Vertex, color));
static_assert(offsetof(Vertex, u) == offsetof(SDL_Vertex, tex_coord));

namespace {

constexpr double CURVE_TOLERANCE = 0.15;  // largest gap between a curve and its chords, pixels

// A texture of `w` x `h` texels holding `rgba`, or left as it comes without it.
SDL_Texture* make_texture(SDL_Renderer* renderer, int w, int h, const std::uint8_t* rgba, bool smooth) {
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!texture) return nullptr;
    if (rgba) SDL_UpdateTexture(texture, nullptr, rgba, w * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    return texture;
}

// Chords for a circle of `radius_px` pixels on screen.
int circle_segments(double radius_px) {
    // Written so that a NaN radius lands here too. It also keeps tiny radii away from acos, whose
    // argument would drop below -1.
    if (!(radius_px > CURVE_TOLERANCE)) return 8;
    // A chord spanning an angle `step` strays from the circle by r * (1 - cos(step / 2)); this
    // solves for the step where that equals the tolerance. A radius of 10 gives a step of about
    // 0.347 and so 19 chords.
    const double step = 2.0 * std::acos(1.0 - CURVE_TOLERANCE / radius_px);
    return std::clamp(static_cast<int>(std::ceil(2.0 * std::numbers::pi / step)), 8, 360);
}

}  // namespace

Canvas::Impl::Impl(SDL_Renderer* r) : renderer(r) {
    SDL_RendererInfo info{};
    // A non-zero offset also serves as the mark of the software renderer: flush() moves vertices
    // by it, and disc_sprite() picks whole-texel placement from it.
    if (SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE)) snap_offset = 0.5f;
    // The first flush uploads the rows the atlas has filled.
    atlas_texture = make_texture(renderer, Atlas::SIZE, Atlas::SIZE, nullptr, true);
    bound = atlas_texture;
    mesh.solid_u = atlas.solid_u();
    mesh.solid_v = atlas.solid_v();
}

// SDL destroys a renderer's textures together with the renderer, so the canvas has to go first.
Canvas::Impl::~Impl() {
    for (auto& [key, cached] : pictures)
        for (SDL_Texture* t : cached.levels)
            if (t) SDL_DestroyTexture(t);
    if (atlas_texture) SDL_DestroyTexture(atlas_texture);
}

// The pixel ratio is kept apart in `root`, so replacing or resetting the caller's transform leaves
// it in force. With a ratio of 2 and no other transform, (10, 5) lands on pixel (20, 10).
Transform Canvas::Impl::screen() const { return root * state.transform; }

// Sends the collected triangles as one draw call with the bound texture and empties the mesh. It
// must run before anything those triangles depend on changes: the texture, the clip, or the atlas
// texels they sample.
void Canvas::Impl::flush() {
    if (mesh.indices.empty()) {
        mesh.clear();
        return;
    }
    // New entries exist only in memory until now, so their rows must reach the texture before the
    // triangles that sample them. With another texture bound the dirty rows simply wait for a
    // later flush.
    if (bound == atlas_texture) upload_atlas();
    if (snap_offset != 0.0f) {
        for (Vertex& v : mesh.vertices) {
            v.x += snap_offset;
            v.y += snap_offset;
        }
    }
    if (submit)
        SDL_RenderGeometry(renderer, bound, reinterpret_cast<const SDL_Vertex*>(mesh.vertices.data()),
                           static_cast<int>(mesh.vertices.size()), mesh.indices.data(),
                           static_cast<int>(mesh.indices.size()));
    // Counts batches even with `submit` off, when nothing reaches the renderer.
    ++draw_calls;
    mesh.clear();
}

void Canvas::Impl::upload_atlas() {
    const auto dirty = atlas.take_dirty();
    if (!dirty || !atlas_texture) return;
    // Full-width rows let the page be passed without repacking. After a clear() with nothing
    // added, the rectangle is 2048 x 4.
    const SDL_Rect rows{0, dirty->y0, Atlas::SIZE, dirty->y1 - dirty->y0};
    SDL_UpdateTexture(atlas_texture, &rows, atlas.row(dirty->y0), Atlas::SIZE * 4);
}

// One draw call has one texture, so the triangles waiting for the old one go out first, which also
// keeps the painting order. It therefore has to be called before vertices for the new texture are
// added; binding the same texture again leaves the batch whole.
void Canvas::Impl::bind(SDL_Texture* texture) {
    if (texture == bound) return;
    flush();
    bound = texture;
}

Rgba8 Canvas::Impl::color(Color c) const { return to_rgba8(c, state.opacity); }

// Moves the points to screen pixels before tessellating, so the feather is the same width on
// screen at any scale. `points` is often a view of `local`, which is why the results go to
// `scratch`. The callers pass either one colour for the whole shape or one per point.
void Canvas::Impl::fill_local(std::span<const Vec2> points, std::span<const Rgba8> colors, double feather_px) {
    bind(atlas_texture);
    const Transform t = screen();
    scratch.clear();
    for (Vec2 p : points) {
        const Vec2 s = t.apply(p);
        scratch.push_back({static_cast<float>(s.x), static_cast<float>(s.y)});
    }
    tessellate_fill(mesh, scratch, colors, static_cast<float>(feather_px));
}

void Canvas::Impl::stroke_local(std::span<const Vec2> points, std::span<const Rgba8> colors, double width,
                                bool antialias, bool closed) {
    bind(atlas_texture);
    const Transform t = screen();
    scratch.clear();
    for (Vec2 p : points) {
        const Vec2 s = t.apply(p);
        scratch.push_back({static_cast<float>(s.x), static_cast<float>(s.y)});
    }
    // The width comes in local units and is scaled to pixels here, since the points already are in
    // pixels.
    tessellate_stroke(mesh, scratch, colors, static_cast<float>(width * t.scale_factor()), closed, antialias);
}

// Fills `local` with `count` points from a0 to a1, both ends included: 0 to pi/2 with a count of 3
// gives 0, 45 and 90 degrees. A single point gets a step of 0, which avoids dividing by zero.
void Canvas::Impl::ellipse_points(Vec2 centre, double radius, double a0, double a1, int count) {
    // One rotation by the step from point to point instead of a sine and cosine each.
    local.clear();
    const double step = count > 1 ? (a1 - a0) / (count - 1) : 0;
    const double cs = std::cos(step), sn = std::sin(step);
    double x = std::cos(a0), y = std::sin(a0);
    for (int i = 0; i < count; ++i) {
        local.push_back({centre.x + radius * x, centre.y + radius * y});
        // The new x is held back because the line for y still needs the old one.
        const double nx = x * cs - y * sn;
        y = x * sn + y * cs;
        x = nx;
    }
}

void Canvas::Impl::rounded_rect_points(Rect r, double radius) {
    local.clear();
    // At half the shorter side the corners meet, so a larger radius is cut to that.
    radius = std::clamp(radius, 0.0, std::min(r.w, r.h) * 0.5);
    if (radius <= 0) {
        local = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
        return;
    }
    // A quarter of the circle's chords, plus one for the end point: 19 chords give 5 points per
    // corner. At least two are needed, or the division by per_corner - 1 below would be by zero.
    const int per_corner = std::max(2, circle_segments(radius * screen().scale_factor()) / 4 + 1);
    const Vec2 centres[4] = {{r.x + r.w - radius, r.y + radius},
                             {r.x + r.w - radius, r.y + r.h - radius},
                             {r.x + radius, r.y + r.h - radius},
                             {r.x + radius, r.y + radius}};
    const double pi = std::numbers::pi;
    for (int corner = 0; corner < 4; ++corner) {
        // With y pointing down, -pi/2 is straight up, so the walk begins at the top of the
        // top-right corner and goes clockwise, in the order of `centres`. The straight sides arise
        // between the last point of one corner and the first of the next.
        const double start = -pi / 2 + corner * pi / 2;
        for (int i = 0; i < per_corner; ++i) {
            const double a = start + (pi / 2) * i / (per_corner - 1);
            local.push_back({centres[corner].x + radius * std::cos(a), centres[corner].y + radius * std::sin(a)});
        }
    }
}

// Returns the texture holding one level of the picture and writes its corners to `uv` as left,
// top, right, bottom. A small level goes through the atlas; a larger one, or one the atlas gives
// no entry for, uses a texture of its own covering 0 to 1.
SDL_Texture* Canvas::Impl::picture_texture(const Picture& pic, int level, float uv[4]) {
    const Image& pixels = pic.level(level);
    if (pixels.width <= Atlas::MAX_PICTURE_SIDE && pixels.height <= Atlas::MAX_PICTURE_SIDE) {
        if (auto e = from_atlas([&] { return atlas.picture_level(pic.serial(), level, pixels); })) {
            const float inv = 1.0f / Atlas::SIZE;
            uv[0] = e->x * inv;
            uv[1] = e->y * inv;
            uv[2] = (e->x + e->w) * inv;
            uv[3] = (e->y + e->h) * inv;
            return atlas_texture;
        }
    }
    uv[0] = uv[1] = 0;
    uv[2] = uv[3] = 1;
    auto [it, inserted] = pictures.try_emplace(pic.key());
    CachedPicture& cached = it->second;
    // An expired watch means the picture once stored under this key is gone. Its textures are
    // destroyed and the slots start empty for the present one.
    if (inserted || cached.watch.expired()) {
        for (SDL_Texture* t : cached.levels)
            if (t) SDL_DestroyTexture(t);
        cached.watch = pic.watch();
        cached.levels.assign(static_cast<std::size_t>(pic.level_count()), nullptr);
    }
    // A reference into the cache, so a texture made below is kept. Levels are made when first
    // drawn, and one that could not be created stays null and is tried again next time.
    SDL_Texture*& texture = cached.levels[static_cast<std::size_t>(level)];
    if (!texture) {
        const Image& pixels = pic.level(level);
        texture = make_texture(renderer, pixels.width, pixels.height, pixels.rgba.data(), true);
    }
    return texture;
}

void Canvas::Impl::forget_dead_pictures() {
    for (auto it = pictures.begin(); it != pictures.end();) {
        if (it->second.watch.expired()) {
            for (SDL_Texture* t : it->second.levels)
                if (t) SDL_DestroyTexture(t);
            it = pictures.erase(it);
        } else {
            ++it;
        }
    }
}

// Draws a small circle as a single atlas quad. It returns false, with nothing added to the mesh,
// when the circle is too large, no entry is to be had or the transform would distort it;
// fill_circle() then builds a polygon.
bool Canvas::Impl::disc_sprite(Vec2 centre, double radius, Rgba8 col) {
    if (!disc_sprites) return false;
    const Transform t = screen();
    const double sx = std::hypot(t.a, t.b), sy = std::hypot(t.c, t.d);
    // The transformed axes must be equally long and at right angles, so rotation and even scaling
    // pass, while scaling by (2, 3) does not.
    if (std::fabs(sx - sy) > 1e-6 * sx || std::fabs(t.a * t.c + t.b * t.d) > 1e-6 * sx * sy) return false;
    const double r_px = radius * sx;
    if (r_px > MAX_DISC_SPRITE_RADIUS) return false;
    const Vec2 at = t.apply(centre);
    const bool whole_texels = snap_offset != 0.0f;
    // Quarter pixels while small, coarser as they grow: a few dozen discs in all. The
    // software renderer samples the nearest texel, so there the disc is made at its
    // own radius and for the centre's nearest half pixel, and drawn texel for pixel.
    const double step = whole_texels || r_px < 4 ? 0.25 : r_px < 12 ? 0.5 : 1.0;
    // The radius is rounded to the step and `k` stretches the quad to make up the difference. A
    // radius of 5.3 pixels uses a step of 0.5 and becomes 22 quarters, or 5.5, drawn with k about
    // 0.964.
    const int quarter_radius = std::max(1, static_cast<int>(std::lround(r_px / step)) * static_cast<int>(step * 4));
    double x0 = at.x, y0 = at.y, k = r_px / (quarter_radius / 4.0);
    int phase_x = 0, phase_y = 0;
    if (whole_texels) {
        // Splits the centre into a whole pixel and a half-pixel phase: 10.3 rounds to 10.5, giving
        // x0 10 and phase_x 1.
        const double hx = std::round(at.x * 2) / 2, hy = std::round(at.y * 2) / 2;
        x0 = std::floor(hx);
        y0 = std::floor(hy);
        phase_x = hx != x0;
        phase_y = hy != y0;
        k = 1;
    }
    const std::optional<Atlas::Entry> e = from_atlas([&] { return atlas.disc(quarter_radius, phase_x, phase_y); });
    if (!e) return false;
    bind(atlas_texture);
    // The square reaches one texel further right and down than left and up. With left 4, w 9, k 1
    // and x0 10 it covers 6 to 15, and its middle at 10.5 is the disc's centre for phase 1.
    const double lo = e->left * k, hi = (e->w - e->left) * k;
    const float inv = 1.0f / Atlas::SIZE;
    const float u0 = e->x * inv, v0 = e->y * inv, u1 = (e->x + e->w) * inv, v1 = (e->y + e->h) * inv;
    const auto p = [](double x, double y) { return P2{static_cast<float>(x), static_cast<float>(y)}; };
    const int i0 = mesh.add(p(x0 - lo, y0 - lo), col, u0, v0), i1 = mesh.add(p(x0 + hi, y0 - lo), col, u1, v0),
              i2 = mesh.add(p(x0 + hi, y0 + hi), col, u1, v1), i3 = mesh.add(p(x0 - lo, y0 + hi), col, u0, v1);
    mesh.quad(i0, i1, i2, i3);
    return true;
}

// push_clip() stores each rectangle already cut to the one outside it, so the last one alone is
// enough.
void Canvas::Impl::apply_clip() {
    if (clips.empty()) {
        SDL_RenderSetClipRect(renderer, nullptr);
    } else {
        const SDL_Rect r{clips.back().x, clips.back().y, clips.back().w, clips.back().h};
        SDL_RenderSetClipRect(renderer, &r);
    }
}

Canvas::Canvas(SDL_Renderer* renderer) : _impl(std::make_unique<Impl>(renderer)) {}
Canvas::~Canvas() = default;

// Starts from a blank state: triangles, pushes and clips left over from an earlier frame are
// dropped, not drawn. A pixel ratio that is not positive counts as 1.
void Canvas::begin_frame(Color background, double pixel_ratio) {
    Impl& m = *_impl;
    m.mesh.clear();
    m.draw_calls = 0;
    m.stack.clear();
    m.state = {};
    m.clips.clear();
    m.pixel_ratio = pixel_ratio > 0 ? pixel_ratio : 1.0;
    m.root = Transform::scaling(m.pixel_ratio, m.pixel_ratio);
    // The mesh is already empty here, so no waiting triangle uses a texture this destroys. `bound`
    // may still name one, and is set back to the atlas below.
    m.forget_dead_pictures();
    m.apply_clip();
    const Rgba8 bg = to_rgba8(background);
    SDL_SetRenderDrawBlendMode(m.renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(m.renderer, bg.r, bg.g, bg.b, bg.a);
    if (m.submit) SDL_RenderClear(m.renderer);
    m.bound = m.atlas_texture;
}

// Sends the last batch, then has SDL pass its queued commands on. Presenting the frame is left to
// the caller.
void Canvas::end_frame() {
    _impl->flush();
    SDL_RenderFlush(_impl->renderer);
}

Vec2 Canvas::pixel_size() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_impl->renderer, &w, &h);
    return {static_cast<double>(w), static_cast<double>(h)};
}

// The size in the units callers draw in: 1600 x 1200 pixels at a ratio of 2 are 800 x 600.
Vec2 Canvas::size() const { return pixel_size() * (1.0 / _impl->pixel_ratio); }

// Clips are on a stack of their own, so pop() does not undo a push_clip().
void Canvas::push() { _impl->stack.push_back(_impl->state); }

void Canvas::pop() {
    if (_impl->stack.empty()) return;
    _impl->state = _impl->stack.back();
    _impl->stack.pop_back();
}

void Canvas::translate(Vec2 offset) {
    _impl->state.transform = _impl->state.transform * Transform::translation(offset);
}
void Canvas::rotate(double radians) { _impl->state.transform = _impl->state.transform * Transform::rotation(radians); }
void Canvas::scale(double sx, double sy) {
    _impl->state.transform = _impl->state.transform * Transform::scaling(sx, sy);
}
void Canvas::set_transform(const Transform& t) { _impl->state.transform = t; }
void Canvas::reset_transform() { _impl->state.transform = {}; }
const Transform& Canvas::transform() const { return _impl->state.transform; }
void Canvas::multiply_opacity(double factor) {
    // The clamp means opacity can only be lowered: two factors of 0.5 leave a quarter, and pop()
    // is the way back to the value before a push().
    _impl->state.opacity *= static_cast<float>(std::clamp(factor, 0.0, 1.0));
}

void Canvas::push_clip(Rect r) {
    Impl& m = *_impl;
    const Transform t = m.screen();
    // A clip is an upright rectangle in pixels, so under a rotation it becomes the box around all
    // four transformed corners.
    const Vec2 corners[4] = {t.apply({r.x, r.y}), t.apply({r.x + r.w, r.y}), t.apply({r.x, r.y + r.h}),
                             t.apply({r.x + r.w, r.y + r.h})};
    double x0 = corners[0].x, y0 = corners[0].y, x1 = x0, y1 = y0;
    for (const Vec2& c : corners) {
        x0 = std::min(x0, c.x);
        y0 = std::min(y0, c.y);
        x1 = std::max(x1, c.x);
        y1 = std::max(y1, c.y);
    }
    // Rounds outwards, so partly covered pixels stay inside: 10.2 to 20.1 becomes x 10 with a
    // width of 11.
    SDL_Rect clip{static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(y0)), 0, 0};
    clip.w = std::max(0, static_cast<int>(std::ceil(x1)) - clip.x);
    clip.h = std::max(0, static_cast<int>(std::ceil(y1)) - clip.y);
    if (!m.clips.empty()) {
        const SDL_Rect outer{m.clips.back().x, m.clips.back().y, m.clips.back().w, m.clips.back().h};
        SDL_Rect both{};
        // Rectangles that do not meet leave an empty clip; keeping the new one would let drawing
        // escape the outer clip.
        if (!SDL_IntersectRect(&outer, &clip, &both)) both = {clip.x, clip.y, 0, 0};
        clip = both;
    }
    // The waiting triangles belong to the previous clip and must be drawn before it changes.
    m.flush();
    m.clips.push_back({clip.x, clip.y, clip.w, clip.h});
    m.apply_clip();
}

void Canvas::pop_clip() {
    Impl& m = *_impl;
    if (m.clips.empty()) return;
    m.flush();
    m.clips.pop_back();
    m.apply_clip();
}

void Canvas::fill_rect(Rect r, Color c) {
    const Vec2 pts[4] = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
    const Rgba8 col = _impl->color(c);
    _impl->fill_local(pts, {&col, 1}, 1.0);
}

void Canvas::fill_rounded_rect(Rect r, double radius, Color c, double softness) {
    Impl& m = *_impl;
    m.rounded_rect_points(r, radius);
    const Rgba8 col = m.color(c);
    // A feather wider than the rectangle would turn its inner edge inside out.
    const double scale = m.screen().scale_factor();
    // The feather is at least one pixel and at most the shorter side: a softness of 20 on a 10 x 4
    // rectangle at scale 1 is cut to 4.
    const double feather = std::min(std::max(1.0, softness * scale), std::max(1.0, std::min(r.w, r.h) * scale));
    m.fill_local(m.local, {&col, 1}, feather);
}

void Canvas::fill_circle(Vec2 centre, double radius, Color c) {
    Impl& m = *_impl;
    if (!(radius > 0)) return;
    if (m.disc_sprite(centre, radius, m.color(c))) return;
    const int n = circle_segments(radius * m.screen().scale_factor());
    // Stops one step short of the full turn, since the fill joins the last point to the first.
    // With n 19 the angles run to 18/19 of a turn.
    m.ellipse_points(centre, radius, 0, 2 * std::numbers::pi * (n - 1) / n, n);
    const Rgba8 col = m.color(c);
    m.fill_local(m.local, {&col, 1}, 1.0);
}

void Canvas::fill_polygon(std::span<const Vec2> points, Color c) {
    const Rgba8 col = _impl->color(c);
    _impl->fill_local(points, {&col, 1}, 1.0);
}

void Canvas::fill_polygon(std::span<const Vec2> points, std::span<const Color> colors) {
    // Colours are matched to points by index, so lists of different lengths draw nothing.
    if (colors.size() != points.size()) return;
    Impl& m = *_impl;
    m.colors.clear();
    for (const Color& c : colors) m.colors.push_back(m.color(c));
    m.fill_local(points, m.colors, 1.0);
}

void Canvas::line(Vec2 a, Vec2 b, Color c, double width, bool antialias) {
    const Vec2 pts[2] = {a, b};
    const Rgba8 col = _impl->color(c);
    _impl->stroke_local(pts, {&col, 1}, width, antialias, false);
}

void Canvas::polyline(std::span<const Vec2> points, Color c, double width, bool antialias, bool closed) {
    const Rgba8 col = _impl->color(c);
    _impl->stroke_local(points, {&col, 1}, width, antialias, closed);
}

void Canvas::polyline(std::span<const Vec2> points, std::span<const Color> colors, double width, bool antialias,
                      bool closed) {
    if (colors.size() != points.size()) return;
    Impl& m = *_impl;
    m.colors.clear();
    for (const Color& c : colors) m.colors.push_back(m.color(c));
    m.stroke_local(points, m.colors, width, antialias, closed);
}

void Canvas::arc(Vec2 centre, double radius, double a0, double a1, int points, Color c, double width, bool antialias) {
    if (points < 2) return;
    Impl& m = *_impl;
    const bool full_turn = std::fabs(a1 - a0) >= 2 * std::numbers::pi - 1e-9;
    m.ellipse_points(centre, radius, a0, a1, points);
    // Five points over a full turn lie at 0, 90, 180, 270 and 360 degrees; dropping the last
    // leaves four and a closed stroke without a doubled joint.
    if (full_turn) m.local.pop_back();  // the last point repeats the first: close the ring instead
    const Rgba8 col = m.color(c);
    m.stroke_local(m.local, {&col, 1}, width, antialias, full_turn);
}

void Canvas::stroke_rounded_rect(Rect r, double radius, double width, Color c) {
    Impl& m = *_impl;
    m.rounded_rect_points(r, radius);
    const Rgba8 col = m.color(c);
    m.stroke_local(m.local, {&col, 1}, width, true, true);
}

void Canvas::picture(const Picture& pic, Rect dest, Color tint) {
    Impl& m = *_impl;
    if (pic.empty() || !(dest.w > 0) || !(dest.h > 0)) return;
    const Transform t = m.screen();
    const Vec2 p0 = t.apply({dest.x, dest.y}), p1 = t.apply({dest.x + dest.w, dest.y}),
               p2 = t.apply({dest.x + dest.w, dest.y + dest.h}), p3 = t.apply({dest.x, dest.y + dest.h});
    const auto dist = [](Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); };
    // Wide enough for both directions, as the picture is stretched.
    const double across = std::max(dist(p0, p1), dist(p0, p3) * pic.width() / pic.height());
    float uv[4];
    SDL_Texture* texture = m.picture_texture(pic, pic.level_for(across), uv);
    if (!texture) return;
    m.bind(texture);
    const Rgba8 col = m.color(tint);
    const auto at = [](Vec2 p) { return P2{static_cast<float>(p.x), static_cast<float>(p.y)}; };
    const int i0 = m.mesh.add(at(p0), col, uv[0], uv[1]), i1 = m.mesh.add(at(p1), col, uv[2], uv[1]),
              i2 = m.mesh.add(at(p2), col, uv[2], uv[3]), i3 = m.mesh.add(at(p3), col, uv[0], uv[3]);
    m.mesh.quad(i0, i1, i2, i3);
}

void Canvas::text(const Font& font, double size, std::string_view utf8, Vec2 baseline, Color c,
                  const TextOutline& outline) {
    Impl& m = *_impl;
    if (utf8.empty() || !(size > 0)) return;
    const detail::ShapedText& shaped = font.faces().shape(utf8);
    if (shaped.glyphs.empty()) return;
    const Transform t = m.screen();
    const double px_per_unit = t.scale_factor();
    // Rasterised at the size on screen, in quarter pixels; beyond 512 pixels to the em
    // the glyphs are enlarged instead, so one glyph never outgrows the atlas.
    const int quarter_px = std::clamp(static_cast<int>(std::lround(size * px_per_unit * 4)), 4, 2048);
    // Converts bitmap pixels back to local units. Size 20 at scale 2 is rasterised at 160 quarters
    // and gives 0.5; size 600 at scale 1 is held to 2048 quarters, so each bitmap pixel spans
    // about 1.17 units.
    const double units_per_bitmap_px = size * 4.0 / quarter_px;
    // True for transforms that only move and scale without mirroring. Snapping rotated glyphs
    // separately would make them jitter along the baseline.
    const bool upright = std::fabs(t.b) < 1e-9 && std::fabs(t.c) < 1e-9 && t.a > 0 && t.d > 0;
    const int outline_quarter_px = outline.width > 0 && outline.color.a > 0
                                       ? std::max(1, static_cast<int>(std::lround(outline.width * px_per_unit * 4)))
                                       : 0;

    // Draws the whole string once with a given stroke and colour. Glyph positions are in ems,
    // hence the factor `size`, and a glyph without an entry or ink is skipped while the rest go
    // on.
    const auto draw_pass = [&](int stroke, Rgba8 col) {
        for (const detail::ShapedGlyph& g : shaped.glyphs) {
            const std::optional<Atlas::Entry> e =
                m.from_atlas([&] { return m.atlas.glyph(*g.face, g.glyph, quarter_px, stroke); });
            if (!e || e->w == 0) continue;
            m.bind(m.atlas_texture);
            const Vec2 pen{baseline.x + g.x * size, baseline.y + g.y * size};
            // `top` counts upwards from the baseline while y here grows downwards, hence the minus
            // sign.
            const double x0 = e->left * units_per_bitmap_px, y0 = -e->top * units_per_bitmap_px;
            const double x1 = x0 + e->w * units_per_bitmap_px, y1 = y0 + e->h * units_per_bitmap_px;
            Vec2 q[4] = {t.apply({pen.x + x0, pen.y + y0}), t.apply({pen.x + x1, pen.y + y0}),
                         t.apply({pen.x + x1, pen.y + y1}), t.apply({pen.x + x0, pen.y + y1})};
            if (upright) {
                // Whole pixels keep the glyph as sharp as it was rasterised.
                const Vec2 snap{std::round(q[0].x) - q[0].x, std::round(q[0].y) - q[0].y};
                for (Vec2& v : q) v = v + snap;
            }
            const float inv = 1.0f / Atlas::SIZE;
            const float u0 = e->x * inv, v0 = e->y * inv, u1 = (e->x + e->w) * inv, v1 = (e->y + e->h) * inv;
            const auto at = [](Vec2 p) { return P2{static_cast<float>(p.x), static_cast<float>(p.y)}; };
            const int i0 = m.mesh.add(at(q[0]), col, u0, v0), i1 = m.mesh.add(at(q[1]), col, u1, v0),
                      i2 = m.mesh.add(at(q[2]), col, u1, v1), i3 = m.mesh.add(at(q[3]), col, u0, v1);
            m.mesh.quad(i0, i1, i2, i3);
        }
    };
    // The outline of the whole string goes down before the letters, so no glyph's outline covers
    // its neighbour's face.
    if (outline_quarter_px > 0) draw_pass(outline_quarter_px, m.color(outline.color));
    if (c.a > 0) draw_pass(0, m.color(c));
}

int Canvas::draw_calls() const { return _impl->draw_calls; }

}  // namespace platform
