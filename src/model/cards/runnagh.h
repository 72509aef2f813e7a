// Runnagh: a Common troop card kind.
#pragma once

#include "model/cards/card.h"

namespace chestsim {

class Runnagh final : public Card {
 public:
  Runnagh();
  std::int32_t Upgrade() override;
};

}  // namespace chestsim
