#include "model/chests/narvolt_chest.h"

#include <utility>

namespace chestsim {

NarvoltChest::NarvoltChest(std::unique_ptr<RandomGenerator> generator) : Chest(std::move(generator)) {
  gold = 0;
  gem = 0;
  exp = 10;
}

// Rolls neither gold nor gems and has no fill step.
Loot NarvoltChest::Open(std::int32_t& rolledGold, std::int32_t& rolledGem) {
  rolledGold = 0;
  rolledGem = 0;
  Loot cards;
  const std::int32_t count = arena == 0 ? 1 : DrawIn(TotalRange(arena));
  AddPicks(cards, Rarity::Epic, count);
  return cards;
}

std::string NarvoltChest::Name() const { return "narvoltchest"; }

}  // namespace chestsim
