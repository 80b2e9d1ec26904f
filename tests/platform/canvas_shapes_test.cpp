#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "tests/platform/offscreen_frame.h"

namespace platform {
namespace {

constexpr double PI = std::numbers::pi;

TEST(CanvasShapes, FilledCircleCoversItsCentreNotOutsideAndHalfItsEdgePixel) {
    struct Case {
        double radius;
        int tolerance;
    };
    // Small circles are atlas discs; large ones are tessellated, and the software
    // renderer rounds their outline's vertices to whole pixels.
    for (const Case k : {Case{10, 3}, Case{28, 40}}) {
        SCOPED_TRACE(k.radius);
        // Centred on a pixel centre: the pixels left and right at the radius have their
        // centres exactly on the edge.
        const Image img = draw_frame(64, 64, [&](Canvas& c) { c.fill_circle({32.5, 32.5}, k.radius, WHITE); });
        const int r = static_cast<int>(k.radius);
        EXPECT_EQ(channel(img, 32, 32), 255);
        EXPECT_EQ(channel(img, 32 + r / 2, 32 - r / 2), 255);
        EXPECT_EQ(channel(img, 32, 32 + r + 2), 0);
        EXPECT_EQ(channel(img, 63, 63), 0);
        EXPECT_NEAR(channel(img, 32 + r, 32), 128, k.tolerance);
        EXPECT_NEAR(channel(img, 32 - r, 32), 128, k.tolerance);
    }
}

// Small circles are quads of a disc made in the atlas with one pixel of feather
// across its edge; the software renderer draws it for the centre's nearest half pixel.
TEST(CanvasShapes, SmallCirclesFeatherTheirEdgeOnePixelAtAnyRadius) {
    for (double radius : {1.5, 4.0, 10.0, 23.0}) {
        for (Vec2 centre : {Vec2{32, 32}, Vec2{32.5, 32}, Vec2{31.5, 32.5}}) {
            SCOPED_TRACE(testing::Message() << radius << " at " << centre.x << "," << centre.y);
            const Image img = draw_frame(64, 64, [&](Canvas& c) { c.fill_circle(centre, radius, WHITE); });
            int worst = 0;
            for (int y = 0; y < 64; ++y)
                for (int x = 0; x < 64; ++x) {
                    const double d = std::hypot(x + 0.5 - centre.x, y + 0.5 - centre.y);
                    const int expected = static_cast<int>(std::lround(std::clamp(radius + 0.5 - d, 0.0, 1.0) * 255));
                    worst = std::max(worst, std::abs(channel(img, x, y) - expected));
                }
            EXPECT_LE(worst, 2);
        }
    }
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

TEST(CanvasShapes, RoundedRectStrokeIsCentredOnItsOutline) {
    const Image img = draw_frame(40, 40, [](Canvas& c) { c.stroke_rounded_rect({8.5, 8.5, 20, 20}, 4, 2, WHITE); });
    EXPECT_GE(channel(img, 8, 18), 250);  // the left side runs from 7.5 to 9.5
    EXPECT_NEAR(channel(img, 7, 18), 128, 8);
    EXPECT_NEAR(channel(img, 9, 18), 128, 8);
    EXPECT_EQ(channel(img, 11, 18), 0);
    EXPECT_EQ(channel(img, 18, 18), 0);  // hollow
    EXPECT_GE(channel(img, 18, 8), 250);
    EXPECT_EQ(channel(img, 8, 8), 0);  // the corner is rounded off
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

TEST(CanvasShapes, ShapesTextAndSmallPicturesShareOneDrawCall) {
    OffscreenCanvas surface(64, 64);
    Canvas& c = surface.canvas();
    const Picture sprite(Image(96, 96)), other(Image(40, 20)), backdrop(Image(300, 200));
    c.begin_frame(BLACK);
    for (int i = 0; i < 50; ++i) {
        c.picture(i % 2 ? sprite : other, {10.0 + i, 10, 8, 8});
        c.fill_circle({10.0 + i, 20}, 3, WHITE);
    }
    c.line({0, 0}, {60, 60}, WHITE, 2);
    c.text(Font(), 12, "batch", {4, 50}, WHITE, {BLACK, 1});
    c.end_frame();
    EXPECT_EQ(c.draw_calls(), 1);

    // Drawn large, a big picture's full level has a texture of its own and breaks the
    // batch; drawn small, its small mipmap joins the atlas.
    c.begin_frame(BLACK);
    c.fill_circle({10, 10}, 3, WHITE);
    c.picture(backdrop, {0, 0, 300, 200});
    c.fill_circle({20, 20}, 3, WHITE);
    c.picture(backdrop, {0, 0, 30, 20});
    c.end_frame();
    EXPECT_EQ(c.draw_calls(), 3);
}

}  // namespace
}  // namespace platform
