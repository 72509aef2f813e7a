// Card: the abstract base of the 103 card kinds.
//
// A card has a level (`upgrade`, from 1), spare copies (`dups`) and an owned flag (`has`);
// its kind fixes identity, rarity, type, elixir cost, characteristics and per-level stats.
// A level step (`Upgrade`) is the kind's override: it writes the next level's stats from the
// kind's own table, then runs the base step, which raises the level, spends the copies of the
// old level and returns the step's experience. The base step checks nothing: callers check
// `UpReq` (the card upgrade) or set `dups` afterwards (the load replay).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "model/cards/card_name.h"
#include "model/cards/card_type.h"
#include "model/cards/characs.h"
#include "model/cards/ordered_map.h"
#include "model/cards/rarity.h"
#include "model/cards/stats.h"

namespace chestsim {

class Card {
 public:
  virtual ~Card() = default;
  Card(const Card&) = delete;
  Card& operator=(const Card&) = delete;

  std::string name;
  Rarity rarity = Rarity::Common;
  CardType type = CardType::Troop;
  std::int32_t cost = 0;
  std::int32_t upgrade = 1;
  std::int32_t dups = 0;
  std::string desc;
  std::string codename;
  OrderedMap<Characs, std::string> characs;
  OrderedMap<Stats, std::int32_t> stats;
  bool has = false;

  // One level step; returns the step's experience. Kinds override it and end with Card::Upgrade().
  virtual std::int32_t Upgrade();
  // The value of one stat as text; throws MissingKey for a stat the kind lacks.
  virtual std::string Stat(Stats stat) const;
  // The elixir cost as text.
  virtual std::string Cost() const;

  // Copies needed for the step from the current level.
  std::int32_t Up() const noexcept;
  // Whether a step is permitted: enough spare copies and below the rarity's maximum level.
  bool UpReq() const noexcept;
  // Receives one copy: the first makes the card owned, each further one is a spare copy.
  void AddDup() noexcept;
  // Gold price of the step from the current level.
  std::int32_t UpGold() const noexcept;

 protected:
  Card() = default;

  // Writes one row of a kind's level table into `stats`. `rows` holds the values of levels 2 to
  // the maximum, one row per level, columns in the order of `keys`. A current level L from 1 to
  // rows-1 writes row L-1 (the values of level L+1); every other level writes the last row.
  template <std::size_t Keys, std::size_t Rows>
  void StepStats(const std::array<Stats, Keys>& keys, const std::int32_t (&rows)[Rows][Keys]) {
    static_assert(Rows >= 1);
    const std::int32_t level = upgrade;
    const std::size_t row =
        (level >= 1 && level <= static_cast<std::int32_t>(Rows)) ? static_cast<std::size_t>(level - 1) : Rows - 1;
    for (std::size_t k = 0; k < Keys; ++k) stats.Set(keys[k], rows[row][k]);
  }

  // Adds one to a level stat (read, add 1, write back).
  void RaiseLevelStat(Stats stat);
};

// The levelling tables, by level L (any L outside 1..11 takes the last entry) and rarity.
std::int32_t CopiesForLevel(std::int32_t level) noexcept;
std::int32_t MaxLevel(Rarity rarity) noexcept;
std::int32_t GoldForLevel(std::int32_t level, Rarity rarity) noexcept;
std::int32_t ExperienceForLevel(std::int32_t level, Rarity rarity) noexcept;

}  // namespace chestsim
