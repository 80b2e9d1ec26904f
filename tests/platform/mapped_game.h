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
        game.emplace(::testing::UnitTest::GetInstance()->current_test_info()->name());
    }

    void start() {
        game->start("", "PEGFALL_CONTROL_MAP=1");
        ASSERT_TRUE(game->wait_until([this] { return game->ready() && !controls().empty(); }, 60)) << game->log();
    }

    nlohmann::json save() const {
        return nlohmann::json::parse(read_file(game->data / "save.json"), nullptr, false);
    }

    // The game saves when its window loses the focus: the save as it is now.
    nlohmann::json save_now() const {
        const double asked = now_ms() - 1;
        game->x("xdotool windowfocus $(xdotool search --maxdepth 0 '' | head -n 1) sleep 0.1 windowfocus --sync $W");
        nlohmann::json seen;
        game->wait_until([&] {
            seen = save();
            return seen.is_object() && seen.value("lastSeen", 0.0) >= asked;
        }, 10);
        return seen;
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

    // One turn of the wheel down over the panel, below its tabs.
    void scroll_panel() const {
        for (const Control& c : controls())
            if (c.variation.starts_with("Tab")) {
                game->x("xdotool mousemove " + std::to_string(c.x) + " " + std::to_string(c.y + 300) + " click 5");
                return;
            }
    }

    // The control `pick` chooses, once it stands still (seen at the same place twice
    // in a row); the panel is scrolled down while it is not in view.
    std::optional<Control> find(const std::function<bool(const Control&)>& pick) const {
        std::optional<Control> last;
        for (int look = 0; look < 100 && !game->ended(); ++look) {
            std::optional<Control> now;
            for (const Control& c : controls())
                if (pick(c)) {
                    now = c;
                    break;
                }
            if (now && last && now->x == last->x && now->y == last->y) return now;
            if (!now && look % 5 == 4) scroll_panel();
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
};

}  // namespace xvfb
