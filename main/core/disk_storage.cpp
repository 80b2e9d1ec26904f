#include "main/core/disk_storage.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "game/save.h"

Save::LoadedSave DiskStorage::load_save() {
    Save::LoadedSave loaded = Save::load_save(_dir);
    _tell_changed();  // a save that could not be read was moved aside
    return loaded;
}

bool DiskStorage::write_save(const GameState& state) {
    const bool written = Save::write_save(state, _dir);
    const bool kept = _tell_changed();
    // One line when saving starts to fail, not one per retry.
    if (!(written && kept) && !_failing) {
        std::fprintf(stderr, written ? "Save: %s was written but could not be stored\n" : "Save: could not write %s\n",
                     (std::filesystem::path(_dir) / Save::SAVE_FILE).c_str());
    }
    _failing = !(written && kept);
    return written && kept;
}

bool DiskStorage::keep_before_import(const GameState& state) {
    const bool kept = Save::write_before_import(state, _dir);
    return _tell_changed() && kept;
}

bool DiskStorage::_tell_changed() const { return !_changed || _changed(); }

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
