/*
 * Turns flag and value pairs into PlayOptions, runs one bot game to its end and prints the summary
 * as JSON. The CSV and plot are written afterwards from the same result, so a failed write costs
 * the exit status but not the summary. Bad arguments return 2 before the game starts, and a file
 * that could not be written returns 1.
 */
#include <cstdio>
#include <fstream>
#include <string>

#include "game/json_text.h"
#include "tools/commands.h"
#include "tools/parse_args.h"
#include "tools/play_bot.h"
#include "tools/play_plot.h"
#include "tools/play_report.h"

namespace ToolCommands {

namespace {

constexpr const char* USAGE =
    "usage: pegfall-tool play [--hours H] [--seed S] [--strategy cheapest|greedy] "
    "[--offline-every MIN:HOURS] [--csv FILE] [--plot FILE.png]\n";

int usage() {
    std::fputs(USAGE, stderr);
    return 2;
}

// "MIN:HOURS": minutes of play, then hours away.
std::optional<Play::OfflinePlan> offline_plan(const std::string& text) {
    const auto colon = text.find(':');
    if (colon == std::string::npos) return std::nullopt;
    const auto minutes = ToolArgs::real_number(text.substr(0, colon));
    const auto hours = ToolArgs::real_number(text.substr(colon + 1));
    // Written as !(x > 0) so that "nan", which real_number accepts, fails too, as comparisons with
    // NaN are false. "30:8" gives 30 minutes of play and 8 hours away; zero hours away is allowed,
    // zero minutes of play is not.
    if (!minutes || !hours || !(*minutes > 0) || !(*hours >= 0) || *minutes > 1e6 || *hours > 1e6) return std::nullopt;
    return Play::OfflinePlan{*minutes, *hours};
}

}  // namespace

// `play`: the balance bot plays a game through the real controller and prints a
// summary of its pacing; the time series goes to a CSV file and a plot.
int play(const std::vector<std::string>& args) {
    Play::PlayOptions options;
    std::string csv, plot;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        // Each flag takes the word after it, so a trailing flag without a value ends here, before
        // args[++i] could read past the end. A repeated flag overwrites the earlier value.
        if (i + 1 >= args.size()) return usage();
        const std::string& value = args[++i];
        if (flag == "--hours") {
            const auto hours = ToolArgs::real_number(value);
            if (!hours || !(*hours > 0) || *hours > 1e5) return usage();
            options.hours = *hours;
        } else if (flag == "--seed") {
            const auto seed = ToolArgs::whole_number(value);
            if (!seed) return usage();
            options.seed = *seed;
        } else if (flag == "--strategy") {
            const auto strategy = Play::parse_strategy(value);
            if (!strategy) return usage();
            options.strategy = *strategy;
        } else if (flag == "--offline-every") {
            options.offline = offline_plan(value);
            if (!options.offline) return usage();
        } else if (flag == "--csv") {
            csv = value;
        } else if (flag == "--plot") {
            plot = value;
        } else {
            return usage();
        }
    }

    const Play::PlayResult result = Play::play(options);
    std::printf("%s\n", JsonText::dump(Play::summary(options, result)).c_str());

    // The two outputs are independent: a failed CSV still lets the plot be tried, and either
    // failure leaves status at 1. An empty path means the output was not requested.
    int status = 0;
    if (!csv.empty()) {
        std::ofstream out(csv);
        Play::write_csv(out, result);
        if (!out) {
            std::fprintf(stderr, "pegfall-tool play: could not write %s\n", csv.c_str());
            status = 1;
        }
    }
    if (!plot.empty() && !Play::write_plot(plot, result)) {
        std::fprintf(stderr, "pegfall-tool play: could not write %s\n", plot.c_str());
        status = 1;
    }
    return status;
}

}  // namespace ToolCommands
