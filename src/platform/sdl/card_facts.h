// CardFacts: what a card's pictures show (word, display name, rarity, type, elixir cost),
// taken from the card kinds themselves.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/cards/card_type.h"
#include "model/cards/rarity.h"

namespace chestsim {

struct CardFacts {
  std::string word;  // the card kind's word, as in its picture paths
  std::string name;  // display name
  Rarity rarity = Rarity::Common;
  CardType type = CardType::Troop;
  std::int32_t cost = 0;
};

// The facts of the card kind with this word, or null.
const CardFacts* FindCardFacts(std::string_view word);
// Every card kind, in catalogue order.
const std::vector<CardFacts>& CardFactsList();

}  // namespace chestsim
