/*
 * Extends the loot of the base Open with drawn Epic and Rare picks, and from arena 7 on a
 * Legendary one, then fills it up to a drawn total.
 */
#include "model/chests/ostrav_chest.h"

#include <utility>

namespace chestsim {

OstravChest::OstravChest(std::unique_ptr<RandomGenerator> generator) : Chest(std::move(generator)) {
  gold = 0;
  gem = 0;
  exp = 10;
}

// Both counts are drawn before the first pick; from arena 7 on the Legendary pick comes first.
Loot OstravChest::Open(std::int32_t& rolledGold, std::int32_t& rolledGem) {
  Loot cards = Chest::Open(rolledGold, rolledGem);
  const CountRow row = SharedCountRow(arena);
  const std::int32_t epics = DrawIn(row.epic);
  const std::int32_t rares = DrawIn(row.rare);
  if (arena >= 7) AddCard(cards, Roll(Rarity::Legendary));
  AddPicks(cards, Rarity::Epic, epics);
  AddPicks(cards, Rarity::Rare, rares);
  // Arena 0 takes a fixed total of 1 and makes no draw for it.
  const std::int32_t total = arena == 0 ? 1 : DrawIn(PelloryTotalRange(arena));
  FillTo(cards, total);
  return cards;
}

std::int32_t OstravChest::GoldRoll() { return DrawIn(CommonGoldRange(arena)); }

// Switches at arena 7, the same bound that Open tests for the Legendary pick.
std::string OstravChest::Name() const { return arena < 7 ? "ostravchest" : "ulmeridostravchest"; }

}  // namespace chestsim
