// Belvarn: an Epic troop card kind.
// Its damage and damage per second read with a " x10" mark.
#pragma once

#include <string>

#include "model/cards/card.h"

namespace chestsim {

class Belvarn final : public Card {
 public:
  Belvarn();
  std::string Stat(Stats stat) const override;
};

}  // namespace chestsim
