// The small symbols that mark the coloured plain pegs when the player asks for
// them, so that the kinds differ by shape as well as by colour: a triangle on
// orange, a diamond on purple, a cross on green.
#pragma once

#include "game/consts.h"
#include "platform/canvas.h"

namespace PegSymbols {

// Draws the symbol of `type` centred on a peg of radius r; nothing for the other kinds.
void draw(platform::Canvas& canvas, PegType type, platform::Vec2 centre, double r);

}  // namespace PegSymbols
