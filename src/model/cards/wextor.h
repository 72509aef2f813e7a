// Wextor: a Epic troop card kind.
#pragma once

#include "model/cards/card.h"

namespace chestsim {

class Wextor final : public Card {
 public:
  Wextor();
  std::int32_t Upgrade() override;
};

}  // namespace chestsim
