// The platform services the controller needs: clocks, an unseeded random source,
// and the per-user files (the save and the vault marker).
#pragma once

#include <ctime>

#include "game/game_state.h"
#include "game/save.h"

namespace Ports {

class SystemPort {
public:
    virtual ~SystemPort() = default;
    // Milliseconds since the Unix epoch.
    virtual double now_ms() = 0;
    // A monotonic millisecond tick counter.
    virtual double ticks_ms() = 0;
    // A wall-clock time in the player's time zone.
    virtual std::tm local_time(double epoch_ms) = 0;
    // Uniform in [0, 1), unseeded: presentation only.
    virtual double random_unit() = 0;
};

class StoragePort {
public:
    virtual ~StoragePort() = default;
    // No state when there is no readable save; whether a save was there unreadable.
    virtual Save::LoadedSave load_save() = 0;
    // Whether the save is now on disk.
    virtual bool write_save(const GameState& state) = 0;
    // Keeps the game an import replaces where the player can restore it by hand;
    // false when it could not be kept.
    virtual bool keep_before_import(const GameState& state) = 0;
    // The marker that the ending has been shown at least once.
    virtual bool vault_seen() = 0;
    virtual void mark_vault_seen() = 0;
    virtual void forget_vault_seen() = 0;
};

}  // namespace Ports
