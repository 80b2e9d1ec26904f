// The lines of the Controls list in the settings: what each key does, read from the
// key table the game itself answers to, then the keys of the shop panel and the
// gamepad's buttons.
#pragma once

#include <string>
#include <vector>

namespace ControlsList {

struct Line {
    std::string what;
    std::string keys;
};

// One line per bound action in the key table's order, its keys joined by ", ",
// then the panel's navigation keys.
std::vector<Line> keyboard();
std::vector<Line> gamepad();
// What an action does, as the list says it; the action's own name for one it does not know.
std::string describe(std::string_view action);

}  // namespace ControlsList
