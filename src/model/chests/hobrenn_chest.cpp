#include "model/chests/hobrenn_chest.h"

#include <utility>

namespace chestsim {

HobrennChest::HobrennChest(std::unique_ptr<RandomGenerator> generator) : Chest(std::move(generator)) {
  gold = 0;
  gem = 0;
  exp = 10;
}

// Draws the Rare count only (the same column as the other kinds); no Epic count.
Loot HobrennChest::Open(std::int32_t& rolledGold, std::int32_t& rolledGem) {
  Loot cards = Chest::Open(rolledGold, rolledGem);
  const std::int32_t rares = DrawIn(SharedCountRow(arena).rare);
  AddPicks(cards, Rarity::Rare, rares);
  std::int32_t total = 1;
  if (arena >= 22) {
    total = DrawIn({ArenaLinear(22, arena, 234), ArenaLinear(24, arena, 324)});
  } else if (arena >= 1) {
    total = DrawIn(TotalRange(arena));
  }
  FillTo(cards, total);
  return cards;
}

std::int32_t HobrennChest::GoldRoll() { return DrawIn(CommonGoldRange(arena)); }

std::string HobrennChest::Name() const { return "hobrennchest"; }

}  // namespace chestsim
