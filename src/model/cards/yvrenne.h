// Yvrenne: a Legendary troop card kind.
#pragma once

#include "model/cards/card.h"

namespace chestsim {

class Yvrenne final : public Card {
 public:
  Yvrenne();
  std::int32_t Upgrade() override;
};

}  // namespace chestsim
