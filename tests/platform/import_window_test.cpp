// Importing in the real game's window under Xvfb: pasting an export asks first
// whether it replaces the game. Escape and Cancel keep the game; Replace takes the
// import and leaves the game it replaced in save.json.before-import.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "game/save.h"
#include "tests/platform/mapped_game.h"

namespace {

using nlohmann::json;
using namespace xvfb;

constexpr const char* QUESTION = "Replace";

using ImportWindow = MappedGame;

TEST_F(ImportWindow, AnImportAsksBeforeItReplacesTheGameAndKeepsTheOldOne) {
    if (!on_path("xclip")) GTEST_SKIP() << "needs xclip";
    std::ofstream(game->data / "save.json") << json{{"version", 1}, {"gems", 4242}, {"lastSeen", now_ms()}}.dump();
    ASSERT_NO_FATAL_FAILURE(start());
    ASSERT_TRUE(open_tab("Stats")) << game->log();

    // A fresh game's export on the clipboard, pasted into the import field.
    GameState fresh = Save::default_state(now_ms(), 5);
    fresh.stats.shots = 7;
    const std::string text = Save::export_save(fresh);
    ASSERT_EQ(game->x("printf %s " + text +
                      " | xclip -selection clipboard -i && for i in $(seq 50); do "
                      "[ \"$(xclip -o -selection clipboard)\" = " +
                      text + " ] && exit 0; sleep 0.1; done; exit 1"),
              0);
    const auto ask = [&] {
        return retry(
            [&] {
                click(find("Paste a save string to import"));
                game->x("xdotool key ctrl+a key ctrl+v");
                click(find("Import"));
            },
            [&] { return shown(QUESTION) && shown("Cancel"); });
    };

    // Escape, then Cancel: asked each time, the game kept each time.
    ASSERT_TRUE(ask()) << game->log();
    game->x("xdotool key Escape");
    ASSERT_TRUE(game->wait_until([&] { return !shown(QUESTION); }, 30)) << "Escape left the question open";
    EXPECT_EQ(save_now()["gems"], 4242);
    ASSERT_TRUE(ask()) << game->log();
    ASSERT_TRUE(click(find("Cancel")));
    ASSERT_TRUE(game->wait_until([&] { return !shown(QUESTION); }, 30)) << "Cancel left the question open";
    EXPECT_EQ(save_now()["gems"], 4242);
    EXPECT_FALSE(fs::exists(game->data / "save.json.before-import"));

    // Replace: the import is the game, the old one kept beside it.
    ASSERT_TRUE(ask()) << game->log();
    json imported;
    ASSERT_TRUE(press_until(QUESTION, [&] { return shots(imported = save_now()) == 7; })) << imported.dump();
    EXPECT_EQ(imported["gems"], 0);
    const json kept = json::parse(read_file(game->data / "save.json.before-import"), nullptr, false);
    ASSERT_TRUE(kept.is_object()) << "no save.json.before-import";
    EXPECT_EQ(kept["gems"], 4242);

    game->x("xdotool key ctrl+q");
    ASSERT_EQ(game->finish(), 0) << game->log();
    EXPECT_EQ(shots(save()), 7);
}

}  // namespace
