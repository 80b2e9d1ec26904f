/*
 * Feeds reactions to a ReactionTable and compares what it showed and played with tables of plain
 * text. Effects are read back from the Fx lists by effects(), one line each. Sounds are checked by
 * playing the expected ones on a second GameAudio with fake voices of its own and comparing the
 * buffers of the two. Each case starts with a fresh Fx, fresh voices and a fixed sequence in place
 * of chance, so that no case depends on another.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "audio_fake_voices.h"
#include "fx_fixture.h"
#include "render/reaction_table.h"

namespace {

using Lines = std::vector<std::string>;

// %g drops trailing zeros and keeps six significant digits, so 16.0 reads "16" and 1.35 stays
// "1.35". The expected lines have to be written in the same short form.
std::string num(double v) {
    char text[64];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}
std::string at(platform::Vec2 p) { return num(p.x) + "," + num(p.y); }
// Each channel is scaled to 0–255 and rounded to the nearest whole number. Alpha is left out, so a
// wrong alpha goes unnoticed by these comparisons.
std::string hex(platform::Color c) {
    const auto byte = [](float v) { return static_cast<int>(std::lround(v * 255)); };
    char text[16];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b));
    return text;
}

// What a fresh effects layer holds, one line per effect, list by list: texts at the
// point they were made for, particles counted per run of one place and colour.
Lines effects(const Fx& fx) {
    // The order of the loops below fixes the order of the lines, whatever order the reaction made
    // its effects in. A new kind of effect needs a loop here, or the tests cannot see it.
    Lines lines;
    // A text's start lies 10 above the point it was asked for; adding 10 to y gives that point
    // back.
    for (const auto& f : fx.floats())
        lines.push_back("text " + at(f.start + platform::Vec2{0, 10}) + " " + f.text + " " + hex(f.color) + " " +
                        num(f.scale));
    const auto& particles = fx.particles();
    // Only neighbours in the list are joined. The bomb's 22 and 10 particles share a place but
    // differ in colour and so give two lines; two adjacent bursts alike in both would be counted
    // as one.
    for (std::size_t i = 0; i < particles.size();) {
        std::size_t n = 1;
        while (i + n < particles.size() && particles[i + n].p == particles[i].p &&
               particles[i + n].color == particles[i].color)
            ++n;
        lines.push_back("particles " + at(particles[i].p) + " " + hex(particles[i].color) + " " + num(double(n)));
        i += n;
    }
    for (const auto& r : fx.rings()) lines.push_back("ring " + at(r.p) + " " + hex(r.color));
    for (const auto& s : fx.shockwaves())
        lines.push_back("shockwave " + at(s.p) + " " + num(s.radius) + " " + hex(s.color));
    for (const auto& b : fx.bolts()) {
        std::string line = "lightning " + at(b.from);
        for (const auto& p : b.to) line += " " + at(p);
        lines.push_back(line);
    }
    for (const auto& p : fx.portal_fx()) lines.push_back("portal_flash " + at(p.from) + " " + at(p.to));
    for (const auto& b : fx.banners()) lines.push_back("banner " + b.text + " " + hex(b.color) + " " + num(b.scale));
    for (const auto& s : fx.streaks()) lines.push_back("streak " + at(s.from) + " " + at(s.to));
    // The shake is one amount for the whole layer, not a list, and gives no line at zero. It comes
    // last.
    if (fx.shake_amount() > 0) lines.push_back("shake " + num(fx.shake_amount()));
    return lines;
}

// Plays the expected sounds ("peg_hit 4 blue", "orange_boost 1.44", "bomb") on audio.
void play(GameAudio& audio, const Lines& sounds) {
    // The first word picks the call: peg_hit and orange_boost take arguments from the rest of the
    // line, and other names are looked up among the plain sounds.
    for (const std::string& line : sounds) {
        std::istringstream words(line);
        std::string name;
        words >> name;
        if (name == "peg_hit") {
            std::int64_t combo = 0;
            std::string type;
            words >> combo >> type;
            // value() throws when the type name is unknown, so a misspelt peg type fails the test
            // instead of playing some other sound.
            audio.peg_hit(combo, peg_type_from_name(type).value());
        } else if (name == "orange_boost") {
            double mult = 0;
            words >> mult;
            audio.orange_boost(mult);
        } else {
            bool found = false;
            for (const Sound s : Sounds::ALL)
                if (name_of(s) == name) {
                    audio.play(s);
                    found = true;
                }
            // ASSERT leaves only this helper, not the test that called it: the remaining sounds of
            // the list are skipped and the comparisons after play() still run.
            ASSERT_TRUE(found) << name;
        }
    }
}

// The buffers started on the voices, in order.
std::vector<std::vector<std::int16_t>> heard(const FakeVoices& voices) {
    std::vector<std::vector<std::int16_t>> buffers;
    // Voices without a buffer are skipped. The order is that of the voice numbers, and each voice
    // gives one buffer at most.
    for (int v = 0; v < voices.voice_count(); ++v)
        if (voices.voices[static_cast<std::size_t>(v)].pcm) buffers.push_back(voices.buffer(v));
    return buffers;
}

// Every value in turn, then 0.5 for ever: where the full clear's bursts go.
Fx::Random sequence(std::vector<double> values) {
    // The position sits behind a shared pointer because the callable may be copied: copies then go
    // on through one sequence instead of each starting again. It also lets the lambda advance
    // without being mutable.
    auto next = std::make_shared<std::size_t>(0);
    return [values = std::move(values), next] { return *next < values.size() ? values[(*next)++] : 0.5; };
}

// For reactions that need nothing but their kind; the other fields keep their defaults.
Reaction of(ReactionKind kind) { return {.kind = kind}; }

// One row of the table: the reactions are shown one after another on the same layer, then effects
// and sounds are compared once for all of them.
struct Case {
    const char* name;
    std::vector<Reaction> reactions;
    Lines effects;
    Lines sounds;
};

// Points 10 apart on the line y = 100, in step with puffs(), which expects a burst at each of the
// first n of them.
std::vector<Point> vanished(int n) {
    std::vector<Point> points;
    for (int i = 0; i < n; ++i) points.push_back({10.0 * i, 100});
    return points;
}

// The vanish case passes 35 points but expects puffs(20): only the first 20, x = 0 to 190, get a
// burst.
Lines puffs(int n) {
    Lines lines;
    for (int i = 0; i < n; ++i) lines.push_back("particles " + num(10.0 * i) + ",100 #9AA3B8 5");
    return lines;
}

// Burst i belongs at x = 90 × (i + 1), which matches the values given to sequence() in the test:
// 0.0 goes with 90, 0.125 with 180, 0.875 with 720. The 0.5 after each of them goes with y = 324.
Lines full_clear_bursts() {
    Lines lines;
    for (int i = 0; i < ReactionTable::FULL_CLEAR_BURSTS; ++i)
        lines.push_back("particles " + num(90.0 * (i + 1)) + ",324 #FFD54A 5");
    return lines;
}

// The head is taken by value, so the caller's list stays as it was and calls can be nested, as in
// the full clear with a bonus, where the text has to come before the bursts.
Lines with(Lines head, const Lines& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

}  // namespace

// Every reaction shows the effects and plays the sounds the game has always made for it.
TEST(ReactionTable, EachReactionShowsAndSoundsItsOwnLook) {
    using K = ReactionKind;
    // On this peg a minion's hit shows a smaller look than the ball's: text scale 0.8 instead of 1
    // and 3 particles instead of 6. The purple case sets minion too, yet keeps the large look of
    // scale 1.35 and 14 particles.
    const Point blue{100, 200};
    // The bucket's y of 684 is the base for the heights below: a catch puts its text 16 higher, at
    // 668, while a clean sweep has its text at 650 and its burst at 664.
    const Point bucket{450, 684};
    // Expected effects follow the list order of effects(), not the order of events: texts,
    // particles, rings, shockwaves, lightning, portal flashes, banners, streaks, shake. Places are
    // often worked out from the reaction: the long shot from x = 100 to 500 has its text midway at
    // 300, 14 above the line, and a clean sweep at x = 880 is drawn in to 760 with its burst. A
    // hit or catch without text shows no number but is still heard.
    const Case cases[] = {
        {"blue hit",
         {{.kind = K::PegHit, .at = blue, .text = "+12", .peg = PegType::Blue, .combo = 4}},
         {"text 100,200 +12 #FFE9A6 1", "particles 100,200 #4FA3FF 6"},
         {"peg_hit 4 blue"}},
        {"minion on blue",
         {{.kind = K::PegHit, .at = blue, .text = "+0.4", .peg = PegType::Blue, .minion = true, .combo = 1}},
         {"text 100,200 +0.4 #FFE9A6 0.8", "particles 100,200 #4FA3FF 3"},
         {"peg_hit 1 blue"}},
        {"purple hit",
         {{.kind = K::PegHit, .at = {500, 200}, .text = "+1.5K", .peg = PegType::Purple, .minion = true, .combo = 9}},
         {"text 500,200 +1.5K #C56BFF 1.35", "particles 500,200 #C56BFF 14", "shake 4"},
         {"peg_hit 9 purple"}},
        {"green hit",
         {{.kind = K::PegHit, .at = blue, .text = "+5", .peg = PegType::Green}},
         {"text 100,200 +5 #5CE07E 1.35", "particles 100,200 #5CE07E 14"},
         {"peg_hit 0 green"}},
        {"unpaid hit", {{.kind = K::PegHit, .at = blue, .peg = PegType::Orange, .combo = 2}}, {}, {"peg_hit 2 orange"}},
        {"revive",
         {{.kind = K::Revive, .at = {300, 200}, .peg = PegType::Orange}},
         {"ring 300,200 #FF8C42"},
         {"revive"}},
        {"catch",
         {{.kind = K::BucketCatch, .at = bucket, .text = "+80"}},
         {"text 450,668 +80 #FFD54A 1.4", "particles 450,684 #FFD54A 16", "shake 3"},
         {"bucket_catch"}},
        {"refire",
         {{.kind = K::BucketCatch, .at = bucket, .refired = true}},
         {"text 450,668 Refire! #FFD54A 1.2", "particles 450,684 #FFD54A 16", "shake 3"},
         {"bucket_catch"}},
        {"unpaid catch",
         {{.kind = K::BucketCatch, .at = bucket}},
         {"particles 450,684 #FFD54A 16", "shake 3"},
         {"bucket_catch"}},
        {"power",
         {{.kind = K::PowerTriggered, .at = {420, 330}, .text = "Spooky"}},
         {"text 420,310 Spooky! #5CE07E 1.6", "ring 420,330 #5CE07E", "shake 5"},
         {"power"}},
        {"wall", {of(K::WallHit)}, {}, {"wall_hit"}},
        {"bomb",
         {{.kind = K::Bomb, .at = {200, 400}, .amount = 70}},
         {"particles 200,400 #FF4D5E 22", "particles 200,400 #FFD27A 10", "shockwave 200,400 70 #FF4D5E", "shake 6"},
         {"bomb"}},
        {"bolt",
         {{.kind = K::Bolt, .at = {600, 400}, .points = {blue, {300, 200}}}},
         {"particles 600,400 #9BE7FF 8", "lightning 600,400 100,200 300,200"},
         {"bolt"}},
        {"portal",
         {{.kind = K::Portal, .at = {100, 500}, .to = {800, 500}}},
         {"particles 800,500 #3EE0C8 8", "portal_flash 100,500 800,500"},
         {"portal"}},
        {"rebound",
         {{.kind = K::Rebound, .at = {420, 330}}},
         {"text 420,680 REBOUND! #9BE7FF 1.3", "particles 420,710 #9BE7FF 10"},
         {"rebound"}},
        // Alike texts made close together merge into one.
        {"two rebounds",
         {{.kind = K::Rebound, .at = {420, 330}}, {.kind = K::Rebound, .at = {440, 500}}},
         {"text 440,680 REBOUND! #9BE7FF 1.3", "particles 420,710 #9BE7FF 10", "particles 440,710 #9BE7FF 10"},
         {"rebound", "rebound"}},
        {"last call at its peg",
         {{.kind = K::LastCall, .at = {300, 200}, .text = "+120", .at_peg = true, .amount = 3}},
         {"text 300,182 LAST CALL ×3 +120 #FFD54A 1.3", "particles 300,200 #FFD54A 14"},
         {"last_call"}},
        // Without a peg: 60 above the bottom, never closer than 80 to a side.
        {"last call at the ball",
         {{.kind = K::LastCall, .at = {40, 700}, .text = "+7", .amount = 1}},
         {"text 80,660 LAST CALL ×1 +7 #FFD54A 1.3", "particles 80,678 #FFD54A 14"},
         {"last_call"}},
        {"orange boost", {{.kind = K::OrangeBoost, .amount = 1.44}}, {}, {"orange_boost 1.44"}},
        {"board reset", {of(K::BoardReset)}, {}, {"board_reset"}},
        {"clean sweep",
         {{.kind = K::CleanSweep, .at = bucket, .text = "+250"}},
         {"text 450,650 CLEAN SWEEP +250 #5CE07E 1.4", "particles 450,664 #5CE07E 18"},
         {"sweep"}},
        {"clean sweep by the wall",
         {{.kind = K::CleanSweep, .at = {880, 684}, .text = "+1"}},
         {"text 760,650 CLEAN SWEEP +1 #5CE07E 1.4", "particles 760,664 #5CE07E 18"},
         {"sweep"}},
        {"long shot",
         {{.kind = K::LongShot, .at = blue, .to = {500, 200}, .text = "+400"}},
         {"text 300,186 +400 #FFD54A 1.5", "particles 500,200 #FF8C42 18", "banner LONG SHOT! #FF8C42 1",
          "streak 100,200 500,200", "shake 5"},
         {"long_shot"}},
        {"bumper",
         {{.kind = K::Bumper, .at = {450, 300}}},
         {"particles 450,300 #E8EEFF 5", "ring 450,300 #E8EEFF"},
         {"bumper"}},
        {"bumper too soon",
         {{.kind = K::Bumper, .at = {450, 300}, .heard = false}},
         {"particles 450,300 #E8EEFF 5", "ring 450,300 #E8EEFF"},
         {}},
        {"full clear",
         {of(K::FullClear)},
         with(full_clear_bursts(), {"banner FULL CLEAR! #FFD54A 1.35", "shake 8"}),
         {"full_clear"}},
        {"full clear with a bonus",
         {{.kind = K::FullClear, .text = "+95"}},
         with(with({"text 450,344 +95 #FFD54A 1.8"}, full_clear_bursts()),
              {"banner FULL CLEAR! #FFD54A 1.35", "shake 8"}),
         {"full_clear"}},
        {"vanish", {{.kind = K::PegsVanish, .points = vanished(35)}}, puffs(20), {"vanish"}},
        {"fired", {of(K::Fired)}, {}, {"fire"}},
        {"blocked", {of(K::Blocked)}, {}, {"blocked"}},
        {"bought", {of(K::Bought)}, {}, {"buy"}},
        {"new minion", {{.kind = K::NewMinion, .at = {300, 0}}}, {"text 300,56 New minion! #BFF4FF 1.1"}, {}},
        {"orange pegs ready",
         {{.kind = K::OrangePegsReady, .points = {blue, {300, 200}}}},
         {"ring 100,200 #FF8C42", "ring 300,200 #FF8C42"},
         {}},
        {"reshaped", {of(K::Reshaped)}, {"ring 450,360 #7FE3FF"}, {"prestige"}},
        {"vault opened",
         {of(K::VaultOpened)},
         {"particles 450,360 #FFD54A 30", "ring 450,360 #FFD54A"},
         {"prestige", "jackpot"}},
        {"unlocked", {of(K::Unlocked)}, {}, {"unlock"}},
        {"tab unlocked", {{.kind = K::TabUnlocked, .text = "Minions"}}, {"banner Minions unlocked! #FFD54A 0.7"}, {}},
    };
    for (const Case& c : cases) {
        // Nothing advances this layer's time, so effects() sees every effect as it was made,
        // before any has moved or faded.
        Fx fx = make_fx();
        FakeVoices voices;
        GameAudio audio(voices);
        // The values alternate between a step of an eighth and a steady 0.5, one pair for each
        // burst of a full clear.
        ReactionTable table(
            &fx, &audio,
            sequence({0.0, 0.5, 0.125, 0.5, 0.25, 0.5, 0.375, 0.5, 0.5, 0.5, 0.625, 0.5, 0.75, 0.5, 0.875, 0.5}));
        for (const Reaction& r : c.reactions) table.show(r);
        EXPECT_EQ(effects(fx), c.effects) << c.name;

        // The expected sounds go through a real GameAudio as well, so any choice of pitch or
        // buffer it makes for a combo or multiplier is the same on both sides.
        FakeVoices expected_voices;
        GameAudio expected(expected_voices);
        play(expected, c.sounds);
        // The number of plays is compared too, since heard() alone gives no more than one buffer
        // for a voice, however often it was used.
        EXPECT_EQ(voices.plays, expected_voices.plays) << c.name;
        // EXPECT_TRUE on the comparison keeps a failure from printing whole sample buffers.
        EXPECT_TRUE(heard(voices) == heard(expected_voices)) << c.name;  // the same buffers, in order
    }
}

TEST(ReactionTable, WithoutEffectsOrSoundsEveryReactionIsQuiet) {
    // Both pointers may be null, each on its own or together. For this table the check is simply
    // that show() returns for every kind.
    ReactionTable silent(nullptr, nullptr);
    Fx fx = make_fx();
    ReactionTable seen_only(&fx, nullptr);
    FakeVoices voices;
    GameAudio audio(voices);
    ReactionTable heard_only(nullptr, &audio);
    // Walks the kinds by number, so a new kind counted in COUNT is covered without a change here.
    for (std::size_t k = 0; k < Reactions::COUNT; ++k) {
        // The text matters: without one, a peg hit shows nothing at all.
        const Reaction r{.kind = static_cast<ReactionKind>(k), .at = {100, 100}, .text = "+1"};
        silent.show(r);
        seen_only.show(r);
        heard_only.show(r);
    }
    // The table without audio must still have shown texts, and the one without effects must still
    // have played.
    EXPECT_FALSE(fx.floats().empty());
    EXPECT_GT(voices.plays, 0);
}
