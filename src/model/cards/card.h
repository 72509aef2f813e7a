// Card: the abstract base of the 103 card kinds.
//
// A card has a level (`upgrade`, from 1), spare copies (`dups`) and an owned flag (`has`);
// its kind fixes identity, rarity, type, elixir cost, characteristics, per-level stats and
// level counters. A level step (`Upgrade`) writes the next level's stats from the kind's level
// table, raises the kind's level counters, then raises the level, spends the copies of the old
// level and returns the step's experience. Most kinds are only their data; a kind with a rule
// of its own overrides `Upgrade` (ending with Card::Upgrade()), `Stat` or `Cost`. The step
// checks nothing: callers check `UpReq` (the card upgrade) or set `dups` afterwards (the load
// replay).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <string>

#include "model/cards/card_name.h"
#include "model/cards/card_type.h"
#include "model/cards/characs.h"
#include "model/cards/ordered_map.h"
#include "model/cards/rarity.h"
#include "model/cards/stats.h"

namespace chestsim {

// A stat that counts a level: it rises by one on every step from level `from` on, and on every
// step at all when no level is given.
struct LevelCounter {
  Stats stat;
  std::int32_t from = std::numeric_limits<std::int32_t>::min();
};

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

  // One level step; returns the step's experience.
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

  // Sets the kind's level table. `rows` holds the values of levels 2 to the maximum, one row per
  // level, columns in the order of `keys`; both must outlive the card. A step from level L, 1 to
  // Rows, writes row L-1 (the values of level L+1); a step from any other level writes the last.
  template <std::size_t Keys, std::size_t Rows>
  void SetLevels(const std::array<Stats, Keys>& keys, const std::int32_t (&rows)[Rows][Keys]) {
    static_assert(Keys >= 1 && Rows >= 1);
    levelKeys_ = keys;
    levelValues_ = std::span<const std::int32_t>(&rows[0][0], Rows * Keys);
  }
  // Sets the kind's level counters, which must outlive the card.
  void SetCounters(std::span<const LevelCounter> counters) { counters_ = counters; }

 private:
  // Adds one to a level stat (read, add 1, write back).
  void RaiseLevelStat(Stats stat);

  std::span<const Stats> levelKeys_;
  std::span<const std::int32_t> levelValues_;  // row after row
  std::span<const LevelCounter> counters_;
};

// The levelling tables, by level L (any L outside 1..11 takes the last entry) and rarity.
std::int32_t CopiesForLevel(std::int32_t level) noexcept;
std::int32_t MaxLevel(Rarity rarity) noexcept;
std::int32_t GoldForLevel(std::int32_t level, Rarity rarity) noexcept;
std::int32_t ExperienceForLevel(std::int32_t level, Rarity rarity) noexcept;

}  // namespace chestsim
