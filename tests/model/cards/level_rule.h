// The level rule, recomputed independently of the card kinds' own tables, for the catalogue
// cross-check: R1 scales a level-1 value by the level's multiplier; R2 divides the level's
// damage by the hit-speed text, exactly in decimal. Level stats follow neither rule.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/cards/card.h"

namespace chestsim::testing {

inline constexpr std::int64_t kMultiplier[14] = {0, 100, 110, 121, 133, 146, 160, 176, 193, 212, 233, 256, 281, 309};

// R1: floor(x * m_L / 100).
inline std::int32_t RuleValue(std::int32_t levelOne, std::int32_t level) {
  const std::int64_t v = static_cast<std::int64_t>(levelOne) * kMultiplier[level];
  return static_cast<std::int32_t>(v >= 0 ? v / 100 : -((-v + 99) / 100));
}

// The seconds at the start of a hit-speed text ("1.8 sec" -> 180), in hundredths.
inline std::optional<std::int64_t> HitSpeedHundredths(std::string_view text) {
  std::int64_t whole = 0, frac = 0;
  int fracDigits = 0;
  std::size_t i = 0;
  bool any = false;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, any = true) whole = whole * 10 + (text[i] - '0');
  if (i < text.size() && text[i] == '.') {
    for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, any = true) {
      if (fracDigits < 2) frac = frac * 10 + (text[i] - '0'), ++fracDigits;
    }
  }
  if (!any) return std::nullopt;
  while (fracDigits < 2) frac *= 10, ++fracDigits;
  const std::int64_t h = whole * 100 + frac;
  return h > 0 ? std::optional(h) : std::nullopt;
}

// Cells where a kind departs from the rule: (stat, level) -> value.
using Exceptions = std::map<std::pair<Stats, std::int32_t>, std::int32_t>;

// A whole series from level 2 on, as exception cells.
inline void AddSeries(Exceptions& ex, Stats stat, std::initializer_list<std::int32_t> fromLevel2) {
  std::int32_t level = 2;
  for (std::int32_t v : fromLevel2) ex[{stat, level++}] = v;
}

// Which damage stat and hit-speed characteristic a per-second stat is computed from.
struct PerSecondSource {
  Stats damage;
  Characs hitSpeed;
};
std::optional<PerSecondSource> PerSecondSourceOf(const Card& card, Stats stat);

// Whether a stat's name ends in "Level" (level stats follow neither rule).
bool IsLevelStat(Stats stat);

// The expected value of every non-level stat of a new card at `level`, by R1/R2 with the
// exceptions applied (R2 divides the level's expected damage, exceptions included).
std::map<Stats, std::int32_t> ExpectedStats(const Card& levelOneCard, std::int32_t level, const Exceptions& ex);

// Steps a new card from level 1 to its rarity's maximum and compares every non-level stat
// with ExpectedStats; also checks that keys and their order never change.
void CrossCheck(const std::function<std::unique_ptr<Card>()>& make, const Exceptions& ex);

}  // namespace chestsim::testing
