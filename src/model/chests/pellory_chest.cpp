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
  const CountRow row = SharedCountRow(arena);
  const std::int32_t epics = DrawIn(row.epic);
  const std::int32_t rares = DrawIn(row.rare);
  AddPicks(cards, Rarity::Epic, epics);
  AddPicks(cards, Rarity::Rare, rares);
  const std::int32_t total = arena == 0 ? 1 : DrawIn(PelloryTotalRange(arena));
  FillTo(cards, total);
  return cards;
}

std::int32_t PelloryChest::GoldRoll() { return DrawIn(CommonGoldRange(arena)); }

std::string PelloryChest::Name() const { return "pellorychest"; }

}  // namespace chestsim
