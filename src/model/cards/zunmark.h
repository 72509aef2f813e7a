// Zunmark: a Common troop card kind.
#pragma once

#include "model/cards/card.h"

namespace chestsim {

class Zunmark final : public Card {
 public:
  Zunmark();
  std::int32_t Upgrade() override;
};

}  // namespace chestsim
