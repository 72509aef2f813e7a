#include "model/chests/ulmerid_chest.h"

#include <array>
#include <utility>

namespace chestsim {
namespace {

// Upper count bound u at arenas 1 to 22 (index 0 unused); the count is drawn from arena–u.
constexpr std::array<std::int32_t, 23> kUpper{0,  3,  7,  11, 15, 19, 24, 28, 32, 34, 36, 38,
                                              40, 43, 47, 50, 53, 56, 58, 63, 66, 70, 73};

}  // namespace

UlmeridChest::UlmeridChest(std::unique_ptr<RandomGenerator> generator) : Chest(std::move(generator)) {
  gold = 0;
  gem = 0;
  exp = 10;
}

// Rolls neither gold nor gems and has no fill step.
Loot UlmeridChest::Open(std::int32_t& rolledGold, std::int32_t& rolledGem) {
  rolledGold = 0;
  rolledGem = 0;
  Loot cards;
  std::int32_t count = 1;
  if (arena >= 23) {
    count = DrawIn({23, 77});
  } else if (arena >= 1) {
    count = DrawIn({arena, kUpper[static_cast<std::size_t>(arena)]});
  }
  AddPicks(cards, Rarity::Legendary, count);
  return cards;
}

std::string UlmeridChest::Name() const { return "ulmeridchest"; }

}  // namespace chestsim
