// pegfall-tool board INDEX SEED [--target N]: prints the generated board as one
// JSON object with the pegs in list order.
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include <nlohmann/json.hpp>

#include "game/board.h"
#include "game/json_text.h"
#include "tools/commands.h"

namespace ToolCommands {

namespace {

std::optional<std::int64_t> parse_whole(const std::string& text) {
    if (text.empty()) return std::nullopt;
    errno = 0;
    char* end = nullptr;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0') return std::nullopt;
    return value;
}

std::optional<double> parse_number(const std::string& text) {
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (*end != '\0') return std::nullopt;
    return value;
}

int usage() {
    std::fprintf(stderr, "usage: pegfall-tool board INDEX SEED [--target N]\n");
    return 2;
}

}  // namespace

int board(const std::vector<std::string>& args) {
    if (args.size() != 2 && !(args.size() == 4 && args[2] == "--target")) return usage();
    const auto index = parse_whole(args[0]);
    const auto seed = parse_whole(args[1]);
    const auto target =
        args.size() == 4 ? parse_number(args[3]) : std::optional<double>(Board::BASE_PEG_TARGET);
    if (!index || !seed || !target) return usage();

    nlohmann::ordered_json pegs = nlohmann::ordered_json::array();
    for (const Peg& peg : Board::generate_board(*index, *seed, *target)) {
        pegs.push_back({peg.x, peg.y});
    }
    nlohmann::ordered_json out;
    out["index"] = *index;
    out["seed"] = *seed;
    out["pattern"] = Board::pattern_name(*index);
    out["count"] = pegs.size();
    out["pegs"] = std::move(pegs);
    std::printf("%s\n", JsonText::dump(out).c_str());
    return 0;
}

}  // namespace ToolCommands
