// Lantrev: a Common troop card kind.
#pragma once

#include "model/cards/card.h"

namespace chestsim {

class Lantrev final : public Card {
 public:
  Lantrev();
  std::int32_t Upgrade() override;
};

}  // namespace chestsim
