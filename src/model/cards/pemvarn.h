// Pemvarn: an Epic troop card kind.
#pragma once

#include "model/cards/card.h"

namespace chestsim {

class Pemvarn final : public Card {
 public:
  Pemvarn();
  std::int32_t Upgrade() override;
};

}  // namespace chestsim
