// Nuvrath: a Common troop card kind.
#pragma once

#include "model/cards/card.h"

namespace chestsim {

class Nuvrath final : public Card {
 public:
  Nuvrath();
  std::int32_t Upgrade() override;
};

}  // namespace chestsim
