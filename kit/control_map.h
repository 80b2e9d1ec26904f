// Where the buttons and text fields a pointer can reach right now sit on the screen,
// one line each: "KIND VARIATION ENABLED X Y TEXT" with X and Y the middle in window
// units, the variation "-" when there is none and the text a field's placeholder.
// Scripts that drive the game from outside (the window tests) read it to find what
// to click however the layout changes.
#pragma once

#include <string>

#include "kit/widget.h"

namespace kit {

std::string control_map(const Widget& root);

}  // namespace kit
