// The platform as the soak sees it: a clock it moves itself, dialogs answered by
// their primary button, and the real save file, read back after every write.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/rng.h"
#include "game/save.h"
#include "main/core/presentation.h"
#include "main/core/services.h"

namespace Soak {

class SoakSystem final : public Ports::System {
public:
    static constexpr double EPOCH_MS = 1.7e12;

    explicit SoakSystem(std::int64_t seed) : _rng(seed) {}
    double now_ms() override { return EPOCH_MS + seconds * 1000.0; }
    double ticks_ms() override { return seconds * 1000.0; }
    double random_unit() override { return _rng.next(); }

    double seconds = 0;

private:
    Rng _rng;
};

// A player who always takes the dialog's main choice ("Reshape", "Collect").
class SoakDialogs final : public Ports::Dialogs {
public:
    bool is_open() const override { return false; }
    void open_modal(const std::string&, const std::string&, std::vector<Ports::DialogButton> buttons) override {
        for (auto& button : buttons)
            if (button.primary && button.callback) return button.callback();
    }
    void open_ending(const std::vector<Ports::EndingRow>&, bool) override {}
    void close_ending() override {}
};

// Saves into a real folder through the game's own save path, and loads each save
// straight back: a save that reads back as other values is counted. Key order may
// differ: a loaded state lists its play counters in an order of its own.
class CheckedStorage final : public Ports::Storage {
public:
    explicit CheckedStorage(std::string dir) : _dir(std::move(dir)) {}

    std::optional<GameState> load_save() override { return Save::load_save(_dir); }
    void write_save(const GameState& state) override {
        ++saves;
        const auto loaded = Save::write_save(state, _dir) ? Save::load_save(_dir) : std::nullopt;
        if (loaded && nlohmann::json(*loaded) == nlohmann::json(state)) return;
        if (!first_mismatch) first_mismatch = Save::serialize(state);
        ++mismatches;
    }
    bool vault_seen() override { return _vault_seen; }
    void mark_vault_seen() override { _vault_seen = true; }
    void forget_vault_seen() override { _vault_seen = false; }

    std::int64_t saves = 0;
    std::int64_t mismatches = 0;
    std::optional<std::string> first_mismatch;  // the state that did not come back

private:
    std::string _dir;
    bool _vault_seen = false;
};

}  // namespace Soak
