// The real game in its window loop, played with a virtual gamepad alone. SDL's
// virtual joystick reaches only the process that makes it, so the game runs in a
// process of the test's own (the test binary run again, with SDL's window-less video
// driver, so the game's fonts and theme stay out of the other tests) and plays one
// step of its script a frame: plugged in mid-game, the speed stepped up, ten shots
// aimed with the stick and the d-pad and fired with A and the right trigger, the
// gamepad pulled out while aiming and plugged in again, and a level bought from the
// shop with Start and A.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/game_bridge.h"
#include "kit/button.h"
#include "main/app/game_app.h"
#include "platform/app.h"
#include "tests/platform/gift_save.h"
#include "tests/platform/shell.h"
#include "tests/scoped_env.h"

namespace {

namespace fs = std::filesystem;

// The game as the window runs it, with a script played a step a frame: a step acts
// once, and the next begins in a later frame once the step's wait holds, so what it
// did has come back through SDL's events.
class PadPlayer : public platform::App {
public:
    struct Step {
        std::string name;
        std::function<void()> act;
        std::function<bool()> done;  // none: done with the next frame
    };
    // The script gives up after this many frames (two minutes of a 60 Hz display).
    static constexpr int MAX_FRAMES = 60 * 120;

    GameApp game;
    std::vector<Step> steps;
    std::size_t at = 0;
    int frames = 0;

    std::string stuck() const { return at < steps.size() ? steps[at].name : ""; }

    void start(platform::Window& window) override {
        _window = &window;
        game.start(window);
    }
    void frame(double dt, platform::Canvas& canvas) override {
        game.frame(dt, canvas);
        if (++frames > MAX_FRAMES || at >= steps.size()) {
            _window->request_close();
            return;
        }
        Step& step = steps[at];
        if (!_acted) {
            if (step.act) step.act();
            _acted = true;
        } else if (!step.done || step.done()) {
            ++at;
            _acted = false;
        }
    }
    void resized(platform::Vec2 size) override { game.resized(size); }
    void pointer(const platform::PointerEvent& e) override { game.pointer(e); }
    void wheel(const platform::WheelEvent& e) override { game.wheel(e); }
    void key(const platform::KeyEvent& e) override { game.key(e); }
    void text_input(std::string_view utf8) override { game.text_input(utf8); }
    void focus_changed(bool focused) override { game.focus_changed(focused); }
    void gamepad_lost() override { game.gamepad_lost(); }
    void paused(bool hidden) override { game.paused(hidden); }
    void closing() override { game.closing(); }

private:
    platform::Window* _window = nullptr;
    bool _acted = false;
};

class PadWindow : public ::testing::Test {
protected:
    fs::path data = fs::temp_directory_path() / ("pegfall-pad-" + std::to_string(::getpid()));
    std::optional<ScopedEnv> data_env;
    void SetUp() override {
        fs::create_directories(data);
        data_env.emplace("PEGFALL_DATA_DIR", data.string());
    }
    void TearDown() override {
        // In the game's process: SDL goes as the program's end would take it.
        if (std::getenv("PEGFALL_PAD_WINDOW_GAME")) platform::shut_down();
        fs::remove_all(data);
    }
};

std::int64_t levels(const GameState& state) {
    std::int64_t sum = 0;
    for (const auto& [id, level] : state.upgrades.entries()) sum += state.upgrades.level(id);
    return sum;
}

TEST_F(PadWindow, TenShotsAndALevelBoughtWithAVirtualGamepadAlone) {
    if (!std::getenv("PEGFALL_PAD_WINDOW_GAME")) {
        const std::string self = fs::read_symlink("/proc/self/exe").string();
        const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        const fs::path out = data / "game.log";
        const int status = platform::run("PEGFALL_PAD_WINDOW_GAME=1 " + self + " --gtest_filter=PadWindow." + test +
                                         " >" + out.string() + " 2>&1");
        EXPECT_EQ(status, 0) << platform::read_file(out);
        return;
    }
    // The window has no keyboard focus under the window-less driver: SDL would hold
    // back the gamepad's input as a game in the background.
    const ScopedEnv background("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1");
    // The gift, and gem speed-ups up to four times speed.
    std::ofstream(data / "save.json") << gift_save({{"prestigeUpgrades", {{"gSpeed", 2}}}}).dump();

    PadPlayer p;
    Main* main = nullptr;
    int index = -1;
    SDL_Joystick* pad = nullptr;
    const auto opened = [&] {
        pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
        return pad != nullptr;
    };
    const auto set_button = [&](SDL_GameControllerButton b, bool down) {
        return [&, b, down] { SDL_JoystickSetVirtualButton(pad, b, down ? 1 : 0); };
    };
    const auto set_axis = [&](SDL_GameControllerAxis axis, Sint16 value) {
        return [&, axis, value] { SDL_JoystickSetVirtualAxis(pad, axis, value); };
    };
    const auto add = [&](std::string name, std::function<void()> act, std::function<bool()> done = {}) {
        p.steps.push_back({std::move(name), std::move(act), std::move(done)});
    };
    const auto tap = [&](const std::string& name, SDL_GameControllerButton b, std::function<bool()> done) {
        add(name + " (down)", set_button(b, true));
        add(name + " (up)", set_button(b, false), std::move(done));
    };
    const auto plug_in = [&](const std::string& name) {
        add(
            name,
            [&] {
                index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                  SDL_CONTROLLER_BUTTON_MAX, 0);
            },
            opened);
    };
    const auto shots = [&] { return main->get_state().stats.shots; };
    const auto aim = [&] { return main->aim_angle(); };
    const auto focused_buy = [&] {
        const auto* b = dynamic_cast<const kit::Button*>(p.game.window().root().focused());
        return b && b->variation == "BuyButton" && !b->disabled;
    };

    add(
        "the game runs without a gamepad", [&] { main = &p.game.controller(); },
        [&] { return p.frames > 10 && !aim() && shots() == 0; });
    plug_in("a gamepad plugged in mid-game");
    tap("the right shoulder steps the speed up", SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
        [&] { return main->get_state().settings.speed == 2; });
    tap("and again", SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, [&] { return main->get_state().settings.speed == 4; });
    add("the stick aims right", set_axis(SDL_CONTROLLER_AXIS_LEFTX, 32767), [&] { return aim() && *aim() > 0.5; });
    add("the stick let go keeps the aim", set_axis(SDL_CONTROLLER_AXIS_LEFTX, 0), [&] { return aim().has_value(); });
    for (int shot = 1; shot <= 10; ++shot) {
        const std::string n = "shot " + std::to_string(shot);
        add(n + ": the last ball has left", {}, [&] { return main->get_sim().active_player_balls() == 0; });
        const auto from = std::make_shared<double>();
        add(
            n + ": the d-pad turns the aim left",
            [&, from] {
                *from = main->get_input().last_angle();
                SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT, 1);
            },
            [&, from] { return aim() && *aim() < *from - 0.1; });
        add(n + ": the d-pad let go", set_button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false));
        const int want = shot;
        if (shot % 2) {
            tap(n + ": A fires", SDL_CONTROLLER_BUTTON_A, [&, want] { return shots() == want && !aim(); });
        } else {
            add(n + ": the right trigger pulled", set_axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767));
            add(n + ": the right trigger let go fires", set_axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, -32768),
                [&, want] { return shots() == want && !aim(); });
        }
        if (shot == 5) {
            add("the stick aims again", set_axis(SDL_CONTROLLER_AXIS_LEFTX, 32767), [&] { return aim().has_value(); });
            add(
                "pulled out while aiming, the aim is let go", [&] { SDL_JoystickDetachVirtual(index); },
                [&] { return !aim() && SDL_NumJoysticks() == 0; });
            plug_in("plugged in again");
        }
    }
    tap("Start hands the focus to the shop's first buy button", SDL_CONTROLLER_BUTTON_START, focused_buy);
    tap("A buys the level", SDL_CONTROLLER_BUTTON_A, [&] { return levels(main->get_state()) == 1; });
    tap("B hands the focus back to the board", SDL_CONTROLLER_BUTTON_B,
        [&] { return p.game.window().root().focused() == nullptr; });

    ASSERT_EQ(platform::run_window(p), 0);
    EXPECT_EQ(p.stuck(), "") << "after " << p.frames << " frames";
    ASSERT_TRUE(main);
    EXPECT_EQ(main->get_state().stats.shots, 10);
    EXPECT_EQ(levels(main->get_state()), 1);
    EXPECT_EQ(main->get_state().settings.speed, 4);
}

}  // namespace
