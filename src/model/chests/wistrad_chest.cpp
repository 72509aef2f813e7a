/*
 * Builds on the base loot in a fixed order: Epic and Rare picks by the shared counts, a possible
 * extra Epic, then a fill to the drawn total.
 */
#include "model/chests/wistrad_chest.h"

#include <array>
#include <utility>

namespace chestsim {
namespace {

// Percentage of the extra Epic pick by arena; 0: no percentage draw at that arena.
constexpr std::array<std::int32_t, 24> kExtraEpic{0,  0,  37, 70, 0,  30, 60, 90, 20, 50, 80, 10,
                                                  10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10};

}  // namespace

WistradChest::WistradChest(std::unique_ptr<RandomGenerator> generator) : Chest(std::move(generator)) {
  gold = 0;
  gem = 0;
  exp = 10;
}

Loot WistradChest::Open(std::int32_t& rolledGold, std::int32_t& rolledGem) {
  Loot cards = Chest::Open(rolledGold, rolledGem);
  AddEpicAndRarePicks(cards, SharedCountRow(arena));
  const std::int32_t p = kExtraEpic[static_cast<std::size_t>(ArenaRow(arena))];
  // The test of p comes first, so an arena with a 0 entry uses up no random number here. At arena
  // 2 p is 37, and a draw of 0 to 36 adds the card.
  if (p > 0 && Draw(0, 100) < p) AddCard(cards, Roll(Rarity::Epic));
  const std::int32_t total = arena == 0 ? 1 : DrawIn(TotalRange(arena));
  FillTo(cards, total);
  return cards;
}

std::int32_t WistradChest::GoldRoll() { return DrawIn(CommonGoldRange(arena)); }

std::string WistradChest::Name() const { return "wistradchest"; }

}  // namespace chestsim
