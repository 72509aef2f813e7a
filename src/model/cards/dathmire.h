// Dathmire: an Epic troop card kind.
// Each step also raises the level of the units it calls.
#pragma once

#include "model/cards/card.h"

namespace chestsim {

class Dathmire final : public Card {
 public:
  Dathmire();
  std::int32_t Upgrade() override;
};

}  // namespace chestsim
