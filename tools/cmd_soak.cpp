// pegfall-tool soak [--hours H] [--seed S] [--report-minutes M] DIR: the controller
// plays H clock hours (100) headless, saving into DIR; one JSON line every M clock
// minutes (60, at least 1), then the same line with
// "done". Exits 1 when a number went NaN or infinite, a save did not load back
// equal, or the memory after the first hour rose more than 10 % above its level then.
#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "game/json_text.h"
#include "tools/commands.h"
#include "tools/parse_args.h"
#include "tools/save_folder_lock.h"
#include "tools/soak.h"

namespace ToolCommands {

namespace {

using Json = nlohmann::ordered_json;

constexpr double MEMORY_GROWTH_LIMIT = 1.10;

int usage() {
    std::fprintf(stderr, "usage: pegfall-tool soak [--hours H] [--seed S] [--report-minutes M] DIR\n");
    return 2;
}

void print(const Json& line) {
    std::printf("%s\n", JsonText::dump(line).c_str());
    std::fflush(stdout);
}

// The peak after the first hour stays within MEMORY_GROWTH_LIMIT of the level then.
bool memory_flat(const Soak::Result& r) {
    return r.rss_after_first_hour_mb == 0 ||
           r.peak_rss_after_first_hour_mb <= r.rss_after_first_hour_mb * MEMORY_GROWTH_LIMIT;
}

bool sound(const Soak::Result& r) { return memory_flat(r) && r.save_mismatches == 0 && !r.first_non_finite; }

Json report(const Soak::Result& r) {
    return {{"hours", r.hours},
            {"sim_hours", r.sim_hours},
            {"real_seconds", r.real_seconds},
            {"sim_hours_per_real_hour", r.sim_hours / (r.real_seconds / 3600)},
            {"rss_mb", r.rss_mb},
            {"rss_after_first_hour_mb", r.rss_after_first_hour_mb},
            {"peak_rss_after_first_hour_mb", r.peak_rss_after_first_hour_mb},
            {"peak_rss_mb", r.peak_rss_mb},
            {"memory_flat", memory_flat(r)},
            {"lifetime_coins", r.lifetime_coins},
            {"prestiges", r.prestiges},
            {"balls", r.balls},
            {"most_balls", r.most_balls},
            {"purchases", r.purchases},
            {"saves", r.saves},
            {"saves_not_loaded_back_equal", r.save_mismatches},
            {"non_finite", r.first_non_finite ? Json(*r.first_non_finite) : Json(nullptr)},
            {"sound", sound(r)}};
}

}  // namespace

int soak(const std::vector<std::string>& args) {
    Soak::Options options;
    options.dir.clear();
    for (std::size_t i = 0; i < args.size(); ++i) {
        const bool has_value = i + 1 < args.size();
        if (args[i] == "--hours" && has_value) {
            const auto hours = ToolArgs::real_number(args[++i]);
            if (!hours || !(*hours > 0 && *hours <= 10000)) return usage();
            options.hours = *hours;
        } else if (args[i] == "--report-minutes" && has_value) {
            const auto minutes = ToolArgs::real_number(args[++i]);
            if (!minutes || !(*minutes >= 1 && *minutes <= 600000)) return usage();
            options.report_minutes = *minutes;
        } else if (args[i] == "--seed" && has_value) {
            const auto seed = ToolArgs::whole_number(args[++i]);
            if (!seed) return usage();
            options.seed = *seed;
        } else if (options.dir.empty() && args[i].rfind("--", 0) != 0) {
            options.dir = args[i];
        } else {
            return usage();
        }
    }
    if (options.dir.empty()) return usage();
    const auto lock = ToolFolder::hold_for_writing(options.dir, "pegfall-tool soak");
    if (!lock) return 1;

    const Soak::Result r = Soak::run(options, [](const Soak::Result& so_far) { print(report(so_far)); });
    Json summary = report(r);
    summary["done"] = true;
    print(summary);
    if (r.first_mismatch)
        std::fprintf(stderr, "pegfall-tool soak: this save did not load back equal: %s\n", r.first_mismatch->c_str());
    return sound(r) ? 0 : 1;
}

}  // namespace ToolCommands
