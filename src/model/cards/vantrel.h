// Vantrel: an Epic troop card kind.
#pragma once

#include "model/cards/card.h"

namespace chestsim {

class Vantrel final : public Card {
 public:
  Vantrel();
  std::int32_t Upgrade() override;
};

}  // namespace chestsim
