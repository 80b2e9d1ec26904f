// What each game sound is made of: the tones and noise bursts mixed for it.
#pragma once

#include "game/consts.h"
#include "render/synth.h"

namespace SoundRecipes {

// The voice of a peg kind: orange, purple and green have their own, every other kind
// sounds as a blue peg.
PegType peg_voice(PegType type);

// f is the pentatonic frequency of the hit or of the boost step.
Synth::Recipe peg_hit(PegType type, double f);
Synth::Recipe orange_boost(double f);

Synth::Recipe wall_hit();
Synth::Recipe revive();
Synth::Recipe bucket_catch();
Synth::Recipe fire();
Synth::Recipe blocked();
Synth::Recipe buy();
Synth::Recipe power();
Synth::Recipe bomb();
Synth::Recipe bolt();
Synth::Recipe portal();
Synth::Recipe bumper();
Synth::Recipe rebound();
Synth::Recipe last_call();
Synth::Recipe board_reset();
Synth::Recipe sweep();
Synth::Recipe vanish();
Synth::Recipe long_shot();
Synth::Recipe full_clear();
Synth::Recipe prestige();
Synth::Recipe unlock();
Synth::Recipe jackpot();

}  // namespace SoundRecipes
