#include <gtest/gtest.h>

#include "kit/button.h"
#include "kit/control_map.h"
#include "kit/lists.h"
#include "kit/root.h"
#include "kit/scroll_area.h"
#include "kit/text_area.h"

using namespace kit;

namespace {

// A list in a 200 x 100 scroll area (its bar takes the right edge): a buy button, a
// disabled one, a field and a button far below the visible part; then a hidden one.
TEST(ControlMap, ListsWhatAPointerCanReachWithItsMiddle) {
    Theme theme;
    Root root{&theme};
    root.resize({400, 300});
    auto& area = root.add<ScrollArea>();
    area.align_h = area.align_v = Align::begin;
    area.min_size = {200, 100};
    auto& list = area.add<VList>();
    auto add_button = [&list](const char* text, const char* variation) -> Button& {
        Button& b = list.add<Button>(text, variation);
        b.min_size = {200, 20};
        return b;
    };
    add_button("Buy\n10", "BuyButton");
    add_button("Locked", "").disabled = true;
    auto& field = list.add<TextArea>();
    field.min_size = {200, 40};
    field.placeholder = "Paste here";
    list.add<Widget>().min_size = {0, 400};
    add_button("Hard reset", "DangerButton");
    root.add<Button>("Hidden").visible = false;
    root.update_and_layout(0);

    const Widget& reset = *list.children().back();
    const double reset_y = reset.rect.y + reset.rect.h / 2;
    EXPECT_EQ(control_map(root),
              "Button BuyButton 1 95 19 Buy 10\n"
              "Button - 0 95 56 Locked\n"
              "TextArea - 1 95 94 Paste here\n");
    // Scrolled to the end, the last button shows where the area now draws it.
    area.set_offset(area.max_offset());
    root.update_and_layout(0);
    EXPECT_EQ(control_map(root),
              "Button DangerButton 1 95 " + std::to_string(std::lround(reset_y - area.max_offset())) + " Hard reset\n");
}

}  // namespace

// A tree drawn at twice its size (a larger interface) is hit and mapped where it
// shows in the window.
TEST(ControlMap, AScaledTreeIsHitAndMappedWhereItShows) {
    Theme theme;
    Root root{&theme};
    root.scale = 2;
    root.resize({200, 150});  // a 400 x 300 window
    Button& b = root.add<Button>("Buy", "");
    b.free_placement = true;
    b.rect = {50, 40, 60, 20};  // in the window: 100..220 across, 80..120 down
    int fired = 0;
    b.on_pressed = [&] { ++fired; };
    root.update_and_layout(0);
    for (const platform::Vec2 p :
         {platform::Vec2{60, 45}, platform::Vec2{230, 100}}) {  // where the unscaled one was, and beside
        root.pointer({platform::PointerKind::press, p, true});
        root.pointer({platform::PointerKind::release, p, true});
    }
    EXPECT_EQ(fired, 0);
    root.pointer({platform::PointerKind::press, {200, 110}, true});
    root.pointer({platform::PointerKind::release, {200, 110}, true});
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(control_map(root), "Button - 1 160 100 Buy\n");
}
