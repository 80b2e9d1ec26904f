/*
 * Drives the controller Main through its commands and checks what reaches the fakes around it:
 * dialogs, storage, feedback, HUD, panel and view. A typical test edits a fresh GameState, hands
 * it to start_with, issues a command and compares the state and the recorded calls. Reshape, hard
 * reset and import only open a dialog; the change happens when press() answers it by its button
 * label. Offline earnings depend on the fake clock, so tests set last_seen or move system.now to
 * stage an absence.
 */
#include <gtest/gtest.h>

#include <limits>

#include "fakes.h"

namespace {

TEST(MainCommands, ReshapeAsksFirstThenStartsANewRunOnANewBoard) {
    fakes::Game g;
    GameState saved = g.fresh();
    // Gems grow more slowly than run coins: four times the threshold gives two gems, not four, and
    // the dialog body must quote that same number.
    saved.wallet.run_coins = 4 * GameBridge::prestige_threshold();  // two gems
    saved.wallet.coins = 5000;
    g.start_with(saved);
    g.main.prestige();
    ASSERT_EQ(g.dialogs.opened.size(), 1u);
    EXPECT_EQ(g.dialogs.opened[0].title, "Reshape the board?");
    EXPECT_NE(g.dialogs.opened[0].body.find("[b]2 gems[/b]"), std::string::npos);
    ASSERT_TRUE(g.dialogs.press("Not yet"));
    EXPECT_EQ(g.state().prestiges, 0);

    g.main.prestige();
    // The old simulation's address is kept only to be compared. The reshape replaces the object,
    // so the pointer must not be dereferenced afterwards.
    const Sim* before = &g.main.get_sim();
    const int writes = g.storage.writes;
    ASSERT_TRUE(g.dialogs.press("Reshape"));
    EXPECT_EQ(g.state().prestiges, 1);
    EXPECT_EQ(g.state().wallet.gems, 2);
    EXPECT_EQ(g.state().board_index, 1);
    EXPECT_NE(&g.main.get_sim(), before);
    // The view holds a pointer to the simulation, so it has to be handed the new one; otherwise it
    // would go on pointing at the board that was replaced.
    EXPECT_EQ(g.view.sim, &g.main.get_sim());
    EXPECT_EQ(g.main.get_sim().board_index, 1);
    // The whole reshape costs exactly one save, and the panel is rebuilt once, however many parts
    // of the state changed.
    EXPECT_EQ(g.storage.writes, writes + 1);
    EXPECT_EQ(g.panel.invalidations, 1);
    EXPECT_EQ(g.feedback.count(ReactionKind::Reshaped), 1u);
    EXPECT_EQ(g.feedback.log.lines.back(), "reshaped");
}

TEST(MainCommands, TheReshapeDialogNamesOneGemInTheSingular) {
    const struct {
        double gems;
        const char* text;
    } cases[] = {{1, "[b]1 gem[/b]"}, {2, "[b]2 gems[/b]"}};
    for (const auto& c : cases) {
        fakes::Game g;
        GameState saved = g.fresh();
        // coins_for_gems turns the wanted gem count back into run coins, so the case lands on 1 or
        // 2 gems without repeating the formula here.
        saved.wallet.run_coins = GameBridge::coins_for_gems(c.gems);
        g.start_with(saved);
        g.main.prestige();
        ASSERT_EQ(g.dialogs.opened.size(), 1u) << c.text;
        EXPECT_NE(g.dialogs.opened[0].body.find(c.text), std::string::npos) << g.dialogs.opened[0].body;
    }
}

// A fresh game has earned nothing in this run, so prestige() returns without opening even a dialog
// that says no.
TEST(MainCommands, NoReshapeDialogBeforeTheFirstGem) {
    fakes::Game g;
    g.main.start();
    g.main.prestige();
    EXPECT_TRUE(g.dialogs.opened.empty());
}

// Three ways to be refused: a coin upgrade with an empty wallet, an id that is not in the
// catalogue, and a gem upgrade without gems. Comparing the whole state also catches side effects
// outside the wallet.
TEST(MainCommands, ARefusedPurchaseChangesNothingAndIsSilent) {
    fakes::Game g;
    g.main.start();
    g.feedback.log.clear();
    const GameState before = g.state();
    g.main.buy("pegValue");
    g.main.buy("noSuchUpgrade");
    g.main.buy_prestige("gMult");
    EXPECT_EQ(g.state(), before);
    EXPECT_TRUE(g.feedback.log.lines.empty());
}

TEST(MainCommands, HiringAMinionAnnouncesIt) {
    fakes::Game g;
    GameState saved = g.fresh();
    saved.wallet.coins = 1e6;
    g.start_with(saved);
    g.main.buy("minion");
    ASSERT_EQ(g.main.get_sim().minions.size(), 1u);
    const double x = g.main.get_sim().minions.back().x;
    // The announcement carries the new minion's x with y 0 and comes last in the log. The minion
    // must therefore already be in the simulation when it is reported.
    EXPECT_EQ(g.feedback.log.lines.back(), "new_minion " + fakes::at({x, 0}));
    EXPECT_EQ(g.main.get_stats().minion_count, 1);
}

TEST(MainCommands, OpeningTheVaultSavesThenShowsTheEndingOnce) {
    fakes::Game g;
    // Just enough reshapes and gems for the vault, whatever the catalogue asks.
    const PrestigeUpgradeDef* vault = nullptr;
    // vault points into the catalogue after the loop has ended, so prestige_upgrades() has to hand
    // out storage that outlives the loop.
    for (const PrestigeUpgradeDef& def : GameBridge::prestige_upgrades())
        if (def.id == GameBridge::vault_id()) vault = &def;
    ASSERT_NE(vault, nullptr);
    GameState saved = g.fresh();
    saved.prestiges = vault->min_prestige;
    // The cost at level 0 is the price of the first and deciding purchase; with exactly that many
    // gems and the least number of reshapes, both conditions are met at their edge.
    saved.wallet.gems = GameBridge::prestige_cost(*vault, 0);
    saved.unlocks.prestige = true;
    g.start_with(saved);
    g.feedback.log.clear();
    const int writes = g.storage.writes;
    g.main.buy_prestige("gVault");
    EXPECT_EQ(g.storage.writes, writes + 1);
    // The stored copy is checked, not the live state: the opened vault must be in the save that
    // this purchase wrote.
    EXPECT_TRUE(GameBridge::vault_opened(g.storage.saved.value()));
    EXPECT_EQ(g.dialogs.endings, 1);
    EXPECT_TRUE(g.storage.marker);
    // The log holds this one line and nothing else, so the vault's own reaction takes the place of
    // the usual "bought".
    EXPECT_EQ(g.feedback.log.lines, (std::vector<std::string>{"vault_opened"}));
    ASSERT_EQ(g.dialogs.ending_rows.size(), 6u);
    EXPECT_EQ(g.dialogs.ending_rows[0], (Ports::EndingRow{"Lifetime coins", "0"}));
    EXPECT_EQ(g.dialogs.ending_rows[1], (Ports::EndingRow{"Prestiges", std::to_string(vault->min_prestige)}));
    EXPECT_EQ(g.dialogs.ending_rows[4], (Ports::EndingRow{"Best combo", "×0"}));
    EXPECT_EQ(g.dialogs.ending_rows[5], (Ports::EndingRow{"Play time", "0s"}));

    // Reopened from the panel: no second celebration.
    g.main.show_ending();
    EXPECT_EQ(g.dialogs.endings, 2);
    // show_ending() only opens the screen, which is why the ending count rises to 2 while the
    // reaction stays at 1. The celebration belongs to the purchase.
    EXPECT_EQ(g.feedback.count(ReactionKind::VaultOpened), 1u);
}

TEST(MainCommands, AnOpenVaultShowsTheEndingAtStartUpUntilItHasBeenSeen) {
    for (const bool seen : {false, true}) {
        fakes::Game g;
        GameState saved = g.fresh();
        saved.prestige_upgrades.set("gVault", 1);
        // The marker is stored apart from the game state and records that the ending was seen.
        // With the vault open, a missing marker brings the ending up at start, and a set one
        // suppresses it.
        g.storage.marker = seen;
        g.start_with(saved);
        EXPECT_EQ(g.dialogs.endings, seen ? 0 : 1);
    }
}

TEST(MainCommands, HardResetErasesEverythingAndShowsTheHintAgain) {
    fakes::Game g;
    GameState saved = g.fresh();
    saved.wallet.gems = 40;
    saved.stats.shots = 12;
    saved.prestige_upgrades.set("gVault", 1);
    // With the marker set, the open vault does not show its ending at start, and the test can
    // later see the reset remove the marker.
    g.storage.marker = true;
    g.start_with(saved);
    EXPECT_EQ(g.hud.hint, false);
    g.main.hard_reset();
    ASSERT_TRUE(g.dialogs.press("Cancel"));
    // Cancel must leave the game as it was, so the 40 gems survive the first dialog. Only the
    // second one is answered with the erasing button.
    EXPECT_EQ(g.state().wallet.gems, 40);
    g.main.hard_reset();
    EXPECT_EQ(g.dialogs.opened.back().title, "Hard reset?");
    ASSERT_TRUE(g.dialogs.press("Erase everything"));
    EXPECT_EQ(g.state().wallet.gems, 0);
    EXPECT_EQ(g.play_stats().shots, 0);
    // The marker has to go along with the save. If it stayed, a vault opened in the next game
    // would count as already seen at start-up.
    EXPECT_FALSE(g.storage.marker);
    EXPECT_EQ(g.hud.hint, true);
    EXPECT_TRUE(g.main.hint_shown());
    EXPECT_EQ(g.storage.saved->wallet.gems, 0);
}

// The fire key and Enter must not wipe a run: only the buttons that do are marked
// destructive, so their dialogs open with no button focused.
TEST(MainCommands, OnlyTheButtonsThatWipeProgressAreDestructive) {
    fakes::Game g;
    GameState saved = g.fresh();
    // Each setting brings up one of the dialogs: run coins at the threshold are enough for the
    // reshape question, and an hour away at 10 coins per second opens the welcome at start.
    saved.wallet.run_coins = GameBridge::prestige_threshold();
    saved.cps = 10;
    saved.last_seen = g.system.now - 3600 * 1000;
    g.start_with(saved);
    g.main.prestige();
    g.main.hard_reset();
    g.main.import_save(Save::export_save(g.fresh()));
    std::vector<std::pair<std::string, std::vector<std::string>>> destructive;
    // No dialog is answered here, so all four stay in the order they were opened. The expected
    // list relies on that order, with the welcome first because it comes from the start.
    for (const fakes::Dialog& d : g.dialogs.opened) {
        std::vector<std::string> labels;
        for (const Ports::DialogButton& b : d.buttons)
            if (b.destructive) labels.push_back(b.label);
        destructive.emplace_back(d.title, labels);
    }
    const decltype(destructive) expected = {{"Welcome back!", {}},
                                            {"Reshape the board?", {"Reshape"}},
                                            {"Hard reset?", {"Erase everything"}},
                                            {"Import this save?", {"Replace"}}};
    EXPECT_EQ(destructive, expected);
}

// Pasting a fresh game's export over a long one must not wipe it unasked: the game
// asks, Cancel keeps it, and Replace keeps the replaced game beside the save first,
// or, when that cannot be written, replaces nothing.
TEST(MainCommands, AnImportAsksFirstAndKeepsTheGameItReplaces) {
    const struct {
        const char* answer;
        bool keep_fails;
        bool replaced;
    } cases[] = {{"Cancel", false, false}, {"Replace", false, true}, {"Replace", true, false}};
    for (const auto& c : cases) {
        const std::string what = std::string(c.answer) + (c.keep_fails ? " (cannot keep)" : "");
        fakes::Game g;
        GameState saved = g.fresh();
        saved.wallet.gems = 4242;
        g.start_with(saved);
        int told = 0;
        // A true result means only that the text was readable and the question was asked. The
        // callback runs once the game has really been replaced, so it stays at 0 after Cancel or a
        // failed copy.
        ASSERT_TRUE(g.main.import_save(Save::export_save(g.fresh()), [&] { ++told; })) << what;
        ASSERT_FALSE(g.dialogs.opened.empty());
        EXPECT_EQ(g.dialogs.opened.back().title, "Import this save?");
        EXPECT_EQ(g.dialogs.opened.back().body.rfind("Replace your current game with the imported one?", 0), 0u);
        EXPECT_EQ(g.state().wallet.gems, 4242) << "replaced before the answer";
        const int writes = g.storage.writes;
        // The failure is armed only after the start and the import request, so it hits the copy
        // made when Replace is pressed.
        g.storage.failing_writes = c.keep_fails ? 1 : 0;
        ASSERT_TRUE(g.dialogs.press(c.answer)) << what;

        EXPECT_EQ(g.state().wallet.gems, c.replaced ? 0 : 4242) << what;
        EXPECT_EQ(told, c.replaced ? 1 : 0) << what;
        // A successful replacement adds one write. The copy of the old game goes to before_import
        // and is not part of this count.
        EXPECT_EQ(g.storage.writes, writes + (c.replaced ? 1 : 0)) << what;
        EXPECT_EQ(g.storage.saved->wallet.gems, c.replaced ? 0 : 4242) << what;
        const bool asked_to_keep = std::string(c.answer) == "Replace" && !c.keep_fails;
        ASSERT_EQ(g.storage.before_import.has_value(), asked_to_keep) << what;
        if (asked_to_keep) {
            EXPECT_EQ(g.storage.before_import->wallet.gems, 4242);
        }
        if (c.keep_fails) {
            EXPECT_EQ(g.dialogs.opened.back().title, "Import not made");
        }
    }
}

// A save the disk would not hand over may be whole: the game starts with nothing of
// it, and whatever the player does, it never writes over it.
TEST(MainCommands, ASaveLeftUnreadIsNeverWrittenOver) {
    fakes::Game g;
    g.storage.refused = "save.json could not be read (Permission denied)";
    g.main.start();
    EXPECT_EQ(g.main.refused_save(), g.storage.refused);
    g.main.on_board_input({PointerEvent::Kind::Press, true, {450, 400}});
    // 1300 frames of 1/60 second are about 21.7 seconds of play after a shot, which gives a timed
    // save room to come due. Reset and closing follow, as further occasions to write.
    for (int i = 0; i < 1300; ++i) g.main.advance(1.0 / 60);
    g.main.hard_reset();
    g.dialogs.press("Erase everything");
    g.main.on_focus(Main::Focus::CloseRequested);
    EXPECT_EQ(g.storage.writes, 0);
    EXPECT_FALSE(g.storage.saved);
}

TEST(MainCommands, ExportedTextImportsBackAndBadTextChangesNothing) {
    fakes::Game g;
    GameState saved = g.fresh();
    saved.wallet.coins = 1234.5;
    saved.settings.sound = false;
    g.start_with(saved);
    EXPECT_TRUE(g.feedback.muted);
    // Moving the clock makes the next check meaningful: exporting stamps last_seen with the
    // current time, so the text carries the moment of export.
    g.system.now += 1000;
    const std::string text = g.main.export_save();
    EXPECT_EQ(g.state().last_seen, g.system.now);

    const GameState before = g.state();
    EXPECT_FALSE(g.main.import_save("not a save"));
    EXPECT_FALSE(g.main.import_save(""));
    EXPECT_EQ(g.state(), before);

    // The live state and the mute flag are changed by hand so that the import has something to
    // restore. Writing to the state does not inform the feedback, so muted is set separately, and
    // the import must push the sound setting out again.
    g.state().wallet.coins = 1;
    g.state().settings.sound = true;
    g.feedback.muted = false;
    const Sim* old = &g.main.get_sim();
    // Blanks before the text and a line break after it, as pasting often adds, must not make it
    // unreadable.
    EXPECT_TRUE(g.main.import_save("  " + text + "\n"));
    ASSERT_TRUE(g.dialogs.press("Replace"));
    EXPECT_EQ(g.state().wallet.coins, 1234.5);
    EXPECT_TRUE(g.feedback.muted);
    EXPECT_NE(&g.main.get_sim(), old);
    EXPECT_EQ(g.panel.invalidations, 1);
}

TEST(MainCommands, ImportingAnOlderSaveClampsTheSpeedToWhatItAllows) {
    fakes::Game g;
    GameState saved = g.fresh();
    // Level 2 of gSpeed lets the running game keep speed 4. The imported save asks for 4 without
    // that upgrade, so the limit must come from the imported state and not from the game being
    // replaced: the result is 1.
    saved.prestige_upgrades.set("gSpeed", 2);
    saved.settings.speed = 4;
    g.start_with(saved);
    GameState older = g.fresh();
    older.settings.speed = 4;
    EXPECT_TRUE(g.main.import_save(Save::export_save(older)));
    ASSERT_TRUE(g.dialogs.press("Replace"));
    EXPECT_EQ(g.state().settings.speed, 1);
}

// Minions earn half their rate while away, and only for more than 60 seconds: 61 s × 10 / 2 = 305
// coins, but exactly 60 s pays nothing. At 0.04 per second the credit is 1.22, shown as "+1 coin"
// in the singular although the full 1.22 is added.
TEST(MainCommands, WelcomeBackCreditsMinionEarningsAfterAMinuteAway) {
    const struct {
        double away_s, cps, coins;
        const char* shown;
    } cases[] = {{59, 10, 0, ""}, {60, 10, 0, ""}, {61, 10, 305, "+305 coins"}, {61, 0.04, 1.22, "+1 coin"}};
    for (const auto& c : cases) {
        fakes::Game g;
        GameState saved = g.fresh();
        saved.cps = c.cps;
        saved.last_seen = g.system.now - c.away_s * 1000;
        g.start_with(saved);
        EXPECT_NEAR(g.state().wallet.coins, c.coins, 1e-9) << c.away_s;
        EXPECT_NEAR(g.state().wallet.lifetime_coins, c.coins, 1e-9) << c.away_s;
        // last_seen moves to now even when nothing is paid.
        EXPECT_EQ(g.state().last_seen, g.system.now) << c.away_s;
        EXPECT_EQ(g.dialogs.opened.size(), c.coins > 0 ? 1u : 0u) << c.away_s;
        // The credit does not count towards the measured coins per second.
        EXPECT_EQ(g.main.get_cps_total(), 0);
        if (c.coins > 0) {
            EXPECT_EQ(g.dialogs.opened[0].title, "Welcome back!");
            EXPECT_EQ(g.dialogs.opened[0].body,
                      "You were away for [b]1m 01s[/b].\nYour minions kept the pegs busy and "
                      "earned\n\n[center][font_size=30][color=#ffe9a6][b]" +
                          std::string(c.shown) + "[/b][/color][/font_size][/center]");
        }
    }
}

// A balance past the largest double would be saved as no number and load back as
// nothing: coins that would overflow stay at the largest finite value, saved as such.
TEST(MainCommands, CoinsThatWouldOverflowStayAtTheLargestFiniteValue) {
    fakes::Game g;
    GameState saved = g.fresh();
    saved.wallet.coins = 1e308;
    saved.cps = 1e306;
    // The earnings alone would be 3600 × 1e306 / 2 = 1.8e309, above the largest double of about
    // 1.8e308. So lifetime_coins, which starts at 0, reaches the limit as well as coins, which
    // starts near it.
    saved.last_seen = g.system.now - 3600 * 1000;
    g.start_with(saved);
    for (const double Wallet::*balance : {&Wallet::coins, &Wallet::run_coins, &Wallet::lifetime_coins}) {
        EXPECT_EQ(g.state().wallet.*balance, std::numeric_limits<double>::max());
    }
    ASSERT_TRUE(g.storage.saved.has_value());
    const auto reloaded = Save::deserialize(Save::serialize(*g.storage.saved));
    ASSERT_TRUE(reloaded.has_value());
    EXPECT_EQ(reloaded->wallet.coins, std::numeric_limits<double>::max());
}

TEST(MainCommands, ResumingChecksForOfflineEarningsAgain) {
    fakes::Game g;
    GameState saved = g.fresh();
    saved.cps = 2;
    g.start_with(saved);
    g.main.on_board_input({PointerEvent::Kind::Press, true, {450, 400}});
    g.main.on_focus(Main::Focus::Paused);
    // The clock moves between pause and resume without any update, so the hour can be credited
    // only by the resume itself.
    g.system.now += 3600 * 1000;
    g.main.on_focus(Main::Focus::Resumed);
    EXPECT_EQ(g.state().wallet.coins, 3600);  // 2 per second at half rate
    EXPECT_EQ(g.dialogs.opened.size(), 1u);
}

TEST(MainCommands, SettingsTogglesReachTheirViews) {
    fakes::Game g;
    g.main.start();
    g.main.toggle_sound();
    EXPECT_TRUE(g.feedback.muted);
    EXPECT_EQ(g.hud.log.lines.back(), "sound off");
    EXPECT_FALSE(g.state().settings.sound);
    g.main.toggle_reduced_motion();
    EXPECT_TRUE(g.view.reduced);
    EXPECT_TRUE(g.state().settings.reduced_motion);
}

TEST(MainCommands, PowersTogglesAndBoardChoiceReachTheStats) {
    fakes::Game g;
    g.main.start();
    GameState saved = g.fresh();
    saved.upgrades.set("green", 1);
    saved.upgrades.set("powerSplit", 1);
    // Importing into a running game is the way the needed upgrades get in here; the power can then
    // be equipped on top of them.
    g.main.import_save(Save::export_save(saved));
    ASSERT_TRUE(g.dialogs.press("Replace"));
    g.main.equip_power("split");
    EXPECT_EQ(g.state().equipped_power, PowerId::Split);
    EXPECT_EQ(g.main.get_stats().equipped_power, PowerId::Split);
    // The simulation keeps its own stats, so equipping a power has to refresh them there too, not
    // just in the controller.
    EXPECT_EQ(g.main.get_sim().stats, g.main.get_stats());
    g.main.set_board_choice(3);
    EXPECT_EQ(GameBridge::board_choice(g.state()), std::optional<std::int64_t>(3));
    // An empty choice takes the pick back, which must read as no choice rather than as board 0.
    g.main.set_board_choice(std::nullopt);
    EXPECT_EQ(GameBridge::board_choice(g.state()), std::nullopt);
}

TEST(MainCommands, AHeadlessControllerRunsWithNothingWired) {
    // Every port is left empty, so each call below has to cope without a dialog, store or view.
    // Nobody can confirm the reshape or the reset, which is why the one shot fired is still
    // counted at the end.
    Main main({});
    main.start();
    for (int i = 0; i < 5; ++i) main.update(0.2);
    main.fire(0.3);
    main.prestige();
    main.hard_reset();
    main.show_ending();
    main.on_viewport_resized(1, 1);
    main.on_focus(Main::Focus::CloseRequested);
    EXPECT_EQ(main.get_state().stats.shots, 1);
}

}  // namespace
