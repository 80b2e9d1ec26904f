// The real game under Xvfb with its control map on, which says where each button and
// text field is drawn now, so a test presses them as a player would and reads the
// save back after each step.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/platform/xvfb_session.h"

namespace xvfb {

inline double now_ms() {
    using namespace std::chrono;
    return double(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

inline double shots(const nlohmann::json& save) {
    return save.contains("stats") ? save["stats"].value("shots", 0.0) : 0;
}

// The coin-upgrade levels the save holds, all upgrades together.
inline double levels(const nlohmann::json& save) {
    double sum = 0;
    if (save.contains("upgrades"))
        for (const auto& [id, level] : save["upgrades"].items()) sum += level.get<double>();
    return sum;
}

struct Control {
    std::string variation;
    bool enabled = false;
    int x = 0, y = 0;
    std::string text;
};

class MappedGame : public ::testing::Test {
protected:
    std::optional<Session> game;

    void SetUp() override {
        if (const std::string missing = missing_tools(); !missing.empty()) GTEST_SKIP() << missing;
        const ::testing::TestInfo& test = *::testing::UnitTest::GetInstance()->current_test_info();
        game.emplace(std::string(test.test_suite_name()) + "-" + test.name());
    }

    void start() {
        game->start("", "PEGFALL_CONTROL_MAP=1");
        ASSERT_TRUE(game->wait_until([this] { return game->ready() && !controls().empty(); }, 120)) << game->log();
    }

    nlohmann::json save() const { return nlohmann::json::parse(read_file(game->data / "save.json"), nullptr, false); }

    // The game saves when its window loses the focus: the save as it is now.
    nlohmann::json save_now() const {
        const double asked = now_ms() - 1;
        game->x("xdotool windowfocus $(xdotool search --maxdepth 0 '' | head -n 1) sleep 0.1 windowfocus --sync $W");
        nlohmann::json seen;
        game->wait_until(
            [&] {
                seen = save();
                return seen.is_object() && seen.value("lastSeen", 0.0) >= asked;
            },
            30);
        return seen;
    }

    // Presses (an xdotool command) until the save counts `shot` shots: a fresh board
    // holds one ball at a time and refuses a press while it falls.
    bool press_until_shot(int shot, const std::string& press) const {
        return game->wait_until(
            [&] {
                game->x(press);
                const double now = shots(save_now());
                EXPECT_LE(now, shot) << "a press counted twice";
                return now >= shot;
            },
            60);
    }

    // The buttons and text fields a pointer can reach now, from the game's control map.
    std::vector<Control> controls() const {
        std::vector<Control> found;
        std::istringstream lines(read_file(game->data / "controls.txt"));
        for (std::string line; std::getline(lines, line);) {
            std::istringstream words(line);
            Control c;
            std::string kind;
            int enabled = 0;
            if (!(words >> kind >> c.variation >> enabled >> c.x >> c.y)) continue;
            c.enabled = enabled == 1;
            std::getline(words >> std::ws, c.text);
            found.push_back(c);
        }
        return found;
    }

    // Where every control stands now, as one text to compare.
    std::string layout_text() const {
        std::string text;
        for (const Control& c : controls())
            text += c.text + "@" + std::to_string(c.x) + "," + std::to_string(c.y) + "\n";
        return text;
    }

    // One turn of the wheel over the panel, below its tabs: down, or up when `up`.
    void scroll_panel(bool up = false) const {
        for (const Control& c : controls())
            if (c.variation.starts_with("Tab")) {
                game->x("xdotool mousemove " + std::to_string(c.x) + " " + std::to_string(c.y + 300) + " click " +
                        (up ? "4" : "5"));
                return;
            }
    }

    // The control `pick` chooses, once it stands still (seen at the same place three
    // times in a row, which a game slow to draw its next frame seldom fakes); the
    // panel is scrolled while it is not in view: down until a turn of the wheel moves
    // nothing, then back up, and so on, since a game slow to show its scrolling may be
    // scrolled past the control.
    std::optional<Control> find(const std::function<bool(const Control&)>& pick) const {
        std::optional<Control> last;
        int still = 0;
        bool up = false;
        std::string seen_at_last_turn;
        for (int look = 0; look < 100 && !game->ended(); ++look) {
            std::optional<Control> now;
            for (const Control& c : controls())
                if (pick(c)) {
                    now = c;
                    break;
                }
            still = now && last && now->x == last->x && now->y == last->y ? still + 1 : 0;
            if (still == 2) return now;
            if (!now && look % 5 == 4) {
                const std::string seen = layout_text();
                if (seen == seen_at_last_turn) up = !up;
                seen_at_last_turn = seen;
                scroll_panel(up);
            }
            last = now;
            ::usleep(150000);
        }
        return std::nullopt;
    }
    std::optional<Control> find(const std::string& text) const {
        return find([&](const Control& c) { return c.text == text && c.enabled; });
    }
    // Whether a control with this text is on the screen now.
    bool shown(const std::string& text) const {
        for (const Control& c : controls())
            if (c.text == text) return true;
        return false;
    }

    bool click(const std::optional<Control>& c) const {
        return c && game->x("xdotool mousemove " + std::to_string(c->x) + " " + std::to_string(c->y) + " click 1") == 0;
    }

    // Does `step` until `done` holds, at most `tries` times. A busy machine may lose a
    // press (the control was still moving, a closing dialog still held the pointer),
    // so the step is done again, but only once a save asked for after it is written:
    // the game has handled it then, and has not merely been slow to show its effect.
    // A step the game took is never done twice.
    bool retry(const std::function<void()>& step, const std::function<bool()>& done, int tries = 3) const {
        for (int attempt = 0; attempt < tries && !game->ended(); ++attempt) {
            step();
            save_now();
            if (game->wait_until(done, 10)) return true;
        }
        return done();
    }
    // Presses the control `pick` chooses until `done` holds.
    bool press_until(const std::function<bool(const Control&)>& pick, const std::function<bool()>& done) const {
        return retry([&] { click(find(pick)); }, done);
    }
    bool press_until(const std::string& text, const std::function<bool()>& done) const {
        return retry([&] { click(find(text)); }, done);
    }
    // Whether the tab with this title is the one shown.
    bool tab_shown(const std::string& title) const {
        for (const Control& c : controls())
            if (c.text == title && c.variation == "TabActive") return true;
        return false;
    }
    bool open_tab(const std::string& title) const {
        return press_until([&](const Control& c) { return c.text == title && c.variation.starts_with("Tab"); },
                           [&] { return tab_shown(title); });
    }
};

}  // namespace xvfb
