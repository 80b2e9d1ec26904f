/*
 * Picks an action by the first word and checks its operand count before touching any input. Apart
 * from import, which reads standard input, and hammer, which is handed to SaveHammer, the verbs
 * load a save through read_state_file and print a result derived from it. Results go to stdout and
 * messages to stderr; a usage error returns 2 and rejected input returns 1.
 */
#include <charconv>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>

#include "game/file_io.h"
#include "game/float_chars.h"
#include "game/game_bridge.h"
#include "game/json_text.h"
#include "game/prestige.h"
#include "game/save.h"
#include "tools/commands.h"
#include "tools/save_hammer.h"

namespace ToolCommands {

namespace {

constexpr const char* USAGE =
    "usage: pegfall-tool state load FILE | export FILE | import | prestige FILE | offline FILE NOW_MS | hammer DIR\n";

int usage() {
    std::fputs(USAGE, stderr);
    return 2;
}

// FILE read the way the game reads its save; a file the game would not take is
// reported, never moved.
std::optional<GameState> read_state_file(const std::string& path) {
    // An unreadable file and a file that is not a save get separate messages, and both come back
    // as nullopt, so callers return 1 without printing more.
    const auto text = FileIo::read_file(path);
    if (!text) {
        std::fprintf(stderr, "pegfall-tool state: cannot read %s\n", path.c_str());
        return std::nullopt;
    }
    auto state = Save::deserialize(*text);
    if (!state) std::fprintf(stderr, "pegfall-tool state: %s is not a save\n", path.c_str());
    return state;
}

// An empty state is expected to have been reported by the caller already; here it only becomes
// exit status 1.
int print_state(const std::optional<GameState>& state) {
    if (!state) return 1;
    std::printf("%s\n", Save::serialize(*state).c_str());
    return 0;
}

std::optional<double> parse_number(const std::string& text) {
    double value = 0;
    const auto [end, error] = FloatChars::read(text.data(), text.data() + text.size(), value);
    // Both tests are needed: "12x" can parse as 12 without an error, but the end pointer then
    // stops short of the text's end.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

// `state load FILE | export FILE | import | prestige FILE | offline FILE NOW_MS | hammer DIR`
int state(const std::vector<std::string>& args) {
    if (args.empty()) return usage();
    const std::string& verb = args[0];
    const std::size_t operands = args.size() - 1;

    if (verb == "import") {
        if (operands != 0) return usage();
        // One byte past the longest export is enough to know it is too long.
        std::string text(Save::MAX_IMPORT_BYTES + 1, '\0');
        // sgetn returns how many bytes arrived, and the resize cuts off the unused zero padding: a
        // 10-byte input leaves a 10-byte string.
        text.resize(
            static_cast<std::size_t>(std::cin.rdbuf()->sgetn(text.data(), static_cast<std::streamsize>(text.size()))));
        const auto state = Save::import_save(text);
        if (!state) std::fprintf(stderr, "pegfall-tool state: not an export text\n");
        return print_state(state);
    }
    if (verb == "hammer") {
        if (operands != 1) return usage();
        return SaveHammer::run(args[1]);
    }
    if (verb == "offline") {
        if (operands != 2) return usage();
        // Parsed before the file is read, so a bad NOW_MS is a usage error (2) even when FILE is
        // unreadable too.
        const auto now = parse_number(args[2]);
        if (!now) return usage();
        const auto state = read_state_file(args[1]);
        if (!state) return 1;
        const auto earned = Save::compute_offline(*state, *now, GameBridge::compute_stats(*state));
        const nlohmann::ordered_json out = {{"seconds", earned.seconds}, {"coins", earned.coins}};
        std::printf("%s\n", JsonText::dump(out).c_str());
        return 0;
    }
    if (operands != 1 || (verb != "load" && verb != "export" && verb != "prestige")) return usage();
    const auto state = read_state_file(args[1]);
    if (!state) return 1;
    if (verb == "export") {
        std::printf("%s\n", Save::export_save(*state).c_str());
        return 0;
    }
    // The reshaped state is only printed; nothing here writes it back to FILE.
    return print_state(verb == "prestige" ? Prestige::do_prestige(*state) : *state);
}

}  // namespace ToolCommands
