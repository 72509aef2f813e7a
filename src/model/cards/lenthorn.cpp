/*
 * Sets up a spell with no table of values: its one stat is a level that goes up by counter.
 */
#include "model/cards/card_kinds.h"

#include <cstdint>

namespace chestsim {
namespace {

// Raised by one on every step.
constexpr LevelCounter kCounters[] = {{Stats::XylothLevel}};

}  // namespace

Lenthorn::Lenthorn() {
  name = "Lenthorn";
  rarity = Rarity::Epic;
  type = CardType::Spell;
  cost = 3;
  desc = "Drops three xyloth onto the field wherever they are needed.";
  codename = "Lenthorn";
  characs.Set(Characs::Radius, "1.5");
  characs.Set(Characs::Target, "Ground");
  characs.Set(Characs::Count, "x3");
  // The counter starts from here, so the first step gives 7.
  stats.Set(Stats::XylothLevel, 6);
  SetCounters(kCounters);
}

}  // namespace chestsim
