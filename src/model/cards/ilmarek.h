// Ilmarek: an Epic troop card kind.
#pragma once

#include "model/cards/card.h"

namespace chestsim {

class Ilmarek final : public Card {
 public:
  Ilmarek();
  std::int32_t Upgrade() override;
};

}  // namespace chestsim
