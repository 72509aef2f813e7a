/*
 * Adds a fixed number of Rare picks to the base loot and fills it to a total drawn by arena.
 */
#include "model/chests/sabrant_chest.h"

#include <array>
#include <utility>

namespace chestsim {
namespace {

// Fixed Rare picks by arena; 8 from arena 11 on.
constexpr std::array<std::int32_t, 11> kRares{2, 2, 2, 3, 4, 4, 5, 5, 6, 7, 7};

// Upper gem bound at arenas 0 to 11; from arena 12 on it is arena + 3.
constexpr std::array<std::int32_t, 12> kGemBound{1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 13, 14};

}  // namespace

SabrantChest::SabrantChest(std::unique_ptr<RandomGenerator> generator) : Chest(std::move(generator)) {
  gold = 0;
  gem = 0;
  exp = 10;
}

Loot SabrantChest::Open(std::int32_t& rolledGold, std::int32_t& rolledGem) {
  Loot cards = Chest::Open(rolledGold, rolledGem);
  // The table ends at index 10, so the test for arena 11 has to come before the lookup: arena 10
  // gives 7, arena 11 gives 8.
  const std::int32_t rares = arena >= 11 ? 8 : kRares[static_cast<std::size_t>(ArenaRow(arena))];
  AddPicks(cards, Rarity::Rare, rares);
  std::int32_t total = 1;
  // From arena 22 on a linear range replaces the shared one; arena 0 passes both tests by and
  // keeps the total of 1 without a draw.
  if (arena >= 22) {
    total = DrawIn({ArenaLinear(22, arena, 244), ArenaLinear(24, arena, 334)});
  } else if (arena >= 1) {
    total = DrawIn(TotalRange(arena));
  }
  FillTo(cards, total);
  return cards;
}

std::int32_t SabrantChest::GoldRoll() { return DrawIn(CommonGoldRange(arena)); }

std::int32_t SabrantChest::GemRoll() {
  // The formula carries on from the table: 14 at arena 11, 15 at arena 12.
  const std::int32_t hi = arena >= 12 ? ArenaLinear(1, arena, 3) : kGemBound[static_cast<std::size_t>(ArenaRow(arena))];
  return DrawIn({1, hi});
}

std::string SabrantChest::Name() const { return "sabrantchest"; }

}  // namespace chestsim
