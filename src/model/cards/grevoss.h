// Grevoss: a Legendary troop card kind.
#pragma once

#include "model/cards/card.h"

namespace chestsim {

class Grevoss final : public Card {
 public:
  Grevoss();
  std::int32_t Upgrade() override;
};

}  // namespace chestsim
