// Prazzle: a Legendary troop card kind.
// Its damage and damage per second read as a range up to the level's maximum.
#pragma once

#include <string>

#include "model/cards/card.h"

namespace chestsim {

class Prazzle final : public Card {
 public:
  Prazzle();
  std::string Stat(Stats stat) const override;
};

}  // namespace chestsim
