/*
 * Fills the base loot to a total that follows from the arena alone, with one Rare pick put in
 * first from arena 9 on.
 */
#include "model/chests/thrummen_chest.h"

#include <utility>

namespace chestsim {

ThrummenChest::ThrummenChest(std::unique_ptr<RandomGenerator> generator) : Chest(std::move(generator)) {
  gold = 0;
  gem = 0;
  exp = 10;
}

Loot ThrummenChest::Open(std::int32_t& rolledGold, std::int32_t& rolledGem) {
  Loot cards = Chest::Open(rolledGold, rolledGem);
  if (arena >= 9) AddCard(cards, Roll(Rarity::Rare));
  // No draw decides the total: arena 0 gives 1, arena 9 gives 10.
  FillTo(cards, SatAdd(arena, 1));
  return cards;
}

std::int32_t ThrummenChest::GoldRoll() { return DrawIn({ArenaLinear(7, arena, 14), ArenaLinear(8, arena, 17)}); }

std::int32_t ThrummenChest::GemRoll() { return DrawIn({1, ArenaLinear(1, arena, 4)}); }

std::string ThrummenChest::Name() const { return "thrummenchest"; }

}  // namespace chestsim
