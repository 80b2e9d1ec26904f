// Catalogues a test swaps in for its own lifetime, the game's own put back afterwards:
// any of them (KeptCatalogs), or the small coin and gem catalogue of the save and
// facade tests (SaveTestCatalogs).
#pragma once

#include "game/economy.h"
#include "game/prestige.h"

// Keeps the catalogues running now and puts them back when it goes, so a test may
// swap in its own without the tests after it noticing.
class KeptCatalogs {
public:
    KeptCatalogs() : _upgrades(Economy::catalog()), _prestige(Prestige::catalog()) {}
    ~KeptCatalogs() {
        Economy::set_catalog(std::move(_upgrades));
        Prestige::set_catalog(std::move(_prestige));
    }
    KeptCatalogs(const KeptCatalogs&) = delete;
    KeptCatalogs& operator=(const KeptCatalogs&) = delete;

private:
    UpgradeCatalog _upgrades;
    PrestigeCatalog _prestige;
};

class SaveTestCatalogs : KeptCatalogs {
public:
    SaveTestCatalogs() {
        Economy::set_catalog(Economy::parse_catalog(R"({"toggleable":["aim"],"upgrades":[
  {"id":"pegValue","name":"Peg value","desc":"d","baseCost":10,"growth":1.5,"maxLevel":50,
   "category":"c","tab":"upgrades"},
  {"id":"aim","name":"Aim","desc":"d","baseCost":10,"growth":2,"maxLevel":10,
   "cap":{"base":3,"perPrestige":2},"category":"c","tab":"upgrades"},
  {"id":"bombCount","name":"Bombs","desc":"d","baseCost":100,"growth":2,"maxLevel":5,
   "category":"c","tab":"pegs"},
  {"id":"minion","name":"Minion","desc":"d","baseCost":50,"growth":2,"category":"c",
   "tab":"minions"}]})",
                                                    "fixture upgrades"));
        Prestige::set_catalog(Prestige::parse_catalog(R"({"threshold":100000,"upgrades":[
  {"id":"gBlueprints","name":"Blueprints","desc":"d","baseCost":3,"growth":1,"maxLevel":1},
  {"id":"gMult","name":"Mult","desc":"d","baseCost":1,"growth":2}]})",
                                                      "fixture prestige"));
    }
};
