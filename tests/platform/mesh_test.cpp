#include "platform/mesh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Offsets across a stroke along y = 0 from x 0 to 10 with their alphas, leaving out
// the faded rows beyond its ends.
std::vector<std::pair<float, int>> profile(const Mesh& mesh) {
    std::vector<std::pair<float, int>> rows;
    for (const Vertex& v : mesh.vertices)
        if (v.x >= 0 && v.x <= 10) rows.emplace_back(v.y, v.a);
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

TEST(Mesh, StrokeFadesOverOnePixelEachSideWhateverItsWidth) {
    struct Case {
        float width;
        std::vector<std::pair<float, int>> rows;  // distinct (offset, alpha) across the line
    };
    const Case cases[] = {
        {2, {{-1.5f, 0}, {-0.5f, 255}, {0.5f, 255}, {1.5f, 0}}},
        {6, {{-3.5f, 0}, {-2.5f, 255}, {2.5f, 255}, {3.5f, 0}}},
        {0.5f, {{-1, 0}, {0, 128}, {1, 0}}},  // thinner than a pixel: one pixel, fainter
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.width);
        Mesh mesh;
        const P2 pts[2] = {{0, 0}, {10, 0}};
        const Rgba8 white{255, 255, 255, 255};
        tessellate_stroke(mesh, pts, {&white, 1}, k.width, false, true);
        EXPECT_EQ(profile(mesh), k.rows);
        // The ends fade too: half a pixel beyond each end point, nothing.
        float x0 = 1e9f, x1 = -1e9f;
        for (const Vertex& v : mesh.vertices) x0 = std::min(x0, v.x), x1 = std::max(x1, v.x);
        EXPECT_FLOAT_EQ(x0, -0.5f);
        EXPECT_FLOAT_EQ(x1, 10.5f);
    }
}

TEST(Mesh, FillFeatherStraddlesTheEdge) {
    Mesh mesh;
    const P2 square[4] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const Rgba8 white{255, 255, 255, 255};
    tessellate_fill(mesh, square, {&white, 1}, 1.0f);
    for (const Vertex& v : mesh.vertices) {
        const bool outer = v.a == 0;
        EXPECT_FLOAT_EQ(std::fabs(v.x - 5), outer ? 5.5f : 4.5f);
        EXPECT_FLOAT_EQ(std::fabs(v.y - 5), outer ? 5.5f : 4.5f);
    }
    // Either winding gives the same outline.
    Mesh reversed;
    const P2 backwards[4] = {{0, 10}, {10, 10}, {10, 0}, {0, 0}};
    tessellate_fill(reversed, backwards, {&white, 1}, 1.0f);
    for (const Vertex& v : reversed.vertices) EXPECT_FLOAT_EQ(std::fabs(v.x - 5), v.a == 0 ? 5.5f : 4.5f);
}

TEST(Mesh, DegenerateInputDrawsNothing) {
    const Rgba8 white{255, 255, 255, 255};
    const P2 same[3] = {{1, 1}, {1, 1}, {1, 1}};
    const P2 flat[3] = {{0, 0}, {5, 0}, {10, 0}};
    Mesh mesh;
    tessellate_fill(mesh, same, {&white, 1}, 1);
    tessellate_fill(mesh, flat, {&white, 1}, 1);
    tessellate_stroke(mesh, same, {&white, 1}, 2, false, true);
    tessellate_stroke(mesh, flat, {&white, 1}, 0, false, true);
    tessellate_stroke(mesh, flat, {&white, 1}, NAN, false, true);
    EXPECT_TRUE(mesh.indices.empty());
}

}  // namespace
}  // namespace platform
