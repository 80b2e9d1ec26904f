// What each game sound is made of: the tones and noise bursts mixed for it.
#pragma once

#include "game/consts.h"
#include "game/sounds.h"
#include "render/synth.h"

namespace SoundRecipes {

// The voice of a peg kind: orange, purple and green have their own, every other kind
// sounds as a blue peg.
PegType peg_voice(PegType type);

// f is the pentatonic frequency of the hit or of the boost step.
Synth::Recipe peg_hit(PegType type, double f);
Synth::Recipe orange_boost(double f);

// Every sound of the list has its recipe here.
Synth::Recipe recipe(Sound sound);

}  // namespace SoundRecipes
