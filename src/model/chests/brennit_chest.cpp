/*
 * Opens a chest whose gold comes from its own table and whose number of picks grows by one with
 * each arena.
 */
#include "model/chests/brennit_chest.h"

#include <array>
#include <utility>

namespace chestsim {
namespace {

// Arena 4 repeats arena 3's range.
constexpr std::array<DrawRange, 24> kGold{{
    {10, 20},   {20, 30},   {30, 40},   {40, 50},   {40, 50},   {50, 60},   {60, 70},   {70, 80},
    {80, 90},   {90, 100},  {100, 110}, {110, 120}, {123, 134}, {135, 146}, {157, 168}, {170, 180},
    {181, 192}, {194, 204}, {210, 222}, {225, 234}, {244, 255}, {266, 288}, {300, 334}, {355, 442},
}};

}  // namespace

BrennitChest::BrennitChest(std::unique_ptr<RandomGenerator> generator) : Chest(std::move(generator)) {
  gold = 0;
  gem = 0;
  exp = 10;
}

Loot BrennitChest::Open(std::int32_t& rolledGold, std::int32_t& rolledGem) {
  Loot cards = Chest::Open(rolledGold, rolledGem);
  // This pick counts towards the total: arena 11 has a total of 12, so one Rare is followed by 11
  // random picks.
  if (arena >= 11) AddCard(cards, Roll(Rarity::Rare));
  FillTo(cards, SatAdd(arena, 1));
  return cards;
}

// Called through Chest::Open. Arenas above 23 stay on the last row, which draws 355 to 441.
std::int32_t BrennitChest::GoldRoll() { return DrawIn(kGold[static_cast<std::size_t>(ArenaRow(arena))]); }

std::string BrennitChest::Name() const { return "brennitchest"; }

}  // namespace chestsim
