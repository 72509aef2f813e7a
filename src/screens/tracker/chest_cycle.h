// ChestCycle: the fixed cycle of 240 upcoming chests that the tracker screen looks up.
//
// Positions run from 1 to 240, and 240 is followed by 1 again. The cycle records, for each of
// the three kinds the tracker follows (Dorvin, Hobrenn, Wistrad, always in this order), the
// ascending positions that hold a chest of that kind; the other 180 positions are not told
// apart. The cycle is reference data built into the app: never stored, changed or advanced.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace chestsim {

struct ChestCycle {
  static constexpr std::int32_t kLength = 240;

  static constexpr std::array<std::int32_t, 52> kDorvin{
      3,   11,  15,  20,  22,  27,  31,  34,  40,                      // 1-40
      43,  51,  55,  60,  62,  67,  72,  75,                           // 41-80
      83,  88,  91,  95,  100, 102, 107, 112, 115, 120,                // 81-120
      123, 131, 135, 140, 142, 147, 152, 160,                          // 121-160
      163, 168, 171, 175, 180, 182, 192, 195,                          // 161-200
      203, 208, 211, 215, 220, 222, 232, 235, 240,                     // 201-240
  };
  static constexpr std::array<std::int32_t, 4> kHobrenn{48, 155, 187, 227};
  static constexpr std::array<std::int32_t, 4> kWistrad{8, 80, 128, 200};
};

// How many positions ahead of a position the next chest of each followed kind comes: 1 when
// the very next position holds one, never 0 (a position holding the kind counts to the
// following one), at most 240.
struct ChestDistances {
  std::int32_t dorvin = 0;
  std::int32_t hobrenn = 0;
  std::int32_t wistrad = 0;
  friend bool operator==(const ChestDistances&, const ChestDistances&) = default;
};

// The distance from position n to the first position of `positions` after it, counting on past
// 240 to 1. `positions` is ascending, non-empty and within 1..240; n is within 1..240.
constexpr std::int32_t DistanceToNext(std::span<const std::int32_t> positions, std::int32_t n) {
  const auto next = std::upper_bound(positions.begin(), positions.end(), n);
  return next != positions.end() ? *next - n : ChestCycle::kLength - n + positions.front();
}

// The three distances from position n, or nothing for an n outside 1..240.
constexpr std::optional<ChestDistances> NextChestDistances(std::int32_t n) {
  if (n < 1 || n > ChestCycle::kLength) return std::nullopt;
  return ChestDistances{DistanceToNext(ChestCycle::kDorvin, n), DistanceToNext(ChestCycle::kHobrenn, n),
                        DistanceToNext(ChestCycle::kWistrad, n)};
}

}  // namespace chestsim
