// Wembrin: a Common troop card kind.
#pragma once

#include "model/cards/card.h"

namespace chestsim {

class Wembrin final : public Card {
 public:
  Wembrin();
  std::int32_t Upgrade() override;
};

}  // namespace chestsim
