// DrawRange: the two bounds of one draw (lower included, upper excluded), and the per-arena
// tables that several chest kinds share.
//
// Arena indices past the last table row (23) read that row; formulas that the rules give
// "from arena N on" apply to every arena above N and are computed without overflow.
#pragma once

#include <algorithm>
#include <cstdint>

#include "model/saturating.h"

namespace chestsim {

struct DrawRange {
  std::int32_t lo = 0;
  std::int32_t hi = 0;
  friend bool operator==(const DrawRange&, const DrawRange&) = default;
};

inline constexpr std::int32_t kLastArenaRow = 23;

// The row of a per-arena table: the arena clamped to 0..23.
constexpr std::int32_t ArenaRow(std::int32_t arena) noexcept { return std::clamp(arena, 0, kLastArenaRow); }

// m·a + c for an arena a, clamped into int32.
constexpr std::int32_t ArenaLinear(std::int32_t m, std::int32_t arena, std::int32_t c) noexcept {
  return ClampToInt32(std::int64_t{m} * std::int64_t{arena} + std::int64_t{c});
}

// Gold of the shared gold table: arenas 0 to 3 draw 100·(a+1) to 100·(a+2); from arena 4 on
// 100·a to 100·(a+1), so arenas 3 and 4 share 400–500.
DrawRange CommonGoldRange(std::int32_t arena) noexcept;

// The shared total table, for arenas from 1 on (arena 0 has the total 1 and draws nothing).
DrawRange TotalRange(std::int32_t arena) noexcept;

// The total of PelloryChest and OstravChest, for arenas from 1 on: the shared table up to
// arena 21, then 22a+224 to 23a+304.
DrawRange PelloryTotalRange(std::int32_t arena) noexcept;

// The shared Epic and Rare count rows of the kinds that draw both counts.
struct CountRow {
  DrawRange epic;
  DrawRange rare;
};
CountRow SharedCountRow(std::int32_t arena) noexcept;

}  // namespace chestsim
