/*
 * Opens a chest with drawn Epic and Rare counts, then random picks up to a total drawn after those
 * picks; moving a draw changes what a seed yields.
 */
#include "model/chests/cravath_chest.h"

#include <utility>

namespace chestsim {

CravathChest::CravathChest(std::unique_ptr<RandomGenerator> generator) : Chest(std::move(generator)) {
  gold = 0;
  gem = 0;
  exp = 10;
}

Loot CravathChest::Open(std::int32_t& rolledGold, std::int32_t& rolledGem) {
  Loot cards = Chest::Open(rolledGold, rolledGem);
  AddEpicAndRarePicks(cards, SharedCountRow(arena));
  // Arena 0 keeps this 1: the loot already holds an Epic and a Rare kind, so FillTo adds nothing.
  std::int32_t total = 1;
  if (arena >= 23) {
    total = DrawIn({ArenaLinear(23, arena, 244), ArenaLinear(23, arena, 334)});
  } else if (arena == 22) {
    total = DrawIn({708, 788});
  } else if (arena >= 1) {
    total = DrawIn(TotalRange(arena));
  }
  FillTo(cards, total);
  return cards;
}

std::int32_t CravathChest::GoldRoll() { return DrawIn(CommonGoldRange(arena)); }

std::string CravathChest::Name() const { return "cravathchest"; }

}  // namespace chestsim
