// The game's name as a picture for the top of the shop panel: "PEGFALL" in the game
// font at weight 700, a gold-to-orange fill with a dark outline, drawn offscreen once
// at start-up.
#pragma once

#include "platform/picture.h"

namespace ShopWordmark {

// Drawn on first use and kept for the run.
const platform::Picture& picture();

}  // namespace ShopWordmark
