/*
 * Checks the easing curves at fixed points, then drives one opacity animation through the root's
 * update, which is what moves its time on.
 */
#include <gtest/gtest.h>

#include "kit/root.h"
#include "kit/tween.h"

using namespace kit;

TEST(Tweens, CurvesStartAndEndInPlaceAndBackOutOvershoots) {
    for (Ease e : {Ease::linear, Ease::sine, Ease::back_out}) {
        EXPECT_NEAR(ease(e, 0), 0, 1e-12);
        EXPECT_NEAR(ease(e, 1), 1, 1e-12);
    }
    EXPECT_NEAR(ease(Ease::sine, 0.5), 0.5, 1e-12);
    double peak = 0;
    // A hundred steps are fine enough to find the peak, which must pass the target by 5 to 12
    // percent.
    for (int i = 0; i <= 100; ++i) peak = std::max(peak, ease(Ease::back_out, i / 100.0));
    EXPECT_GT(peak, 1.05);
    EXPECT_LT(peak, 1.12);
}

TEST(Tweens, RunForTheirDurationThenCallDoneOnce) {
    Root root;
    auto& w = root.add<Widget>();
    int done = 0;
    w.animate(
        0, 1, 0.14, Ease::linear, [&](double v) { w.opacity = v; }, [&] { ++done; });
    // The start value is applied by animate itself, before any update.
    EXPECT_EQ(w.opacity, 0);
    root.update_and_layout(0.07);
    EXPECT_NEAR(w.opacity, 0.5, 1e-9);
    root.update_and_layout(0.07);
    EXPECT_NEAR(w.opacity, 1, 1e-9);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(w.animating());
    root.update_and_layout(0.1);
    EXPECT_EQ(done, 1);
}
