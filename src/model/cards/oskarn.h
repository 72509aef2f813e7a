// Oskarn: a Rare troop card kind.
#pragma once

#include "model/cards/card.h"

namespace chestsim {

class Oskarn final : public Card {
 public:
  Oskarn();
  std::int32_t Upgrade() override;
};

}  // namespace chestsim
