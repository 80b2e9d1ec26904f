// The minions, prestige and stats pages against the fake controller.
#include <gtest/gtest.h>

#include <utility>

#include "game/save.h"
#include "kit/text_area.h"
#include "shop_fixture.h"
#include "ui/shop_text.h"

TEST(ShopMinions, SummaryGivesTheDropRateOfAllMinions) {
    struct Case {
        std::int64_t count;
        double interval;
        const char* text;
    };
    // The shared rate is the interval divided by the count, to three significant digits: 12 / 7 =
    // 1.714 gives 1.71, and 12.34 gives 12.3. The part in brackets appears only from two minions
    // on, since for one it would repeat the rate.
    const Case cases[] = {
        {0, 12, "No minions yet. Hire one to drop balls for you while you watch."},
        {1, 12, "1 minion, one ball every 12 s"},
        {3, 12, "3 minions, one ball every 4 s (each every 12 s)"},
        {2, 11, "2 minions, one ball every 5.5 s (each every 11 s)"},
        {7, 12, "7 minions, one ball every 1.71 s (each every 12 s)"},
        {1, 12.34, "1 minion, one ball every 12.3 s"},
    };
    for (const Case& c : cases) EXPECT_EQ(ShopText::minion_summary(c.count, c.interval), c.text);

    // The same text once more, now through the page: level 3 of the minion upgrade means three
    // minions, at 12 s each one ball every 4 s.
    ShopFixture f;
    f.unlock("minions");
    f.set_level("minion", 3);
    f.panel->select_tab("minions");
    EXPECT_NE(f.label("3 minions, one ball every 4 s (each every 12 s)"), nullptr);
    EXPECT_NE(f.row("minionSpeed"), nullptr);
    EXPECT_NE(f.row("minionAim", true), nullptr);  // unlocks at the first reshape
}

TEST(ShopPrestige, ReshapeSectionBelowAtAndPastTheThreshold) {
    ShopFixture f;
    f.unlock("prestige");
    f.panel->select_tab("prestige");
    // Both references are kept through the whole test, so the page has to change these widgets in
    // place. The label is found by its first text, which later steps replace.
    kit::Button& reshape = *f.button("Reshape the board");
    kit::Label& payout = *f.label("Not yet");

    // The state is written behind the panel's back; the short play after each change gives the
    // page time to pick it up.
    f.game.state.wallet.run_coins = 50000.0;
    f.play(0.1);
    EXPECT_TRUE(reshape.disabled);
    EXPECT_EQ(payout.text(), "Not yet: reshape unlocks at 100K coins this run");
    EXPECT_EQ(payout.size_override, 15);
    EXPECT_EQ(payout.color_override, platform::hex("#9aa6d6"));

    // Exactly at the threshold counts as reached. The payout grows with the square root of the
    // run's coins over 100K: 3.6M is 36 times that and gives 6 gems, 44.1M is 441 times and gives
    // 21.
    f.game.state.wallet.run_coins = 100000.0;
    f.play(0.1);
    EXPECT_FALSE(reshape.disabled);
    EXPECT_EQ(payout.text(), "Reshape now: +1 gem");
    EXPECT_EQ(payout.size_override, 24);
    EXPECT_EQ(payout.color_override, UiTheme::GOLD);
    EXPECT_NE(f.label("Gems: 0"), nullptr);
    EXPECT_NE(f.label("+1 on reshape"), nullptr);
    EXPECT_NE(f.label("Longer runs pay more: +6 gems at 3.6M, +21 at 44.1M"), nullptr);
    EXPECT_EQ(f.label("Earn more"), nullptr);
    // The fake controller just records the call. The run and its 100K coins go on, and the steps
    // below build on that.
    f.click(reshape);
    EXPECT_EQ(f.game.calls, std::vector<std::string>{"prestige"});

    // The gems already taken in this run are subtracted: 100K is worth 1, less 1 leaves nothing,
    // so the button locks although the threshold is reached.
    f.game.state.wallet.gems_earned_this_run = 1;  // the run's gem is taken already
    f.play(0.1);
    EXPECT_TRUE(reshape.disabled);
    ASSERT_NE(f.label("Earn more"), nullptr);
    EXPECT_EQ(f.label("Earn more")->text(), "Earn more this run for the next gem (100K so far).");

    f.game.state.wallet.gems_earned_this_run = 0;
    // 250K is 2.5 times the threshold, whose root of about 1.58 still pays one gem; the second
    // comes at 2 × 2 × 100K = 400K.
    f.game.state.wallet.run_coins = 250000.0;
    f.play(0.1);
    EXPECT_NE(f.label("Next gem at 400K · 250K earned this run"), nullptr);
    f.game.state.wallet.run_coins = GameBridge::coins_for_gems(2);
    f.play(0.1);
    EXPECT_EQ(payout.text(), "Reshape now: +2 gems");
}

TEST(ShopPrestige, BoardPickerShowsSeenPatternsAndTheChoice) {
    ShopFixture f;
    f.unlock("prestige");
    f.panel->select_tab("prestige");
    // The section exists without the blueprint upgrade but is hidden, so the header is found and
    // its parent tells the state.
    kit::Label* header = f.label("NEXT BOARD");
    ASSERT_NE(header, nullptr);
    EXPECT_FALSE(header->parent()->visible);

    f.set_gem_level("gBlueprints", 1);
    f.game.state.prestiges = 2;
    f.game.state.board_index = 2;
    // The chips are fetched only after this rebuild, since references taken before it would point
    // into the old page.
    f.panel->invalidate();
    const auto name = [](int i) { return std::string(GB::pattern_name(i)); };
    kit::Button& cycle = *f.button("Cycle\nnext in order");
    // The newline closes the name, so a pattern whose name merely begins with this one cannot
    // match.
    kit::Button& first = *f.button(name(0) + "\n");
    kit::Button& playing = *f.button(name(2) + "\n");
    kit::Button& unseen = *f.button(name(5) + "\n");
    ASSERT_TRUE(cycle.parent()->parent()->visible);
    EXPECT_EQ(cycle.variation, "ChipActive");
    EXPECT_EQ(first.text, name(0) + "\n#1");
    EXPECT_FALSE(first.disabled);
    EXPECT_TRUE(first.icon.empty());
    EXPECT_EQ(playing.text, name(2) + "\n#3 · playing");
    EXPECT_EQ(unseen.text, name(5) + "\nnot seen yet");
    EXPECT_TRUE(unseen.disabled);
    EXPECT_FALSE(unseen.icon.empty());
    EXPECT_EQ(unseen.tooltip, "Reach this pattern by reshaping to unlock it");
    EXPECT_NE(f.label("Your next reshape moves on to the next pattern in order."), nullptr);

    // Pattern 0 is a real choice and must stay distinct from no choice at all. Cycle therefore
    // clears the value, and the check after its click tests that none is set, not that it is zero.
    f.click(first);
    EXPECT_EQ(f.game.state.board_choice, 0);
    EXPECT_EQ(first.variation, "ChipActive");
    EXPECT_EQ(cycle.variation, "ChipButton");
    EXPECT_NE(f.label("Your next reshape builds " + name(0) + "."), nullptr);
    f.click(cycle);
    EXPECT_FALSE(f.game.state.board_choice);
    EXPECT_EQ(cycle.variation, "ChipActive");
    EXPECT_EQ(first.variation, "ChipButton");
}

TEST(ShopPrestige, VaultCardLockedReadyAndOpened) {
    ShopFixture f;
    f.unlock("prestige");
    f.game.state.wallet.gems = 100.0;
    f.panel->select_tab("prestige");
    // Looked up on every call rather than stored, because opening the vault may replace the card.
    // The title sits in a list inside the card, hence two parents up.
    auto card = [&] { return f.label("THE FINAL PRIZE")->parent()->parent(); };
    EXPECT_NE(f.button("Locked · 500 gems"), nullptr);
    EXPECT_TRUE(f.button("Locked")->disabled);
    EXPECT_NE(f.label("100 / 500 gems"), nullptr);
    EXPECT_EQ(card()->variation, "VaultCard");

    f.game.state.wallet.gems = 500.0;
    f.play(0.1);
    kit::Button* open = f.button("Open the Vault · 500 gems");
    ASSERT_NE(open, nullptr);
    EXPECT_FALSE(open->disabled);
    EXPECT_EQ(card()->variation, "VaultCardReady");
    EXPECT_NE(f.label("Ready to open."), nullptr);
    f.click(*open);  // refused: the vault opens only at the fifth reshape
    EXPECT_FALSE(GB::vault_opened(f.game.state));
    // The same pointer as before: a refused click leaves the page and its button standing.
    EXPECT_EQ(f.button("Open the Vault · 500 gems"), open);

    // The gems were not touched by the refusal, so the fifth reshape is the one condition still
    // open.
    f.game.state.prestiges = 5;
    f.play(0.1);
    f.click(*f.button("Open the Vault"));
    ASSERT_TRUE(GB::vault_opened(f.game.state));
    kit::Button* opened = f.button("✓ Opened · view ending");
    ASSERT_NE(opened, nullptr);
    EXPECT_FALSE(opened->disabled);
    EXPECT_EQ(card()->variation, "VaultCard");
    kit::Widget& card_list = *f.label("THE FINAL PRIZE")->parent();
    EXPECT_FALSE(card_list.children()[3]->visible);  // the progress line
    f.click(*opened);
    EXPECT_EQ(f.game.calls, std::vector<std::string>{"show_ending"});
}

TEST(ShopStats, TableShowsTheStateAndTheSpeedButtonsFollowTheTimeWarp) {
    ShopFixture f;
    f.game.state.wallet.coins = 1234.0;
    // Board numbers run on past the last pattern and wrap round: index 10 falls on pattern 2,
    // which is shown counting from one as #3.
    f.game.state.board_index = 10;
    f.game.state.stats.best_combo = 12;
    f.game.state.stats.play_time = 65.0;
    f.game.cps_total = 42;
    f.panel->select_tab("stats");
    // The value is the last child of the row that holds the caption. A missing caption yields a
    // question mark, so the comparison fails with a readable message instead of following a null
    // pointer.
    auto value_of = [&](const char* caption) {
        kit::Label* label = f.label(caption);
        return label ? dynamic_cast<kit::Label&>(*label->parent()->children().back()).text() : "?";
    };
    EXPECT_EQ(value_of("Coins"), "1.23K");
    EXPECT_EQ(value_of("Coins / sec"), "42");
    EXPECT_EQ(value_of("Board"), "#3 " + std::string(GB::pattern_name(2)));
    EXPECT_EQ(value_of("Best combo"), "×12");
    EXPECT_EQ(value_of("Play time"), "1m 05s");
    ASSERT_NE(f.button("Reopen ending"), nullptr);
    EXPECT_FALSE(f.button("Reopen ending")->visible);
    // A level of gVault stands for the opened vault. The button was in the page before, only
    // hidden, and this makes it visible.
    f.set_gem_level("gVault", 1);
    f.panel->invalidate();
    EXPECT_TRUE(f.button("Reopen ending")->visible);
    f.click(*f.button("Reopen ending"));
    EXPECT_EQ(f.game.calls, std::vector<std::string>{"show_ending"});

    struct Case {
        int time_warp;
        std::vector<std::string> texts;
        bool hint;
    };
    // Each Time Warp level frees one more speed: level 0 leaves 1×, level 1 adds 2×, level 2 adds
    // 4×. The hint goes once nothing is locked.
    const Case cases[] = {{0, {"1×", "2× (locked)", "4× (locked)"}, true},
                          {1, {"1×", "2×", "4× (locked)"}, true},
                          {2, {"1×", "2×", "4×"}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time_warp);
        f.set_gem_level("gSpeed", c.time_warp);
        f.play(0.1);
        kit::Widget& row = *f.button("1×")->parent();
        for (std::size_t i = 0; i < 3; ++i) {
            auto& b = dynamic_cast<kit::Button&>(*row.children()[i]);
            const bool locked = c.texts[i].find("locked") != std::string::npos;
            EXPECT_EQ(b.text, c.texts[i]);
            EXPECT_EQ(b.disabled, locked);
            EXPECT_EQ(b.tooltip, locked ? "Unlock with the Time Warp gem upgrade" : "");
            // Unlocking a speed does not select it, so 1× stays the active one in all three cases.
            EXPECT_EQ(b.variation, i == 0 ? "ToggleOn" : "");
        }
        kit::Label* hint = f.label("Locked speeds");
        // The hint may be gone from the page or just hidden; both count as not shown.
        EXPECT_EQ(hint != nullptr && hint->visible, c.hint);
    }
    // This relies on the last case above, which left Time Warp at level 2; at a lower level the
    // button would be disabled.
    f.click(*f.button("4×"));
    EXPECT_EQ(f.button("4×")->variation, "ToggleOn");

    kit::Button& sound = *f.button("Sound: On");
    EXPECT_EQ(sound.variation, "ToggleOn");
    f.click(sound);
    EXPECT_EQ(sound.text, "Sound: Off");
    EXPECT_EQ(sound.variation, "");
    f.click(*f.button("Reduced motion: Off"));
    EXPECT_NE(f.button("Reduced motion: On"), nullptr);
}

TEST(ShopStats, ExportFillsTheAreaAndImportReportsEachOutcome) {
    ShopFixture f;
    f.game.state.wallet.coins = 777.0;
    f.panel->select_tab("stats");
    // Searches the page anew each time, as a successful import rebuilds it. The export area comes
    // first and the import field second. The walk hands out const pointers, and the cast is
    // allowed because the widgets themselves are not const.
    auto areas = [&] {
        std::vector<kit::TextArea*> out;
        std::vector<const kit::Widget*> all;
        all_widgets(f.panel->content(), all);
        for (const kit::Widget* w : all) {
            if (auto* a = dynamic_cast<const kit::TextArea*>(w)) out.push_back(const_cast<kit::TextArea*>(a));
        }
        return out;
    };
    f.click(*f.button("Export"));
    kit::TextArea& exported = *areas()[0];
    EXPECT_FALSE(exported.text().empty());
    EXPECT_EQ(exported.text(), f.clipboard);
    // The whole export is selected, so the player can also copy it by hand.
    EXPECT_EQ(exported.selected_text(), exported.text());
    EXPECT_TRUE(f.label("Copied to clipboard.")->visible);
    const std::string good = exported.text();

    kit::TextArea& pasted = *areas()[1];
    // Blank space alone counts as an empty field, so the player is asked for a paste instead of
    // being told that the text is unreadable.
    pasted.set_text("  \n ");
    f.click(*f.button("Import"));
    EXPECT_TRUE(f.label("Paste a save string first.")->visible);
    pasted.set_text("not a save");
    f.click(*f.button("Import"));
    EXPECT_NE(f.label("That save string could not be read."), nullptr);
    EXPECT_EQ(pasted.text(), "not a save");

    // A balance other than the exported 777 makes it visible whether, and when, the import takes
    // effect.
    f.game.state.wallet.coins = 5.0;
    f.panel->refresh();
    // Spaces and line breaks around a save string, easily caught when copying, must not spoil it.
    pasted.set_text(" " + good + "\n");
    f.click(*f.button("Import"));
    f.frame();
    // Asked, not yet answered: nothing is said to be imported, the text stays.
    EXPECT_EQ(f.game.state.wallet.coins, 5.0);
    const kit::Label* refused = f.label("That save string could not be read.");
    EXPECT_TRUE(!refused || !refused->visible);
    EXPECT_EQ(f.label("Save imported."), nullptr);
    EXPECT_EQ(pasted.text(), " " + good + "\n");
    ASSERT_TRUE(f.game.replace_on_import);
    f.game.replace_on_import();
    f.frame();
    EXPECT_EQ(f.game.state.wallet.coins, 777.0);
    ASSERT_NE(f.label("Save imported."), nullptr);
    EXPECT_TRUE(f.label("Save imported.")->visible);
    // The field is fetched again here because the reference pasted belongs to the page from before
    // the import.
    EXPECT_TRUE(areas()[1]->text().empty());
    EXPECT_NE(f.label("777"), nullptr);
    f.panel->invalidate();  // shown once, on the page built right after the import
    EXPECT_EQ(f.label("Save imported."), nullptr);
}

// A clipboard too large to be handed over pastes nothing; Import then says the text
// is too large, as it does for a pasted text beyond the longest export, rather than
// asking for a paste the player made.
TEST(ShopStats, ATextTooLargeToBeASaveIsCalledThat) {
    ShopFixture f;
    f.panel->select_tab("stats");
    std::vector<const kit::Widget*> all;
    all_widgets(f.panel->content(), all);
    std::vector<kit::TextArea*> areas;
    for (const kit::Widget* w : all)
        if (auto* a = dynamic_cast<const kit::TextArea*>(w)) areas.push_back(const_cast<kit::TextArea*>(a));
    // The import field is taken by its position below, so the page must hold exactly these two
    // areas.
    ASSERT_EQ(areas.size(), 2u);
    kit::TextArea& pasted = *areas[1];
    constexpr const char* TOO_LARGE = "That text is too large to be a save.";

    ASSERT_TRUE(pasted.on_paste_too_large);
    pasted.on_paste_too_large();  // as a paste of a clipboard SDL could not fetch
    ASSERT_NE(f.label(TOO_LARGE), nullptr);
    EXPECT_TRUE(f.label(TOO_LARGE)->visible);
    // The field is still empty at this point, yet the message about the size has to win over the
    // request for a paste.
    f.click(*f.button("Import"));
    EXPECT_NE(f.label(TOO_LARGE), nullptr);
    EXPECT_EQ(f.label("Paste a save string first."), nullptr);

    // Typing and deleting a character leaves the field as empty as before, but the edit itself
    // makes the page forget the oversized paste.
    pasted.insert("x");  // the field changed: an empty one asks for a paste again
    pasted.select_all();
    pasted.insert("");
    f.click(*f.button("Import"));
    EXPECT_NE(f.label("Paste a save string first."), nullptr);

    // One byte past the limit, the shortest text that is refused for its size.
    pasted.set_text(std::string(Save::MAX_IMPORT_BYTES + 1, 'A'));
    f.click(*f.button("Import"));
    EXPECT_NE(f.label(TOO_LARGE), nullptr);
}

// The Paste button (a phone has no Ctrl+V) puts the clipboard's text in the field's
// place once the clipboard answers, which in a browser comes frames later. A refusal,
// an empty clipboard and a text too large to be a save are said instead and leave the
// field as it was; an answer that comes after the page was rebuilt changes nothing.
TEST(ShopStats, PasteFillsTheImportFieldOrSaysWhyNot) {
    ShopFixture f;
    f.game.state.wallet.coins = 777.0;
    // The string is made while the wallet holds 777 and the balance is then lowered to 5, so the
    // final check can only pass through the import.
    const std::string good = f.game.export_save();
    f.game.state.wallet.coins = 5.0;
    f.panel->select_tab("stats");
    // The import field is the last text area on the page. It is looked up at each use because the
    // import and the tab changes below replace the page.
    const auto import_field = [&f]() -> kit::TextArea& {
        std::vector<const kit::Widget*> all;
        all_widgets(f.panel->content(), all);
        const kit::TextArea* last = nullptr;
        for (const kit::Widget* w : all)
            if (auto* a = dynamic_cast<const kit::TextArea*>(w)) last = a;
        return *const_cast<kit::TextArea*>(last);
    };
    // The message under the row of Paste and Import.
    const auto note = [&f]() -> const kit::Label& {
        const kit::Widget& row = *f.button("Paste")->parent();
        const auto& siblings = row.parent()->children();
        // Finds the button row among its siblings; the message is the child right after it. It is
        // reached by position because its text changes and it may be hidden.
        const auto at =
            std::find_if(siblings.begin(), siblings.end(), [&row](const auto& c) { return c.get() == &row; });
        return dynamic_cast<const kit::Label&>(**(at + 1));
    };
    ASSERT_EQ(f.button("Import")->parent(), f.button("Paste")->parent());

    // The answer reports its failures in flags, while a text beyond the longest save arrives whole
    // and has to be measured by the page.
    platform::ClipboardText refused, too_large, beyond, text;
    refused.refused = true;
    too_large.too_large = true;  // as X11 hands over no megabyte
    beyond.text = std::string(Save::MAX_IMPORT_BYTES + 1, 'A');
    text.text = good;
    struct Case {
        const char* what;
        platform::ClipboardText got;
        std::string field;  // after the answer
        std::string said;   // empty: no message
    };
    // The order matters: the save comes last, so its empty message also proves that the earlier
    // one is cleared, and its text is still in the field for the import that follows.
    const Case cases[] = {
        {"refused", refused, "typed",
         "The browser did not allow reading the clipboard. Allow it for this page, or paste with Ctrl+V."},
        {"empty", {}, "typed", "The clipboard holds no text."},
        {"too large to hand over", too_large, "typed", "That text is too large to be a save."},
        {"beyond the longest save", beyond, "typed", "That text is too large to be a save."},
        {"a save", text, good, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        import_field().set_text("typed");
        f.click(*f.button("Paste"));
        ASSERT_TRUE(f.clipboard_read);
        EXPECT_EQ(import_field().text(), "typed");  // nothing before the answer
        // Takes the callback out and leaves an empty one behind, so the check after the next click
        // proves that this click asked the clipboard again.
        std::exchange(f.clipboard_read, {})(c.got);
        EXPECT_EQ(import_field().text(), c.field);
        EXPECT_EQ(note().visible, !c.said.empty());
        if (!c.said.empty()) {
            EXPECT_EQ(note().text(), c.said);
        }
    }
    f.click(*f.button("Import"));
    ASSERT_TRUE(f.game.replace_on_import);  // the question answered Replace
    f.game.replace_on_import();
    f.frame();
    EXPECT_EQ(f.game.state.wallet.coins, 777.0);
    ASSERT_NE(f.label("Save imported."), nullptr);

    // Pressed, then the tab left and opened again before the clipboard answered.
    f.click(*f.button("Paste"));
    f.panel->select_tab("upgrades");
    f.panel->select_tab("stats");
    f.frame();
    // The callback was made by a page that no longer exists. It must notice that and touch neither
    // the old field nor the new one, even though the text is a good save.
    std::exchange(f.clipboard_read, {})(text);
    EXPECT_TRUE(import_field().text().empty());
    EXPECT_FALSE(note().visible);
}

TEST(ShopPrestige, BoardChipsKeepTheirLockAndTextInsideAtANarrowPanel) {
    const auto name = [](int i) { return std::string(GB::pattern_name(i)); };
    struct Case {
        double width;
        bool cut;  // "not seen yet" ends in an ellipsis
    };
    // At 300 and 320 the second line beside the lock is too long and gets cut; at 420 it fits
    // whole.
    for (const Case c : {Case{300, true}, Case{320, true}, Case{420, false}}) {
        SCOPED_TRACE(c.width);
        ShopFixture f(c.width, 800);
        f.unlock("prestige");
        f.set_gem_level("gBlueprints", 1);
        f.game.state.prestiges = 2;
        f.game.state.board_index = 2;
        f.panel->select_tab("prestige");
        f.frame();
        for (int i = 0; i < GB::pattern_count(); ++i) {
            SCOPED_TRACE(name(i));
            kit::Button& b = *f.button(name(i) + "\n");
            const kit::Button::Face face = b.face();
            // The room inside the style box's margins, in the button's own coordinates, the same
            // ones the face uses for its lines and icon.
            const platform::Rect room = b.box(b.state())->content_rect({0, 0, b.rect.w, b.rect.h});
            const auto inside = [&room](const platform::Rect& r) {
                return r.x >= room.x && r.y >= room.y && r.x + r.w <= room.x + room.w && r.y + r.h <= room.y + room.h;
            };
            ASSERT_EQ(face.lines.size(), 2u);
            for (const auto& line : face.lines) EXPECT_TRUE(inside(line.rect)) << line.text;
            // Patterns 0 to 2 have been seen and carry no lock, so the checks below concern the
            // unseen ones.
            if (b.icon.empty()) continue;
            EXPECT_TRUE(inside(face.icon));
            EXPECT_LE(face.icon.x + face.icon.w, face.lines[1].rect.x);
            const std::string& second = face.lines[1].text;
            // The ellipsis takes three bytes in UTF-8, so the last three bytes are compared. The
            // length is tested first because a shorter text would make the start position wrap
            // round and substr throw.
            EXPECT_EQ(second.size() >= 3 && second.substr(second.size() - 3) == "…", c.cut) << second;
            EXPECT_EQ(b.text, name(i) + "\nnot seen yet");  // only the drawing is cut
        }
    }
}
