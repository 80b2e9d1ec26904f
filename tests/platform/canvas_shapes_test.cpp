#include <gtest/gtest.h>

#include <numbers>
#include <vector>

#include "tests/platform/offscreen_frame.h"

namespace platform {
namespace {

constexpr double PI = std::numbers::pi;

TEST(CanvasShapes, FilledCircleCoversItsCentreNotOutsideAndHalfItsEdgePixel) {
    // Centre on a pixel centre, so pixel (42, 32) has its centre exactly on the edge.
    const Image img = draw_frame(64, 64, [](Canvas& c) { c.fill_circle({32.5, 32.5}, 10, WHITE); });
    EXPECT_EQ(channel(img, 32, 32), 255);
    EXPECT_EQ(channel(img, 36, 28), 255);
    EXPECT_EQ(channel(img, 50, 50), 0);
    EXPECT_EQ(channel(img, 32, 44), 0);
    // Within a quarter: the software renderer rounds the outline's vertices to pixels.
    EXPECT_NEAR(channel(img, 42, 32), 128, 40);
    EXPECT_NEAR(channel(img, 22, 32), 128, 40);
}

TEST(CanvasShapes, PerVertexColoursBlendAcrossThePolygon) {
    const Image img = draw_frame(64, 16, [](Canvas& c) {
        const Vec2 quad[4] = {{0, 0}, {64, 0}, {64, 16}, {0, 16}};
        const Color colors[4] = {BLACK, WHITE, WHITE, BLACK};
        c.fill_polygon(quad, colors);
    });
    EXPECT_NEAR(channel(img, 32, 8), 128, 6);
    EXPECT_NEAR(channel(img, 16, 8), 64, 6);
    EXPECT_LT(channel(img, 1, 8), 12);
    EXPECT_GT(channel(img, 62, 8), 243);
}

// Edges on pixel centres: SDL's software renderer places vertices on whole pixels,
// and these lines need no rounding, so what they cover is exact.
TEST(CanvasShapes, LinesCoverTheirRowsAndFeatherOnePixelBeyond) {
    struct Case {
        double y, width;
        std::vector<int> full, half, empty;
    };
    const Case cases[] = {
        {20.5, 2, {20}, {19, 21}, {18, 22}},
        {20.5, 4, {19, 20, 21}, {18, 22}, {17, 23}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.width);
        const Image img = draw_frame(64, 40, [&](Canvas& c) { c.line({8, k.y}, {56, k.y}, WHITE, k.width); });
        for (int row : k.full) EXPECT_GE(channel(img, 32, row), 250) << row;
        for (int row : k.half) EXPECT_NEAR(channel(img, 32, row), 128, 8) << row;
        for (int row : k.empty) EXPECT_EQ(channel(img, 32, row), 0) << row;
        EXPECT_EQ(channel(img, 6, static_cast<int>(k.y)), 0);  // nothing before the start
    }
}

TEST(CanvasShapes, LineWidthIsScaledButTheFeatherStaysOnePixel) {
    // Width 1 under scale 4 is four pixels wide (30.5 to 34.5), its feather still one.
    const Image img = draw_frame(64, 64, [](Canvas& c) {
        c.scale(4);
        c.line({2, 8.125}, {14, 8.125}, WHITE, 1);
    });
    for (int row = 31; row <= 33; ++row) EXPECT_GE(channel(img, 32, row), 250) << row;
    EXPECT_NEAR(channel(img, 32, 30), 128, 8);
    EXPECT_NEAR(channel(img, 32, 34), 128, 8);
    EXPECT_EQ(channel(img, 32, 29), 0);
    EXPECT_EQ(channel(img, 32, 35), 0);
}

TEST(CanvasShapes, ArcRunsFromItsStartAngleToItsEndAngleClockwise) {
    // From +x (angle 0) a quarter turn toward +y: the lower right quarter of the ring.
    const Image img = draw_frame(64, 64, [](Canvas& c) { c.arc({32, 32}, 20, 0, PI / 2, 16, WHITE, 3); });
    const auto at = [&](double angle) {
        return channel(img, static_cast<int>(32 + 20 * std::cos(angle)), static_cast<int>(32 + 20 * std::sin(angle)));
    };
    EXPECT_GT(at(0.08), 200);
    EXPECT_GT(at(PI / 4), 200);
    EXPECT_GT(at(PI / 2 - 0.08), 200);
    EXPECT_EQ(at(-0.3), 0);
    EXPECT_EQ(at(PI / 2 + 0.3), 0);
    EXPECT_EQ(at(PI), 0);
}

TEST(CanvasShapes, TransformStackComposesAndPopRestores) {
    const Image img = draw_frame(64, 64, [](Canvas& c) {
        c.push();
        c.translate({10, 10});
        c.scale(2);
        c.fill_rect({0, 0, 4, 4}, WHITE);  // pixels 10..17
        c.push();
        c.rotate(PI / 2);  // +x turns to +y: the rect lands left of the origin
        c.fill_rect({0, 0, 4, 2}, {1, 0, 0, 1});
        c.pop();
        c.pop();
        c.fill_rect({40, 40, 4, 4}, {0, 1, 0, 1});
    });
    EXPECT_EQ(channel(img, 11, 11, 2), 255);
    EXPECT_EQ(channel(img, 16, 16, 2), 255);
    EXPECT_EQ(channel(img, 19, 19, 2), 0);
    EXPECT_EQ(channel(img, 8, 14, 2), 0);
    EXPECT_EQ(channel(img, 8, 14, 0), 255);  // rotated: x in 6..10, y in 10..18
    EXPECT_EQ(channel(img, 4, 14, 0), 0);
    EXPECT_EQ(channel(img, 42, 42, 1), 255);  // after both pops: untransformed
    EXPECT_EQ(channel(img, 45, 45, 1), 0);
}

TEST(CanvasShapes, OpacityMultipliesUntilPop) {
    const Image img = draw_frame(16, 8, [](Canvas& c) {
        c.push();
        c.multiply_opacity(0.5);
        c.fill_rect({0, 0, 8, 8}, WHITE);
        c.pop();
        c.fill_rect({8, 0, 8, 8}, WHITE);
    });
    EXPECT_NEAR(channel(img, 4, 4), 128, 2);
    EXPECT_EQ(channel(img, 12, 4), 255);
}

TEST(CanvasShapes, ClipKeepsDrawingInsideItsRectangle) {
    const Image img = draw_frame(32, 32, [](Canvas& c) {
        c.push_clip({8, 8, 8, 8});
        c.fill_rect({0, 0, 32, 32}, WHITE);
        c.pop_clip();
        c.fill_rect({24, 24, 4, 4}, WHITE);
    });
    EXPECT_EQ(channel(img, 10, 10), 255);
    EXPECT_EQ(channel(img, 4, 4), 0);
    EXPECT_EQ(channel(img, 20, 10), 0);
    EXPECT_EQ(channel(img, 25, 25), 255);
}

TEST(CanvasShapes, ConcavePolygonLeavesItsNotchEmpty) {
    const Image img = draw_frame(32, 32, [](Canvas& c) {
        const Vec2 u[8] = {{4, 4}, {12, 4}, {12, 20}, {20, 20}, {20, 4}, {28, 4}, {28, 28}, {4, 28}};
        c.fill_polygon(u, WHITE);
    });
    EXPECT_EQ(channel(img, 8, 8), 255);
    EXPECT_EQ(channel(img, 24, 8), 255);
    EXPECT_EQ(channel(img, 16, 24), 255);
    EXPECT_EQ(channel(img, 16, 10), 0);
}

TEST(CanvasShapes, ShapesAndTextShareOneDrawCallAndPicturesBreakTheBatch) {
    OffscreenCanvas surface(64, 64);
    Canvas& c = surface.canvas();
    c.begin_frame(BLACK);
    for (int i = 0; i < 50; ++i) c.fill_circle({10.0 + i, 20}, 3, WHITE);
    c.line({0, 0}, {60, 60}, WHITE, 2);
    c.text(Font(), 12, "batch", {4, 50}, WHITE, {BLACK, 1});
    c.end_frame();
    EXPECT_EQ(c.draw_calls(), 1);

    Image pixel(2, 2);
    const Picture pic(pixel);
    c.begin_frame(BLACK);
    c.fill_circle({10, 10}, 3, WHITE);
    c.picture(pic, {0, 0, 8, 8});
    c.picture(pic, {8, 0, 8, 8});
    c.fill_circle({20, 20}, 3, WHITE);
    c.end_frame();
    EXPECT_EQ(c.draw_calls(), 3);
}

}  // namespace
}  // namespace platform
