/*
 * Checks that SatAdd, SatSub and ClampToInt32 return the exact value when it fits in 32 bits and
 * stop at the limit it passed otherwise.
 */
#include "model/saturating.h"

#include <gtest/gtest.h>

#include <limits>

namespace chestsim {
namespace {

constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
constexpr auto kMin = std::numeric_limits<std::int32_t>::min();

TEST(Saturating, AddsAndStopsAtTheLimits) {
  struct Case {
    std::int32_t a, b, sum, diff;
  };
  const Case cases[] = {
      {2, 3, 5, -1},
      {kMax, 1, kMax, kMax - 1},
      {kMax, kMax, kMax, 0},
      {kMin, -1, kMin, kMin + 1},
      {kMin, 1, kMin + 1, kMin},
      {-5, kMax, kMax - 5, kMin},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SatAdd(c.a, c.b), c.sum) << c.a << " + " << c.b;
    EXPECT_EQ(SatSub(c.a, c.b), c.diff) << c.a << " - " << c.b;
  }
  // Widened before the multiplication, since doubling kMax in 32 bits would overflow before the
  // clamp saw it.
  EXPECT_EQ(ClampToInt32(std::int64_t{kMax} * 2), kMax);
  EXPECT_EQ(ClampToInt32(std::int64_t{kMin} * 2), kMin);
  EXPECT_EQ(ClampToInt32(-7), -7);
}

}  // namespace
}  // namespace chestsim
