#include "model/cards/alvorrin.h"

#include <cstdint>
#include <string>

namespace chestsim {
namespace {

// Raised by one on every step; the Legendary counter only from its level on.
constexpr LevelCounter kCounters[] = {
    {Stats::AlvorrinCommonLevel},
    {Stats::AlvorrinRareLevel},
    {Stats::AlvorrinEpicLevel},
    {Stats::AlvorrinLegendaryLevel, 3},
};

}  // namespace

Alvorrin::Alvorrin() {
  name = "Alvorrin";
  rarity = Rarity::Epic;
  type = CardType::Spell;
  cost = 1;
  desc = "A curious spell that lends its strength in levels, a little more for every rarity it reaches.";
  codename = "Alvorrin";
  stats.Set(Stats::AlvorrinCommonLevel, 7);
  stats.Set(Stats::AlvorrinRareLevel, 5);
  stats.Set(Stats::AlvorrinEpicLevel, 2);
  stats.Set(Stats::AlvorrinLegendaryLevel, 1);
  SetCounters(kCounters);
}

std::string Alvorrin::Cost() const { return "* + " + Card::Cost(); }

}  // namespace chestsim
