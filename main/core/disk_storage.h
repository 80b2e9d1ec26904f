// The save and the vault marker as files in one per-user data folder.
#pragma once

#include <functional>
#include <string>

#include "main/core/services.h"

class DiskStorage : public Ports::StoragePort {
public:
    static constexpr const char* VAULT_SEEN = "vault_seen";

    // `changed` is told after each change to the folder's files, for a folder that
    // lives in memory and is stored elsewhere as a whole; it says false while the
    // folder cannot be stored, and a save is then not written as far as the player
    // is concerned.
    explicit DiskStorage(std::string data_dir, std::function<bool()> changed = {})
        : _dir(std::move(data_dir)), _changed(std::move(changed)) {}

    Save::LoadedSave load_save() override;
    bool write_save(const GameState& state) override;
    bool keep_before_import(const GameState& state) override;
    bool vault_seen() override;
    void mark_vault_seen() override;
    void forget_vault_seen() override;

private:
    std::string _marker() const;
    bool _tell_changed() const;

    std::string _dir;
    bool _failing = false;  // the latest write failed
    std::function<bool()> _changed;
};
