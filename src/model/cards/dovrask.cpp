/*
 * Sets up a Legendary spell with one numeric stat and no level table, so Card::Upgrade skips its
 * table part and changes only that stat, from 9 at level 1 to 13 at level 5.
 */
#include "model/cards/card_kinds.h"

#include <cstdint>

namespace chestsim {
namespace {

// Raised by one on every step.
constexpr LevelCounter kCounters[] = {{Stats::LurvashLevel}};

}  // namespace

Dovrask::Dovrask() {
  name = "Dovrask";
  rarity = Rarity::Legendary;
  type = CardType::Spell;
  cost = 5;
  desc = "Raises a horde of seventeen lurvash in a wide circle over a few seconds.";
  codename = "Dovrask";
  characs.Set(Characs::Radius, "5");
  characs.Set(Characs::DeployTime, "1.5 sec");
  characs.Set(Characs::Duration, "10 sec");
  characs.Set(Characs::SpawnSpeed, "0.5 sec");
  characs.Set(Characs::Count, "x17");
  characs.Set(Characs::Target, "Ground");
  stats.Set(Stats::LurvashLevel, 9);
  SetCounters(kCounters);
}

}  // namespace chestsim
