/*
 * Condenses a finished game into a JSON summary and its samples into CSV rows. Spending figures
 * all come from each run's map of coins by upgrade: run_total sums it, top_upgrade divides by that
 * sum, and both largest_share and summary build on top_upgrade, so their shares agree. The result
 * is only read.
 */
#include "tools/play_report.h"

#include <algorithm>

#include "game/json_text.h"

namespace Play {

namespace {

using Json = nlohmann::ordered_json;

Json seconds_or_null(const std::optional<double>& t) { return t ? Json(*t) : Json(nullptr); }

double run_total(const RunRecord& run) {
    double total = 0;
    for (const auto& [id, coins] : run.spent) total += coins;
    return total;
}

// The upgrade with the most coins of the run, and its share of them.
std::pair<std::string, double> top_upgrade(const RunRecord& run) {
    std::pair<std::string, double> top{"", 0};
    const double total = run_total(run);
    for (const auto& [id, coins] : run.spent) {
        // The total is tested first so that a run without spending never divides by zero; it keeps
        // the empty id and share 0. With 30 coins on one upgrade and 70 on another, the second
        // wins with 0.7. On a tie the id that sorts first stays, because the map is walked in key
        // order.
        if (total > 0 && coins / total > top.second) top = {id, coins / total};
    }
    return top;
}

}  // namespace

double largest_share(const PlayResult& result) {
    double largest = 0;
    for (const RunRecord& run : result.runs) largest = std::max(largest, top_upgrade(run).second);
    return largest;
}

Json summary(const PlayOptions& options, const PlayResult& result) {
    // The ordered JSON type keeps keys in the order they are assigned, so moving a line below
    // changes the output's layout.
    Json out = Json::object();
    out["strategy"] = strategy_name(options.strategy);
    out["seed"] = options.seed;
    out["offline"] = options.offline ? Json{{"playMinutes", options.offline->play_minutes},
                                            {"awayHours", options.offline->away_hours}}
                                     : Json(nullptr);
    Json at = Json::object();
    at["firstPurchase"] = seconds_or_null(result.at.first_purchase);
    at["minionsTab"] = seconds_or_null(result.at.minions_tab);
    at["pegsTab"] = seconds_or_null(result.at.pegs_tab);
    at["firstReshapeReady"] = seconds_or_null(result.at.first_reshape_ready);
    at["vault"] = seconds_or_null(result.at.vault);
    out["milestones"] = at;
    // Only the first run counts here, and front() needs at least one run.
    out["longestGapFirstRun"] = result.runs.empty() ? 0.0 : result.runs.front().longest_gap;
    out["reshapes"] = result.reshapes;
    out["seconds"] = result.seconds;
    out["activeSeconds"] = result.active_seconds;
    out["simSeconds"] = result.sim_seconds;
    out["shots"] = result.shots;
    out["purchases"] = result.purchases;
    out["gemPurchases"] = result.gem_purchases;
    out["largestShare"] = largest_share(result);
    Json runs = Json::array();
    for (const RunRecord& run : result.runs) {
        const auto [id, share] = top_upgrade(run);
        runs.push_back({{"start", run.start},
                        {"length", run.end - run.start},
                        {"gems", run.gems},
                        {"spent", run_total(run)},
                        {"longestGap", run.longest_gap},
                        {"top", id},
                        {"topShare", share}});
    }
    out["runs"] = runs;
    out["neverBought"] = result.never_bought;
    out["gemsNeverBought"] = result.gems_never_bought;
    return out;
}

void write_csv(std::ostream& out, const PlayResult& result) {
    out << "time,coins,run_coins,cps,purchases,reshapes\n";
    for (const Sample& s : result.series) {
        // A double sent straight to the stream would by default keep six significant digits,
        // turning 1234567 into 1.23457e+06.
        out << JsonText::js_number(s.t) << ',' << JsonText::js_number(s.coins) << ','
            << JsonText::js_number(s.run_coins) << ',' << JsonText::js_number(s.cps) << ',' << s.purchases << ','
            << s.reshapes << '\n';
    }
}

}  // namespace Play
