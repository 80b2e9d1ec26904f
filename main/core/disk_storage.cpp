#include "main/core/disk_storage.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "game/save.h"

std::optional<GameState> DiskStorage::load_save() {
    std::optional<GameState> state = Save::load_save(_dir);
    _tell_changed();  // a save that could not be read was moved aside
    return state;
}

void DiskStorage::write_save(const GameState& state) {
    Save::write_save(state, _dir);
    _tell_changed();
}

void DiskStorage::_tell_changed() const {
    if (_changed) _changed();
}

std::string DiskStorage::_marker() const { return (std::filesystem::path(_dir) / VAULT_SEEN).string(); }

bool DiskStorage::vault_seen() {
    std::error_code error;
    return std::filesystem::exists(_marker(), error);
}

void DiskStorage::mark_vault_seen() {
    // A marker that cannot be written only means the ending shows again.
    std::ofstream(_marker(), std::ios::binary | std::ios::trunc) << "1";
    _tell_changed();
}

void DiskStorage::forget_vault_seen() {
    std::error_code error;
    std::filesystem::remove(_marker(), error);
    _tell_changed();
}
