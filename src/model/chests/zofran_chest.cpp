#include "model/chests/zofran_chest.h"

#include <array>
#include <utility>

namespace chestsim {
namespace {

// Percentage of the extra Epic pick by arena; 0: no percentage draw at that arena.
constexpr std::array<std::int32_t, 24> kExtraEpic{0,  0,  37, 70, 0,  30, 60, 90, 20, 0,  80, 10,
                                                  10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10};

// Own count rows at arenas 21 to 23; the shared rows below.
constexpr std::array<CountRow, 3> kTopCounts{{
    {{154, 164}, {175, 182}},
    {{165, 172}, {190, 196}},
    {{180, 195}, {220, 232}},
}};

CountRow Counts(std::int32_t arena) {
  const std::int32_t row = ArenaRow(arena);
  return row >= 21 ? kTopCounts[static_cast<std::size_t>(row - 21)] : SharedCountRow(row);
}

}  // namespace

ZofranChest::ZofranChest(std::unique_ptr<RandomGenerator> generator) : Chest(std::move(generator)) {
  gold = 0;
  gem = 0;
  exp = 10;
}

Loot ZofranChest::Open(std::int32_t& rolledGold, std::int32_t& rolledGem) {
  Loot cards = Chest::Open(rolledGold, rolledGem);
  AddEpicAndRarePicks(cards, Counts(arena));
  const std::int32_t p = kExtraEpic[static_cast<std::size_t>(ArenaRow(arena))];
  if (p > 0 && Draw(0, 100) < p) AddCard(cards, Roll(Rarity::Epic));
  const std::int32_t total = arena == 0 ? 1 : DrawIn(TotalRange(arena));
  FillTo(cards, total);
  return cards;
}

std::int32_t ZofranChest::GoldRoll() { return DrawIn(CommonGoldRange(arena)); }

std::string ZofranChest::Name() const { return "zofranchest"; }

}  // namespace chestsim
