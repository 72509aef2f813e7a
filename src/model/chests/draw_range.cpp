/*
 * Turns an arena number into the bounds of a gold, total or pick count draw. Low arenas read a
 * table or a first formula, and totals switch to a linear formula where their table ends.
 * Out-of-range arenas are clamped before a table is indexed.
 */
#include "model/chests/draw_range.h"

#include <array>

namespace chestsim {
namespace {

// Arenas 1 to 22; index 0 is unused (arena 0 draws no total).
constexpr std::array<DrawRange, 23> kTotals{{
    {1, 1},     {5, 9},     {18, 22},   {33, 37},   {50, 54},   {69, 89},   {90, 110},  {113, 143},
    {138, 168}, {165, 205}, {194, 244}, {225, 285}, {258, 318}, {293, 353}, {330, 390}, {369, 429},
    {410, 470}, {453, 513}, {498, 558}, {545, 605}, {594, 664}, {645, 725}, {698, 788},
}};

// Needs one row for each value ArenaRow can return, 0 to 23.
constexpr std::array<CountRow, 24> kCounts{{
    {{1, 3}, {3, 6}},         {{1, 3}, {3, 6}},         {{4, 8}, {4, 8}},         {{8, 12}, {12, 16}},
    {{16, 22}, {15, 32}},     {{22, 27}, {33, 46}},     {{27, 29}, {46, 55}},     {{27, 29}, {54, 60}},
    {{33, 35}, {60, 65}},     {{37, 44}, {65, 72}},     {{44, 48}, {72, 77}},     {{52, 56}, {76, 85}},
    {{60, 64}, {80, 89}},     {{68, 72}, {84, 94}},     {{76, 80}, {100, 105}},   {{84, 90}, {108, 113}},
    {{94, 100}, {115, 122}},  {{101, 105}, {124, 131}}, {{110, 120}, {133, 140}}, {{123, 133}, {144, 152}},
    {{135, 140}, {155, 162}}, {{144, 154}, {165, 172}}, {{155, 162}, {180, 190}}, {{170, 185}, {200, 212}},
}};

}  // namespace

DrawRange CommonGoldRange(std::int32_t arena) noexcept {
  const std::int32_t a = std::max(arena, 0);
  if (a <= 3) return {ArenaLinear(100, a, 100), ArenaLinear(100, a, 200)};
  return {ArenaLinear(100, a, 0), ArenaLinear(100, a, 100)};
}

// The table ends at arena 22, so 23 is the first computed arena: 753 to 852. Arenas below 1 read
// row 1, so callers handle arena 0 themselves.
DrawRange TotalRange(std::int32_t arena) noexcept {
  if (arena >= 23) return {ArenaLinear(23, arena, 224), ArenaLinear(23, arena, 324)};
  return kTotals[static_cast<std::size_t>(std::max(arena, 1))];
}

// Must test for 22 first, since TotalRange still has a table row there: this gives 708 to 809
// instead of 698 to 787.
DrawRange PelloryTotalRange(std::int32_t arena) noexcept {
  if (arena >= 22) return {ArenaLinear(22, arena, 224), ArenaLinear(23, arena, 304)};
  return TotalRange(arena);
}

CountRow SharedCountRow(std::int32_t arena) noexcept { return kCounts[static_cast<std::size_t>(ArenaRow(arena))]; }

}  // namespace chestsim
