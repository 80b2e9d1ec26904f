/*
 * Turns one simulation event into a JSON object for output. Every record starts with the time and
 * the type name, then a switch on the type copies the fields that type carries. Referenced
 * entities are followed only to read their ids, so the call must happen while the event's pointers
 * and peg list are still valid.
 */
#include "game/sim_event.h"

namespace {

using Json = nlohmann::ordered_json;

// Starting from an explicit array makes an empty span print as [] rather than null.
Json ids(std::span<const Peg* const> pegs) {
    Json list = Json::array();
    for (const Peg* p : pegs) list.push_back(p->id);
    return list;
}

}  // namespace

// The ordered JSON type keeps insertion order, so the order of the assignments below is the
// printed order. Entity pointers are followed unchecked: an event must have those of its type set,
// as the named makers do.
nlohmann::ordered_json event_to_json(const SimEvent& e, double time) {
    Json j = Json::object();
    j["t"] = time;
    j["type"] = std::string(e.type_name());
    // With no default, a type lacking a case would print only "t" and "type".
    switch (e.type) {
        case SimEventType::FeverEnd:
        case SimEventType::BoardReset:
            break;
        case SimEventType::CleanSweep:
            j["bonus"] = e.bonus;
            j["darkPegs"] = e.count;
            break;
        case SimEventType::BallSpawn:
        case SimEventType::WallHit:
        case SimEventType::Rebound:
            j["ball"] = e.ball->id;
            break;
        case SimEventType::MinionDrop:
            j["minion"] = e.minion->id;
            j["ball"] = e.ball->id;
            break;
        case SimEventType::Bumper:
            j["peg"] = e.peg->id;
            j["ball"] = e.ball->id;
            break;
        // The combo already includes this hit, while the payout was worked out before it rose: a
        // fresh ball's first hit on an unlit two-hit-point peg prints combo 1 and lit false.
        case SimEventType::PegHit:
            j["peg"] = e.peg->id;
            j["ball"] = e.ball->id;
            j["payout"] = e.payout;
            j["combo"] = e.combo;
            j["lit"] = e.lit;
            break;
        case SimEventType::PegLit:
        case SimEventType::Revive:
            j["peg"] = e.peg->id;
            break;
        case SimEventType::OrangeBoost:
            j["mult"] = e.mult;
            break;
        case SimEventType::LongShot:
            j["ball"] = e.ball->id;
            j["bonus"] = e.bonus;
            j["from"] = e.from->id;
            j["to"] = e.to->id;
            break;
        case SimEventType::FullClear:
            j["bonus"] = e.bonus;
            j["pegs"] = e.count;
            j["ball"] = e.ball->id;
            break;
        case SimEventType::FeverStart:
            j["until"] = e.until;
            break;
        case SimEventType::PowerTriggered:
            j["power"] = std::string(name_of(e.power));
            j["ball"] = e.ball->id;
            break;
        case SimEventType::Bomb:
            j["peg"] = e.peg->id;
            j["hits"] = ids(e.peg_list);
            break;
        // Here "to" is an array of ids, possibly empty; for longShot and portal it is a single id.
        case SimEventType::Bolt:
            j["from"] = e.from->id;
            j["to"] = ids(e.peg_list);
            break;
        case SimEventType::Portal:
            j["from"] = e.from->id;
            j["to"] = e.to->id;
            j["ball"] = e.ball->id;
            break;
        case SimEventType::BucketCatch:
            j["ball"] = e.ball->id;
            j["refired"] = e.refired;
            j["bonus"] = e.bonus;
            break;
        case SimEventType::LastCall:
            j["ball"] = e.ball->id;
            j["bonus"] = e.bonus;
            break;
        // An id array, unlike the "pegs" of fullClear, which is a number.
        case SimEventType::PegsVanish:
            j["pegs"] = ids(e.peg_list);
            break;
        case SimEventType::BallExit:
            j["ball"] = e.ball->id;
            j["reason"] = std::string(name_of(e.reason));
            break;
    }
    return j;
}
