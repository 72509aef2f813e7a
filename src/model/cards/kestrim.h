// Kestrim: a Rare troop card kind.
#pragma once

#include "model/cards/card.h"

namespace chestsim {

class Kestrim final : public Card {
 public:
  Kestrim();
  std::int32_t Upgrade() override;
};

}  // namespace chestsim
