// Rethmar: a Rare troop card kind.
#pragma once

#include <cstdint>
#include <string>

#include "model/cards/card.h"

namespace chestsim {

class Rethmar final : public Card {
 public:
  Rethmar();
  // Damage and DPS show as a range: the value, then the level's maximum.
  std::string Stat(Stats stat) const override;
};

}  // namespace chestsim
