// Gwillow: a Common troop card kind.
#pragma once

#include "model/cards/card.h"

namespace chestsim {

class Gwillow final : public Card {
 public:
  Gwillow();
  std::int32_t Upgrade() override;
};

}  // namespace chestsim
