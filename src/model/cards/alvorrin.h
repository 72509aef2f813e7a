// Alvorrin: an Epic spell card kind.
// No stat table: each step raises its four rarity level counters; its cost text starts with "* + ".
#pragma once

#include <string>

#include "model/cards/card.h"

namespace chestsim {

class Alvorrin final : public Card {
 public:
  Alvorrin();
  std::string Cost() const override;
};

}  // namespace chestsim
