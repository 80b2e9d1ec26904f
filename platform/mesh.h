// Tessellation of the canvas's shapes into coloured triangles in screen pixels:
// fills and strokes with a one-pixel feather across their edges, so edges look
// smooth at any scale. Pure arithmetic, no SDL; the canvas sends the result.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/color.h"

namespace platform {

// Laid out like SDL_Vertex, so a mesh goes to SDL_RenderGeometry as it is.
struct Vertex {
    float x, y;
    std::uint8_t r, g, b, a;
    float u, v;
};

struct Rgba8 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
};
Rgba8 to_rgba8(Color c, float opacity = 1.0f);

struct P2 {
    float x = 0, y = 0;
};

// Working space the tessellators reuse from shape to shape, so drawing a frame
// allocates nothing once the buffers have grown.
struct TessellationScratch {
    std::vector<P2> points;
    std::vector<Rgba8> colors;
    std::vector<P2> directions;
    std::vector<int> triangles;
    std::vector<int> ring;
};

struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    TessellationScratch scratch;
    // A texel of the bound texture that is opaque white: untextured shapes use it.
    float solid_u = 0, solid_v = 0;

    void clear() {
        vertices.clear();
        indices.clear();
    }
    int add(P2 p, Rgba8 c) { return add(p, c, solid_u, solid_v); }
    int add(P2 p, Rgba8 c, float u, float v) {
        vertices.push_back({p.x, p.y, c.r, c.g, c.b, c.a, u, v});
        return static_cast<int>(vertices.size()) - 1;
    }
    void triangle(int a, int b, int c) { indices.insert(indices.end(), {a, b, c}); }
    void quad(int a, int b, int c, int d) { indices.insert(indices.end(), {a, b, c, a, c, d}); }
};

// A simple polygon (convex or not, either winding), one colour or one per point,
// its edges feathered over `feather` pixels centred on the edge (0 for a hard edge).
void tessellate_fill(Mesh& mesh, std::span<const P2> points, std::span<const Rgba8> colors, float feather);

// A polyline of `width` pixels with mitred joins and butt ends, one colour or one per
// point. Anti-aliased strokes fade to nothing over one pixel on each side and at the
// ends; strokes thinner than a pixel are drawn one pixel wide and fainter instead.
void tessellate_stroke(Mesh& mesh, std::span<const P2> points, std::span<const Rgba8> colors, float width, bool closed,
                       bool antialias);

}  // namespace platform
