// The battle deck's own cost table: one whole-number elixir cost per card kind, the value the
// deck counters add and subtract. It is not the card's own `cost`, which differs for a few kinds.
#pragma once

#include <string_view>

#include "model/cards/card_name.h"

namespace chestsim {

struct DeckCostRow {
  CardName card;
  float cost;
};

// The row whose card word is exactly `codename` (case-sensitive); Karnveld has none. Throws
// std::out_of_range for a word without a row.
const DeckCostRow& DeckCost(std::string_view codename);

}  // namespace chestsim
