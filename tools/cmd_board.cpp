// pegfall-tool board INDEX SEED [--target N]: prints the generated board as one
// JSON object with the pegs in list order.
#include <cmath>
#include <cstdio>
#include <optional>

#include <nlohmann/json.hpp>

#include "game/board.h"
#include "game/json_text.h"
#include "tools/commands.h"
#include "tools/parse_args.h"

namespace ToolCommands {

namespace {

int usage() {
    std::fprintf(stderr, "usage: pegfall-tool board INDEX SEED [--target N]\n");
    return 2;
}

}  // namespace

int board(const std::vector<std::string>& args) {
    // The flag is accepted only in third place, after both operands, so "--target 80 3 7" is a
    // usage error.
    if (args.size() != 2 && !(args.size() == 4 && args[2] == "--target")) return usage();
    const auto index = ToolArgs::whole_number(args[0]);
    const auto seed = ToolArgs::whole_number(args[1]);
    // Wrapping the default in an optional gives both branches one type, so the check below covers
    // a missing flag and an unreadable N alike.
    const auto target =
        args.size() == 4 ? ToolArgs::real_number(args[3]) : std::optional<double>(Board::BASE_PEG_TARGET);
    if (!index || !seed || !target) return usage();

    // Made an array up front, so a board without pegs prints [] and not null.
    nlohmann::ordered_json pegs = nlohmann::ordered_json::array();
    for (const Peg& peg : Board::generate_board(*index, *seed, *target)) {
        pegs.push_back({peg.x, peg.y});
    }
    nlohmann::ordered_json out;
    out["index"] = *index;
    out["seed"] = *seed;
    out["pattern"] = Board::pattern_name(*index);
    // The count has to be taken before the next line moves the array away.
    out["count"] = pegs.size();
    out["pegs"] = std::move(pegs);
    std::printf("%s\n", JsonText::dump(out).c_str());
    return 0;
}

}  // namespace ToolCommands
