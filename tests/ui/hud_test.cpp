/*
 * Sets fields on the Hud and checks the ring, column, buttons, tooltips and pulses it derives from
 * them. A bare Hud serves where geometry, texts or timing are enough; pointer, tooltip and pixel
 * checks put it in a 900 by 720 kit::Root. The ring and the column follow the fields at once, but
 * pulses, button texts and tooltips are read after an update or a layout pass. Pixels are sampled
 * once end_frame has closed the frame.
 */
#include <gtest/gtest.h>

#include <limits>

#include "kit/root.h"
#include "platform/offscreen.h"
#include "ui/hud.h"
#include "ui/ui_theme.h"

using platform::hex;

TEST(HudRing, ShowsOnlyWithAFiniteCountdownAndPicksItsDigits) {
    Hud hud;
    hud.reset_in = 12;
    EXPECT_FALSE(hud.ring().shown);  // no interval
    hud.reset_interval = 30;
    hud.reset_in = std::numeric_limits<double>::infinity();
    EXPECT_FALSE(hud.ring().shown);
    // NaN is tried apart from infinity because every ordered comparison with it is false, so a
    // test for a countdown that is too large would let it through.
    hud.reset_in = std::nan("");
    EXPECT_FALSE(hud.ring().shown);

    struct Case {
        double left;
        const char* digits;
        double size;
        bool soon;
    };
    // Digits round up, so 9.4 already reads 10, but the smaller type comes with 9.6 and not with
    // 9.4: the size does not follow the digit count. A countdown below zero is held at 0 and still
    // counts as soon.
    for (const Case c :
         {Case{9.6, "10", 13, false}, Case{9.4, "10", 14, false}, Case{3.0, "3", 14, true}, Case{-2, "0", 14, true}}) {
        hud.reset_in = c.left;
        const Hud::Ring r = hud.ring();
        EXPECT_TRUE(r.shown);
        EXPECT_EQ(r.digits, c.digits) << c.left;
        EXPECT_EQ(r.digit_size, c.size) << c.left;
        EXPECT_EQ(r.soon, c.soon) << c.left;
    }
    EXPECT_EQ(hud.ring().centre, (platform::Vec2{520, 40}));
}

TEST(HudLayout, ButtonsAndRingFollowTheBoardScale) {
    Hud hud;
    EXPECT_EQ(hud.mute_button().rect, (platform::Rect{900 - 14 - 56, 14, 56, 56}));
    EXPECT_DOUBLE_EQ(hud.speed_button().rect.w, 70);
    // The gap between the buttons is 0.18 of the mute button's width, 10.08 here, so the speed
    // button starts at 749.92.
    EXPECT_DOUBLE_EQ(hud.speed_button().rect.x, 900 - 14 - 56 - 0.18 * 56 - 70);
    // At half scale sizes grow by 1.5, not by 2: the mute button is 84 in board units and covers
    // 42 on screen, less than 56 but more than the 28 it would have without growth.
    hud.layout_buttons(0.5);
    EXPECT_EQ(hud.mute_button().rect.w, 84);
    EXPECT_EQ(*hud.speed_button().size_override, 34);
    hud.reset_interval = 30;
    hud.reset_in = 10;
    EXPECT_DOUBLE_EQ(hud.ring().k, 1.5);
    EXPECT_DOUBLE_EQ(hud.ring().r, 24);
}

TEST(HudColumn, LinesAppearAsTheirValuesCall) {
    Hud hud;
    auto texts = [&] {
        std::vector<std::string> out;
        for (const auto& l : hud.column()) out.push_back(l.text);
        return out;
    };
    EXPECT_EQ(texts().size(), 2u);  // coins and income only
    hud.pending_gems = 0.9;
    hud.combo = 1;
    EXPECT_EQ(texts().size(), 2u);
    hud.pending_gems = 1;
    hud.combo = 10;
    hud.board_mult = 1.5;
    const auto lines = hud.column();
    ASSERT_EQ(lines.size(), 5u);
    // The pending gem calls up this line, but the text is the gems already held, not the 1
    // pending.
    EXPECT_EQ(lines[2].text, "0");
    // The literal is split because a hex escape takes in every hex digit that follows: joined,
    // \x97 and 10 would be read as the one escape \x9710.
    EXPECT_EQ(lines[3].text,
              "\xC3\x97"
              "10");
    EXPECT_EQ(lines[3].color, hex("#FF8C42"));
    EXPECT_EQ(lines[4].text,
              "Board \xC3\x97"
              "1.50");
    // The vector above is a copy made at combo 10, so the column is asked for again to see the
    // colour of a combo of 20.
    hud.combo = 20;
    EXPECT_EQ(hud.column()[3].color, hex("#FF6BD5"));
}

TEST(HudPulses, ARisingMultiplierPulsesAndAFallDoesNot) {
    Hud hud;
    auto run_down = [&] {
        for (int i = 0; i < 10; ++i) hud.update(0.1);
    };
    // Gives the Hud a first multiplier to compare with and lets any pulse that starts run out, so
    // that the next rise is measured from 0.
    hud.board_mult = 1.25;
    hud.update(0.016);
    run_down();
    EXPECT_EQ(hud.board_pulse(), 0);
    hud.board_mult = 1.5;
    hud.update(0.016);
    EXPECT_EQ(hud.board_pulse(), 1);
    run_down();
    hud.board_mult = 1.0;
    hud.update(0.016);
    EXPECT_EQ(hud.board_pulse(), 0);
    hud.pulse_combo();
    hud.update(0.1);
    // The call to pulse_combo comes before the update, so 0.1 s has already worn this pulse down
    // to 0.6.
    EXPECT_NEAR(hud.combo_pulse(), 0.6, 1e-12);
    EXPECT_NEAR(hud.column()[0].size, 38, 0);
}

TEST(HudButtons, DimmedSpeedButtonStillSendsAndOtherPressesPassThrough) {
    kit::Root root(&UiTheme::build());
    root.resize({900, 720});
    auto& hud = root.add<Hud>();
    int speed = 0;
    hud.speed_pressed = [&] { ++speed; };
    root.update_and_layout(0.016);
    // Dimming is only a look: at opacity 0.6 the button still takes the press and calls
    // speed_pressed.
    EXPECT_EQ(hud.speed_button().opacity, 0.6);
    EXPECT_EQ(hud.speed_button().tooltip, "Faster speeds unlock with the Time Warp gem upgrade");
    const platform::Rect b = hud.speed_button().rect;
    const platform::Vec2 inside{b.x + 5, b.y + 5};
    // The result is true when a widget took the press. The release completes the click and ends it
    // before the presses further down.
    EXPECT_TRUE(root.pointer({platform::PointerKind::press, inside, true}));
    root.pointer({platform::PointerKind::release, inside, true});
    EXPECT_EQ(speed, 1);
    // The hint box and the texts let the board have the pointer.
    EXPECT_FALSE(root.pointer({platform::PointerKind::press, {450, 500}, true}));
    EXPECT_FALSE(root.pointer({platform::PointerKind::press, {40, 40}, true}));
    hud.sound = false;
    hud.max_speed = 2;
    hud.speed = 2;
    root.update_and_layout(0.016);
    EXPECT_EQ(hud.mute_button().tooltip, "Unmute");
    EXPECT_EQ(hud.speed_button().text, "2\xC3\x97");
    EXPECT_EQ(hud.speed_button().opacity, 1);
}

TEST(HudButtons, TheSpeedButtonWobblesThenComesToRest) {
    Hud hud;
    const double rest = hud.speed_button().rect.x;
    hud.shake_speed();
    hud.update(0.05);
    EXPECT_NE(hud.speed_button().rect.x, rest);
    for (int i = 0; i < 10; ++i) hud.update(0.05);
    EXPECT_DOUBLE_EQ(hud.speed_button().rect.x, rest);
}

TEST(HudDrawing, CoinIconAndHintShowOnAFrame) {
    platform::OffscreenCanvas off(900, 720);
    kit::Root root(&UiTheme::build());
    root.resize({900, 720});
    auto& hud = root.add<Hud>();
    hud.coins = 1234;
    off.canvas().begin_frame(platform::BLACK);
    root.frame(0.016, off.canvas());
    off.canvas().end_frame();
    const platform::Image img = off.read();
    EXPECT_EQ(img.pixel(30, 48), hex("#E0A800"));      // the coin's centre
    const platform::Color hint = img.pixel(450, 475);  // inside the hint box's top
    EXPECT_GT(hint.b, hint.r);
}

// On a small board the column grows like the ring, about the board's corner, so the
// coins stay readable on screen: the coin's centre moves from (30, 48) to 1.5 times it.
TEST(HudDrawing, OnAHalfScaleBoardTheColumnAndHintGrowLikeTheRing) {
    platform::OffscreenCanvas off(900, 720);
    kit::Root root(&UiTheme::build());
    root.resize({900, 720});
    auto& hud = root.add<Hud>();
    hud.layout_buttons(0.5);
    EXPECT_DOUBLE_EQ(hud.growth(), 1.5);
    off.canvas().begin_frame(platform::BLACK);
    root.frame(0.016, off.canvas());
    off.canvas().end_frame();
    const platform::Image img = off.read();
    EXPECT_EQ(img.pixel(45, 72), hex("#E0A800"));
    EXPECT_NE(img.pixel(30, 48), hex("#E0A800"));
    EXPECT_DOUBLE_EQ(hud.hint().scale, 1.5);
    // Growth levels off on small boards: 0.3 gives 1.6, as 0.25 does in the last test.
    hud.layout_buttons(0.3);
    EXPECT_DOUBLE_EQ(hud.growth(), 1.6);
    hud.layout_buttons(1);
    EXPECT_DOUBLE_EQ(hud.growth(), 1);
}

// The ring and the board line are explained by tooltips over them, which still let
// a press there aim on the board; each tip is there only while its line or ring is.
TEST(HudTips, TheRingAndTheBoardLineExplainThemselvesAndLetTheBoardAim) {
    kit::Root root(&UiTheme::build());
    root.resize({900, 720});
    auto& hud = root.add<Hud>();
    hud.reset_interval = 30;
    hud.reset_in = 11.2;
    hud.gems = 3;
    hud.combo = 5;
    hud.board_mult = 1.5;
    // Waits 0.1 past the delay, so a tip that is going to show has done so. The hovered widget is
    // read only then, as there may be none under the pointer otherwise.
    const auto tip_at = [&](platform::Vec2 at) -> std::string {
        root.pointer({platform::PointerKind::motion, at});
        root.update_and_layout(kit::Root::TOOLTIP_DELAY + 0.1);
        return root.tooltip_showing() ? root.hovered_widget()->tooltip : "";
    };
    root.update_and_layout(0.016);
    EXPECT_EQ(tip_at({520, 40}), "The board relights in 12 s");
    hud.reset_in = 4.5;
    root.update_and_layout(0.016);
    EXPECT_EQ(root.hovered_widget()->tooltip, "The board relights in 5 s");
    // The board line stands below the gems and the combo: 98 + 26 + 40.
    EXPECT_EQ(hud.column().back().at, (platform::Vec2{18, 164}));
    EXPECT_EQ(tip_at({30, 172}),
              "Orange hits raise every payout; a reset brings it back toward \xC3\x97"
              "1");
    EXPECT_FALSE(root.pointer({platform::PointerKind::press, {30, 172}, true}));
    root.pointer({platform::PointerKind::release, {30, 172}, true});
    EXPECT_FALSE(root.pointer({platform::PointerKind::press, {520, 40}, true}));
    root.pointer({platform::PointerKind::release, {520, 40}, true});

    // A multiplier of 1 removes the board line and an interval of 0 the ring; both tips must go
    // with them, or the empty spots would still explain something.
    hud.board_mult = 1;
    hud.reset_interval = 0;
    root.update_and_layout(0.016);
    EXPECT_FALSE(hud.board_tip().visible);
    EXPECT_FALSE(hud.ring_tip().visible);
    EXPECT_EQ(tip_at({520, 40}), "");
    EXPECT_EQ(tip_at({30, 172}), "");

    // On a small board both grow with what they explain.
    hud.layout_buttons(0.5);
    hud.board_mult = 2;
    hud.reset_interval = 30;
    root.update_and_layout(0.016);
    EXPECT_DOUBLE_EQ(hud.board_tip().rect.y, 164 * 1.5);
    const Hud::Ring r = hud.ring();
    // The tip covers the ring and a margin of 3 times k on each side: with r 24 and k 1.5 it is 57
    // wide.
    EXPECT_DOUBLE_EQ(hud.ring_tip().rect.w, 2 * (r.r + 3 * r.k));
    EXPECT_EQ(tip_at(r.centre), "The board relights in 5 s");
}

TEST(HudDrawing, TheSaveWarningStandsUnderTheButtonsOnlyWhileSavesFail) {
    platform::OffscreenCanvas off(900, 720);
    kit::Root root(&UiTheme::build());
    root.resize({900, 720});
    auto& hud = root.add<Hud>();
    auto drawn = [&] {
        off.canvas().begin_frame(platform::BLACK);
        root.frame(0.016, off.canvas());
        off.canvas().end_frame();
        return off.read();
    };
    // The box can be asked for while it is not drawn, so the same pixel is sampled before and
    // after the failure.
    const platform::Rect box = hud.save_warning_box();
    EXPECT_DOUBLE_EQ(box.x + box.w, hud.mute_button().rect.x + hud.mute_button().rect.w);
    EXPECT_GT(box.y, hud.mute_button().rect.y + hud.mute_button().rect.h);
    EXPECT_GT(box.x, 450);  // clear of the launcher and the coin column
    const int x = static_cast<int>(box.x + 4), y = static_cast<int>(box.y + box.h / 2);
    EXPECT_EQ(drawn().pixel(x, y), platform::BLACK);
    hud.save_failed = true;
    const platform::Color warm = drawn().pixel(x, y);
    EXPECT_GT(warm.r, warm.b + 0.1f);
}

// The player's interface size grows the whole HUD on top of the small board's growth,
// the amounts follow the notation, and the ring stays clear of the wider buttons.
TEST(HudLayout, TheInterfaceSizeGrowsTheHudAndTheRingKeepsClearOfTheButtons) {
    Hud hud;
    hud.reset_interval = 30;
    hud.reset_in = 10;
    hud.coins = 12345;
    hud.notation = Numbers::Notation::Engineering;
    hud.interface_size = 200;
    hud.layout_buttons(1);
    hud.update(0.016);
    EXPECT_DOUBLE_EQ(hud.growth(), 2);
    EXPECT_EQ(hud.mute_button().rect.w, 112);
    EXPECT_EQ(hud.column()[0].text, "12.3e3");
    const Hud::Ring ring = hud.ring();
    EXPECT_LE(ring.centre.x + ring.r + 3 * ring.k, hud.speed_button().rect.x);

    // On a small board the growth is judged at the size the player made of it.
    hud.layout_buttons(0.25);
    // 200 percent of 0.25 is an effective scale of 0.5, which grows by 1.5; the player's own
    // factor of 2 comes on top, for 3.
    EXPECT_DOUBLE_EQ(hud.growth(), 2 * 1.5);
    EXPECT_LE(hud.ring().centre.x + hud.ring().r + 3 * hud.ring().k, hud.speed_button().rect.x);
    hud.interface_size = 100;
    // An update alone picks up the new size; the board scale of 0.25 is kept from the last
    // layout_buttons call.
    hud.update(0.016);
    EXPECT_DOUBLE_EQ(hud.growth(), 1.6);
}
