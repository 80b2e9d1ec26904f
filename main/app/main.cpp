// pegfall [--screenshot FILE [--frames N] [--size WxH] [--save SAVE] [--scene NAME]]
// Without --screenshot the game opens its window; with it, N frames (60) are drawn
// offscreen at W x H (1280 x 720) and the last one is written to FILE as a PNG, in
// silence: a fresh game in a temporary data folder, the game saved in
// PEGFALL_DATA_DIR, or one that starts from a copy of SAVE. NAME stages the scene:
// play (as it starts), busy (the board tapped every frame), reshape or reset (their
// dialogs open), ending, prestige (the panel on its Prestige tab, at the picker),
// settings (the Stats tab, at the settings).
#include <stdlib.h>

#include <charconv>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "main/app/game_app.h"
#include "main/app/scratch_data_dir.h"
#include "main/app/staged_game.h"
#include "platform/app.h"
#include "platform/files.h"
#include "platform/system.h"

namespace {

struct Options {
    std::string screenshot;
    int frames = 60;
    int width = 1280;
    int height = 720;
    std::string save;
    StagedGame::Scene scene = StagedGame::Scene::Play;
    bool staged = false;  // a screenshot option was given
};

bool parse_int(std::string_view text, int& out) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && out > 0;
}

bool parse_size(std::string_view text, int& w, int& h) {
    const auto x = text.find('x');
    return x != std::string_view::npos && parse_int(text.substr(0, x), w) && parse_int(text.substr(x + 1), h) &&
           w <= 16384 && h <= 16384;
}

bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (i + 1 >= argc) return false;
        const std::string_view value = argv[++i];
        if (arg == "--screenshot") {
            o.screenshot = value;
            continue;
        }
        o.staged = true;
        if (arg == "--frames") {
            if (!parse_int(value, o.frames)) return false;
        } else if (arg == "--size") {
            if (!parse_size(value, o.width, o.height)) return false;
        } else if (arg == "--save") {
            o.save = value;
        } else if (arg == "--scene") {
            const std::optional<StagedGame::Scene> scene = StagedGame::scene_named(value);
            if (!scene) return false;
            o.scene = *scene;
        } else {
            return false;
        }
    }
    return o.screenshot.empty() ? !o.staged : true;
}

// The game never runs beside another on one data folder, nor on a save it could not read:
// either would write over the player's progress.
int refuse_to_run(const std::string& title, const std::string& message, bool dialog) {
    platform::tell_player(title, message, dialog);
    platform::shut_down();
    return 1;
}

constexpr const char* ALREADY_RUNNING = "Pegfall is already running";
constexpr const char* NOT_STARTED = "Pegfall could not start";

std::string already_running() {
    return "Pegfall is already running: another game is playing the save in " + platform::data_dir() +
           ". Close it before you start a new one; this one has changed nothing.";
}

std::string save_left_alone(const std::string& why) {
    return "Pegfall did not start: " + why + ". The save was left exactly as it is; nothing was written.";
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: pegfall [--screenshot FILE [--frames N] [--size WxH] [--save SAVE] "
                     "[--scene play|busy|reshape|reset|ending|prestige|settings]]\n");
        return 2;
    }
    int status = 0;
    if (options.screenshot.empty()) {
        const platform::DataDirLock lock;
        if (lock.busy()) return refuse_to_run(ALREADY_RUNNING, already_running(), true);
        std::string refused;
        {
            GameApp game;
            status = platform::run_window(game);
            refused = game.refused_save();
        }
        if (!refused.empty()) return refuse_to_run(NOT_STARTED, save_left_alone(refused), true);
    } else {
        // A screenshot plays no sound, so it looks for no sound card either.
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        const ScratchDataDir data(options.save);
        if (!data.ok()) return 1;
        const platform::DataDirLock lock;
        if (lock.busy()) return refuse_to_run(ALREADY_RUNNING, already_running(), false);
        std::string refused;
        {
            StagedGame game(options.scene);
            status = platform::run_offscreen(game, options.width, options.height, options.frames, options.screenshot);
            refused = game.game().refused_save();
        }
        if (!refused.empty()) return refuse_to_run(NOT_STARTED, save_left_alone(refused), false);
    }
    platform::shut_down();
    return status;
}
