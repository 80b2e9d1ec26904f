// The canvas's renderer-side state: the batch being built, the bound texture, the
// glyph atlas and its texture, the textures made for pictures, the transform stack.
#pragma once

#include <SDL.h>

#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "platform/canvas.h"
#include "platform/glyph_atlas.h"
#include "platform/mesh.h"

namespace platform {

struct Canvas::Impl {
    struct State {
        Transform transform;
        float opacity = 1.0f;
    };
    struct CachedPicture {
        std::weak_ptr<const std::vector<Image>> watch;
        std::vector<SDL_Texture*> levels;
    };

    explicit Impl(SDL_Renderer* r);
    ~Impl();

    Transform screen() const;
    Rgba8 color(Color c) const;
    // Sends the batch: one SDL_RenderGeometry call.
    void flush();
    void upload_atlas();
    void bind(SDL_Texture* texture);
    void fill_local(std::span<const Vec2> points, std::span<const Rgba8> colors, double feather_px);
    void stroke_local(std::span<const Vec2> points, std::span<const Rgba8> colors, double width, bool antialias,
                      bool closed);
    // Fill `local` with points on a circle, or on a rounded rectangle's outline.
    void ellipse_points(Vec2 centre, double radius, double a0, double a1, int count);
    void rounded_rect_points(Rect r, double radius);
    SDL_Texture* picture_texture(const Picture& pic, int level);
    void forget_dead_pictures();
    void apply_clip();

    SDL_Renderer* renderer;
    Mesh mesh;
    GlyphAtlas atlas;
    SDL_Texture* atlas_texture = nullptr;
    SDL_Texture* bound = nullptr;
    std::unordered_map<const void*, CachedPicture> pictures;
    State state;
    std::vector<State> stack;
    Transform root;
    double pixel_ratio = 1.0;
    std::vector<SDL_Rect> clips;
    int draw_calls = 0;
    // SDL's software renderer drops the fraction of every vertex position; half a
    // pixel added first makes that a rounding, so shapes do not creep up and left.
    float snap_offset = 0.0f;
    std::vector<P2> scratch;
    std::vector<Vec2> local;
};

}  // namespace platform
