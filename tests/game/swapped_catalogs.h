// Coin and gem catalogues swapped in for the lifetime of a test, the ones in force
// before put back afterwards.
#pragma once

#include <utility>

#include "game/economy.h"
#include "game/prestige.h"

class SwappedCatalogs {
public:
    SwappedCatalogs(UpgradeCatalog upgrades, PrestigeCatalog prestige)
        : _upgrades(Economy::catalog()), _prestige(Prestige::catalog()) {
        Economy::set_catalog(std::move(upgrades));
        Prestige::set_catalog(std::move(prestige));
    }
    ~SwappedCatalogs() {
        Economy::set_catalog(std::move(_upgrades));
        Prestige::set_catalog(std::move(_prestige));
    }
    SwappedCatalogs(const SwappedCatalogs&) = delete;
    SwappedCatalogs& operator=(const SwappedCatalogs&) = delete;

private:
    UpgradeCatalog _upgrades;
    PrestigeCatalog _prestige;
};
