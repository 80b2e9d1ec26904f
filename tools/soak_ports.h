// The soak's storage: the real save file, read back after every write. The clock
// and the dialogs are the balance bot's.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/save.h"
#include "main/core/services.h"

namespace Soak {

// Saves into a real folder through the game's own save path, and loads each save
// straight back: a save that reads back as other values is counted. Key order may
// differ: a loaded state lists its play counters in an order of its own.
class CheckedStorage final : public Ports::StoragePort {
public:
    explicit CheckedStorage(std::string dir) : _dir(std::move(dir)) {}

    Save::LoadedSave load_save() override { return Save::load_save(_dir); }
    bool write_save(const GameState& state) override {
        ++saves;
        const bool written = Save::write_save(state, _dir);
        const auto loaded = written ? Save::load_save(_dir).state : std::nullopt;
        if (loaded && nlohmann::json(Save::to_json(*loaded)) == nlohmann::json(Save::to_json(state))) return true;
        if (!first_mismatch) first_mismatch = Save::serialize(state);
        ++mismatches;
        return written;
    }
    bool keep_before_import(const GameState& state) override { return Save::write_before_import(state, _dir); }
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
