// Qorribel: a Common troop card kind.
#pragma once

#include "model/cards/card.h"

namespace chestsim {

class Qorribel final : public Card {
 public:
  Qorribel();
  std::int32_t Upgrade() override;
};

}  // namespace chestsim
