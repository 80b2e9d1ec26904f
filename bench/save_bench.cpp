// Start-up on a save of 10 MB: a million upgrade ids the catalogue does not know,
// kept as they are, beside a played game. The save is read, checked key by key and
// handed to the controller, which builds the stats and the board from it; and the
// same state written back, as every regular save writes it.
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "game/save.h"
#include "main/core/disk_storage.h"
#include "main/core/main.h"

namespace {

namespace fs = std::filesystem;

constexpr std::size_t SAVE_BYTES = 10'000'000;

// A folder holding that save, removed at the end.
struct BigSaveFolder {
    fs::path dir = fs::temp_directory_path() / ("pegfall-bench-big-save-" + std::to_string(::getpid()));
    std::size_t unknown = 0;
    std::size_t bytes = 0;

    BigSaveFolder() {
        fs::create_directories(dir);
        GameState state = Save::default_state(1.7e12, 99);
        state.upgrades.set("pegValue", 5);
        state.upgrades.set("minion", 3);
        std::string text = Save::serialize(state);
        // The unknown ids go at the end of the upgrades, as later purchases would.
        const std::string upgrades_end = R"("minion":3})";
        std::string ids;
        while (text.size() + ids.size() < SAVE_BYTES) ids += ",\"lost" + std::to_string(unknown++) + "\":1";
        text.insert(text.find(upgrades_end) + upgrades_end.size() - 1, ids);
        bytes = text.size();
        std::ofstream(dir / Save::SAVE_FILE, std::ios::binary) << text;
    }
    ~BigSaveFolder() { fs::remove_all(dir); }
};

const BigSaveFolder& big_save() {
    static const BigSaveFolder folder;
    return folder;
}

void counters(benchmark::State& state) {
    state.counters["MB"] = static_cast<double>(big_save().bytes) / 1e6;
    state.counters["unknown_ids"] = static_cast<double>(big_save().unknown);
}

void BM_LoadTenMegabyteSave(benchmark::State& state) {
    const std::string dir = big_save().dir.string();
    for (auto _ : state) {
        Save::LoadedSave found = Save::load_save(dir);
        if (!found.state) state.SkipWithError("the save did not load");
        benchmark::DoNotOptimize(found);
    }
    counters(state);
}
BENCHMARK(BM_LoadTenMegabyteSave)->Unit(benchmark::kMillisecond);

// The controller's start-up on it, with the files on disk and no views.
void BM_StartUpOnTenMegabyteSave(benchmark::State& state) {
    DiskStorage storage(big_save().dir.string());
    for (auto _ : state) {
        Main main({.storage = &storage});
        main.start();
        benchmark::DoNotOptimize(main.get_stats());
    }
    counters(state);
}
BENCHMARK(BM_StartUpOnTenMegabyteSave)->Unit(benchmark::kMillisecond);

void BM_WriteTenMegabyteSave(benchmark::State& state) {
    const std::string dir = big_save().dir.string();
    const GameState loaded = *Save::load_save(dir).state;
    for (auto _ : state) benchmark::DoNotOptimize(Save::write_save(loaded, dir));
    counters(state);
}
BENCHMARK(BM_WriteTenMegabyteSave)->Unit(benchmark::kMillisecond);

}  // namespace
