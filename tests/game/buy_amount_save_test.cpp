// The shop's buy amount is a setting of the save: kept through the file, export
// and import; an older save, or a value the game does not know, gives one level.
#include <gtest/gtest.h>

#include <string>

#include "game/save.h"
#include "save_test_catalogs.h"

namespace {

class BuyAmountSaveTest : public ::testing::Test {
    // Built before each test body and destroyed after it, so the catalogues are there for every
    // load and save in between.
    SaveTestCatalogs _catalogs;
};

// A save with nothing but a version and settings must still load, which lets a case spell out only
// the part it is about.
std::string save_with_settings(const std::string& settings) { return R"({"version":1,"settings":)" + settings + "}"; }

TEST_F(BuyAmountSaveTest, ReadsTheKnownAmountsAndFallsBackToOneLevel) {
    const std::pair<const char*, BuyAmount> cases[] = {
        {R"({"sound":false})", BuyAmount::one},  // a save from before the setting
        {R"({"buyAmount":"x1"})", BuyAmount::one},    {R"({"buyAmount":"x10"})", BuyAmount::ten},
        {R"({"buyAmount":"max"})", BuyAmount::max},   {R"({"buyAmount":10})", BuyAmount::one},
        {R"({"buyAmount":"MAX"})", BuyAmount::one},   {R"({"buyAmount":null})", BuyAmount::one},
        {R"({"buyAmount":["max"]})", BuyAmount::one},
    };
    // An amount of the wrong type or in other letters must not cost the player the save: loading
    // still succeeds, and only this setting falls back.
    for (const auto& [settings, amount] : cases) {
        SCOPED_TRACE(settings);
        const auto state = Save::deserialize(save_with_settings(settings));
        ASSERT_TRUE(state);
        EXPECT_EQ(state->settings.buy_amount, amount);
    }
}

TEST_F(BuyAmountSaveTest, SurvivesTheFileAndExportAndImport) {
    for (const BuyAmount amount : {BuyAmount::one, BuyAmount::ten, BuyAmount::max}) {
        SCOPED_TRACE(std::string(name_of(amount)));
        GameState state = Save::default_state(5, 7);
        state.settings.buy_amount = amount;
        const auto from_file = Save::deserialize(Save::serialize(state));
        ASSERT_TRUE(from_file);
        EXPECT_EQ(from_file->settings.buy_amount, amount);
        const auto imported = Save::import_save(Save::export_save(state));
        ASSERT_TRUE(imported);
        // Comparing all the settings also catches an import that keeps the amount but changes a
        // neighbour.
        EXPECT_EQ(imported->settings, state.settings);
    }
}

TEST_F(BuyAmountSaveTest, TheDefaultLeavesTheSettingsAsTheyWereWritten) {
    GameState state = Save::default_state(5, 7);
    // One level is the default and is not written, so reading a missing key as one level is what
    // brings it back.
    EXPECT_EQ(Save::serialize(state).find("buyAmount"), std::string::npos);
    state.settings.buy_amount = BuyAmount::ten;
    // The closing brace in the expected text pins the key as the last of the settings, right after
    // the toggles.
    EXPECT_NE(Save::serialize(state).find(R"("toggles":{},"buyAmount":"x10"})"), std::string::npos);
}

}  // namespace
