// The save and the vault marker as files in one per-user data folder.
#pragma once

#include <string>

#include "main/core/services.h"

class DiskStorage : public Ports::Storage {
public:
    static constexpr const char* VAULT_SEEN = "vault_seen";

    explicit DiskStorage(std::string data_dir) : _dir(std::move(data_dir)) {}

    Save::LoadedSave load_save() override;
    bool write_save(const GameState& state) override;
    bool vault_seen() override;
    void mark_vault_seen() override;
    void forget_vault_seen() override;

private:
    std::string _marker() const;

    std::string _dir;
    bool _failing = false;  // the latest write failed
};
