// Chest: the abstract base of the twelve chest kinds.
//
// A chest owns one draw pool per rarity (a kind listed several times is drawn that often),
// its own generator and the number of arena steps applied. Every draw of an opening comes
// from `ran` in a fixed order, so a seed fixes the result.
//
// `Open` returns the cards and hands the rolled gold and gems back through its two reference
// parameters (they are not the `gold`/`gem` fields, which hold the price of a paid re-opening).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/cards/card_name.h"
#include "model/cards/ordered_map.h"
#include "model/cards/rarity.h"
#include "model/chests/draw_range.h"
#include "model/chests/loot.h"
#include "model/random_generator.h"

namespace chestsim {

using CardPool = OrderedMap<Rarity, std::vector<CardName>>;

class Chest {
 public:
  virtual ~Chest() = default;
  Chest(const Chest&) = delete;
  Chest& operator=(const Chest&) = delete;

  // Base: rolledGold = GoldRoll(), then rolledGem = GemRoll(), and an empty loot.
  virtual Loot Open(std::int32_t& rolledGold, std::int32_t& rolledGem);
  // Gold of one opening; base 0, no draw.
  virtual std::int32_t GoldRoll();
  // Gems of one opening; base 0, no draw.
  virtual std::int32_t GemRoll();
  // Sprite base name of the kind.
  [[nodiscard]] virtual std::string Name() const = 0;

  // One arena step: raises `arena` and appends the cards of the arena it reaches.
  void UpArena();

 protected:
  // Throws std::invalid_argument for a null generator.
  explicit Chest(std::unique_ptr<RandomGenerator> generator);

  // A random rarity (odds 4000:400:20:1 in 4421), then a card of it: two draws.
  CardName CardRoll();
  // A card of rarity r: one draw (a new rarity roll if its pool is empty).
  CardName Roll(Rarity r);
  // One more copy of c; a new kind goes after all kinds already in the loot.
  static void AddCard(Loot& cards, CardName c);

  // One draw from [lo, hi) of `ran`; the seeded generator's step is inlined.
  std::int32_t Draw(std::int32_t lo, std::int32_t hi) { return seeded_ != nullptr ? seeded_->Draw(lo, hi) : ran->Next(lo, hi); }
  // One draw from a range.
  std::int32_t DrawIn(DrawRange range) { return Draw(range.lo, range.hi); }
  // `count` picks of one rarity, each added.
  void AddPicks(Loot& cards, Rarity r, std::int32_t count);
  // Draws the Epic and then the Rare count of a row, then makes the Epic and then the Rare picks.
  void AddEpicAndRarePicks(Loot& cards, CountRow row);
  // Random-rarity picks up to `total`: total minus the kinds already in the loot, read once.
  void FillTo(Loot& cards, std::int32_t total);

  CardPool cardPool;
  std::unique_ptr<RandomGenerator> ran;
  std::int32_t arena = 0;

 private:
  SeededRandom* seeded_ = nullptr;  // `ran` itself when it is the seeded generator

  // Runs `run` with the picker of this chest's generator (the seeded one inlined).
  template <class Run>
  decltype(auto) WithPicker(Run&& run);

 public:
  std::int32_t gold = 0;
  std::int32_t gem = 0;
  std::int32_t exp = 0;
};

}  // namespace chestsim
