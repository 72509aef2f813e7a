// Tolmiric: a Common troop card kind.
#pragma once

#include "model/cards/card.h"

namespace chestsim {

class Tolmiric final : public Card {
 public:
  Tolmiric();
  std::int32_t Upgrade() override;
};

}  // namespace chestsim
