/*
 * Prices and carries out a card's level step. Row and Column turn a level and a rarity into
 * indexes that stay inside the tables, so the price functions accept any value. Up, UpGold and
 * UpReq read the current level, and AddDup adds to the spare count that Upgrade later spends.
 */
#include "model/cards/card.h"

#include <string>

#include "model/saturating.h"

namespace chestsim {
namespace {

// Index into the per-level tables: levels 1..11 are rows 0..10, every other level row 11.
constexpr std::size_t Row(std::int32_t level) noexcept {
  return (level >= 1 && level <= 11) ? static_cast<std::size_t>(level - 1) : 11;
}

constexpr std::array<std::int32_t, 12> kCopies{2, 10, 25, 40, 100, 200, 400, 700, 1200, 2500, 5000, 10000};

// Columns: Common, Rare, Epic, Legendary.
constexpr std::int32_t kGold[12][4] = {
    {5, 20, 400, 5000},
    {40, 150, 2000, 20000},
    {100, 400, 4000, 50000},
    {350, 1000, 8000, 100000},
    {800, 2000, 120000, 120000},
    {1700, 4000, 150000, 150000},
    {5000, 8000, 170000, 170000},
    {8000, 200000, 200000, 200000},
    {12000, 200000, 200000, 200000},
    {25000, 210000, 210000, 210000},
    {250000, 250000, 250000, 250000},
    {350000, 350000, 350000, 350000},
};

constexpr std::int32_t kExperience[12][4] = {
    {4, 6, 25, 200},         {5, 10, 50, 400},        {6, 25, 100, 1000},       {10, 50, 200, 1600},
    {25, 100, 400, 400},     {50, 200, 1000, 1000},   {100, 400, 1600, 1600},   {200, 2700, 2700, 2700},
    {400, 3800, 3800, 3800}, {600, 4700, 4700, 4700}, {7900, 7900, 7900, 7900}, {10000, 10000, 10000, 10000},
};

constexpr std::size_t Column(Rarity rarity) noexcept {
  const auto r = static_cast<std::int32_t>(rarity);
  return (r >= 0 && r < kRarityCount) ? static_cast<std::size_t>(r) : 0;
}

}  // namespace

std::int32_t CopiesForLevel(std::int32_t level) noexcept { return kCopies[Row(level)]; }

std::int32_t MaxLevel(Rarity rarity) noexcept {
  switch (rarity) {
    case Rarity::Common: return 13;
    case Rarity::Rare: return 11;
    case Rarity::Epic: return 8;
    case Rarity::Legendary: return 5;
  }
  return 13;
}

std::int32_t GoldForLevel(std::int32_t level, Rarity rarity) noexcept { return kGold[Row(level)][Column(rarity)]; }

std::int32_t ExperienceForLevel(std::int32_t level, Rarity rarity) noexcept {
  return kExperience[Row(level)][Column(rarity)];
}

std::int32_t Card::Upgrade() {
  const std::int32_t level = upgrade;
  // A kind without a level table has no keys, and the division below would then be by zero.
  if (!levelKeys_.empty()) {
    const std::size_t keys = levelKeys_.size();
    const auto rows = static_cast<std::int32_t>(levelValues_.size() / keys);
    // A step from level 3 writes row 2, the values of level 4; a level outside the table takes the
    // last row, so the index stays valid.
    const std::size_t row = static_cast<std::size_t>((level >= 1 && level <= rows) ? level - 1 : rows - 1);
    for (std::size_t k = 0; k < keys; ++k) stats.Set(levelKeys_[k], levelValues_[row * keys + k]);
  }
  // Counters run after the table, so a stat in both would count up from its new table value.
  for (const LevelCounter& counter : counters_) {
    if (level >= counter.from) RaiseLevelStat(counter.stat);
  }
  upgrade = SatAdd(level, 1);
  // The old level sets the price: from level 1 with 3 spares, 1 is left. Too few spares give a
  // negative count.
  dups = SatSub(dups, CopiesForLevel(level));
  return ExperienceForLevel(level, rarity);
}

std::string Card::Stat(Stats stat) const { return std::to_string(stats.At(stat)); }

std::string Card::Cost() const { return std::to_string(cost); }

std::int32_t Card::Up() const noexcept { return CopiesForLevel(upgrade); }

// A Legendary card at level 5 gives false however many spares it has.
bool Card::UpReq() const noexcept { return dups >= Up() && upgrade < MaxLevel(rarity); }

// The first copy is no spare, so three copies give dups 2, just enough for the step from level 1.
void Card::AddDup() noexcept {
  if (!has) {
    has = true;
  } else {
    dups = SatAdd(dups, 1);
  }
}

std::int32_t Card::UpGold() const noexcept { return GoldForLevel(upgrade, rarity); }

void Card::RaiseLevelStat(Stats stat) { stats.Set(stat, SatAdd(stats.At(stat), 1)); }

}  // namespace chestsim
