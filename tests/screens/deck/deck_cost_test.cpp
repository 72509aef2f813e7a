#include "screens/deck/deck_cost.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

#include "model/cards/card.h"
#include "model/cards/card_kinds.h"
#include "model/inventory/inventory.h"

namespace chestsim {
namespace {

// Each card kind's deck cost against its own elixir cost: they agree except for six kinds,
// whose deck values are typed here as the deck defines them.
TEST(DeckCostTable, AgreesWithTheCardCostsButForSixKinds) {
  const std::map<CardName, float> differing{{CardName::Tolmiric, 4}, {CardName::Hulbrin, 3}, {CardName::Pemvarn, 2},
                                            {CardName::Wembrin, 2},  {CardName::Zephrik, 4}, {CardName::Sarpenth, 1}};
  int rows = 0;
  for (std::int32_t v = 0; v < kCardNameCount; ++v) {
    const auto name = static_cast<CardName>(v);
    if (name == CardName::Karnveld) continue;
    const auto card = NewCard(name);
    const DeckCostRow& row = DeckCost(card->codename);
    EXPECT_EQ(row.card, name) << card->codename;
    if (const auto it = differing.find(name); it != differing.end()) {
      EXPECT_EQ(row.cost, it->second) << card->codename;
      EXPECT_NE(row.cost, static_cast<float>(card->cost)) << card->codename;
    } else {
      EXPECT_EQ(row.cost, static_cast<float>(card->cost)) << card->codename;
    }
    ++rows;
  }
  EXPECT_EQ(rows, 103);
}

TEST(DeckCostTable, MatchesTheWordExactly) {
  for (const char* word : {"Karnveld", "vaskolm", "VASKOLM", "Vaskolm ", "", "Cards/Vaskolm"}) {
    EXPECT_THROW(DeckCost(word), std::out_of_range) << word;
  }
}

}  // namespace
}  // namespace chestsim
