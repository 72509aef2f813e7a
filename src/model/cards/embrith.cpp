#include "model/cards/card_kinds.h"

#include <cstdint>

namespace chestsim {
namespace {

// Raised by one on every step; the Legendary counter only from its level on.
constexpr LevelCounter kCounters[] = {
    {Stats::EmbrithCommonLevel},
    {Stats::EmbrithRareLevel},
    {Stats::EmbrithEpicLevel},
    {Stats::EmbrithLegendaryLevel, 4},
};

}  // namespace

Embrith::Embrith() {
  name = "Embrith";
  rarity = Rarity::Epic;
  type = CardType::Spell;
  cost = 3;
  desc = "Leaves everything in a small circle frail for a moment, down to a single point of health and shield.";
  codename = "Embrith";
  characs.Set(Characs::EmbrithHitpoints, "1");
  characs.Set(Characs::EmbrithShieldHitpoints, "1");
  characs.Set(Characs::Radius, "3");
  stats.Set(Stats::EmbrithCommonLevel, 6);
  stats.Set(Stats::EmbrithRareLevel, 4);
  stats.Set(Stats::EmbrithEpicLevel, 1);
  stats.Set(Stats::EmbrithLegendaryLevel, 1);
  SetCounters(kCounters);
}

}  // namespace chestsim
