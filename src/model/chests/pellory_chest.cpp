/*
 * Takes the loot of the base Open, adds Epic and Rare picks by the shared count row, then fills it
 * to a drawn total.
 */
#include "model/chests/pellory_chest.h"

#include <utility>

namespace chestsim {

PelloryChest::PelloryChest(std::unique_ptr<RandomGenerator> generator) : Chest(std::move(generator)) {
  gold = 0;
  gem = 0;
  exp = 10;
}

Loot PelloryChest::Open(std::int32_t& rolledGold, std::int32_t& rolledGem) {
  Loot cards = Chest::Open(rolledGold, rolledGem);
  AddEpicAndRarePicks(cards, SharedCountRow(arena));
  // Arena 0 makes no draw here: its total is 1.
  const std::int32_t total = arena == 0 ? 1 : DrawIn(PelloryTotalRange(arena));
  FillTo(cards, total);
  return cards;
}

std::int32_t PelloryChest::GoldRoll() { return DrawIn(CommonGoldRange(arena)); }

std::string PelloryChest::Name() const { return "pellorychest"; }

}  // namespace chestsim
