// Dathmire: a Epic troop card kind.
#pragma once

#include "model/cards/card.h"

namespace chestsim {

class Dathmire final : public Card {
 public:
  Dathmire();
  std::int32_t Upgrade() override;
};

}  // namespace chestsim
