/*
 * Turns a sound value the controller names into the one matching call on the game's audio object.
 * Nothing is queued or remembered here, so whether and how a sound is heard is up to that object.
 */
#include "main/app/audio_port.h"

void AudioPort::play(Ports::Sound sound) {
    using Ports::Sound;
    // With no default case, a value that matches none of these falls out of the switch and plays
    // nothing. A new Sound needs its own case here.
    switch (sound) {
        case Sound::WallHit: return _audio.wall_hit();
        case Sound::Revive: return _audio.revive();
        case Sound::BucketCatch: return _audio.bucket_catch();
        case Sound::Fire: return _audio.fire();
        case Sound::Blocked: return _audio.blocked();
        case Sound::Buy: return _audio.buy();
        case Sound::Power: return _audio.power();
        case Sound::Bomb: return _audio.bomb();
        case Sound::Bolt: return _audio.bolt();
        case Sound::Portal: return _audio.portal();
        case Sound::Bumper: return _audio.bumper();
        case Sound::Rebound: return _audio.rebound();
        case Sound::LastCall: return _audio.last_call();
        case Sound::BoardReset: return _audio.board_reset();
        case Sound::Sweep: return _audio.sweep();
        case Sound::Vanish: return _audio.vanish();
        case Sound::LongShot: return _audio.long_shot();
        case Sound::FullClear: return _audio.full_clear();
        case Sound::Prestige: return _audio.prestige();
        case Sound::Unlock: return _audio.unlock();
        case Sound::Jackpot: return _audio.jackpot();
    }
}
