#include <gtest/gtest.h>

#include <algorithm>

#include "fx_fixture.h"
#include "platform/offscreen.h"

using platform::Color;
using platform::Image;
using platform::Vec2;

namespace {

// The layer drawn once on black, board units as pixels.
Image draw(Fx& fx, int w = 900, int h = 720) {
    platform::OffscreenCanvas off(w, h);
    off.canvas().begin_frame(platform::BLACK);
    fx.draw(off.canvas());
    off.canvas().end_frame();
    return off.read();
}

int brightness(const Image& img, int x, int y) {
    const std::uint8_t* p = img.at(x, y);
    return std::max({p[0], p[1], p[2]});
}

struct Brightest {
    int value = -1;
    int x = 0, y = 0;
};
// The brightest pixel of a box, inclusive.
Brightest brightest(const Image& img, int x0, int y0, int x1, int y1) {
    Brightest best;
    for (int y = std::max(0, y0); y <= std::min(img.height - 1, y1); ++y) {
        for (int x = std::max(0, x0); x <= std::min(img.width - 1, x1); ++x) {
            const int b = brightness(img, x, y);
            if (b > best.value) best = {b, x, y};
        }
    }
    return best;
}

}  // namespace

TEST(FxDraw, RingWidensAndFadesFromRadiusTen) {
    Fx fx = make_fx();
    fx.ring({100, 100}, platform::WHITE);
    const Image fresh = draw(fx, 200, 200);
    // Radius 10, width 3.5, alpha 0.9: along the row through the centre and the column.
    EXPECT_NEAR(brightest(fresh, 106, 100, 114, 100).value, 230, 15);
    EXPECT_NEAR(brightest(fresh, 100, 86, 100, 94).value, 230, 15);
    EXPECT_LT(brightest(fresh, 96, 96, 104, 104).value, 10);
    EXPECT_LT(brightest(fresh, 116, 100, 199, 100).value, 10);

    fx.update(0.1);
    fx.update(0.1);
    fx.update(0.1);  // half its life: radius 24, width 2, alpha 0.45
    const Image half = draw(fx, 200, 200);
    EXPECT_NEAR(brightest(half, 121, 100, 127, 100).value, 115, 15);
    EXPECT_LT(brightest(half, 100, 100, 119, 100).value, 10);
    EXPECT_LT(brightest(half, 129, 100, 199, 100).value, 10);
}

TEST(FxDraw, BannersStackInSlotsAndMoveUpWhenTheOldestGoes) {
    Fx fx = make_fx();
    const Color colors[] = {RED, GREEN, BLUE, RED, GREEN};
    for (const Color c : colors) fx.banner("WWW", c);
    for (int i = 0; i < 3; ++i) fx.update(0.1);  // past the pop
    const Image img = draw(fx);
    // Slot i is centred on (450, 288 + 70 i); the red banner first made has gone.
    const Color expected[] = {GREEN, BLUE, RED, GREEN};
    for (int i = 0; i < 4; ++i) {
        const int cy = 288 + 70 * i;
        const Brightest b = brightest(img, 380, cy - 20, 520, cy + 20);
        ASSERT_GT(b.value, 200) << "slot " << i;
        const std::uint8_t* p = img.at(b.x, b.y);
        const int channel = expected[i].r > 0 ? 0 : expected[i].g > 0 ? 1 : 2;
        for (int k = 0; k < 3; ++k) {
            if (k == channel) continue;
            EXPECT_LT(p[k], p[channel]) << "slot " << i << " channel " << k;
        }
    }
    EXPECT_LT(brightest(img, 0, 288 + 70 * 4, 899, 719).value, 10);  // no fifth slot
    EXPECT_LT(brightest(img, 0, 0, 899, 220).value, 10);             // nothing above the first
}

TEST(FxDraw, FloatingTextRisesAboveItsPointAndFadesToHalfAtEightyFivePercent) {
    Fx fx = make_fx();
    fx.float_text({200, 200}, "88", platform::WHITE, 3);  // 48 units tall once popped
    for (int i = 0; i < 5; ++i) fx.update(0.09);          // age 0.5
    const Image full = draw(fx, 400, 400);
    // Drawn about (200, 190 - 18): centred, risen 18 units, the baseline 0.35 size below.
    const Brightest text = brightest(full, 150, 120, 250, 220);
    EXPECT_GT(text.value, 230);
    EXPECT_NEAR(text.x, 200, 30);
    EXPECT_LT(text.y, 172 + 17);
    EXPECT_LT(brightest(full, 0, 230, 399, 399).value, 10);  // nothing below the point

    for (int i = 0; i < 4; ++i) fx.update(0.07875);  // 0.135 of its 0.9 s left: age 0.85
    ASSERT_NEAR(fx.floats()[0].life / fx.floats()[0].max, 0.15, 1e-9);
    const Image faded = draw(fx, 400, 400);
    const Brightest half = brightest(faded, 150, 100, 250, 220);
    EXPECT_NEAR(static_cast<double>(half.value) / text.value, 0.5, 0.06);
}

TEST(FxDraw, FloatingTextByAWallStaysWhollyOnTheBoard) {
    for (const double x : {0.0, 900.0}) {
        Fx fx = make_fx();
        fx.float_text({x, 300}, "REBOUND!", platform::WHITE, 1.3);
        for (int i = 0; i < 3; ++i) fx.update(0.1);
        // Drawn 100 units wider than the board on each side: nothing lands outside it.
        platform::OffscreenCanvas off(1100, 720);
        off.canvas().begin_frame(platform::BLACK);
        off.canvas().translate({100, 0});
        fx.draw(off.canvas());
        off.canvas().end_frame();
        const Image img = off.read();
        EXPECT_LT(brightest(img, 0, 200, 99, 400).value, 10) << x;
        EXPECT_LT(brightest(img, 1000, 200, 1099, 400).value, 10) << x;
        EXPECT_GT(brightest(img, 100, 200, 999, 400).value, 200) << x;
    }
}
