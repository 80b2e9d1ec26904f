// The real game ended from outside as a desktop ends it: a hang-up (the terminal
// closed), a quit signal, the X server gone. Each leaves a save written after it, as
// closing the window does.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/platform/xvfb_session.h"

namespace {

using namespace xvfb;

std::int64_t now_ms() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

struct Ending {
    const char* what;
    std::string command;  // run on the game's screen, with $P the game
    int status;           // the game's exit status
};

TEST(Ending, HangUpQuitAndTheLossOfTheDisplaySaveTheGame) {
    if (const std::string missing = missing_tools(); !missing.empty()) GTEST_SKIP() << missing;
    const Ending endings[] = {
        {"hang-up", "kill -HUP $P", 0},
        {"quit signal", "kill -QUIT $P", 0},
        // Xlib ends the process with 1 once its server is gone; the X server is the one
        // drawing into this session's own frame folder.
        {"X server gone", "", 1},
    };
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.what);
        Session game(std::string("ending-") + std::to_string(&ending - endings));
        game.start();
        const std::int64_t before = now_ms();
        const std::string command = ending.command.empty()
                                        ? "kill $(pgrep -f '^Xvfb .*-fbdir " + game.frames.string() + "( |$)')"
                                        : ending.command;
        ASSERT_EQ(game.x(command), 0) << game.log();
        EXPECT_EQ(game.finish(), ending.status) << game.log();
        const nlohmann::json save = nlohmann::json::parse(read_file(game.data / "save.json"), nullptr, false);
        ASSERT_TRUE(save.is_object()) << game.log();
        EXPECT_GE(save["lastSeen"].get<double>(), static_cast<double>(before)) << "the save was written before";
    }
}

}  // namespace
