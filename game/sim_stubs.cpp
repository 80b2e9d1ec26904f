// Placeholders for the powers, bonuses, board renewal, minions and bucket until
// their real bodies land; each is deleted from here as it is filled.
#include "game/sim.h"

void Sim::_trigger_power(Ball&) {}
void Sim::_end_fever() {}
bool Sim::_rebound(Ball&) { return false; }
bool Sim::_spooky_reentry(Ball&) { return false; }
void Sim::_last_call(const Ball&) {}
void Sim::_vanish(Ball&) {}
void Sim::_check_full_clear(Ball&) {}
void Sim::_count_down_reset(double) {}
void Sim::_timed_reset() {}
void Sim::_sync_minions() {}
double Sim::_random_rail_x() { return RAIL_MIN_X; }
void Sim::_step_minion(Minion&, double) {}
void Sim::_move_bucket(double) {}
void Sim::_clamp_bucket() {}
void Sim::_catch_ball(Ball&) {}
