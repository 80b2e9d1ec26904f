// The canvas's renderer-side state: the batch being built, the bound texture, the
// atlas and its texture, the textures made for large pictures, the transform stack.
#pragma once

#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "platform/atlas.h"
#include "platform/canvas.h"
#include "platform/mesh.h"

struct SDL_Texture;

namespace platform {

struct Canvas::Impl {
    struct Clip {
        int x = 0, y = 0, w = 0, h = 0;  // pixels
    };
    struct State {
        Transform transform;
        float opacity = 1.0f;
    };
    struct CachedPicture {
        std::weak_ptr<const Picture::Levels> watch;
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
    // A picture level's texture and where in it the level lies (u0, v0, u1, v1): a
    // region of the atlas for small levels, a texture of its own for large ones.
    SDL_Texture* picture_texture(const Picture& pic, int level, float uv[4]);
    // An atlas entry, clearing the page once when it is full; none if it still fails.
    template <class Get>
    std::optional<Atlas::Entry> from_atlas(Get get) {
        std::optional<Atlas::Entry> e = get();
        if (e) return e;
        flush();  // what is batched still refers to the page as it is
        atlas.clear();
        return get();
    }
    void forget_dead_pictures();
    void apply_clip();
    // A small circle as one quad of a disc from the atlas; false where it cannot be
    // (disc_sprites off, a transform that makes circles oval, or a large circle).
    bool disc_sprite(Vec2 centre, double radius, Rgba8 col);
    static constexpr double MAX_DISC_SPRITE_RADIUS = 24;  // pixels

    SDL_Renderer* renderer;
    Mesh mesh;
    Atlas atlas;
    SDL_Texture* atlas_texture = nullptr;
    SDL_Texture* bound = nullptr;
    std::unordered_map<const void*, CachedPicture> pictures;
    State state;
    std::vector<State> stack;
    Transform root;
    double pixel_ratio = 1.0;
    std::vector<Clip> clips;
    int draw_calls = 0;
    // Off only to time the canvas's own work: batches are counted, not sent, and the
    // frame is not cleared.
    bool submit = true;
    // Small circles as quads of a disc from the atlas; off only to compare them with
    // the tessellated outline.
    bool disc_sprites = true;
    // SDL's software renderer drops the fraction of every vertex position; half a
    // pixel added first makes that a rounding, so shapes do not creep up and left.
    float snap_offset = 0.0f;
    std::vector<P2> scratch;
    std::vector<Vec2> local;
    std::vector<Rgba8> colors;
};

}  // namespace platform
