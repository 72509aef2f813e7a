#include "screens/tracker/chest_cycle.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <set>

namespace chestsim {
namespace {

// Positions that show each wrap, each kind's own positions, the distance of 1 and the largest
// gap of each kind.
TEST(ChestCycleTest, DistancesFromPositions) {
  struct Case {
    std::int32_t n;
    ChestDistances expected;
  } const cases[] = {
      {1, {2, 47, 7}},     // the first position
      {2, {1, 46, 6}},     // just before a Dorvin position
      {3, {8, 45, 5}},     // holds Dorvin: to 11, not 0
      {7, {4, 41, 1}},     // just before a Wistrad position
      {8, {3, 40, 72}},    // holds Wistrad: to 80, the largest Wistrad gap
      {47, {4, 1, 33}},    // just before a Hobrenn position
      {48, {3, 107, 32}},  // holds Hobrenn: to 155, the largest gap of the cycle
      {80, {3, 75, 48}},   // holds Wistrad: to 128
      {128, {3, 27, 72}},  // holds Wistrad: to 200
      {154, {6, 1, 46}},   // just before Hobrenn 155
      {182, {10, 5, 18}},  // holds Dorvin: to 192, the largest Dorvin gap
      {186, {6, 1, 14}},   // just before Hobrenn 187
      {199, {4, 28, 1}},   // just before Wistrad 200
      {200, {3, 27, 48}},  // Wistrad wraps to 8
      {222, {10, 5, 26}},  // Dorvin to 232
      {226, {6, 1, 22}},   // just before Hobrenn 227
      {227, {5, 61, 21}},  // Hobrenn wraps to 48
      {239, {1, 49, 9}},   // the next Dorvin is 240 itself
      {240, {3, 48, 8}},   // all three wrap
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    EXPECT_EQ(NextChestDistances(c.n), c.expected);
  }
}

TEST(ChestCycleTest, PositionsOutsideTheCycleHaveNoDistances) {
  for (const std::int32_t n : {0, -1, 241, INT32_MIN, INT32_MAX}) {
    SCOPED_TRACE(n);
    EXPECT_FALSE(NextChestDistances(n).has_value());
  }
}

// Over the whole cycle: the distance at n is 1 when the position after n holds the kind, and
// one more than the distance at that position otherwise; so each kind's distance is 1 at
// exactly as many positions as it holds. This pins the tables as well as the counting.
TEST(ChestCycleTest, EveryPositionCountsOnToTheNextOne) {
  const std::array<std::set<std::int32_t>, 3> held{
      std::set<std::int32_t>(ChestCycle::kDorvin.begin(), ChestCycle::kDorvin.end()),
      std::set<std::int32_t>(ChestCycle::kHobrenn.begin(), ChestCycle::kHobrenn.end()),
      std::set<std::int32_t>(ChestCycle::kWistrad.begin(), ChestCycle::kWistrad.end())};
  std::array<int, 3> ones{};
  for (std::int32_t n = 1; n <= ChestCycle::kLength; ++n) {
    SCOPED_TRACE(n);
    const std::int32_t after = n == ChestCycle::kLength ? 1 : n + 1;
    const ChestDistances here = *NextChestDistances(n);
    const ChestDistances there = *NextChestDistances(after);
    const std::array<std::int32_t, 3> d{here.dorvin, here.hobrenn, here.wistrad};
    const std::array<std::int32_t, 3> next{there.dorvin, there.hobrenn, there.wistrad};
    for (std::size_t k = 0; k < 3; ++k) {
      EXPECT_EQ(d[k], held[k].count(after) != 0 ? 1 : next[k] + 1);
      if (d[k] == 1) ++ones[k];
    }
  }
  EXPECT_EQ(ones, (std::array<int, 3>{52, 4, 4}));
  // No position holds two followed kinds.
  std::set<std::int32_t> all;
  for (const auto& kind : held) all.insert(kind.begin(), kind.end());
  EXPECT_EQ(all.size(), 60u);
}

}  // namespace
}  // namespace chestsim
