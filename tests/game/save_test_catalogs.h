// A small coin and gem catalogue for the save and facade tests, swapped in for the
// lifetime of a test and the game's own catalogues put back afterwards.
#pragma once

#include "tests/scoped_catalogs.h"

class SaveTestCatalogs : public ScopedCatalogs {
public:
    SaveTestCatalogs()
        : ScopedCatalogs(Economy::parse_catalog(R"({"toggleable":["aim"],"upgrades":[
  {"id":"pegValue","name":"Peg value","desc":"d","baseCost":10,"growth":1.5,"maxLevel":null,
   "cap":{"base":6,"perPrestige":1},"category":"c","tab":"upgrades"},
  {"id":"aim","name":"Aim","desc":"d","baseCost":10,"growth":2,"maxLevel":10,
   "cap":{"base":3,"perPrestige":2},"category":"c","tab":"upgrades"},
  {"id":"bombCount","name":"Bombs","desc":"d","baseCost":100,"growth":2,"maxLevel":5,
   "category":"c","tab":"pegs"},
  {"id":"minion","name":"Minion","desc":"d","baseCost":50,"growth":2,"maxLevel":25,
   "cap":{"base":5,"perPrestige":3},"category":"c","tab":"minions"},
  {"id":"combo","name":"Combo","desc":"d","baseCost":5,"growth":2,"category":"c",
   "tab":"upgrades","minPrestige":1}]})",
                                                "fixture upgrades"),
                         Prestige::parse_catalog(R"({"threshold":100000,"upgrades":[
  {"id":"gBlueprints","name":"Blueprints","desc":"d","baseCost":3,"growth":1,"maxLevel":1},
  {"id":"gMult","name":"Mult","desc":"d","baseCost":1,"growth":2},
  {"id":"gStartMinions","name":"Loyal minions","desc":"d","baseCost":1,"growth":1,"maxLevel":5}]})",
                                                 "fixture prestige")) {}
};
