// The effects and sounds as the controller sees them: every reaction it reports is
// shown and sounded by the reaction table.
#pragma once

#include "main/core/presentation.h"
#include "render/fx.h"
#include "render/game_audio.h"
#include "render/reaction_table.h"

class FeedbackAdapter : public Ports::FeedbackPort {
public:
    // fx may be absent.
    FeedbackAdapter(Fx* fx, GameAudio& audio) : _fx(fx), _audio(audio), _table(fx, &audio) {}
    void react(const Reaction& reaction) override { _table.show(reaction); }
    void set_muted(bool muted) override { _audio.set_muted(muted); }
    void clear() override {
        if (_fx) _fx->clear();
    }

private:
    Fx* _fx;
    GameAudio& _audio;
    ReactionTable _table;
};
