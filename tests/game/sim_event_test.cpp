// The event line's contract: each type's name and its fields, named and ordered
// as the tool and its readers expect, with entities written as their ids.
#include <gtest/gtest.h>

#include "game/json_text.h"
#include "game/sim_event.h"

namespace {

// Builds one event per row through its SimEvent factory, serialises it and compares the whole
// text, so a renamed, reordered, added or dropped field fails its row.
TEST(SimEventLine, EveryTypeWritesItsFieldsInOrder) {
    Ball ball;
    ball.id = 7;
    // The ids 3, 5, 7 and 2 all differ, so swapped entities show in the text: a portal from a to b
    // must read from 3 to 5.
    const Peg a(3, 0, 0), b(5, 0, 0);
    Minion minion;
    minion.id = 2;
    // Events refer to their pegs, balls and minions by pointer, so these locals are declared ahead
    // of the table and outlive it.
    const Peg* list[] = {&a, &b};

    // Empty and zero values must still be written: the bolt that reaches no peg gives "to":[] and
    // the refired catch gives "bonus":0.
    const struct {
        SimEvent event;
        const char* line;
    } cases[] = {
        {SimEvent::fever_end(), R"({"t":1.5,"type":"feverEnd"})"},
        {SimEvent::clean_sweep(30, 20), R"({"t":1.5,"type":"cleanSweep","bonus":30,"darkPegs":20})"},
        {SimEvent::board_reset(), R"({"t":1.5,"type":"boardReset"})"},
        {SimEvent::ball_spawn(ball), R"({"t":1.5,"type":"ballSpawn","ball":7})"},
        {SimEvent::minion_drop(minion, ball), R"({"t":1.5,"type":"minionDrop","minion":2,"ball":7})"},
        {SimEvent::wall_hit(ball), R"({"t":1.5,"type":"wallHit","ball":7})"},
        {SimEvent::bumper(a, ball), R"({"t":1.5,"type":"bumper","peg":3,"ball":7})"},
        {SimEvent::peg_hit(a, ball, 1.25, 4, true),
         R"({"t":1.5,"type":"pegHit","peg":3,"ball":7,"payout":1.25,"combo":4,"lit":true})"},
        {SimEvent::peg_lit(a), R"({"t":1.5,"type":"pegLit","peg":3})"},
        {SimEvent::orange_boost(1.44), R"({"t":1.5,"type":"orangeBoost","mult":1.44})"},
        {SimEvent::long_shot(ball, 48, a, b), R"({"t":1.5,"type":"longShot","ball":7,"bonus":48,"from":3,"to":5})"},
        {SimEvent::full_clear(500, 100, ball), R"({"t":1.5,"type":"fullClear","bonus":500,"pegs":100,"ball":7})"},
        {SimEvent::revive(b), R"({"t":1.5,"type":"revive","peg":5})"},
        {SimEvent::fever_start(6.5), R"({"t":1.5,"type":"feverStart","until":6.5})"},
        {SimEvent::power_triggered(PowerId::Split, ball),
         R"({"t":1.5,"type":"powerTriggered","power":"split","ball":7})"},
        {SimEvent::bomb(a, list), R"({"t":1.5,"type":"bomb","peg":3,"hits":[3,5]})"},
        {SimEvent::bolt(a, {}), R"({"t":1.5,"type":"bolt","from":3,"to":[]})"},
        {SimEvent::portal(a, b, ball), R"({"t":1.5,"type":"portal","from":3,"to":5,"ball":7})"},
        {SimEvent::bucket_catch(ball, true, 0), R"({"t":1.5,"type":"bucketCatch","ball":7,"refired":true,"bonus":0})"},
        {SimEvent::rebound(ball), R"({"t":1.5,"type":"rebound","ball":7})"},
        {SimEvent::last_call(ball, 20), R"({"t":1.5,"type":"lastCall","ball":7,"bonus":20})"},
        {SimEvent::pegs_vanish(list), R"({"t":1.5,"type":"pegsVanish","pegs":[3,5]})"},
        {SimEvent::ball_exit(ball, ExitReason::Bucket), R"({"t":1.5,"type":"ballExit","ball":7,"reason":"bucket"})"},
    };
    // Adding a name to SIM_EVENT_NAMES without a row here stops the test before any line is
    // compared. Only the counts are matched, so give each new type its own row.
    ASSERT_EQ(std::size(cases), SIM_EVENT_NAMES.size());
    for (const auto& c : cases) {
        // The time is passed in here and isn't part of the event, which is why every expected line
        // opens with "t":1.5. A mismatch doesn't end the loop, so one run reports every row that
        // differs.
        EXPECT_EQ(JsonText::dump(event_to_json(c.event, 1.5)), c.line);
    }
}

}  // namespace
