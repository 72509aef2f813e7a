// The per-card orders: each names every card kind exactly once, and the level labels add
// Karnveld at its place.
#include "model/cards/card_orders.h"

#include <gtest/gtest.h>

#include <set>
#include <span>

namespace chestsim {
namespace {

// The set drops repeats, so a card named twice makes it smaller than the order. The right size
// without Karnveld then leaves no room for a missing kind.
void ExpectEveryKindOnce(std::span<const CardName> order) {
  std::set<CardName> seen(order.begin(), order.end());
  EXPECT_EQ(seen.size(), order.size()) << "a card named twice";
  EXPECT_EQ(seen.size(), kCardKindCount);
  EXPECT_FALSE(seen.contains(CardName::Karnveld));
}

TEST(CardOrders, EachOrderNamesEveryKindOnce) {
  ExpectEveryKindOnce(kCardKinds);
  ExpectEveryKindOnce(kCardGoalOrder);
  ExpectEveryKindOnce(kCardTileOrder);
}

TEST(CardOrders, KindsFollowValueOrderWithoutKarnveld) {
  for (std::size_t i = 0; i < kCardKinds.size(); ++i) {
    // Karnveld holds value 63, so positions from 63 on are one behind their value: position 63
    // holds value 64.
    const std::size_t value = i < 63 ? i : i + 1;
    EXPECT_EQ(kCardKinds[i], static_cast<CardName>(value)) << i;
  }
}

TEST(CardOrders, LevelLabelsAreTheGoalOrderWithKarnveldAt91) {
  // Stops the test on a wrong size, since the fixed positions below would read past the end.
  ASSERT_EQ(kCardFieldOrder.size(), kCardKindCount + 1);
  EXPECT_EQ(kCardFieldOrder[91], CardName::Karnveld);
  EXPECT_EQ(kCardFieldOrder[90], CardName::Felnox);
  EXPECT_EQ(kCardFieldOrder[92], CardName::Orrisk);
  // g moves on only when a label is compared, so after position 91 it trails i by one.
  for (std::size_t i = 0, g = 0; i < kCardFieldOrder.size(); ++i) {
    if (i == 91) continue;
    EXPECT_EQ(kCardFieldOrder[i], kCardGoalOrder[g++]) << i;
  }
}

}  // namespace
}  // namespace chestsim
