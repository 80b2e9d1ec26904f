// The game's upgrade and gem catalogues as they were before a test, put back when
// the guard goes: a test or fixture that installs catalogues of its own holds one,
// so no later test sees them, whatever order the tests run in. Catalogues a test
// installs itself while the guard lives are undone all the same.
#pragma once

#include <utility>

#include "game/economy.h"
#include "game/prestige.h"

class ScopedCatalogs {
public:
    ScopedCatalogs() : _upgrades(Economy::catalog()), _prestige(Prestige::catalog()) {}
    explicit ScopedCatalogs(UpgradeCatalog upgrades) : ScopedCatalogs() { Economy::set_catalog(std::move(upgrades)); }
    ScopedCatalogs(UpgradeCatalog upgrades, PrestigeCatalog prestige) : ScopedCatalogs(std::move(upgrades)) {
        Prestige::set_catalog(std::move(prestige));
    }
    ~ScopedCatalogs() {
        Economy::set_catalog(std::move(_upgrades));
        Prestige::set_catalog(std::move(_prestige));
    }
    ScopedCatalogs(const ScopedCatalogs&) = delete;
    ScopedCatalogs& operator=(const ScopedCatalogs&) = delete;

private:
    UpgradeCatalog _upgrades;
    PrestigeCatalog _prestige;
};
