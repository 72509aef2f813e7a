// Yvrenne: a Legendary troop card kind.
// Its damage and damage per second read with a " x2" mark.
#pragma once

#include <string>

#include "model/cards/card.h"

namespace chestsim {

class Yvrenne final : public Card {
 public:
  Yvrenne();
  std::string Stat(Stats stat) const override;
};

}  // namespace chestsim
