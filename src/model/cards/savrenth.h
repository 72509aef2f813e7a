// Savrenth: a Common troop card kind.
#pragma once

#include "model/cards/card.h"

namespace chestsim {

class Savrenth final : public Card {
 public:
  Savrenth();
  std::int32_t Upgrade() override;
};

}  // namespace chestsim
