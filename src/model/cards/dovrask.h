// Dovrask: a Legendary spell card kind.
// No stat table: each step raises the level of the units it raises.
#pragma once

#include "model/cards/card.h"

namespace chestsim {

class Dovrask final : public Card {
 public:
  Dovrask();
  std::int32_t Upgrade() override;
};

}  // namespace chestsim
