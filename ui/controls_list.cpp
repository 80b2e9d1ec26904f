/*
 * Builds the lines of the controls list as pairs of description and key names. The keyboard part
 * groups the platform's key table by action and takes its wording from a local table; the shop
 * keys and the gamepad lines are fixed text, so they have to be edited by hand when those controls
 * change.
 */
#include "ui/controls_list.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "platform/key_map.h"

namespace ControlsList {

namespace {

// The first strings must match the key table's action names; an action missing here is listed
// under its raw name.
constexpr std::pair<std::string_view, std::string_view> ACTIONS[] = {
    {"fire", "Fire"},
    {"aim_left", "Turn the aim left"},
    {"aim_right", "Turn the aim right"},
    {"speed_1", "Speed 1×"},
    {"speed_2", "Speed 2×"},
    {"speed_4", "Speed 4×"},
    {"ui_cancel", "Close a dialog, let go of the aim, leave the shop"},
    {"quit", "Quit (the game is saved)"},
};

}  // namespace

std::string describe(std::string_view action) {
    for (const auto& [name, what] : ACTIONS)
        if (name == action) return std::string(what);
    return std::string(action);
}

std::vector<Line> keyboard() {
    std::vector<Line> lines;
    // Grows in step with the lines, so an action's index here is also its line's index. Fixed
    // lines added before the loop would shift that.
    std::vector<std::string_view> actions;
    for (const platform::KeyBinding& b : platform::key_bindings()) {
        const auto at = std::find(actions.begin(), actions.end(), b.action);
        if (at == actions.end()) {
            actions.push_back(b.action);
            lines.push_back({describe(b.action), std::string(b.name)});
        } else {
            lines[static_cast<std::size_t>(at - actions.begin())].keys += ", " + std::string(b.name);
        }
    }
    // The toolkit's own keys, which no action names.
    lines.push_back({"Move through the shop", "Tab, Shift+Tab"});
    lines.push_back({"Move between tabs, rows and buttons", "Arrow keys"});
    lines.push_back({"Press the focused button", "Enter"});
    lines.push_back({"Full screen", "F11, Alt+Enter"});
    return lines;
}

std::vector<Line> gamepad() {
    return {{"Aim", "Left stick, D-pad"},
            {"Fire", "A, Right trigger"},
            {"Game speed", "Shoulder buttons"},
            {"Go to the shop", "Start"},
            {"Cancel, close a dialog", "B"}};
}

}  // namespace ControlsList
