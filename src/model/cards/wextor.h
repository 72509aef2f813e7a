// Wextor: an Epic troop card kind.
// Its area damage and damage per second read with a " x2" mark.
#pragma once

#include <string>

#include "model/cards/card.h"

namespace chestsim {

class Wextor final : public Card {
 public:
  Wextor();
  std::string Stat(Stats stat) const override;
};

}  // namespace chestsim
