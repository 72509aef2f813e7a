// Belvarn: a Epic troop card kind.
#pragma once

#include "model/cards/card.h"

namespace chestsim {

class Belvarn final : public Card {
 public:
  Belvarn();
  std::int32_t Upgrade() override;
};

}  // namespace chestsim
