/*
 * Opens a chest with one to four Rare picks, then random picks up to the total.
 */
#include "model/chests/dorvin_chest.h"

#include <utility>

namespace chestsim {

DorvinChest::DorvinChest(std::unique_ptr<RandomGenerator> generator) : Chest(std::move(generator)) {
  gold = 0;
  gem = 0;
  exp = 10;
}

Loot DorvinChest::Open(std::int32_t& rolledGold, std::int32_t& rolledGem) {
  Loot cards = Chest::Open(rolledGold, rolledGem);
  const std::int32_t rares = arena <= 3 ? 1 : arena <= 7 ? 2 : arena <= 10 ? 3 : 4;
  AddPicks(cards, Rarity::Rare, rares);
  // At arena 0 the single Rare already meets the total of 1. Later, FillTo subtracts kinds, not
  // copies, so two equal Rares count once.
  const std::int32_t total = arena == 0 ? 1 : DrawIn(TotalRange(arena));
  FillTo(cards, total);
  return cards;
}

std::int32_t DorvinChest::GoldRoll() { return DrawIn(CommonGoldRange(arena)); }

std::string DorvinChest::Name() const { return "dorvinchest"; }

}  // namespace chestsim
