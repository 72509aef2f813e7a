// Rusvald: a Rare troop card kind.
#pragma once

#include "model/cards/card.h"

namespace chestsim {

class Rusvald final : public Card {
 public:
  Rusvald();
  std::int32_t Upgrade() override;
};

}  // namespace chestsim
