// Gamepads through SDL's virtual joystick, plugged in and pulled out while the
// game's gamepad handling runs, as a player's would be.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "platform/gamepad.h"
#include "platform/gamepads.h"
#include "platform/pad_map.h"

namespace platform {
namespace {

TEST(PadKeys, ButtonsStandForTheGamesKeys) {
    const struct {
        int button;
        const char* action;
        Key key;
    } cases[] = {
        {SDL_CONTROLLER_BUTTON_A, "fire", Key::enter},
        {SDL_CONTROLLER_BUTTON_B, "ui_cancel", Key::escape},
        {SDL_CONTROLLER_BUTTON_START, "focus_shop", Key::other},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, "speed_down", Key::other},
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, "speed_up", Key::other},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, "", Key::up},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, "", Key::down},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, "", Key::left},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "", Key::right},
    };
    for (const auto& c : cases) {
        for (const bool pressed : {true, false}) {
            const std::optional<KeyEvent> e = pad_key_event(c.button, pressed);
            ASSERT_TRUE(e) << c.button;
            EXPECT_EQ(e->action, c.action) << c.button;
            EXPECT_EQ(e->key, c.key) << c.button;
            EXPECT_EQ(e->pressed, pressed);
            EXPECT_FALSE(e->repeat);
        }
    }
    for (const int left_alone :
         std::initializer_list<int>{SDL_CONTROLLER_BUTTON_X, SDL_CONTROLLER_BUTTON_Y, SDL_CONTROLLER_BUTTON_BACK,
                                    SDL_CONTROLLER_BUTTON_GUIDE, SDL_CONTROLLER_BUTTON_INVALID, 99})
        EXPECT_FALSE(pad_key_event(left_alone, true)) << left_alone;
}

TEST(PadKeys, TheStickCountsFromTheEdgeOfItsDeadZone) {
    const struct {
        std::int16_t raw;
        double push;
    } cases[] = {{0, 0}, {8000, 0}, {-8000, 0}, {32767, 1}, {-32768, -1}, {-32767, -1}, {16384, 0.5 / 1.5}};
    for (const auto& c : cases) EXPECT_NEAR(stick_push(c.raw), c.push, 1e-4) << c.raw;
}

// Keys and losses the gamepads told the app of.
struct Heard : App {
    std::vector<KeyEvent> keys;
    int lost = 0;
    void frame(double, Canvas&) override {}
    void key(const KeyEvent& e) override { keys.push_back(e); }
    void gamepad_lost() override { ++lost; }
    // The keys as "action+" or "action-" (the key's number for one without an action).
    std::string said() {
        std::string s;
        for (const KeyEvent& k : keys)
            s += (k.action.empty() ? std::to_string(static_cast<int>(k.key)) : k.action) + (k.pressed ? "+ " : "- ");
        keys.clear();
        return s;
    }
};

class Pads : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0) << SDL_GetError(); }
    void TearDown() override {
        for (int i = SDL_NumJoysticks(); i-- > 0;)
            if (SDL_JoystickIsVirtual(i)) SDL_JoystickDetachVirtual(i);
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    }
    // A gamepad plugged in: its device index.
    static int plug_in() {
        return SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                         SDL_CONTROLLER_BUTTON_MAX, 0);
    }
    // The plugged-in gamepad's joystick, once the gamepads opened it.
    static SDL_Joystick* opened(int index) {
        return SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    }
    // What arrived since the last look, handed to the gamepads.
    void pump(detail::Gamepads& pads) {
        SDL_Event e;
        SDL_PumpEvents();
        while (SDL_PollEvent(&e)) pads.event(e, heard);
    }
    // The virtual trigger's range is the whole axis: -32768 at rest.
    static void pull_trigger(SDL_Joystick* j, double travel) {
        SDL_JoystickSetVirtualAxis(j, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, static_cast<Sint16>(-32768 + travel * 65535));
    }
    Heard heard;
};

TEST_F(Pads, AGamepadPluggedInDuringTheGamePressesKeysAndAims) {
    detail::Gamepads pads;
    pump(pads);
    EXPECT_EQ(pad_aim().stick, 0);
    const int index = plug_in();
    ASSERT_GE(index, 0) << SDL_GetError();
    pump(pads);
    SDL_Joystick* j = opened(index);
    ASSERT_TRUE(j) << "the gamepad was not opened";
    EXPECT_EQ(heard.said(), "");

    SDL_JoystickSetVirtualAxis(j, SDL_CONTROLLER_AXIS_LEFTX, -32768);
    SDL_JoystickSetVirtualButton(j, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 1);
    SDL_JoystickSetVirtualButton(j, SDL_CONTROLLER_BUTTON_A, 1);
    SDL_JoystickSetVirtualButton(j, SDL_CONTROLLER_BUTTON_X, 1);  // no key of the game's
    pump(pads);
    EXPECT_DOUBLE_EQ(pad_aim().stick, -1);
    EXPECT_EQ(pad_aim().dpad, 1);
    SDL_JoystickSetVirtualButton(j, SDL_CONTROLLER_BUTTON_A, 0);
    SDL_JoystickSetVirtualButton(j, SDL_CONTROLLER_BUTTON_START, 1);
    SDL_JoystickSetVirtualAxis(j, SDL_CONTROLLER_AXIS_LEFTX, 3000);  // inside the dead zone
    pump(pads);
    EXPECT_EQ(pad_aim().stick, 0);
    const std::string right = std::to_string(static_cast<int>(Key::right));
    EXPECT_EQ(heard.said(), "fire+ " + right + "+ fire- focus_shop+ ");
}

// The trigger fires as it is pulled past half way and again only once it has been
// let go below a quarter, however it trembles in between.
TEST_F(Pads, TheRightTriggerFiresOncePerPull) {
    detail::Gamepads pads;
    const int index = plug_in();
    pump(pads);
    SDL_Joystick* j = opened(index);
    ASSERT_TRUE(j);
    for (const double travel : {0.3, 0.45, 0.8, 0.4, 0.9, 0.3, 0.6, 0.1, 0.0, 1.0}) {
        pull_trigger(j, travel);
        pump(pads);
    }
    EXPECT_EQ(heard.said(), "fire+ fire- fire+ ");
    SDL_JoystickSetVirtualAxis(j, SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767);  // the other trigger is no key
    pump(pads);
    EXPECT_EQ(heard.said(), "");
}

// A gamepad plugged in before the game starts works from the first frame; pulled
// out, it is closed, the app hears of it once, and it aims no more. Plugged in
// again, it works again.
TEST_F(Pads, AGamepadPluggedInBeforeTheStartWorksAndIsLetGoWhenPulledOut) {
    int index = plug_in();
    ASSERT_GE(index, 0) << SDL_GetError();
    detail::Gamepads pads;
    pump(pads);
    SDL_Joystick* j = opened(index);
    ASSERT_TRUE(j) << "the gamepad plugged in first was not opened";
    SDL_JoystickSetVirtualAxis(j, SDL_CONTROLLER_AXIS_LEFTX, 32767);
    pump(pads);
    EXPECT_DOUBLE_EQ(pad_aim().stick, 1);

    ASSERT_EQ(SDL_JoystickDetachVirtual(index), 0);
    pump(pads);
    EXPECT_EQ(heard.lost, 1);
    EXPECT_EQ(pad_aim().stick, 0);
    EXPECT_EQ(SDL_NumJoysticks(), 0);

    index = plug_in();
    pump(pads);
    j = opened(index);
    ASSERT_TRUE(j) << "the gamepad plugged in again was not opened";
    SDL_JoystickSetVirtualButton(j, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, 1);
    pump(pads);
    EXPECT_EQ(heard.said(), "speed_up+ ");
    EXPECT_EQ(heard.lost, 1);
}

// Without the subsystem running (an offscreen frame, a headless tool) nothing aims.
TEST(PadAim, NothingAimsWithoutGamepads) {
    ASSERT_FALSE(SDL_WasInit(SDL_INIT_GAMECONTROLLER));
    const PadAim aim = pad_aim();
    EXPECT_EQ(aim.stick, 0);
    EXPECT_EQ(aim.dpad, 0);
}

}  // namespace
}  // namespace platform
