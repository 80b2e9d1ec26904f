// The readability settings in the save: kept through the file and the export,
// defaults for an older save, and a bad value falls back to its default alone.
#include <gtest/gtest.h>

#include <string>

#include "game/save.h"
#include "save_test_catalogs.h"

namespace {

using Numbers::Notation;

class SaveReadabilityTest : public ::testing::Test {
    SaveTestCatalogs _catalogs;
};

// EXPECT is used because a gtest ASSERT needs a void function. A failed load is recorded with its
// settings text and default settings are returned, so a caller's later comparisons can pass or
// fail on those defaults.
Settings loaded_settings(const std::string& settings_json) {
    const auto state = Save::deserialize(R"({"version":1,"settings":)" + settings_json + "}");
    EXPECT_TRUE(state) << settings_json;
    return state ? state->settings : Settings{};
}

TEST_F(SaveReadabilityTest, ChosenSettingsSurviveTheFileAndTheExport) {
    GameState state = Save::default_state(1700000000000.0, 7);
    state.settings.notation = Notation::Engineering;
    state.settings.peg_symbols = true;
    state.settings.interface_size = 150;
    // The expected piece ends with the closing brace of the settings object, which pins the three
    // keys to the end, after toggles and in this order.
    const std::string text = Save::serialize(state);
    EXPECT_NE(text.find(R"("toggles":{},"numberNotation":"engineering","pegSymbols":true,"interfaceSize":150})"),
              std::string::npos)
        << text;
    const auto read = Save::deserialize(text);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->settings, state.settings);
    const auto imported = Save::import_save(Save::export_save(state));
    ASSERT_TRUE(imported);
    EXPECT_EQ(imported->settings, state.settings);

    state.settings.notation = Notation::Scientific;
    EXPECT_EQ(Save::deserialize(Save::serialize(state))->settings.notation, Notation::Scientific);
}

TEST_F(SaveReadabilityTest, DefaultSettingsAreNotWrittenAndAnOlderSaveLoadsThem) {
    const std::string text = Save::serialize(Save::default_state(1700000000000.0, 7));
    for (const char* key : {"numberNotation", "pegSymbols", "interfaceSize"})
        EXPECT_EQ(text.find(key), std::string::npos) << key;
    // The sound value differs from its default, so a load that threw away the whole settings
    // object for lacking the newer keys would show up below.
    const Settings older = loaded_settings(R"({"sound":false,"reducedMotion":true,"speed":2,"toggles":{}})");
    EXPECT_EQ(older.notation, Notation::Letters);
    EXPECT_FALSE(older.peg_symbols);
    EXPECT_EQ(older.interface_size, 100);
    EXPECT_FALSE(older.sound);  // what the older save did hold is kept
}

TEST_F(SaveReadabilityTest, ABadValueFallsBackToItsDefaultAlone) {
    // Rows mix good and bad values to show that one bad key leaves its neighbours alone. Notation
    // names match by case: "scientific" loads, "Scientific" becomes Letters. Sizes 125 and 200
    // load as written, while 137, 150.5, -100, null and the text "150" all become 100. The number
    // 1e400 is too large for a double, yet the engineering notation beside it still loads.
    const struct {
        const char* settings;
        Notation notation;
        bool symbols;
        std::int64_t size;
    } cases[] = {
        {R"({"numberNotation":"Scientific","pegSymbols":true,"interfaceSize":125})", Notation::Letters, true, 125},
        {R"({"numberNotation":"roman","pegSymbols":"yes","interfaceSize":200})", Notation::Letters, false, 200},
        {R"({"numberNotation":3,"pegSymbols":1,"interfaceSize":137})", Notation::Letters, false, 100},
        {R"({"numberNotation":"scientific","interfaceSize":"150"})", Notation::Scientific, false, 100},
        {R"({"numberNotation":"engineering","interfaceSize":1e400})", Notation::Engineering, false, 100},
        {R"({"interfaceSize":150.5})", Notation::Letters, false, 100},
        {R"({"interfaceSize":-100})", Notation::Letters, false, 100},
        {R"({"interfaceSize":null,"pegSymbols":false})", Notation::Letters, false, 100},
    };
    for (const auto& c : cases) {
        const Settings s = loaded_settings(c.settings);
        EXPECT_EQ(s.notation, c.notation) << c.settings;
        EXPECT_EQ(s.peg_symbols, c.symbols) << c.settings;
        EXPECT_EQ(s.interface_size, c.size) << c.settings;
    }
}

}  // namespace
